// A form's main menu as its window's menu bar: clicks and keys on the bar and its drop-downs
// reach the items' OnClick through the window system's messages, the client area stays below
// the bar as the items change, and real form files with a menu read, show and save back.
#include "FormTextWriting.h"
#include "StockControlsFixture.h"
#include "TestFolder.h"
#include "TestRequirements.h"

#include "rtl/ClassRegistry.h"
#include "vcl/ExtCtrlsPanel.h"
#include "vcl/GraphicsImageList.h"
#include "vcl/Menus.h"
#include "vcl/MenusSession.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
// This is the height, in pixels, that one row of menu bar takes from the form's client area. Tests
// expect the client area to shrink by one BarRow per row of the bar.
constexpr int BarRow = 19;
// This is the shortcut given to Open, and the drop-down is expected to show it as "Ctrl+O".
constexpr TShortCut CtrlO = 0x4000 | 'O';

// Lines records, in order, the name of each item whose OnClick ran.
struct TClickLog : TObject {
    std::vector<std::string> Lines;
    void Clicked(TObject* Sender) { Lines.push_back(static_cast<TMenuItem*>(Sender)->Name()); }
};

class MainMenuTest : public StockScenario {
protected:
    // Builds File (Open, a separator, a disabled item, Exit), Edit (Undo) and Help with no
    // sub-items, but does not attach the menu until ShowMenu. Client is aligned to the whole
    // client area, so its height tracks the form's client height.
    void SetUp() override {
        StockScenario::SetUp();
        Menu = TMainMenu::Create(Form);
        Menu->SetName("MainMenu1");
        File = Add(Menu->Items(), "File", "&File");
        Open = Add(File, "Open", "&Open");
        Open->SetShortCut(CtrlO);
        Add(File, "Line", "-");
        Unavailable = Add(File, "Unavailable", "Unavailable");
        Unavailable->SetEnabled(false);
        Exit = Add(File, "Exit", "E&xit");
        Edit = Add(Menu->Items(), "Edit", "&Edit");
        Undo = Add(Edit, "Undo", "&Undo");
        Help = Add(Menu->Items(), "Help", "&Help");
        Client = Add<TPanel>("Client", Bounds(0, 0, 10, 10));
        Client->SetAlign(alClient);
    }
    // The menu session is closed before the base teardown, so it ends while the form still exists.
    void TearDown() override {
        CloseMenuSession();
        StockScenario::TearDown();
    }
    // Every item is owned by Form rather than by its parent item, reports its name to Log on
    // click, and goes after Parent's existing children. The base Add stays visible through the
    // using-declaration and still creates the Client panel.
    TMenuItem* Add(TMenuItem* Parent, const char* Name, const char* Caption) {
        TMenuItem* Item = TMenuItem::Create(Form);
        Item->SetName(Name);
        Item->SetCaption(Caption);
        Item->OnClick = MakeEvent<&TClickLog::Clicked>(&Log);
        Parent->Add(Item);
        return Item;
    }
    using StockScenario::Add;

    // The log is cleared so that tests count only the clicks made after the bar is shown.
    void ShowMenu() {
        Form->SetMenu(Menu);
        Display.RunUntilIdle();
        Log.Lines.clear();
    }
    // Returns the screen rectangle of the bar item at position Index. If the lookup fails, the
    // failure is recorded and the zeroed rectangle is still returned.
    RECT BarItem(int Index) const {
        RECT R{};
        EXPECT_TRUE(GetMenuItemRect(Form->Handle(), GetMenu(Form->Handle()), UINT(Index), &R));
        return R;
    }
    // Integer halves: a rectangle from 10 to 51 (width 41) gives x 10 + 20 = 30.
    static TPoint Middle(const TRect& R) {
        return {R.Left + R.Width() / 2, R.Top + R.Height() / 2};
    }
    void ClickOn(const TRect& ScreenRect) {
        Display.MoveTo(Middle(ScreenRect));
        Display.Click();
    }
    // An item counts as shown only while an open drop-down gives it a non-empty row rectangle.
    bool Shown(const TMenuItem* Item) const { return !OpenMenuItemRect(Item).IsEmpty(); }

    TClickLog Log;
    TMainMenu* Menu = nullptr;
    TMenuItem *File, *Open, *Unavailable, *Exit, *Edit, *Undo, *Help;
    TPanel* Client = nullptr;
};

using TLines = std::vector<std::string>;

// How many pixels of a screen rectangle are dark enough to be text.
int DarkPixels(const THeadlessBackend& Display, const TRect& R) {
    // R must lie inside the screenshot, because pixels are indexed row by row with no clipping.
    const TPixelBuffer Shot = Display.ScreenShot();
    int N = 0;
    for (int Y = R.Top; Y < R.Bottom; ++Y)
        for (int X = R.Left; X < R.Right; ++X) {
            const COLORREF C = PixelToColor(Shot.Data()[Y * Shot.Width() + X]);
            // A pixel counts when its three channels sum below 200: grey 60,60,60 (sum 180)
            // counts, and 70,70,70 (sum 210) does not.
            N += GetRValue(C) + GetGValue(C) + GetBValue(C) < 200;
        }
    return N;
}
} // namespace

TEST_F(MainMenuTest, TheBarTakesItsRowFromTheClientAreaAndTheChildrenFollow) {
    const int Height = Form->Height(), ClientHeight = Form->ClientHeight();
    ShowMenu();
    EXPECT_EQ(GetMenu(Form->Handle()), Menu->Handle());
    EXPECT_EQ(GetMenuItemCount(Menu->Handle()), 3);
    // Attaching the bar keeps the outer height and takes exactly one BarRow from the client
    // height.
    EXPECT_EQ(Form->Height(), Height);
    EXPECT_EQ(Form->ClientHeight(), ClientHeight - BarRow);
    EXPECT_EQ(Client->Height(), Form->ClientHeight());
    EXPECT_EQ(Form->ClientToScreen({0, 0}).Y, BarItem(0).Bottom);

    // Items that no longer fit in one row push the client area down again.
    for (int I = 0; I < 12; ++I)
        Add(Menu->Items(), ("More" + std::to_string(I)).c_str(), "More items");
    // With twelve more items the bar holds fifteen, so index 14 is the last one. Its higher Top
    // shows that the bar wrapped to another row.
    Display.RunUntilIdle();
    EXPECT_GT(BarItem(14).Top, BarItem(0).Top);
    EXPECT_LE(Form->ClientHeight(), ClientHeight - 2 * BarRow);
    EXPECT_EQ(Client->Height(), Form->ClientHeight());

    // Removing the menu gives the full client height back to both the form and the aligned panel.
    Form->SetMenu(nullptr);
    EXPECT_EQ(GetMenu(Form->Handle()), nullptr);
    EXPECT_EQ(Form->ClientHeight(), ClientHeight);
    EXPECT_EQ(Client->Height(), ClientHeight);
}

TEST_F(MainMenuTest, FreeingTheMenuTakesTheBarAway) {
    const int ClientHeight = Form->ClientHeight();
    ShowMenu();
    // FreeAndNil also clears the fixture's pointer, and freeing the menu clears the form's
    // reference to it.
    FreeAndNil(Menu);
    EXPECT_EQ(Form->Menu(), nullptr);
    EXPECT_EQ(GetMenu(Form->Handle()), nullptr);
    EXPECT_EQ(Form->ClientHeight(), ClientHeight);
}

TEST_F(MainMenuTest, ItemChangesReachTheBarAndItsDropDowns) {
    ShowMenu();
    char Text[32];
    File->SetCaption("&Files");
    // Captions keep their "&" marks in the window menu.
    GetMenuString(GetMenu(Form->Handle()), 0, Text, sizeof Text, MF_BYPOSITION);
    EXPECT_STREQ(Text, "&Files");
    Help->SetEnabled(false);
    EXPECT_EQ(GetMenuState(GetMenu(Form->Handle()), 2, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);
    // A hidden item is removed from the bar altogether, so the count drops from 3 to 2 rather than
    // leaving a gap.
    Edit->SetVisible(false);
    EXPECT_EQ(GetMenuItemCount(GetMenu(Form->Handle())), 2);
    HMENU FileDropDown = GetSubMenu(GetMenu(Form->Handle()), 0);
    EXPECT_EQ(FileDropDown, File->Handle());
    GetMenuString(FileDropDown, 0, Text, sizeof Text, MF_BYPOSITION);
    EXPECT_STREQ(Text, "&Open\tCtrl+O");
    EXPECT_EQ(GetMenuState(FileDropDown, 1, MF_BYPOSITION), UINT(MF_SEPARATOR));
    // The drop-down positions run Open 0, separator 1, Unavailable 2, Exit 3. Exit's window-menu
    // ID equals its Command.
    EXPECT_EQ(GetMenuItemID(FileDropDown, 3), Exit->Command());
}

TEST_F(MainMenuTest, ClickingAnItemOpensItsDropDownUnderItAndASubItemRunsItsOnClick) {
    ShowMenu();
    const RECT FileItem = BarItem(0);
    ClickOn(FileItem);
    // The item with sub-items hears of its drop-down first, as its OnClick.
    EXPECT_EQ(Log.Lines, TLines{"File"});
    ASSERT_EQ(OpenMenuWindows().size(), 1u);
    RECT DropDown;
    GetWindowRect(OpenMenuWindows()[0], &DropDown);
    // The drop-down opens with its top-left at the bar item's bottom-left corner.
    EXPECT_EQ(DropDown.TopLeft(), Point(FileItem.Left, FileItem.Bottom));
    EXPECT_TRUE(Shown(Open));

    // Unavailable items and separators choose nothing; the drop-down stays.
    ClickOn(OpenMenuItemRect(Unavailable));
    // Open still shown means the click on the disabled item left the drop-down open.
    EXPECT_TRUE(Shown(Open));
    ClickOn(OpenMenuItemRect(Exit));
    EXPECT_TRUE(OpenMenuWindows().empty());
    EXPECT_EQ(Log.Lines, (TLines{"File", "Exit"}));

    // A bar item without sub-items runs its OnClick at once.
    ClickOn(BarItem(2));
    EXPECT_EQ(Log.Lines, (TLines{"File", "Exit", "Help"}));
    EXPECT_TRUE(OpenMenuWindows().empty());
}

TEST_F(MainMenuTest, PointingAtAnotherBarItemSwitchesDropDownsAndAClickOutsideCloses) {
    ShowMenu();
    ClickOn(BarItem(0));
    // Merely pointing at Edit while File's drop-down is open switches drop-downs, and Edit's
    // OnClick runs, as the final log shows.
    Display.MoveTo(Middle(BarItem(1)));
    EXPECT_TRUE(Shown(Undo));
    EXPECT_FALSE(Shown(Open));
    // Pressing the open item again closes its drop-down; so does a press outside.
    ClickOn(BarItem(1));
    EXPECT_TRUE(OpenMenuWindows().empty());
    ClickOn(BarItem(0));
    EXPECT_TRUE(Shown(Open));
    Display.MoveTo(Client->ClientToScreen({Client->Width() - 20, Client->Height() - 20}));
    Display.Click();
    EXPECT_TRUE(OpenMenuWindows().empty());
    EXPECT_EQ(Log.Lines, (TLines{"File", "Edit", "File"}));
}

TEST_F(MainMenuTest, KeysMoveThroughADropDownAndAlongTheBar) {
    ShowMenu();
    ClickOn(BarItem(0));
    // Right moves to Edit and Left moves back to File; each switch runs that item's OnClick. Down
    // then selects Open and Return chooses it.
    Display.Key(VK_RIGHT);
    EXPECT_TRUE(Shown(Undo));
    Display.Key(VK_LEFT);
    EXPECT_TRUE(Shown(Open));
    Display.Key(VK_DOWN);
    Display.Key(VK_RETURN);
    EXPECT_TRUE(OpenMenuWindows().empty());
    EXPECT_EQ(Log.Lines, (TLines{"File", "Edit", "File", "Open"}));
}

TEST_F(MainMenuTest, WhileDesigningTheBarIsShownButRunsNothing) {
    ShowMenu();
    Form->SetDesigning(true);
    ClickOn(BarItem(0));
    ClickOn(BarItem(2));
    // A WM_COMMAND carrying Help's command ID, posted straight to the form, runs nothing while
    // designing.
    PostMessage(Form->Handle(), WM_COMMAND, Help->Command(), 0);
    Display.RunUntilIdle();
    EXPECT_TRUE(OpenMenuWindows().empty());
    EXPECT_TRUE(Log.Lines.empty());
    EXPECT_EQ(GetMenu(Form->Handle()), Menu->Handle());
    // Designing is turned off again before teardown.
    Form->SetDesigning(false);
}

TEST_F(MainMenuTest, ShortcutsShowInTheDropDown) {
    const TTestFolder Out;
    ShowMenu();
    ClickOn(BarItem(0));
    const TRect Row = OpenMenuItemRect(Open);
    // The shortcut's text sits at the right of its row: dark pixels there, none on Exit's row.
    auto RightThird = [](const TRect& R) {
        return TRect{R.Right - R.Width() / 3, R.Top, R.Right, R.Bottom};
    };
    EXPECT_GT(DarkPixels(Display, RightThird(Row)), 10);
    EXPECT_EQ(DarkPixels(Display, RightThird(OpenMenuItemRect(Exit))), 0);
    // The screenshot is written into the test's output folder.
    Display.SaveScreenPng((Out / "main-menu-drop-down.png").string());
}

namespace {
// The file is read in binary mode and every "\r" is removed, so CR LF files compare equal to text
// written with LF.
std::string CorpusText(const char* Name) {
    std::ifstream In(SharedFolder() / "corpus" / "dfm" / Name, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    std::string Text = Out.str();
    std::erase(Text, '\r');
    return Text;
}

// The handlers of the file's own form do not exist here: their lines are left out.
std::string WithoutHandlers(const std::string& Text) {
    std::string Out;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) {
        const size_t Name = Line.find_first_not_of(' ');
        const bool Handler = Name != std::string::npos && Line.compare(Name, 2, "On") == 0 &&
                             std::isupper(static_cast<unsigned char>(Line[Name + 2])) &&
                             Line.find(" = ") != std::string::npos;
        if (!Handler)
            Out += Line + "\n";
    }
    return Out;
}

// The caller owns the returned form and must Free it.
TForm* ReadForm(const std::string& Text) {
    TForm* Result = TForm::Create(nullptr);
    ReadComponentText(Result, Text);
    return Result;
}

// The lines of the menu's block in a form text.
TLines MenuBlock(const std::string& Text) {
    TLines Lines;
    std::istringstream In(Text);
    bool Inside = false;
    for (std::string Line; std::getline(In, Line);) {
        if (Line.find(": TMainMenu") != std::string::npos)
            Inside = true;
        if (Inside)
            Lines.push_back(Line);
        if (Inside && Line == "  end")
            break;
    }
    return Lines;
}
} // namespace

TEST_F(StockScenario, CorpusFormWithAMainMenuShowsItsBarBelowTheCaptionAndSavesBack) {
    RVX_REQUIRE_SHARED_FOLDER();
    const std::string Text = WithoutHandlers(CorpusText(
        "Embarcadero__BoldForDelphi/Source__MoldModel__UtilsGUI__BoldTypeNameEditor.dfm"));
    ASSERT_NE(Text.find("  ClientHeight = 380\n"), std::string::npos);
    // The file's menu shows images of an image list.
    RegisterClass(TImageList::StaticClass());
    struct TUnregister {
        ~TUnregister() { UnRegisterClass(TImageList::StaticClass()); }
    } Unregister;
    TForm* First = ReadForm(Text);
    // Before and after the window exists, the client area is the file's, below the bar.
    EXPECT_EQ(First->ClientHeight(), 380);
    First->Show();
    Display.RunUntilIdle();
    EXPECT_EQ(First->ClientHeight(), 380);
    EXPECT_EQ(First->ClientWidth(), 1009);
    ASSERT_NE(First->Menu(), nullptr);
    HMENU Bar = GetMenu(First->Handle());
    EXPECT_EQ(Bar, First->Menu()->Handle());
    EXPECT_EQ(GetMenuItemCount(Bar), 2);
    RECT FileItem;
    ASSERT_TRUE(GetMenuItemRect(First->Handle(), Bar, 0, &FileItem));
    // The bar item's bottom meets the client area's top on screen.
    EXPECT_EQ(FileItem.Bottom, First->ClientToScreen({0, 0}).Y);
    EXPECT_GT(DarkPixels(Display, FileItem), 5);

    const std::string Saved = WriteFormText(First);
    First->Free();
    // The menu block written back matches the handler-free source line for line.
    EXPECT_EQ(MenuBlock(Saved), MenuBlock(Text));
    TForm* Second = ReadForm(Saved);
    EXPECT_EQ(Second->ClientHeight(), 380);
    // A second write of what was read back gives identical text.
    EXPECT_EQ(WriteFormText(Second), Saved);
    Second->Show();
    Display.RunUntilIdle();
    EXPECT_EQ(Second->ClientHeight(), 380);
    Second->Free();
}
