// The edit's own context menu on a right click (Undo, Cut, Copy, Paste, Delete, Select All, each
// enabled when it can act), a popup menu of the edit's own taking its place, and the one step of
// undo behind Undo and Ctrl+Z.
#include "TextMenuScenario.h"

#include "vcl/StdCtrlsEdit.h"
#include "vcl/TextEditing.h"

#include "win32/WinUser.h"

namespace {
class EditMenu : public TextMenuScenario<TEdit> {
protected:
    TEdit* MakeEdit(const std::string& Text) {
        auto* Edit = Add<TEdit>("Edit1", {10, 10, 160, 31});
        Edit->SetText(Text);
        return Edit;
    }
};

TEST_F(EditMenu, ARightClickOpensTheMenuWithWhatCanBeDoneEnabled) {
    TEdit* Edit = MakeEdit("hello world");
    EmptyTheClipboard(Edit);
    RightClickOpensTheMenu(Edit);
    // Focused by the right click: all of it is selected (AutoSelect), nothing to undo, no text
    // on the clipboard.
    EXPECT_EQ(EnabledItems(Edit), (std::vector<bool>{false, true, true, false, true, false}));
    Choose(Edit, "Cu&t");
    EXPECT_EQ(Edit->Text(), "");
    EXPECT_EQ(ClipboardText(Edit->Handle()), "hello world");

    RightClick(Edit);
    EXPECT_EQ(EnabledItems(Edit), (std::vector<bool>{true, false, false, true, false, false}));
    Choose(Edit, "&Paste");
    Display.Key(VK_END);
    Display.TypeText("!!");
    EXPECT_EQ(Edit->Text(), "hello world!!");
    // The typed run is one step back; undoing again brings it back.
    RightClick(Edit);
    Choose(Edit, "&Undo");
    EXPECT_EQ(Edit->Text(), "hello world");
    Display.KeyDown(VK_CONTROL);
    Display.Key('Z');
    Display.KeyUp(VK_CONTROL);
    EXPECT_EQ(Edit->Text(), "hello world!!");

    RightClick(Edit);
    Choose(Edit, "Select &All");
    EXPECT_EQ(Edit->SelLength(), 13);
    RightClick(Edit);
    Choose(Edit, "&Delete");
    EXPECT_EQ(Edit->Text(), "");
}

TEST_F(EditMenu, ReadOnlyPasswordAndOwnPopupMenuChangeWhatItOffers) {
    TEdit* Edit = MakeEdit("secret");
    SetClipboardText(Edit->Handle(), "pasted");
    Edit->SetPasswordChar("*");
    RightClick(Edit);
    // A password is neither cut nor copied.
    EXPECT_EQ(EnabledItems(Edit), (std::vector<bool>{false, false, false, true, true, false}));
    Display.Key(VK_ESCAPE);
    Edit->SetPasswordChar("");
    Edit->SetReadOnly(true);
    RightClick(Edit);
    EXPECT_EQ(EnabledItems(Edit), (std::vector<bool>{false, false, true, false, false, false}));
    Display.Key(VK_ESCAPE);

    TPopupMenu* Own = GiveOwnPopupMenu(Edit);
    RightClick(Edit);
    EXPECT_EQ(OpenMenuOf(), Own);
    Display.Key(VK_ESCAPE);
}

TEST_F(EditMenu, SettingTheTextFromOutsideForgetsTheStepBack) {
    TEdit* Edit = MakeEdit("");
    ClickAt(Edit, {10, 8});
    Display.TypeText("abc");
    EXPECT_TRUE(Edit->CanUndo());
    Edit->SetText("other");
    EXPECT_FALSE(Edit->CanUndo());
    Display.KeyDown(VK_CONTROL);
    Display.Key('Z');
    Display.KeyUp(VK_CONTROL);
    EXPECT_EQ(Edit->Text(), "other");
}

// Only a password character that masks keeps the text from the clipboard: a NUL one shows the
// text and lets it be copied and cut, the keys and the menu alike.
TEST_F(EditMenu, OnlyAMaskingPasswordCharKeepsTheTextFromTheClipboard) {
    const struct {
        std::string PasswordChar;
        bool Leaves;
    } Cases[] = {{"", true}, {std::string(1, '\0'), true}, {"*", false}};
    for (const auto& C : Cases) {
        TEdit* Edit = MakeEdit("secret");
        Edit->SetPasswordChar(C.PasswordChar);
        EXPECT_EQ(Edit->HidesText(), !C.Leaves) << C.PasswordChar.size();
        SetClipboardText(Edit->Handle(), "before");
        ClickAt(Edit, {10, 8});
        Display.KeyDown(VK_CONTROL);
        Display.Key('A');
        Display.Key('C');
        Display.KeyUp(VK_CONTROL);
        EXPECT_EQ(ClipboardText(Edit->Handle()), C.Leaves ? "secret" : "before")
            << C.PasswordChar.size();
        RightClick(Edit);
        EXPECT_EQ(Item(Edit, "&Copy")->Enabled(), C.Leaves) << C.PasswordChar.size();
        EXPECT_EQ(Item(Edit, "Cu&t")->Enabled(), C.Leaves) << C.PasswordChar.size();
        Display.Key(VK_ESCAPE);
        SetClipboardText(Edit->Handle(), "before");
        Display.KeyDown(VK_CONTROL);
        Display.Key('X');
        Display.KeyUp(VK_CONTROL);
        EXPECT_EQ(ClipboardText(Edit->Handle()), C.Leaves ? "secret" : "before");
        EXPECT_EQ(Edit->Text(), C.Leaves ? "" : "secret") << "a password is not cut away";
        Edit->Free();
        Display.RunUntilIdle();
    }
}
} // namespace
