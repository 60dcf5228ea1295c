/*
 * Builds one popup menu for each test and drives it through the screen's mouse and keys, checking
 * the windows it opens, where they are placed, and what a recorder logs. The fixture's Add wires
 * every item's OnClick, and the menu's OnPopup, to one TRecorder, so Rec.Log lists pops and clicks
 * in the order they happened. Center depends on the menu being open, since it reads the item's
 * rectangle from an open menu window. TearDown frees the menu, so any test that frees it itself
 * must leave Menu null.
 */
#include "GraphicsTestSupport.h"
#include "TestFolder.h"

#include "vcl/GraphicsColors.h"
#include "vcl/MenusSession.h"

#include <string>
#include <vector>

namespace {
// Logs each popup and each item click, and can free a menu from inside an item's click.
struct TRecorder : TObject {
    std::vector<std::string> Log;
    TPopupMenu* FreeOnClick = nullptr;
    void Clicked(TObject* Sender) {
        // Only items get this handler, so Sender is always a TMenuItem here.
        Log.push_back("click " + static_cast<TMenuItem*>(Sender)->Caption());
        if (FreeOnClick)
            FreeAndNil(FreeOnClick);
    }
    void Popped(TObject*) { Log.push_back("popup"); }
};

class MenusTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        Menu = TPopupMenu::Create(nullptr);
        Menu->OnPopup = MakeEvent<&TRecorder::Popped>(&Rec);
        // The items are Open, a separator, Disabled, Checked and Sub, at indexes 0 to 4. Sub holds
        // Alpha and Beta.
        Open = Add(Menu->Items(), "&Open");
        Add(Menu->Items(), "-");
        Disabled = Add(Menu->Items(), "Disabled");
        Disabled->SetEnabled(false);
        Checked = Add(Menu->Items(), "&Checked");
        Checked->SetChecked(true);
        Sub = Add(Menu->Items(), "Sub");
        Alpha = Add(Sub, "Alpha");
        Beta = Add(Sub, "&Beta");
    }
    void TearDown() override {
        // Tests that free the menu set Menu to null first, so it is not freed twice.
        FreeAndNil(Menu);
        GraphicsTest::TearDown();
    }
    TMenuItem* Add(TMenuItem* Parent, const std::string& Caption) {
        // The item has no owner. It belongs to whatever it is added to.
        TMenuItem* Item = TMenuItem::Create(nullptr);
        Item->SetCaption(Caption);
        Item->OnClick = MakeEvent<&TRecorder::Clicked>(&Rec);
        Parent->Add(Item);
        return Item;
    }
    static TPoint Center(const TMenuItem* Item) {
        TRect R = OpenMenuItemRect(Item);
        // An empty rectangle means the item is not on an open menu window.
        EXPECT_FALSE(R.IsEmpty());
        return {R.Left + R.Width() / 2, R.Top + R.Height() / 2};
    }

    TRecorder Rec;
    TPopupMenu* Menu = nullptr;
    TMenuItem *Open, *Disabled, *Checked, *Sub, *Alpha, *Beta;
};
} // namespace

TEST_F(MenusTest, PopupRunsOnPopupAndShowsARealWindowAtThePoint) {
    const TTestFolder Out;
    Menu->Popup(100, 120);
    Screen->RunUntilIdle();
    ASSERT_EQ(OpenMenuWindows().size(), 1u);
    HWND Wnd = OpenMenuWindows()[0];
    EXPECT_TRUE(IsWindowVisible(Wnd));
    RECT R;
    GetWindowRect(Wnd, &R);
    // The window's top-left corner is exactly the point given to Popup.
    EXPECT_EQ(R.TopLeft(), Point(100, 120));
    EXPECT_EQ(Rec.Log, std::vector<std::string>{"popup"});
    EXPECT_TRUE(Menu->IsOpen());
    EXPECT_EQ(Menu->PopupPoint(), Point(100, 120));
    Screen->SaveWindowPng(Wnd, (Out / "popup-menu.png").string());
}

TEST_F(MenusTest, MouseChoosesItemsOpensSubMenusAndIgnoresSeparatorsAndDisabledItems) {
    Menu->Popup(100, 100);
    Screen->MoveTo(Center(Disabled));
    Screen->Click();
    Screen->MoveTo(Center(Menu->Items()->Items(1))); // the separator
    Screen->Click();
    EXPECT_TRUE(Menu->IsOpen());
    // Only the "popup" entry is logged: the clicks on Disabled and the separator did nothing.
    EXPECT_EQ(Rec.Log.size(), 1u);

    // Hovering over Sub is enough to open its window, without a click.
    Screen->MoveTo(Center(Sub));
    ASSERT_EQ(OpenMenuWindows().size(), 2u);
    Screen->MoveTo(Center(Beta));
    EXPECT_EQ(OpenMenuWindows().size(), 2u);
    Screen->Click(TMouseButton::Right); // right releases choose too
    EXPECT_FALSE(Menu->IsOpen());
    EXPECT_TRUE(OpenMenuWindows().empty());
    // The caption is logged as set, with its & still in it.
    EXPECT_EQ(Rec.Log.back(), "click &Beta");

    // A press outside closes the menu without choosing.
    Menu->Popup(100, 100);
    Screen->MoveTo(Point(600, 600));
    Screen->Click();
    EXPECT_FALSE(Menu->IsOpen());
    // The last entry is the new popup, with no click after it.
    EXPECT_EQ(Rec.Log.back(), "popup");
}

TEST_F(MenusTest, KeyboardNavigatesAndKeysNeverReachTheFocusedWindow) {
    // A window that has the focus before the menu opens, used to check that the focus is left
    // alone.
    HWND Focus = MakeWindow(Bounds(400, 400, 100, 100));
    SetFocus(Focus);
    std::vector<std::string> Expected{"popup"};

    Menu->Popup(100, 100);
    Screen->Key(VK_DOWN);   // Open
    Screen->Key(VK_DOWN);   // the separator is skipped: Disabled
    Screen->Key(VK_RETURN); // disabled: nothing
    EXPECT_TRUE(Menu->IsOpen());
    Screen->Key(VK_DOWN);  // Checked
    Screen->Key(VK_DOWN);  // Sub
    Screen->Key(VK_RIGHT); // opens Sub with Alpha selected
    EXPECT_EQ(OpenMenuWindows().size(), 2u);
    Screen->Key(VK_ESCAPE); // back to the first level
    EXPECT_EQ(OpenMenuWindows().size(), 1u);
    Screen->Key(VK_RETURN); // Sub again, Alpha selected
    Screen->Key(VK_DOWN);   // Beta
    Screen->Key(VK_RETURN);
    Expected.push_back("click &Beta");
    EXPECT_EQ(Rec.Log, Expected);
    EXPECT_FALSE(Menu->IsOpen());

    Menu->Popup(100, 100);
    // 'C' matches the & before C in "&Checked" and chooses it at once.
    Screen->Key('C', 'c'); // accelerator
    Expected.insert(Expected.end(), {"popup", "click &Checked"});
    EXPECT_EQ(Rec.Log, Expected);

    Menu->Popup(100, 100);
    Screen->Key(VK_ESCAPE);
    EXPECT_FALSE(Menu->IsOpen());
    Expected.push_back("popup");
    EXPECT_EQ(Rec.Log, Expected);
    EXPECT_EQ(GetFocus(), Focus);
}

TEST_F(MenusTest, MenuNearTheScreenEdgeStaysOnTheScreen) {
    Menu->Popup(1275, 1020);
    RECT R;
    GetWindowRect(OpenMenuWindows()[0], &R);
    // The screen here is 1280 by 1024, so a popup at (1275, 1020) must be moved back inside it.
    EXPECT_LE(R.Right, 1280);
    EXPECT_LE(R.Bottom, 1024);
    EXPECT_GE(R.Left, 0);
    Screen->MoveTo(Center(Sub));
    RECT SubR;
    GetWindowRect(OpenMenuWindows()[1], &SubR);
    // The sub-menu ends at most 3 pixels past the parent menu's left edge, which puts it on the
    // parent's left.
    EXPECT_LE(SubR.Right, R.Left + 3); // opened to the left
}

TEST_F(MenusTest, ItemTreesKeepTheirParentLinksAndRefuseLoops) {
    EXPECT_EQ(Menu->Items()->Count(), 5);
    EXPECT_EQ(Beta->Parent(), Sub);
    EXPECT_EQ(Beta->GetParentMenu(), Menu);
    EXPECT_EQ(Sub->GetParentComponent(), Menu);
    EXPECT_EQ(Beta->GetParentComponent(), Sub);
    // Beta is already in Sub, so adding it again is refused.
    EXPECT_THROW(Sub->Add(Beta), EInvalidOperation);
    Sub->Remove(Beta);
    EXPECT_THROW(Beta->Add(Beta), EInvalidOperation);
    Sub->Remove(Alpha);
    Beta->Add(Alpha);
    // Alpha now sits under Beta, so putting Beta under Alpha would make a loop.
    EXPECT_THROW(Alpha->Add(Beta), EInvalidOperation);
    Sub->Insert(0, Beta);
    EXPECT_EQ(Sub->Items(0), Beta);
    // Sub holds only Beta now, so index 5 is out of range.
    EXPECT_THROW(Sub->Items(5), EListError);

    // Freeing an item takes it out of its parent, with its sub-items.
    Sub->Free();
    EXPECT_EQ(Menu->Items()->Count(), 4);
    // Checked was at index 3 before Sub, at 4, was freed, so its index does not change.
    EXPECT_EQ(Menu->Items()->IndexOf(Checked), 3);
}

TEST_F(MenusTest, ClickThatFreesTheMenuAndFreedPopupComponentAreSafe) {
    TOwnedPtr<TComponent> Target(TComponent::Create(nullptr));
    Menu->SetPopupComponent(Target.get());
    // Freeing the target clears the menu's reference to it.
    Target.reset();
    EXPECT_EQ(Menu->PopupComponent(), nullptr);

    Rec.FreeOnClick = Menu;
    Menu->Popup(100, 100);
    Screen->MoveTo(Center(Open));
    Screen->Click();
    // FreeAndNil inside the click cleared the recorder's pointer, which shows the menu was freed
    // during its own click.
    EXPECT_EQ(Rec.FreeOnClick, nullptr);
    EXPECT_TRUE(OpenMenuWindows().empty());
    // The menu is already freed, so TearDown must not free it again.
    Menu = nullptr;

    // Freeing an open menu closes it.
    Menu = TPopupMenu::Create(nullptr);
    Add(Menu->Items(), "Only");
    Menu->Popup(10, 10);
    FreeAndNil(Menu);
    EXPECT_TRUE(OpenMenuWindows().empty());
    // Freeing the open menu also gives up the mouse capture.
    EXPECT_EQ(GetCapture(), nullptr);
}
