// The memo's clipboard keys, its one step of undo and its context menu (the edit's entries and
// enabling, a popup menu of its own taking its place, the context-menu key opening it at the
// caret), driven through the headless backend.
#include "MemoFixture.h"
#include "TextMenuScenario.h"

#include "vcl/TextEditing.h"

namespace {
using MemoMenu = TextMenuScenario<TMemo, MemoScenario>;

// EnabledItems lists six entries. From how they change through this test, they read Undo, Cut,
// Copy, Paste, Delete, Select All.
TEST_F(MemoMenu, ARightClickOpensTheEditsMenuWithWhatCanBeDoneEnabled) {
    TMemo* Memo = MakeMemo({"first line", "second"});
    EmptyTheClipboard(Memo);
    RightClickOpensTheMenu(Memo);
    // Nothing selected, nothing to undo, no text on the clipboard.
    EXPECT_EQ(EnabledItems(Memo), (std::vector<bool>{false, false, false, false, false, true}));
    Choose(Memo, "Select &All");
    // The lines come back joined by CR LF.
    EXPECT_EQ(Memo->SelText(), "first line\r\nsecond");

    RightClick(Memo);
    // With everything selected, Cut, Copy and Delete are enabled. Paste is disabled (the clipboard
    // is empty) and so is Select All.
    EXPECT_EQ(EnabledItems(Memo), (std::vector<bool>{false, true, true, false, true, false}));
    Choose(Memo, "Cu&t");
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{""}));
    EXPECT_EQ(ClipboardText(Memo->Handle()), "first line\r\nsecond");

    // The cut is one step back; undoing again brings it back.
    RightClick(Memo);
    // Only Undo and Paste are enabled: the cut left nothing to select and put text on the
    // clipboard.
    EXPECT_EQ(EnabledItems(Memo), (std::vector<bool>{true, false, false, true, false, false}));
    Choose(Memo, "&Undo");
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"first line", "second"}));
    EXPECT_EQ(Memo->SelText(), "first line\r\nsecond") << "with the selection it had";
    // Undo holds a single step, so Ctrl+Z after the undo redoes the cut.
    KeyWith(VK_CONTROL, 'Z');
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{""}));

    RightClick(Memo);
    Choose(Memo, "&Paste");
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"first line", "second"}));
    // The caret ends after the pasted text, at column 6 of row 1, the end of "second".
    EXPECT_EQ(Memo->CaretPos(), (TPoint{6, 1}));
    // A run of typing is one step back.
    Display.TypeText(" and more");
    RightClick(Memo);
    Choose(Memo, "&Undo");
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"first line", "second"}));

    Memo->SetSelStart(0);
    Memo->SetSelLength(6);
    RightClick(Memo);
    EXPECT_EQ(EnabledItems(Memo), (std::vector<bool>{true, true, true, true, true, true}));
    Choose(Memo, "&Delete");
    // Deleting the first six characters, "first ", leaves "line".
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"line", "second"}));
}

TEST_F(MemoMenu, ReadOnlyAndAPopupMenuOfItsOwnChangeWhatItOffers) {
    TMemo* Memo = MakeMemo({"keep", "this"});
    Memo->SetReadOnly(true);
    SetClipboardText(Memo->Handle(), "pasted");
    ClickAt(Memo, {5, 5});
    KeyWith(VK_CONTROL, 'A');
    RightClick(Memo);
    // Read-only leaves only Copy enabled, even with text on the clipboard and everything selected.
    EXPECT_EQ(EnabledItems(Memo), (std::vector<bool>{false, false, true, false, false, false}));
    Choose(Memo, "&Copy");
    EXPECT_EQ(ClipboardText(Memo->Handle()), "keep\r\nthis");

    TPopupMenu* Own = GiveOwnPopupMenu(Memo);
    RightClick(Memo);
    // The memo's own popup menu opens in place of the edit's menu, and Escape closes it.
    EXPECT_EQ(OpenMenuOf(), Own);
    Display.Key(VK_ESCAPE);
}

// After gives the client point just past "thr" on row 2. The popup's x must equal the caret's, and
// its y may differ by up to half a row.
TEST_F(MemoMenu, TheContextMenuKeyAndShiftF10OpenTheMenuAtTheCaret) {
    TMemo* Memo = MakeMemo({"one", "two", "three"});
    ClickAt(Memo, After(Memo, 2, "thr"));
    const TPoint Caret = Memo->ClientToScreen(After(Memo, 2, "thr"));
    for (bool ShiftF10 : {false, true}) {
        if (ShiftF10)
            KeyWith(VK_SHIFT, VK_F10);
        else
            Display.Key(VK_APPS);
        ASSERT_EQ(OpenMenuOf(), Memo->ContextMenu()) << ShiftF10;
        const TPoint At = Memo->ContextMenu()->PopupPoint();
        EXPECT_EQ(At.X, Caret.X) << ShiftF10;
        EXPECT_LE(std::abs(At.Y - Caret.Y), RowHeight(Memo) / 2) << ShiftF10;
        Display.Key(VK_ESCAPE);
        EXPECT_EQ(OpenMenuOf(), nullptr);
    }
}

struct TClipboardKeyCase {
    const char* Name;
    UINT Modifier;
    UINT Key;
    bool ReadOnly;
    // These hold the expected memo lines and clipboard text after the key is pressed.
    std::vector<std::string> Lines; // after the key
    std::string Clipboard;          // after the key
};

class MemoClipboardKeys : public MemoMenu,
                          public ::testing::WithParamInterface<TClipboardKeyCase> {};

// "two\r\nth" is selected; the clipboard holds lines broken by LF and by CR LF.
TEST_P(MemoClipboardKeys, TheClipboardKeysCopyCutAndPaste) {
    // Selecting from 4 for 7 characters in "one two" CR LF "three" takes "two" (3), CR LF (2) and
    // "th" (2). A cut leaves "one " plus "ree".
    const TClipboardKeyCase& C = GetParam();
    TMemo* Memo = MakeMemo({"one two", "three"});
    ClickAt(Memo, {5, 5});
    Memo->SetReadOnly(C.ReadOnly);
    Memo->SetSelStart(4);
    Memo->SetSelLength(7);
    // Pasting "a\nb\r\nc" yields rows "one a", "b", "cree", so a lone LF breaks a line as CR LF
    // does.
    SetClipboardText(Memo->Handle(), "a\nb\r\nc");
    KeyWith(C.Modifier, C.Key);
    EXPECT_EQ(LinesOf(Memo), C.Lines);
    EXPECT_EQ(ClipboardText(Memo->Handle()), C.Clipboard);
}

// Read-only Ctrl+X neither removes text nor copies it, so the clipboard keeps its earlier text.
// Read-only Ctrl+V pastes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemoClipboardKeys,
    ::testing::Values(
        TClipboardKeyCase{"CtrlC", VK_CONTROL, 'C', false, {"one two", "three"}, "two\r\nth"},
        TClipboardKeyCase{
            "CtrlInsert", VK_CONTROL, VK_INSERT, false, {"one two", "three"}, "two\r\nth"},
        TClipboardKeyCase{"CtrlX", VK_CONTROL, 'X', false, {"one ree"}, "two\r\nth"},
        TClipboardKeyCase{"ShiftDelete", VK_SHIFT, VK_DELETE, false, {"one ree"}, "two\r\nth"},
        TClipboardKeyCase{"CtrlV", VK_CONTROL, 'V', false, {"one a", "b", "cree"}, "a\nb\r\nc"},
        TClipboardKeyCase{
            "ShiftInsert", VK_SHIFT, VK_INSERT, false, {"one a", "b", "cree"}, "a\nb\r\nc"},
        TClipboardKeyCase{
            "CtrlCReadOnly", VK_CONTROL, 'C', true, {"one two", "three"}, "two\r\nth"},
        TClipboardKeyCase{
            "CtrlXReadOnly", VK_CONTROL, 'X', true, {"one two", "three"}, "a\nb\r\nc"},
        TClipboardKeyCase{
            "CtrlVReadOnly", VK_CONTROL, 'V', true, {"one two", "three"}, "a\nb\r\nc"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(MemoMenu, ReadOnlyTakesNoTypingAndSettingLinesFromOutsideForgetsTheStepBack) {
    TMemo* Memo = MakeMemo({"abc"});
    ClickAt(Memo, After(Memo, 0, "abc"));
    Memo->SetReadOnly(true);
    Display.TypeText("x");
    // Enter and Backspace are sent with their characters, and read-only drops those as well.
    Display.Key(VK_RETURN, U'\r');
    Display.Key(VK_BACK, U'\b');
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"abc"}));
    Memo->SetReadOnly(false);
    Display.TypeText("de");
    EXPECT_TRUE(Memo->CanUndo());
    // A change made through Lines discards the undo step, so Ctrl+Z afterwards changes nothing.
    Memo->Lines()->Add("from outside");
    EXPECT_FALSE(Memo->CanUndo());
    KeyWith(VK_CONTROL, 'Z');
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"abcde", "from outside"}));
    // The caret stays where it was and typing goes on from there.
    Display.TypeText("f");
    EXPECT_EQ(LinesOf(Memo), (std::vector<std::string>{"abcdef", "from outside"}));
}
} // namespace
