// The memo's selection: places and byte positions in the whole text, replacing the selection as
// one change, the clipboard and the one step of undo.
#include "StdCtrlsMemo.h"

#include "rtl/Unicode.h"

#include <algorithm>

namespace {
// Keeps at most Room characters of the lines to insert, a line break counting as its bytes.
void KeepWithin(std::vector<std::string>& Pieces, size_t Room) {
    // Each piece but the last is followed by a line break, so a piece that fits still costs the
    // break's bytes before the next one. With Room 5, a two-byte break and pieces "abc" and
    // "defg": "abc" leaves 2, the break leaves 0, and "defg" keeps nothing, giving "abc", a break
    // and an empty line.
    for (size_t I = 0; I < Pieces.size(); ++I) {
        const size_t Kept = Utf8Prefix(Pieces[I], Room).size();
        Room -= Utf8CharCount(std::string_view(Pieces[I]).substr(0, Kept));
        // A piece that was cut, or no room left for a break, ends the insert here and drops the
        // pieces after it.
        if (Kept < Pieces[I].size() || Room < sLineBreak.size()) {
            Pieces[I].resize(Kept);
            Pieces.resize(I + 1);
            return;
        }
        Room -= sLineBreak.size();
    }
}
} // namespace

// Lines go into 0..LastLine(), and a column inside a character goes back to that character's
// start.
TMemo::TPlace TMemo::Clamped(TPlace P) const {
    P.Line = std::clamp(P.Line, 0, LastLine());
    return {P.Line, CharBoundary(LineAt(P.Line), P.Col, false)};
}

TMemo::TPlace TMemo::EndPlace() const {
    return {LastLine(), LineAt(LastLine()).size()};
}

// At the end of a line the next place is the start of the following line, crossing the break in
// one step; at the end of the text P comes back unchanged.
TMemo::TPlace TMemo::NextPlace(TPlace P) const {
    const std::string Line = LineAt(P.Line);
    if (P.Col < Line.size())
        return {P.Line, NextCharPos(Line, P.Col)};
    return P.Line < LastLine() ? TPlace{P.Line + 1, 0} : P;
}

TMemo::TPlace TMemo::PrevPlace(TPlace P) const {
    if (P.Col > 0)
        return {P.Line, PrevCharPos(LineAt(P.Line), P.Col)};
    return P.Line > 0 ? TPlace{P.Line - 1, LineAt(P.Line - 1).size()} : P;
}

// Each line before P.Line counts its bytes and one break: with lines "ab" and "cde" and a two-byte
// break, {1, 1} is 2 + 2 + 1 = 5.
size_t TMemo::PosOf(TPlace P) const {
    size_t Pos = P.Col;
    for (Integer Line = 0; Line < P.Line; ++Line)
        Pos += LineAt(Line).size() + sLineBreak.size();
    return Pos;
}

// The last line takes whatever position remains. With lines "ab" and "cde" and a two-byte break, 3
// falls inside the break and gives {0, 2} backward or {1, 0} forward; 5 gives {1, 1}.
TMemo::TPlace TMemo::PlaceOf(size_t Pos, bool Forward) const {
    for (Integer Line = 0;; ++Line) {
        const std::string Text = LineAt(Line);
        if (Line == LastLine() || Pos <= Text.size())
            return {Line, CharBoundary(Text, Pos, Forward)};
        if (Pos < Text.size() + sLineBreak.size())
            return Forward ? TPlace{Line + 1, 0} : TPlace{Line, Text.size()};
        Pos -= Text.size() + sLineBreak.size();
    }
}

std::string TMemo::TextBetween(TPlace First, TPlace Last) const {
    std::string Out;
    for (Integer Line = First.Line; Line <= Last.Line; ++Line) {
        const std::string Text = LineAt(Line);
        const size_t From = Line == First.Line ? First.Col : 0;
        const size_t To = Line == Last.Line ? Last.Col : Text.size();
        Out.append(Text, From, To - From);
        if (Line < Last.Line)
            Out += sLineBreak;
    }
    return Out;
}

Integer TMemo::SelStart() const {
    return static_cast<Integer>(PosOf(SelFirst()));
}

Integer TMemo::SelLength() const {
    return static_cast<Integer>(PosOf(SelLast()) - PosOf(SelFirst()));
}

std::string TMemo::SelText() const {
    return TextBetween(SelFirst(), SelLast());
}

bool TMemo::AllSelected() const {
    return SelFirst() == TPlace{} && SelLast() == EndPlace();
}

void TMemo::SetSelStart(Integer Value) {
    MoveCaret(PlaceOf(static_cast<size_t>(std::max(0, Value)), false), false);
}

void TMemo::SetSelLength(Integer Value) {
    const TPlace First = SelFirst();
    Select(First, PlaceOf(PosOf(First) + static_cast<size_t>(std::max(0, Value)), true));
}

void TMemo::SelectAll() {
    Select({}, EndPlace());
}

void TMemo::SetCaretPos(TPoint Value) {
    MoveCaret({Value.Y, static_cast<size_t>(std::max(0, Value.X))}, false);
}

void TMemo::MoveCaret(TPlace To, bool Extend) {
    Select(Extend ? FAnchor : Clamped(To), To);
}

// Any move ends a run of typing and forgets the goal x; MoveLines sets the goal x again after
// calling this, so only up and down keep it.
void TMemo::Select(TPlace Anchor, TPlace Caret) {
    FUndo.EndTyping();
    FGoalX.reset();
    FAnchor = Clamped(Anchor);
    FCaret = Clamped(Caret);
    ScrollCaretIntoView();
    Invalidate();
}

void TMemo::SetSelText(const std::string& Value) {
    const TPlace First = SelFirst(), Last = SelLast();
    std::vector<std::string> Pieces = SplitAtLineBreaks(Value);
    // Room is MaxLength less the characters kept outside the selection, and zero once those alone
    // reach it.
    if (FMaxLength > 0) {
        const size_t Kept =
            Utf8CharCount(TextBetween({}, First)) + Utf8CharCount(TextBetween(Last, EndPlace()));
        KeepWithin(Pieces, static_cast<size_t>(FMaxLength) -
                               std::min(Kept, static_cast<size_t>(FMaxLength)));
    }
    // End is reckoned before Head is joined on: in "hello" with "el" selected and "XY", a break
    // and "Z" put in, the pieces become "hXY" and "Zlo" and the caret goes to {line + 1, 1}, just
    // after Z.
    const std::string Head = LineAt(First.Line).substr(0, First.Col);
    const TPlace End{First.Line + static_cast<Integer>(Pieces.size()) - 1,
                     (Pieces.size() == 1 ? Head.size() : 0) + Pieces.back().size()};
    Pieces.front().insert(0, Head);
    Pieces.back() += LineAt(Last.Line).substr(Last.Col);
    const Integer Count = Last.Line - First.Line + 1;
    // Lines that come out as they were make no change: nothing goes to undo, nothing is told and
    // the selection stays, as with Backspace at the very start of the text.
    bool Same = static_cast<Integer>(Pieces.size()) == Count;
    for (Integer I = 0; Same && I < Count; ++I)
        Same = Pieces[static_cast<size_t>(I)] == LineAt(First.Line + I);
    if (Same)
        return;
    FUndo.Changing(State());
    ReplaceLines(First.Line, Count, Pieces, End, End);
}

TMemo::TUndoState TMemo::State() const {
    TUndoState Now{{}, FAnchor, FCaret};
    for (Integer Line = 0; Line < FLines->Count(); ++Line)
        Now.Lines.push_back(FLines->Get(Line));
    return Now;
}

void TMemo::ReplaceLines(Integer First, Integer Count, const std::vector<std::string>& With,
                         TPlace Anchor, TPlace Caret) {
    // Old counts the lines that exist from First, at most Count. The shared lines are overwritten,
    // surplus old ones are deleted at First + New, each deletion pulling the next one up, and
    // surplus new ones are inserted after them.
    const Integer Old = std::clamp(FLines->Count() - First, 0, Count);
    const Integer New = static_cast<Integer>(With.size());
    FReplacingLines = true;
    FLines->BeginUpdate();
    for (Integer I = 0; I < std::min(Old, New); ++I)
        FLines->Put(First + I, With[static_cast<size_t>(I)]);
    for (Integer I = New; I < Old; ++I)
        FLines->Delete(First + New);
    for (Integer I = Old; I < New; ++I)
        FLines->Insert(First + I, With[static_cast<size_t>(I)]);
    // The selection is in place before the change is told, so OnChange sees where it ends.
    FAnchor = Anchor;
    FCaret = Caret;
    FLines->EndUpdate();
    FReplacingLines = false;
    ScrollCaretIntoView();
    Invalidate();
}

void TMemo::Undo() {
    // The current state goes in so that undoing again can restore it; with no step stored nothing
    // changes.
    std::optional<TUndoState> Back = FUndo.TakeBack(State());
    if (Back)
        ReplaceLines(0, FLines->Count(), Back->Lines, Back->Anchor, Back->Caret);
}

void TMemo::CopyToClipboard() {
    if (SelLength() > 0)
        SetClipboardText(Handle(), SelText());
}

void TMemo::CutToClipboard() {
    if (FReadOnly)
        return;
    CopyToClipboard();
    ClearSelection();
}

void TMemo::PasteFromClipboard() {
    if (!FReadOnly)
        SetSelText(ClipboardText(Handle()));
}
