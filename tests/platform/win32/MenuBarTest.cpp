// Menus as handles and the menu bar in a top-level window's frame: the room it takes (in rows
// when its items do not fit), hit testing, its pixels and what presses on it send.
#include "WinTestFixture.h"

#include "win32/WinBase.h"
#include "win32/WinGdi.h"

#include <set>

namespace {
// A sizeable captioned window at (100, 100): the frame is 4 wide and the caption 18 high, so the
// bar starts 22 below the window's top.
constexpr DWORD Framed = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_VISIBLE;
// Height of one bar row: the client area loses this much for each row the bar takes, and the row
// tests check it in multiples of 19.
constexpr int BarTop = 22;
constexpr int Row = 19;
// Command ids of Open, Exit and Help. The greyed item uses 104, and the handle test inserts 105.
constexpr UINT OpenId = 101, ExitId = 102, HelpId = 103;

// One call of the drop-down hook: the window whose bar was pressed, the menu to drop down, and the
// pressed item's rectangle in screen coordinates.
struct TDropDownCall {
    HWND Owner;
    HMENU DropDown;
    RECT Item;
};
// Global because the hook is a plain function pointer with no context argument. SetUp clears it,
// so each test sees only its own calls.
std::vector<TDropDownCall> DropDowns;

// Installed through SetMenuDropDownProc in SetUp, so tests can see each drop-down the bar asks
// for.
void RecordDropDown(HWND Owner, HMENU DropDown, const RECT& Item) {
    DropDowns.push_back({Owner, DropDown, Item});
}

class MenuBarTest : public WinTest {
protected:
    void SetUp() override {
        // Builds a bar of three items: the File drop-down (Open, separator, Exit), the Help
        // command and the greyed "Gone". The bar is not attached here; tests call SetMenu
        // themselves so the change in client size can be measured.
        WinTest::SetUp();
        DropDowns.clear();
        // The hook in place before is kept so TearDown can put it back.
        Previous = SetMenuDropDownProc(RecordDropDown);
        File = CreatePopupMenu();
        AppendMenu(File, MF_STRING, OpenId, "&Open");
        AppendMenu(File, MF_SEPARATOR, 0, nullptr);
        AppendMenu(File, MF_STRING, ExitId, "E&xit");
        Bar = CreateMenu();
        AppendMenu(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(File), "&File");
        AppendMenu(Bar, MF_STRING, HelpId, "&Help");
        AppendMenu(Bar, MF_STRING | MF_GRAYED, 104, "Gone");
        Wnd = MakeTop(Bounds(100, 100, 300, 200), Framed);
    }
    void TearDown() override {
        // EndMenu first ends any menu mode a press left open, before the hook it would call is
        // swapped back. The handle test destroys Bar itself and sets it to nullptr.
        EndMenu();
        SetMenuDropDownProc(Previous);
        WinTest::TearDown();
        DestroyMenu(Bar);
    }
    TSize Client() const {
        RECT R;
        GetClientRect(Wnd, &R);
        return {R.Width(), R.Height()};
    }
    // Screen rectangle of the Index-th item of the window's current bar. A failing GetMenuItemRect
    // fails the test but still returns the empty rectangle.
    RECT ItemRect(int Index) const {
        RECT R{};
        EXPECT_TRUE(GetMenuItemRect(Wnd, GetMenu(Wnd), UINT(Index), &R));
        return R;
    }
    // Integer centre. For example, a rectangle from 104 to 140 gives 104 + 36 / 2 = 122.
    static TPoint Middle(const RECT& R) { return {R.Left + R.Width() / 2, R.Top + R.Height() / 2}; }

    MENUDROPDOWNPROC Previous = nullptr;
    HMENU Bar = nullptr, File = nullptr;
    HWND Wnd = nullptr;
};
} // namespace

TEST_F(MenuBarTest, TheBarTakesOneRowFromTheClientAreaAndTheWindowHearsTheNewSize) {
    const TSize Without = Client();
    ClearLog();
    ASSERT_TRUE(SetMenu(Wnd, Bar));
    EXPECT_EQ(GetMenu(Wnd), Bar);
    // Only the height changes, by exactly one row; the width stays as it was.
    EXPECT_EQ(Client(), (TSize{Without.cx, Without.cy - Row}));
    auto Sizes = Logged({WM_SIZE});
    ASSERT_EQ(Sizes.size(), 1u);
    // WM_SIZE packs the new client width in the low word and the height in the high word.
    EXPECT_EQ(Sizes[0].LParam, MAKELPARAM(Without.cx, Without.cy - Row));
    POINT Origin{0, 0};
    ClientToScreen(Wnd, &Origin);
    // The client's top-left on screen is 4 in from the frame at x 104, and at y 100 + 22 + 19 =
    // 141, below the caption and one bar row.
    EXPECT_EQ(Origin, Point(104, 100 + BarTop + Row));

    RECT Adjusted{0, 0, Without.cx, Without.cy - Row};
    // With bMenu TRUE the adjustment adds the frame, the caption and one bar row, which gives back
    // the window height of 200.
    AdjustWindowRectEx(&Adjusted, Framed, TRUE, 0);
    EXPECT_EQ(Adjusted.Height(), 200);

    // Detaching the bar gives its row back to the client area.
    SetMenu(Wnd, nullptr);
    EXPECT_EQ(Client(), Without);
}

TEST_F(MenuBarTest, ItemsThatDoNotFitWrapToFurtherRowsAndUnwrapWhenTheWindowWidens) {
    HMENU Wide = CreateMenu();
    for (int I = 1; I <= 8; ++I)
        AppendMenu(Wide, MF_STRING, UINT_PTR(200 + I), ("Item " + std::to_string(I)).c_str());
    SetMenu(Wnd, Wide);
    // Room for items: window width minus the 4-pixel frame on each side, 300 - 8 = 292.
    const int Inner = 300 - 8;
    std::set<int> RowTops;
    RECT Previous{};
    for (int I = 0; I < 8; ++I) {
        RECT R = ItemRect(I);
        // No item reaches past the client's right edge at 100 + 4 + 292 = 396.
        EXPECT_LE(R.Right, 100 + 4 + Inner) << I;
        if (I > 0 && R.Top != Previous.Top) {
            // A new row starts at the left only when the item did not fit after the last one.
            EXPECT_EQ(R.Left, 104) << I;
            EXPECT_EQ(R.Top, Previous.Top + Row) << I;
            // The wrap was needed: placed after the previous item, this one would pass 396.
            EXPECT_GT(Previous.Right + R.Width(), 104 + Inner) << I;
        } else if (I > 0) {
            // Items on one row abut, with no gap between them.
            EXPECT_EQ(R.Left, Previous.Right) << I;
        }
        RowTops.insert(R.Top);
        Previous = R;
    }
    ASSERT_GE(RowTops.size(), 2u);
    EXPECT_EQ(*RowTops.begin(), 100 + BarTop);
    const int Rows = int(RowTops.size());
    // Client height is the window height minus top and bottom frames, caption and rows. For two
    // rows that is 200 - 8 - 18 - 38 = 136.
    EXPECT_EQ(Client().cy, 200 - 8 - 18 - Rows * Row);

    // At 1200 wide all eight items fit on the first row, so the last one's top is back at the
    // bar's top and only one row is taken.
    SetWindowPos(Wnd, nullptr, 0, 0, 1200, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ItemRect(7).Top, 100 + BarTop);
    EXPECT_EQ(Client().cy, 200 - 8 - 18 - Row);
    SetMenu(Wnd, nullptr);
    DestroyMenu(Wide);
}

TEST_F(MenuBarTest, HitTestNamesTheBarAndMenuItemFromPointItsItems) {
    SetMenu(Wnd, Bar);
    const RECT Help = ItemRect(1);
    struct TCase {
        TPoint Screen;
        LRESULT Hit;
        int Item;
    };
    // Cases: the middle of File and of Help name their indexes. A point 150 past Help on the bar
    // row is still HTMENU but on no item (-1). The first row under the bar is client, and 3 above
    // the bar is caption.
    for (const TCase& C : {TCase{Middle(ItemRect(0)), HTMENU, 0}, TCase{Middle(Help), HTMENU, 1},
                           TCase{{Help.Right + 150, Help.Top + 2}, HTMENU, -1},
                           TCase{{Help.Left, 100 + BarTop + Row}, HTCLIENT, -1},
                           TCase{{Help.Left, 100 + BarTop - 3}, HTCAPTION, -1}}) {
        SCOPED_TRACE(testing::Message() << C.Screen.X << "," << C.Screen.Y);
        EXPECT_EQ(SendMessage(Wnd, WM_NCHITTEST, 0, MAKELPARAM(C.Screen.X, C.Screen.Y)), C.Hit);
        EXPECT_EQ(MenuItemFromPoint(Wnd, Bar, C.Screen), C.Item);
    }
}

TEST_F(MenuBarTest, ClickOnAnItemWithoutDropDownSendsItsCommandOnRelease) {
    SetMenu(Wnd, Bar);
    // Messages from attaching the bar are handled before the log is cleared, so only the click's
    // messages are counted.
    Screen->RunUntilIdle();
    ClearLog();
    Screen->MoveTo(Middle(ItemRect(1)));
    Screen->Click();
    auto Commands = Logged({WM_COMMAND});
    ASSERT_EQ(Commands.size(), 1u);
    // The command id is in the low word with 0 in the high word, and LParam is 0.
    EXPECT_EQ(Commands[0].WParam, MAKEWPARAM(HelpId, 0));
    EXPECT_EQ(Commands[0].LParam, 0);
    // The release leaves no capture behind.
    EXPECT_EQ(GetCapture(), nullptr);
    // Help has no drop-down, so the hook is never called.
    EXPECT_TRUE(DropDowns.empty());

    // Released away from the item (or pressed on an unavailable one): nothing is chosen.
    ClearLog();
    // A press on Help released over File, then a click on the greyed item. Neither sends a
    // command, and neither opens File's drop-down (no WM_INITMENUPOPUP).
    Screen->Press();
    Screen->MoveTo(Middle(ItemRect(0)));
    Screen->Release();
    Screen->MoveTo(Middle(ItemRect(2)));
    Screen->Click();
    EXPECT_TRUE(Logged({WM_COMMAND, WM_INITMENUPOPUP}).empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MenuBarTest, PressOnAnItemWithDropDownTellsTheWindowThenShowsTheDropDownUnderIt) {
    SetMenu(Wnd, Bar);
    Screen->RunUntilIdle();
    ClearLog();
    const RECT FileItem = ItemRect(0);
    Screen->MoveTo(Middle(FileItem));
    Screen->Press();
    // The bar's WM_INITMENU must come before File's WM_INITMENUPOPUP.
    auto Init = Logged({WM_INITMENU, WM_INITMENUPOPUP});
    ASSERT_EQ(Init.size(), 2u);
    EXPECT_EQ(Init[0].Msg, UINT(WM_INITMENU));
    EXPECT_EQ(Init[0].WParam, reinterpret_cast<WPARAM>(Bar));
    EXPECT_EQ(Init[1].Msg, UINT(WM_INITMENUPOPUP));
    EXPECT_EQ(Init[1].WParam, reinterpret_cast<WPARAM>(File));
    // Low word 0 is File's position on the bar; high word 0 marks it as not the window menu.
    EXPECT_EQ(Init[1].LParam, MAKELPARAM(0, 0));
    ASSERT_EQ(DropDowns.size(), 1u);
    EXPECT_EQ(DropDowns[0].Owner, Wnd);
    EXPECT_EQ(DropDowns[0].DropDown, File);
    // The hook gets the pressed item's rectangle to place the drop-down under it.
    EXPECT_EQ(DropDowns[0].Item, FileItem);
    Screen->Release();
    // Releasing over an item with a drop-down chooses nothing.
    EXPECT_TRUE(Logged({WM_COMMAND}).empty());
}

TEST_F(MenuBarTest, HandlesCheckTheirArgumentsAndDropDownsGoWithTheirMenu) {
    // A handle no menu call ever returned.
    HMENU Bogus = reinterpret_cast<HMENU>(uintptr_t(0x1234));
    // Reset so the error checked next can only come from this AppendMenu.
    SetLastError(0);
    EXPECT_FALSE(AppendMenu(Bogus, MF_STRING, 1, "x"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_MENU_HANDLE);
    EXPECT_EQ(GetMenuItemCount(Bogus), -1);
    // An unknown handle is also refused as a drop-down.
    EXPECT_FALSE(AppendMenu(Bar, MF_POPUP, reinterpret_cast<UINT_PTR>(Bogus), "x"));
    EXPECT_FALSE(SetMenu(Wnd, Bogus));
    // A child window cannot take a bar.
    EXPECT_FALSE(SetMenu(MakeChild(Wnd, Bounds(0, 0, 10, 10)), Bar));
    // No item has command 999, so the modification fails with the item-not-found error.
    EXPECT_FALSE(ModifyMenu(Bar, 999, MF_STRING, 1, "x"));
    EXPECT_EQ(GetLastError(), ERROR_MENU_ITEM_NOT_FOUND);

    // By command and by position; the drop-down's item count sits in the state's high byte.
    EXPECT_TRUE(InsertMenu(File, ExitId, MF_STRING | MF_CHECKED, 105, "&Save"));
    // Without MF_BYPOSITION, InsertMenu places before the item whose command is ExitId. Exit was
    // at position 2, so File becomes Open, separator, Save, Exit.
    EXPECT_EQ(GetMenuItemID(File, 2), 105u);
    EXPECT_EQ(GetMenuState(File, 105, MF_BYCOMMAND), UINT(MF_CHECKED));
    // File now holds 4 items: MF_POPUP plus 4 << 8, that is 0x400, in the high byte.
    EXPECT_EQ(GetMenuState(Bar, 0, MF_BYPOSITION), UINT(MF_POPUP | (4 << 8)));
    EXPECT_TRUE(ModifyMenu(Bar, HelpId, MF_STRING | MF_GRAYED, HelpId, "&About"));
    char Text[16];
    // The count excludes the terminator and keeps the '&': "&About" is 6 characters.
    EXPECT_EQ(GetMenuString(Bar, 1, Text, sizeof Text, MF_BYPOSITION), 6);
    EXPECT_STREQ(Text, "&About");
    // An item that opens a drop-down has no command, so it reports -1 as a UINT.
    EXPECT_EQ(GetMenuItemID(Bar, 0), UINT(-1));
    EXPECT_EQ(GetSubMenu(Bar, 0), File);

    EXPECT_TRUE(RemoveMenu(Bar, 0, MF_BYPOSITION));
    // RemoveMenu only detaches File; it still has its 4 items.
    EXPECT_EQ(GetMenuItemCount(File), 4);
    EXPECT_TRUE(
        InsertMenu(Bar, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(File), "F"));
    SetMenu(Wnd, Bar);
    // Destroying the bar destroys File with it, and the window loses its bar.
    EXPECT_TRUE(DestroyMenu(Bar));
    EXPECT_EQ(GetMenuItemCount(File), -1);
    EXPECT_EQ(GetMenu(Wnd), nullptr);
    // A second destroy of the same handle fails. Bar is cleared so TearDown does not destroy it
    // again.
    EXPECT_FALSE(DestroyMenu(Bar));
    Bar = nullptr;
}

// Pixels: the bar in the menu colour, item texts in the menu text colour with the accelerator
// underlined, unavailable items engraved, the open item pushed in.
class MenuBarPaintTest : public MenuBarTest {
protected:
    // Colour of one screen pixel.
    COLORREF At(int X, int Y) const { return Screen->ScreenPixel({X, Y}); }
    // Mean of the three channels, 0 to 255. For example, (90, 120, 150) gives 120.
    static int Luminance(COLORREF C) { return (GetRValue(C) + GetGValue(C) + GetBValue(C)) / 3; }
    // How many pixels of R are darker than Below and lighter than Above.
    int Count(const RECT& R, int Below, int Above) const {
        // One screenshot serves all pixels. Since luminance never passes 255, Count(R, 64, 255)
        // counts only pixels darker than 64; since it never falls below 0, Count(R, 0, 224) counts
        // only pixels lighter than 224.
        const TPixelBuffer Shot = Screen->ScreenShot();
        int N = 0;
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X) {
                int L = Luminance(PixelOf(Shot, X, Y));
                N += L < Below || L > Above;
            }
        return N;
    }
    static COLORREF PixelOf(const TPixelBuffer& B, int X, int Y) {
        // Rows are Width pixels long, so (X, Y) sits at Y * Width + X. Callers pass screen
        // coordinates.
        return PixelToColor(B.Data()[Y * B.Width() + X]);
    }
    // The rows of R whose pixels changed from Before.
    std::set<int> ChangedRows(const TPixelBuffer& Before, const RECT& R) const {
        // Compares a fresh screenshot with Before pixel by pixel inside R and collects the Y of
        // every row that differs.
        const TPixelBuffer Now = Screen->ScreenShot();
        std::set<int> Rows;
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X)
                if (PixelOf(Before, X, Y) != PixelOf(Now, X, Y))
                    Rows.insert(Y);
        return Rows;
    }
};

TEST_F(MenuBarPaintTest, ItemsAreDrawnInTheMenuColoursAndTheOpenOnePushedIn) {
    SetMenu(Wnd, Bar);
    Screen->RunUntilIdle();
    const COLORREF Menu = GetSysColor(COLOR_MENU);
    const RECT FileItem = ItemRect(0), Gone = ItemRect(2);
    EXPECT_EQ(At(FileItem.Left, FileItem.Top), Menu);
    // Forty pixels past the last item the bar is still filled with the menu colour.
    EXPECT_EQ(At(Gone.Right + 40, Gone.Top + 3), Menu);
    // Text in black; the unavailable item in shadow grey with a white relief, nothing darker.
    EXPECT_GT(Count(FileItem, 64, 255), 10);
    // The greyed item has no such dark pixel, yet shows more than 10 below 160 (its grey) and more
    // than 5 above 224 (its relief).
    EXPECT_EQ(Count(Gone, 64, 255), 0);
    EXPECT_GT(Count(Gone, 160, 255), 10);
    EXPECT_GT(Count(Gone, 0, 224), 5);

    Screen->MoveTo(Middle(FileItem));
    Screen->Press();
    // Pushed in: shadow on the left edge and highlight on the right, 5 rows below the top.
    EXPECT_EQ(At(FileItem.Left, FileItem.Top + 5), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(At(FileItem.Right - 1, FileItem.Top + 5), GetSysColor(COLOR_BTNHIGHLIGHT));
    Screen->Release();
    // EndMenu leaves the menu mode the press began. Once idle, the item is redrawn flat.
    EndMenu();
    Screen->RunUntilIdle();
    EXPECT_EQ(At(FileItem.Left, FileItem.Top + 5), Menu);
}

TEST_F(MenuBarPaintTest, TheAcceleratorIsUnderlinedOnOneRowBelowItsLetter) {
    // Without '&' first, for a screenshot with no underline.
    ModifyMenu(Bar, 1, MF_BYPOSITION | MF_STRING, HelpId, "Help");
    SetMenu(Wnd, Bar);
    Screen->RunUntilIdle();
    const RECT Help = ItemRect(1);
    const TPixelBuffer Plain = Screen->ScreenShot();
    ModifyMenu(Bar, 1, MF_BYPOSITION | MF_STRING, HelpId, "&Help");
    Screen->RunUntilIdle();
    // Adding the '&' must not change the item's rectangle.
    EXPECT_EQ(ItemRect(1), Help);
    const std::set<int> Rows = ChangedRows(Plain, Help);
    // Exactly one row differs: the underline.
    ASSERT_EQ(Rows.size(), 1u);
    const int Y = *Rows.begin();
    // The underline lies in the lower half of the item.
    EXPECT_GT(Y, Help.Top + Help.Height() / 2);
    int Underlined = 0;
    for (int X = Help.Left; X < Help.Right; ++X)
        Underlined += At(X, Y) == GetSysColor(COLOR_MENUTEXT) && PixelOf(Plain, X, Y) != At(X, Y);
    // At least 4 pixels but under half the item's width: one letter is underlined, not the whole
    // word.
    EXPECT_GE(Underlined, 4);
    EXPECT_LT(Underlined, Help.Width() / 2);
}
