// The edit's own context menu on a right click (Undo, Cut, Copy, Paste, Delete, Select All, each
// enabled when it can act), a popup menu of the edit's own taking its place, and the one step of
// undo behind Undo and Ctrl+Z.
#include "StockControlsFixture.h"

#include "vcl/MenusSession.h"
#include "vcl/StdCtrlsEdit.h"
#include "vcl/TextEditing.h"

#include "win32/WinUser.h"

namespace {
class EditMenu : public StockScenario {
protected:
    TEdit* MakeEdit(const std::string& Text) {
        auto* Edit = Add<TEdit>("Edit1", {10, 10, 160, 31});
        Edit->SetText(Text);
        return Edit;
    }
    void RightClick(TEdit* Edit) {
        Display.MoveTo(Edit->ClientToScreen({30, 8}));
        Display.Click(TMouseButton::Right);
    }
    TMenuItem* Item(TEdit* Edit, const std::string& Caption) {
        TMenuItem* Items = Edit->ContextMenu()->Items();
        for (int I = 0; I < Items->Count(); ++I)
            if (Items->Items(I)->Caption() == Caption)
                return Items->Items(I);
        return nullptr;
    }
    // Clicks an item of the open menu as a person does.
    void Choose(TEdit* Edit, const std::string& Caption) {
        TRect R = OpenMenuItemRect(Item(Edit, Caption));
        ASSERT_FALSE(R.IsEmpty()) << Caption;
        Display.MoveTo({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        Display.Click();
    }
    std::vector<bool> EnabledItems(TEdit* Edit) {
        std::vector<bool> Out;
        for (const char* C : {"&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"})
            Out.push_back(Item(Edit, C)->Enabled());
        return Out;
    }
};

TEST_F(EditMenu, ARightClickOpensTheMenuWithWhatCanBeDoneEnabled) {
    TEdit* Edit = MakeEdit("hello world");
    OpenClipboard(Edit->Handle());
    EmptyClipboard();
    CloseClipboard();
    RightClick(Edit);
    ASSERT_NE(Edit->ContextMenu(), nullptr);
    EXPECT_EQ(OpenMenuOf(), Edit->ContextMenu());
    EXPECT_TRUE(Edit->Focused()) << "the right click focuses the edit";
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

    auto* Own = TPopupMenu::Create(Form);
    Own->Items()->Add(TMenuItem::Create(Own));
    Own->Items()->Items(0)->SetCaption("Mine");
    Edit->SetPopupMenu(Own);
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
} // namespace
