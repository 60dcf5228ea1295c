/*
 * Implements the one-line edit. The selection is a pair of byte offsets, anchor and caret, and the
 * caret is the end that moves. SetSelText carries every change the user makes: it applies CharCase
 * and MaxLength, records the undo state and sets the text with FReplacingText raised. The
 * CM_TEXTCHANGED handler uses that flag to tell these changes from a text set from outside, which
 * forgets the undo. Keys and the mouse move the caret through MoveCaret, which ends a typing run
 * and scrolls the caret into view. XOfPos maps byte positions to pixels in the possibly masked
 * display text.
 */
#include "StdCtrlsEdit.h"

#include "ClassicLook.h"
#include "StockPublish.h"
#include "TextSelectionPaint.h"

#include "rtl/StrUtils.h"
#include "rtl/Unicode.h"
#include "win32/WinUser.h"

#include <algorithm>

TCustomEdit::TCustomEdit(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 121;
    FHeight = 21;
    FTabStop = true;
    FParentColor = false;
    FColor = clWindow;
    FCursor = crIBeam;
    // A new edit on a design surface shows its name as its text, and follows renames while it
    // does, as captions do.
}

void TEdit::Publish(TPublisher<TEdit>& P) {
    // Each Default value matches the field's initial value in the header.
    PublishWinControlBasics(P);
    P.Property("Text", &TControl::Text, &TControl::SetText);
    P.Property("AutoSelect", &TCustomEdit::AutoSelect, &TCustomEdit::SetAutoSelect).Default(true);
    P.Property("AutoSize", &TCustomEdit::AutoSize, &TCustomEdit::SetAutoSize).Default(true);
    P.Property("BorderStyle", &TCustomEdit::BorderStyle, &TCustomEdit::SetBorderStyle)
        .Default(bsSingle);
    P.Property("CharCase", &TCustomEdit::CharCase, &TCustomEdit::SetCharCase).Default(ecNormal);
    P.Property("HideSelection", &TCustomEdit::HideSelection, &TCustomEdit::SetHideSelection)
        .Default(true);
    P.Property("MaxLength", &TCustomEdit::MaxLength, &TCustomEdit::SetMaxLength).Default(0);
    P.Property("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar);
    P.Property("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly).Default(false);
    P.Property("OnChange", &TCustomEdit::OnChange);
}

void TCustomEdit::SetSelStart(Integer Value) {
    // Negative values become 0. The position is snapped to a character boundary and the selection
    // collapses there.
    MoveCaret(CharBoundary(Text(), static_cast<size_t>(std::max(0, Value)), false), false);
}

void TCustomEdit::SetSelLength(Integer Value) {
    // The selection keeps its start, with the anchor there and the caret at the end. Unlike
    // MoveCaret, this neither ends a typing run nor scrolls.
    const size_t End =
        CharBoundary(Text(), static_cast<size_t>(SelStart()) + std::max(0, Value), true);
    FAnchor = static_cast<size_t>(SelStart());
    FCaret = End;
    Invalidate();
}

void TCustomEdit::SelectAll() {
    FAnchor = 0;
    FCaret = Text().size();
    Invalidate();
}

void TCustomEdit::SetSelText(const std::string& Value) {
    std::string Insert = Value;
    if (FCharCase == ecUpperCase)
        Insert = UpperCase(Insert);
    else if (FCharCase == ecLowerCase)
        Insert = LowerCase(Insert);
    const size_t Start = static_cast<size_t>(SelStart());
    std::string New = Text();
    New.erase(Start, static_cast<size_t>(SelLength()));
    // The insert is cut to the characters still free. With MaxLength 10 and 8 characters left
    // after the erase, inserting "abc" keeps "ab". Text already over the limit leaves a room of 0.
    if (FMaxLength > 0) {
        const size_t Room = static_cast<size_t>(FMaxLength) -
                            std::min<size_t>(Utf8CharCount(New), static_cast<size_t>(FMaxLength));
        Insert = std::string(Utf8Prefix(Insert, Room));
    }
    New.insert(Start, Insert);
    // An edit that changes nothing records no undo state and raises no change event.
    if (New == Text())
        return;
    // The undo state is the text and selection before this change.
    FUndo.Changing({Text(), FAnchor, FCaret});
    FAnchor = FCaret = Start + Insert.size();
    FModified = true;
    // This marks the coming CM_TEXTCHANGED as our own change, so it keeps the undo state it just
    // recorded.
    FReplacingText = true;
    SetText(New);
    FReplacingText = false;
    ScrollCaretIntoView();
    Invalidate();
}

void TCustomEdit::CopyToClipboard() {
    // Nothing is copied while the selection is empty or the text is masked.
    if (SelLength() > 0 && !HidesText())
        SetClipboardText(Handle(), SelText());
}

void TCustomEdit::CutToClipboard() {
    if (FReadOnly || HidesText())
        return;
    // Cut is a copy followed by deleting the selection, so it is also one undo step.
    CopyToClipboard();
    ClearSelection();
}

void TCustomEdit::PasteFromClipboard() {
    if (FReadOnly)
        return;
    std::string Pasted = ClipboardText(Handle());
    // One line: the paste stops at the first line break.
    if (auto Break = Pasted.find_first_of("\r\n"); Break != std::string::npos)
        Pasted.resize(Break);
    SetSelText(Pasted);
}

void TCustomEdit::SetPasswordChar(const std::string& Value) {
    FPasswordChar = Value;
    Invalidate();
}

bool TCustomEdit::HidesText() const {
    return !FPasswordChar.empty() && FPasswordChar != std::string(1, '\0');
}

void TCustomEdit::SetBorderStyle(TFormBorderStyle Value) {
    // Any style other than bsNone is stored as bsSingle.
    FBorderStyle = Value == bsNone ? bsNone : bsSingle;
    Invalidate();
}

void TCustomEdit::Change() {
    OnChange(this);
}

void TCustomEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
    case CM_TEXTCHANGED:
        // Only a text set from outside forgets the undo.
        if (!FReplacingText)
            FUndo.Forget();
        // The anchor and caret are clamped to the new length. A caret at 10 in a text that shrinks
        // to 4 bytes moves to 4.
        FAnchor = std::min(FAnchor, Text().size());
        FCaret = std::min(FCaret, Text().size());
        inherited::Dispatch(Message);
        // No change event runs while the form is loading.
        if (!ComponentState().Contains(csLoading))
            Change();
        return;
    case WM_SETFOCUS:
        // A focus gained from a mouse press does not select all, because MouseDown raises
        // FSelecting around SetFocus. The click places the caret instead.
        if (FAutoSelect && !FSelecting)
            SelectAll();
        Invalidate();
        break;
    case WM_KILLFOCUS:
        Invalidate();
        break;
    case WM_CONTEXTMENU: // a popup menu of the edit's own first, else the edit's menu
        if (!DoContextPopup(Message.Pos()))
            FContextMenu.Popup(Message.Pos(), {XOfPos(FCaret), Height() / 2});
        Message.Result = 1;
        return;
    default:
        break;
    }
    inherited::Dispatch(Message);
}

std::string TCustomEdit::DisplayText() const {
    if (!HidesText())
        return Text();
    std::string Masked;
    // Each character is shown as one copy of the password string. Five characters masked with "*"
    // show "*****".
    for (size_t I = 0, N = Utf8CharCount(Text()); I < N; ++I)
        Masked += FPasswordChar;
    return Masked;
}

int TCustomEdit::XOfPos(size_t Pos) {
    Canvas()->Font()->Assign(Font());
    const std::string Shown = DisplayText();
    // The characters before Pos are counted in the real text, then measured in the shown text, so
    // masked widths are used.
    const size_t Chars = Utf8CharCount(std::string_view(Text()).substr(0, Pos));
    return Inset() - FScrollX + Canvas()->TextWidth(std::string(Utf8Prefix(Shown, Chars)));
}

size_t TCustomEdit::PosOfX(int X) {
    return NearestCharPos(Text(), X, [this](size_t Pos) { return XOfPos(Pos); });
}

void TCustomEdit::MoveCaret(size_t Pos, bool Extend) {
    // Ending the typing run means the next keystroke starts a new undo step. With Extend the
    // anchor stays and the selection grows.
    FUndo.EndTyping();
    FCaret = Pos;
    if (!Extend)
        FAnchor = Pos;
    ScrollCaretIntoView();
    Invalidate();
}

void TCustomEdit::ScrollCaretIntoView() {
    // Nothing scrolls before the control has a handle.
    if (!HandleAllocated())
        return;
    const int X = XOfPos(FCaret);
    const int Right = ClientWidth() - Inset();
    // The view scrolls just far enough to show the caret. With an inset of 3 and a client width of
    // 100, a caret at x 110 adds 13 to FScrollX. A caret at x -5 takes off 8, but never below 0.
    if (X < Inset())
        FScrollX = std::max(0, FScrollX - (Inset() - X));
    else if (X > Right)
        FScrollX += X - Right;
}

void TCustomEdit::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        FSelecting = true;
        if (CanFocus() && !Focused())
            SetFocus();
        MoveCaret(PosOfX(X), Shift.Contains(ssShift));
        if (Shift.Contains(ssDouble))
            SelectAll();
        FSelecting = false;
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

void TCustomEdit::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    // Dragging with the left button held extends the selection while the edit holds the mouse.
    if (Shift.Contains(ssLeft) && MouseCapture())
        MoveCaret(PosOfX(X), true);
    inherited::MouseMove(Shift, X, Y);
}

void TCustomEdit::KeyDown(Word& Key, TShiftState Shift) {
    inherited::KeyDown(Key, Shift);
    // Text commands, such as the clipboard and undo keys, are matched first. The keys below are
    // handled only when no command matches.
    if (auto Command = TextCommandOfKey(Key, Shift)) {
        RunTextCommand(*this, *Command);
        return;
    }
    const std::string& T = Text();
    const bool Extend = Shift.Contains(ssShift);
    switch (Key) {
    case VK_LEFT:
        // With a selection and no Shift, Left and Right collapse the selection to its near end
        // instead of moving by a character.
        if (SelLength() > 0 && !Extend)
            MoveCaret(static_cast<size_t>(SelStart()), false);
        else
            MoveCaret(PrevCharPos(T, FCaret), Extend);
        break;
    case VK_RIGHT:
        if (SelLength() > 0 && !Extend)
            MoveCaret(static_cast<size_t>(SelStart() + SelLength()), false);
        else
            MoveCaret(NextCharPos(T, FCaret), Extend);
        break;
    case VK_HOME:
        MoveCaret(0, Extend);
        break;
    case VK_END:
        MoveCaret(T.size(), Extend);
        break;
    case VK_BACK:
    case VK_DELETE:
        if (FReadOnly)
            break;
        // With nothing selected, the anchor moves one character back or forward, so ClearSelection
        // deletes that single character.
        if (SelLength() == 0)
            FAnchor = Key == VK_BACK ? PrevCharPos(T, FCaret) : NextCharPos(T, FCaret);
        ClearSelection();
        break;
    default:
        return;
    }
}

void TCustomEdit::KeyPress(char16_t& Key) {
    inherited::KeyPress(Key);
    // Text is inserted only when FChars yields some; a read-only edit drops it. Calling
    // FUndo.Typed after each insert joins a run of typing into one undo step.
    if (const std::string Typed = FChars.Typed(Key); !Typed.empty() && !FReadOnly) {
        SetSelText(Typed);
        FUndo.Typed();
    }
}

void TCustomEdit::Paint() {
    TCanvas* C = Canvas();
    TRect R = ClientRect();
    if (FBorderStyle == bsSingle)
        DrawSunkenEdge(C, R);
    C->Brush()->SetStyle(bsSolid);
    // A disabled edit paints on the button face colour with grey text.
    C->Brush()->SetColor(Enabled() ? Color() : clBtnFace);
    C->FillRect(R);
    C->Font()->Assign(Font());
    if (!Enabled())
        C->Font()->SetColor(clGrayText);
    const std::string Shown = DisplayText();
    // The text is centred vertically by the height of "Wg". A 17-pixel-high area with 13-pixel
    // text starts at Top+2.
    const int TextY = R.Top + std::max(0, (R.Height() - C->TextHeight("Wg")) / 2);
    C->Brush()->SetStyle(bsClear);
    C->TextRect(R, Inset() - FScrollX, TextY, Shown);
    const bool ShowSelection = Focused() || !FHideSelection;
    if (SelLength() > 0 && ShowSelection) {
        const int X1 = XOfPos(static_cast<size_t>(SelStart()));
        const int X2 = XOfPos(static_cast<size_t>(SelStart() + SelLength()));
        // The selection band is clipped to the client area, and the text is drawn again inside it
        // in the selected colours.
        const TRect Band{std::max(X1, R.Left), std::max(TextY, R.Top), std::min(X2, R.Right),
                         std::min(TextY + C->TextHeight("Wg"), R.Bottom)};
        PaintSelectedBand(C, Band, [&] { C->TextOut(Inset() - FScrollX, TextY, Shown); });
    }
    // The caret is a one-line stroke the height of the text, drawn only while the edit has the
    // focus.
    if (Focused()) {
        const int X = XOfPos(FCaret);
        C->Pen()->SetColor(clWindowText);
        C->MoveTo(X, TextY);
        C->LineTo(X, TextY + C->TextHeight("Wg"));
    }
}
