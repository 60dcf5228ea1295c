// The memo's selection driven as a person does: pressing and dragging the mouse (past the bottom
// and top, the lines scroll), Shift+click, double-clicking a word, Shift with the moving keys;
// typing, Enter, Backspace and Delete over it; its positions counting line breaks as bytes; its
// highlight on screen; and one OnChange per change.
#include "MemoFixture.h"
#include "SelectionPixels.h"

#include "vcl/StdCtrlsEdit.h"
#include "vcl/TextEditing.h"

#include "win32/WinGdi.h"

namespace {
// The lines start at bytes 0, 12 and 19, each break counting two bytes.
TEST_F(MemoScenario, TheMouseSelectsByDraggingShiftClickingAndDoubleClicking) {
    TMemo* Memo = MakeMemo({"alpha beta", "gamma", "delta epsilon"});
    // After gives client points, and Display works on the screen, so both ends of the drag go
    // through ClientToScreen.
    Display.Drag(Memo->ClientToScreen(After(Memo, 0, "alpha ")),
                 Memo->ClientToScreen(After(Memo, 2, "delta")));
    EXPECT_TRUE(Memo->Focused());
    EXPECT_EQ(Memo->SelText(), "beta\r\ngamma\r\ndelta");
    EXPECT_EQ(Memo->SelStart(), 6);
    // From "beta" at byte 6 to after "delta": 4 letters, a break of 2, 5 letters, a break of 2 and
    // 5 letters, which is 18 bytes.
    EXPECT_EQ(Memo->SelLength(), 4 + 2 + 5 + 2 + 5);
    EXPECT_EQ(Memo->CaretPos(), (TPoint{5, 2})) << "the caret is at the moving end";
    // The capture taken on the press is released with the button.
    EXPECT_FALSE(Memo->MouseCapture());

    // Upwards: the same text, the caret at the top.
    Pause();
    Display.Drag(Memo->ClientToScreen(After(Memo, 2, "delta")),
                 Memo->ClientToScreen(After(Memo, 0, "alpha ")));
    EXPECT_EQ(Memo->SelText(), "beta\r\ngamma\r\ndelta");
    // Column 6 is just after "alpha " on row 0, so dragging up gives the same text with the caret
    // at the other end.
    EXPECT_EQ(Memo->CaretPos(), (TPoint{6, 0}));

    // Shift+click moves the caret end, on either side of where the selection began.
    Pause();
    // The plain click empties the selection at byte 5, and that becomes the anchor both
    // Shift+clicks below measure from.
    ClickAt(Memo, After(Memo, 0, "alpha"));
    EXPECT_EQ(Memo->SelLength(), 0);
    ClickWith(VK_SHIFT, Memo, After(Memo, 1, "gam"));
    // From the anchor at byte 5 to after "gam" at byte 15: " beta", a break and "gam", which is 10
    // bytes.
    EXPECT_EQ(Memo->SelText(), " beta\r\ngam");
    Pause();
    // The anchor is still byte 5 from the plain click, not the end of the last selection, so the
    // new selection runs from byte 2 to byte 5.
    ClickWith(VK_SHIFT, Memo, After(Memo, 0, "al"));
    EXPECT_EQ(Memo->SelText(), "pha");

    // A double click takes the word under it, a click just after a word takes that word.
    Pause();
    // The point falls inside "epsilon", after its first three letters.
    Display.MoveTo(Memo->ClientToScreen(After(Memo, 2, "delta eps")));
    Display.DoubleClick();
    EXPECT_EQ(Memo->SelText(), "epsilon");
    Pause();
    // The point lies just past the last letter of "gamma" at the end of its row, so the word
    // before the point is taken.
    Display.MoveTo(Memo->ClientToScreen(After(Memo, 1, "gamma")));
    Display.DoubleClick();
    EXPECT_EQ(Memo->SelText(), "gamma");
}

TEST_F(MemoScenario, DraggingPastTheBottomOrTopScrollsWhileTheMouseStaysThere) {
    TMemo* Memo = MakeMemo({});
    // All 40 adds fall between BeginUpdate and EndUpdate, as one update.
    Memo->Lines()->BeginUpdate();
    for (int I = 0; I < 40; ++I)
        Memo->Lines()->Add("line " + std::to_string(I));
    Memo->Lines()->EndUpdate();
    // Read before any scrolling, it lets the caret row be predicted as TopLine + Visible - 1.
    const Integer Visible = Memo->VisibleLineCount();
    // An empty prefix gives x = 1 in row 0, so the anchor is byte 0.
    Display.MoveTo(Memo->ClientToScreen(After(Memo, 0, "")));
    Display.Press();
    EXPECT_TRUE(Memo->MouseCapture());
    // Ten pixels below the client area, outside the lines.
    Display.MoveTo(Memo->ClientToScreen({20, Memo->ClientHeight() + 10}));
    EXPECT_EQ(Memo->TopLine(), 1) << "the move past the edge scrolls one line";
    EXPECT_EQ(Memo->CaretPos().Y, Visible);
    // Time alone passes, and the mouse has not moved, so any further scrolling comes from the
    // clock while the button is held.
    Display.AdvanceClock(500);
    const Integer Scrolled = Memo->TopLine();
    EXPECT_GT(Scrolled, 5) << "scrolling goes on while the mouse stays below";
    EXPECT_EQ(Memo->CaretPos().Y, Scrolled + Visible - 1);
    EXPECT_EQ(Memo->SelStart(), 0);
    EXPECT_EQ(Memo->SelText().substr(0, 16), "line 0\r\nline 1\r\n");
    Display.Release();
    EXPECT_FALSE(Memo->MouseCapture());
    Display.AdvanceClock(500);
    EXPECT_EQ(Memo->TopLine(), Scrolled) << "the release stops it";

    // Back into the lines: no scrolling; above the top: it scrolls up.
    Pause();
    // Row 1 on screen is line Scrolled + 1 now, because the view stays scrolled.
    Display.MoveTo(Memo->ClientToScreen(After(Memo, 1, "line")));
    Display.Press();
    Display.MoveTo(Memo->ClientToScreen(After(Memo, 2, "line")));
    Display.AdvanceClock(500);
    EXPECT_EQ(Memo->TopLine(), Scrolled);
    // Ten pixels above the client area.
    Display.MoveTo(Memo->ClientToScreen({20, -10}));
    EXPECT_EQ(Memo->TopLine(), Scrolled - 1);
    Display.AdvanceClock(100);
    EXPECT_LT(Memo->TopLine(), Scrolled - 1);
    // While scrolling up, the caret stays on the first line shown.
    EXPECT_EQ(Memo->CaretPos().Y, Memo->TopLine());
    Display.Release();
    // From the line dragged off to where the press was, after "line".
    const std::string Selected = Memo->SelText();
    // The press after "line" is the end of the selection, so it ends with the break before that
    // line and the four letters.
    EXPECT_EQ(Selected.substr(Selected.size() - 6), "\r\nline") << Selected;
}

// One key sequence and the selection and caret it must leave; Start, Caret and the selection
// fields are in columns and rows or in bytes, as TMemo counts them.
struct TMoveCase {
    const char* Name;
    TPoint Start; // the caret before the keys
    std::vector<TKeyPress> Keys;
    Integer SelStart, SelLength;
    TPoint Caret;
};

class MemoMoveKeys : public MemoScenario, public ::testing::WithParamInterface<TMoveCase> {};

// Lines of 7, 5, 0 and 13 bytes: they start at 0, 9, 16 and 18; the text ends at 31.
TEST_P(MemoMoveKeys, ShiftExtendsTheSelectionAndPlainMovesDropIt) {
    // The taller bounds keep all four lines on screen, so PageDown and PageUp reach the last and
    // first line.
    TMemo* Memo = MakeMemo({"one two", "three", "", "four five six"}, {10, 10, 210, 170});
    // The click gives the memo the focus, so the keys Press sends reach it.
    ClickAt(Memo, {5, 5});
    const TMoveCase& C = GetParam();
    Memo->SetCaretPos(C.Start);
    for (const TKeyPress& K : C.Keys)
        Press(K);
    EXPECT_EQ(Memo->SelStart(), C.SelStart);
    EXPECT_EQ(Memo->SelLength(), C.SelLength);
    EXPECT_EQ(Memo->CaretPos(), C.Caret);
    // Only the selection moves, so the four lines must still be there.
    EXPECT_EQ(LinesOf(Memo).size(), 4u) << "moving changes nothing";
}

// Worked through with the byte starts 0, 9, 16 and 18: ShiftRightOverALineBreak goes from byte 6
// to 7, then over the break to 9, giving start 6 and length 3. ShiftUpFromBelow goes from 18 up to
// row 1 at byte 9, giving 9 and 9. CtrlShiftEnd goes from byte 3 to the end at 31, which is 28
// bytes. RightDropsItAtItsEnd selects bytes 10 to 12, then the plain Right leaves the caret at 12,
// which is {3, 1}. The last argument names each case after its Name.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemoMoveKeys,
    ::testing::Values(
        TMoveCase{"ShiftRight", {1, 0}, {{VK_RIGHT, true}, {VK_RIGHT, true}}, 1, 2, {3, 0}},
        TMoveCase{
            "ShiftRightOverALineBreak", {6, 0}, {{VK_RIGHT, true}, {VK_RIGHT, true}}, 6, 3, {0, 1}},
        TMoveCase{"ShiftLeftOverALineBreak", {0, 1}, {{VK_LEFT, true}}, 7, 2, {7, 0}},
        TMoveCase{
            "ShiftDownThenShiftEnd", {0, 0}, {{VK_DOWN, true}, {VK_END, true}}, 0, 14, {5, 1}},
        TMoveCase{"ShiftUpFromBelow", {0, 3}, {{VK_UP, true}, {VK_UP, true}}, 9, 9, {0, 1}},
        TMoveCase{"ShiftHome", {3, 3}, {{VK_HOME, true}}, 18, 3, {0, 3}},
        TMoveCase{"CtrlShiftEnd", {3, 0}, {{VK_END, true, true}}, 3, 28, {13, 3}},
        TMoveCase{"CtrlShiftHome", {2, 1}, {{VK_HOME, true, true}}, 0, 11, {0, 0}},
        TMoveCase{"ShiftPageDown", {0, 0}, {{VK_NEXT, true}}, 0, 18, {0, 3}},
        TMoveCase{"ShiftPageUp", {0, 3}, {{VK_PRIOR, true}}, 0, 18, {0, 0}},
        TMoveCase{"LeftDropsItAtItsStart",
                  {1, 0},
                  {{VK_RIGHT, true}, {VK_RIGHT, true}, {VK_LEFT}},
                  1,
                  0,
                  {1, 0}},
        TMoveCase{"RightDropsItAtItsEnd",
                  {3, 1},
                  {{VK_LEFT, true}, {VK_LEFT, true}, {VK_RIGHT}},
                  12,
                  0,
                  {3, 1}},
        TMoveCase{"CtrlEndWithoutShift", {3, 0}, {{VK_END, false, true}}, 31, 0, {13, 3}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MemoScenario, UpAndDownKeepToTheColumnTheyStartedFrom) {
    TMemo* Memo = MakeMemo({"one two", "x", "four five six"});
    // The click sets the column to keep, in pixels, at the end of "one two".
    ClickAt(Memo, After(Memo, 0, "one two"));
    Display.Key(VK_DOWN);
    EXPECT_EQ(Memo->CaretPos(), (TPoint{1, 1})) << "at the end of the short line";
    // The second Down goes back toward the pixel column of the click, not to column 1 on the short
    // line.
    Display.Key(VK_DOWN);
    // Back under the x where it started: the boundary of the long line nearest to it.
    Memo->Canvas()->Font()->Assign(Memo->Font());
    const int Goal = Memo->Canvas()->TextWidth("one two");
    const std::string Long = "four five six";
    size_t Nearest = 0;
    // This checks every boundary of the long line, from 0 to 13 characters. The strict < keeps the
    // earlier column when two columns are equally near.
    for (size_t Col = 0; Col <= Long.size(); ++Col)
        if (std::abs(Memo->Canvas()->TextWidth(Long.substr(0, Col)) - Goal) <
            std::abs(Memo->Canvas()->TextWidth(Long.substr(0, Nearest)) - Goal))
            Nearest = Col;
    EXPECT_EQ(Memo->CaretPos(), (TPoint{static_cast<Integer>(Nearest), 2}));
    // Staying at column 1 would mean the column from the short line had been kept.
    EXPECT_GT(Nearest, 1u);
}

// Key is the virtual key sent and Char the character that goes with it. It is 0 for Delete, which
// sends no character.
struct TEditCase {
    const char* Name;
    Integer SelStart;
    Integer SelLength;
    UINT Key;
    char32_t Char;
    std::vector<std::string> Lines;
    TPoint Caret;
};

class MemoEditKeys : public MemoScenario, public ::testing::WithParamInterface<TEditCase> {};

TEST_P(MemoEditKeys, TypingEnterBackspaceAndDeleteReplaceTheSelectionAsOneChange) {
    const TEditCase& C = GetParam();
    TMemo* Memo = MakeMemo({"one two", "three", "four"});
    // The click gives the memo the focus before the selection is set, so the key goes to it.
    ClickAt(Memo, {5, 5});
    Memo->SetSelStart(C.SelStart);
    Memo->SetSelLength(C.SelLength);
    // The events from MakeMemo's lines and from the click are dropped, so only the key is counted.
    Counter.Events.clear();
    Display.Key(C.Key, C.Char);
    EXPECT_EQ(LinesOf(Memo), C.Lines);
    EXPECT_EQ(Memo->CaretPos(), C.Caret);
    EXPECT_EQ(Memo->SelLength(), 0);
    EXPECT_EQ(Counter.Events.size(), 1u) << "one OnChange";
}

// SelStart 4, SelLength 7 select "two\r\nth".
INSTANTIATE_TEST_SUITE_P(
    Cases, MemoEditKeys,
    ::testing::Values(
        TEditCase{"Typing", 4, 7, 'X', U'X', {"one Xree", "four"}, {5, 0}},
        TEditCase{"Enter", 4, 7, VK_RETURN, U'\r', {"one ", "ree", "four"}, {0, 1}},
        TEditCase{"Backspace", 4, 7, VK_BACK, U'\b', {"one ree", "four"}, {4, 0}},
        TEditCase{"Delete", 4, 7, VK_DELETE, 0, {"one ree", "four"}, {4, 0}},
        TEditCase{"BackspaceJoinsLines", 9, 0, VK_BACK, U'\b', {"one twothree", "four"}, {7, 0}},
        TEditCase{"DeleteJoinsLines", 7, 0, VK_DELETE, 0, {"one twothree", "four"}, {7, 0}},
        TEditCase{
            "EnterSplitsALine", 2, 0, VK_RETURN, U'\r', {"on", "e two", "three", "four"}, {0, 1}},
        TEditCase{"TypingOverEverything", 0, 20, 'Z', U'z', {"z"}, {1, 0}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MemoScenario, PositionsCountLineBreaksAsBytesAndStayOnWholeCharacters) {
    // The first line is 7 bytes and a 2-byte break, so the second line starts at byte 9. It holds
    // a, a two-byte character at bytes 10 and 11, and b, and the text ends at byte 13.
    TMemo* Memo = MakeMemo({"one two", "a\303\251b"});
    Memo->SetSelStart(8); // between the CR and the LF
    EXPECT_EQ(Memo->CaretPos(), (TPoint{7, 0}));
    Memo->SetSelLength(1); // ends inside the break: the whole break
    EXPECT_EQ(Memo->SelText(), "\r\n");
    Memo->SetSelStart(11); // inside the two bytes of the accented letter
    // Byte 11 is inside the two-byte character, so the position moves back to its first byte.
    EXPECT_EQ(Memo->SelStart(), 10);
    Memo->SetSelLength(1);
    EXPECT_EQ(Memo->SelText(), "\303\251");
    // Positions past the text are clamped to its end, byte 9 + 4.
    Memo->SetSelStart(1000);
    EXPECT_EQ(Memo->SelStart(), 13) << "the end of the text";

    // Inserted text breaks into lines at CR LF, LF and CR alike.
    Memo->SetSelStart(4);
    // Bytes 4 to 7 are "two".
    Memo->SetSelLength(3);
    Counter.Events.clear();
    Memo->SetSelText("x\ny\r\nz\rw");
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"one x", "y", "z", "w", "a\303\251b"}));
    // The caret is after "w", the text from the last break on.
    EXPECT_EQ(Memo->CaretPos(), (TPoint{1, 3}));
    EXPECT_EQ(Counter.Events.size(), 1u);
    Memo->SelectAll();
    EXPECT_EQ(Memo->SelText(), "one x\r\ny\r\nz\r\nw\r\na\303\251b");
    // Five lines joined by four two-byte breaks: 5 + 1 + 1 + 1 + 4 letters and 4 × 2 break bytes,
    // which is 20.
    EXPECT_EQ(Memo->SelLength(), 5 + 2 + 1 + 2 + 1 + 2 + 1 + 2 + 4);
}

TEST_F(MemoScenario, TheSelectionShowsHighlightedWhileTheMemoHasTheFocus) {
    TMemo* Memo = MakeMemo({"abc def", "", "ghi jkl"});
    // A second control, so that the focus can be taken away from the memo.
    auto* Other = Add<TEdit>("Edit1", {10, 150, 100, 171});
    ClickAt(Memo, {5, 5});
    // Byte 4 is after "abc ". The 10 bytes end just after "ghi" on row 2.
    Memo->SetSelStart(4); // "def", the empty line and its break, "ghi"
    Memo->SetSelLength(3 + 2 + 2 + 3);
    // Lets the memo repaint before its pixels are read.
    Display.RunUntilIdle();
    const COLORREF Highlight = GetSysColor(COLOR_HIGHLIGHT);
    const int H = RowHeight(Memo);
    const auto HighlightedIn = [&](int Row, int X1, int X2) {
        return CountPixels(Display, Memo->Handle(), {X1, Row * H, X2, (Row + 1) * H}, Highlight);
    };
    // Width in pixels between the two prefixes times the row height; the checks below ask only for
    // half of it, since glyphs drawn in the highlight-text colour cover part of the band.
    const auto Area = [&](int Row, const char* From, const char* To) {
        return (After(Memo, Row, To).X - After(Memo, Row, From).X) * H;
    };
    const TRect DefBand{After(Memo, 0, "abc ").X, 0, After(Memo, 0, "abc def").X, H};
    const int Def = CountPixels(Display, Memo->Handle(), DefBand, Highlight);
    EXPECT_GT(Def, Area(0, "abc ", "abc def") / 2) << "the band behind the selected text";
    EXPECT_GT(
        CountNearer(Display, Memo->Handle(), DefBand, GetSysColor(COLOR_HIGHLIGHTTEXT), Highlight),
        0)
        << "the selected text over the band";
    EXPECT_EQ(HighlightedIn(0, 0, After(Memo, 0, "abc ").X), 0) << "nothing before it";
    // Columns 1 and 2 over the full row height, 2 × H pixels, are all highlight, so the empty
    // line's break is drawn as a band.
    EXPECT_EQ(HighlightedIn(1, 1, 3), 2 * H) << "the empty line's break";
    EXPECT_GT(HighlightedIn(2, After(Memo, 2, "").X, After(Memo, 2, "ghi").X),
              Area(2, "", "ghi") / 2);
    // The +1 leaves out the boundary column, so the band must stop right after "ghi".
    EXPECT_EQ(HighlightedIn(2, After(Memo, 2, "ghi").X + 1, After(Memo, 2, "ghi jkl").X), 0);

    ClickAt(Other, {5, 5});
    Display.RunUntilIdle();
    EXPECT_EQ(HighlightedIn(0, 0, 100), 0) << "hidden while another control has the focus";
    // With HideSelection off, the band comes back with exactly the pixel count it had while
    // focused.
    Memo->SetHideSelection(false);
    Display.RunUntilIdle();
    EXPECT_EQ(CountPixels(Display, Memo->Handle(), DefBand, Highlight), Def);
}

TEST_F(MemoScenario, EachChangeFiresOnChangeOnce) {
    TMemo* Memo = MakeMemo({});
    ClickAt(Memo, {5, 5});
    struct TStep {
        const char* What;
        std::function<void()> Do;
        size_t Changes;
    } Steps[] = {
        {"the first letter into an empty memo", [&] { Display.TypeText("a"); }, 1},
        {"Enter", [&] { Display.Key(VK_RETURN, U'\r'); }, 1},
        {"a letter", [&] { Display.TypeText("b"); }, 1},
        {"Home", [&] { Display.Key(VK_HOME); }, 0},
        {"Backspace joining lines", [&] { Display.Key(VK_BACK, U'\b'); }, 1},
        {"Backspace at the very start",
         [&] {
             // Ctrl+Home goes to byte 0 first, so Backspace has nothing before it to delete.
             KeyWith(VK_CONTROL, VK_HOME);
             Display.Key(VK_BACK, U'\b');
         },
         0},
        {"a pasted text of lines",
         [&] {
             // The clipboard text mixes CR LF and a lone LF.
             SetClipboardText(Memo->Handle(), "p\r\nq\nr");
             KeyWith(VK_CONTROL, 'V');
         },
         1},
        {"undo", [&] { KeyWith(VK_CONTROL, 'Z'); }, 1},
        {"selecting", [&] { KeyWith(VK_CONTROL, 'A'); }, 0},
    };
    for (const TStep& Step : Steps) {
        Counter.Events.clear();
        Step.Do();
        EXPECT_EQ(Counter.Events.size(), Step.Changes) << Step.What;
    }
    // Traced: "a", Enter and "b" give "a" and "b", and Backspace after Home joins them into "ab".
    // The paste at the start is then undone, and Ctrl+A only selects.
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"ab"}));
}

TEST_F(MemoScenario, MaxLengthBoundsTypingAndPastingAlike) {
    TMemo* Memo = MakeMemo({"abcd"});
    Memo->SetMaxLength(10);
    ClickAt(Memo, After(Memo, 0, "abcd"));
    // Four bytes are used and ten allowed, so six of the seven letters fit and the k is dropped.
    Display.TypeText("efghijk");
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"abcdefghij"}));
    Display.Key(VK_RETURN, U'\r');
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"abcdefghij"})) << "a break is two";
    // Pasting over three letters leaves room for three: a letter and a break, not the letters
    // after it.
    Memo->SetSelStart(3);
    Memo->SetSelLength(3);
    SetClipboardText(Memo->Handle(), "x\r\nyz");
    KeyWith(VK_CONTROL, 'V');
    // Seven of the ten bytes stay and three are free: "x" and the break fill them, and "yz" is
    // dropped.
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"abcx", "ghij"}));
}
} // namespace
