// Painting and composition into the top-level buffer: clipping by siblings and children,
// background erasing, paint order, parent-clip drawing and pattern alignment on windows.
#include "WinTestFixture.h"

#include "win32/Png.h"

namespace {
constexpr COLORREF Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255), Green = RGB(0, 255, 0);

// Top has WS_CLIPCHILDREN, so its green fill stays off every child; each window is expected to
// show the colour stored in its user data.
TEST_F(WinTest, SiblingsAndChildrenClipEachOther) {
    Handler = PaintInUserColour;
    HWND Top = MakeTop(Bounds(0, 0, 200, 200), WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    SetWindowLongPtr(Top, GWLP_USERDATA, Green);
    HWND Lower = MakeChild(Top, Bounds(10, 10, 50, 50));
    SetWindowLongPtr(Lower, GWLP_USERDATA, Red);
    HWND Upper = MakeChild(Top, Bounds(45, 45, 50, 50)); // created later: on top
    SetWindowLongPtr(Upper, GWLP_USERDATA, Blue);
    HWND Inner = MakeChild(Lower, Bounds(30, 30, 100, 100)); // reaches past its parent
    SetWindowLongPtr(Inner, GWLP_USERDATA, RGB(255, 255, 0));
    InvalidateRect(Top, nullptr, TRUE);
    // RDW_ALLCHILDREN carries the invalidation down to Lower, Upper and Inner, so all four paint
    // in the same run.
    RedrawWindow(Top, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    Screen->RunUntilIdle();
    // On screen Lower spans 10..60 on each axis, Upper 45..95, and Inner 40..130 clipped to Lower,
    // so 40..60. (62,42) lies in Inner's rectangle but outside Lower and shows Top's green;
    // (41,58) lies in Inner and Lower but left of Upper.
    EXPECT_EQ(Screen->ScreenPixel({5, 5}), Green);
    EXPECT_EQ(Screen->ScreenPixel({15, 15}), Red);
    EXPECT_EQ(Screen->ScreenPixel({45, 45}), Blue);  // Upper covers Lower and Inner
    EXPECT_EQ(Screen->ScreenPixel({62, 42}), Green); // Inner is clipped by Lower
    EXPECT_EQ(Screen->ScreenPixel({96, 96}), Green);
    EXPECT_EQ(Screen->ScreenPixel({41, 58}), RGB(255, 255, 0));
    // Moving Upper away uncovers the others, who repaint.
    SetWindowPos(Upper, nullptr, 120, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Screen->RunUntilIdle();
    // Upper now spans 120..170, so (45,45) and (55,55) both fall in what shows of Inner, 40..60 on
    // each axis.
    EXPECT_EQ(Screen->ScreenPixel({45, 45}), RGB(255, 255, 0));
    EXPECT_EQ(Screen->ScreenPixel({55, 55}), RGB(255, 255, 0));
    EXPECT_EQ(Screen->ScreenPixel({125, 125}), Blue);
    (void)Inner;
}

// The erase may wait for the paint's first drawing, which can make it needless; whatever the paint
// leaves untouched, reads, combines with or draws through another context still meets the erased
// background.
TEST_F(WinTest, TheErasedBackgroundIsThereWhereverThePaintLooksOrLeavesIt) {
    // The window is small enough for every case to be checked pixel by pixel.
    constexpr int W = 40, H = 30;
    struct TCase {
        const char* Name;
        std::function<void(HWND, HDC)> Paint;
        std::function<COLORREF(int X, int Y)> Want;
    };
    // The lambdas capture Read by reference; only the pixel-reading case sets it, and it is reset
    // to zero before each case.
    COLORREF Read = 0;
    auto Fill = [](HDC DC, RECT R, COLORREF Color) {
        HBRUSH B = CreateSolidBrush(Color);
        FillRect(DC, &R, B);
        DeleteObject(B);
    };
    // TestBackground is also the colour the class-brush test below expects after an erase; the
    // stale red must never show where a paint leaves a pixel alone.
    const COLORREF Erased = TestBackground;
    const std::vector<TCase> Cases = {
        {"nothing drawn", [](HWND, HDC) {},
         [&](int, int) {
             return Erased;
         }},
        {"the left half filled",
         [&](HWND, HDC DC) {
             Fill(DC, {0, 0, W / 2, H}, Blue);
         },
         [&](int X, int) {
             return X < W / 2 ? Blue : Erased;
         }},
        {"all filled",
         [&](HWND, HDC DC) {
             Fill(DC, {0, 0, W, H}, Blue);
         },
         [&](int, int) {
             return Blue;
         }},
        {"all filled through a narrower clip",
         [&](HWND, HDC DC) {
             // The clip keeps the fill to the top H / 2 = 15 rows, so rows 15..29 must still hold
             // the erased colour.
             IntersectClipRect(DC, 0, 0, W, H / 2);
             Fill(DC, {0, 0, W, H}, Blue);
         },
         [&](int, int Y) {
             return Y < H / 2 ? Blue : Erased;
         }},
        {"all combined by XOR",
         [&](HWND, HDC DC) {
             HBRUSH B = CreateSolidBrush(Blue);
             HGDIOBJ Old = SelectObject(DC, B);
             PatBlt(DC, 0, 0, W, H, PATINVERT);
             SelectObject(DC, Old);
             DeleteObject(B);
         },
         [&](int, int) {
             // PATINVERT combines the brush with what is already there, so this result only comes
             // out if the erase happened first; the mask keeps the 24 colour bits.
             return (Blue ^ Erased) & 0xFFFFFF;
         }},
        {"a pixel read, then all filled",
         [&](HWND, HDC DC) {
             // The read comes before any drawing, so it must already see the erased background,
             // even though the fill after it covers everything.
             Read = GetPixel(DC, 3, 3);
             Fill(DC, {0, 0, W, H}, Blue);
         },
         [&](int, int) {
             return Blue;
         }},
        {"another context draws a corner",
         [&](HWND Wnd, HDC) {
             // This second context comes from GetDC, not BeginPaint; its 5 x 5 corner must land on
             // an erased window and leave the rest erased.
             HDC Other = GetDC(Wnd);
             Fill(Other, {0, 0, 5, 5}, Green);
             ReleaseDC(Wnd, Other);
         },
         [&](int X, int Y) {
             return X < 5 && Y < 5 ? Green : Erased;
         }},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Handler = PaintInUserColour;
        // First paint: red through PaintInUserColour. RDW_UPDATENOW finishes it before returning,
        // so any pixel a case leaves unerased would still read red.
        HWND Top = MakeTop(Bounds(0, 0, W, H));
        SetWindowLongPtr(Top, GWLP_USERDATA, Red); // what was there before
        RedrawWindow(Top, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        ASSERT_EQ(Screen->WindowPixel(Top, {1, 1}), Red);
        Read = 0;
        // Only WM_PAINT is taken over; returning false for every other message, WM_ERASEBKGND
        // among them, leaves those unhandled here.
        Handler = [&](HWND Wnd, UINT Msg, WPARAM, LPARAM, LRESULT&) {
            if (Msg != WM_PAINT)
                return false;
            PAINTSTRUCT PS;
            HDC DC = BeginPaint(Wnd, &PS);
            Case.Paint(Wnd, DC);
            EndPaint(Wnd, &PS);
            return true;
        };
        // RDW_ERASE asks for the erase and RDW_UPDATENOW paints before returning, so the pixels
        // can be read at once.
        RedrawWindow(Top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X)
                ASSERT_EQ(Screen->WindowPixel(Top, {X, Y}), Case.Want(X, Y)) << X << "," << Y;
        if (std::string(Case.Name) == "a pixel read, then all filled") {
            EXPECT_EQ(Read, Erased);
        }
        // Handler captures this iteration's Case by reference, so it is cleared before the window
        // is destroyed.
        Handler = nullptr;
        DestroyWindow(Top);
    }
}

TEST_F(WinTest, ParentsPaintBeforeChildrenAndEraseWithTheClassBrush) {
    HWND Top = MakeTop(Bounds(0, 0, 100, 100));
    HWND Child = MakeChild(Top, Bounds(10, 10, 20, 20));
    ClearLog();
    InvalidateRect(Top, nullptr, TRUE); // without WS_CLIPCHILDREN the child is invalid too
    Screen->RunUntilIdle();
    // Only paint and erase messages are compared, in order: the parent paints and erases before
    // the child does.
    auto Got = LoggedPairs({WM_PAINT, WM_ERASEBKGND});
    EXPECT_EQ(
        Got,
        (std::vector<std::pair<HWND, UINT>>{
            {Top, WM_PAINT}, {Top, WM_ERASEBKGND}, {Child, WM_PAINT}, {Child, WM_ERASEBKGND}}));
    // The child's erase uses the class brush, giving the fixture's background colour.
    EXPECT_EQ(Screen->WindowPixel(Child, {1, 1}), TestBackground);
}

TEST_F(WinTest, InvalidatingAWindowWhollyInvalidAlreadyStillAsksForTheEraseAndReachesChildren) {
    HWND Top = MakeTop(Bounds(0, 0, 100, 100));
    HWND Child = MakeChild(Top, Bounds(10, 10, 20, 20));
    struct TCase {
        const char* Name;
        HWND Wnd;
        RECT Second; // empty: the whole window
        std::vector<std::pair<HWND, UINT>> Want;
    };
    // Each case first invalidates the whole window without an erase, so at the second call it is
    // already wholly invalid. {30,30,40,40} lies outside the 20 x 20 child, so that case expects
    // no erase.
    const std::vector<TCase> Cases = {
        {"erase asked the second time", Child, {}, {{Child, WM_PAINT}, {Child, WM_ERASEBKGND}}},
        {"erase asked outside the window", Child, {30, 30, 40, 40}, {{Child, WM_PAINT}}},
        {"the parent's second invalidation reaches its child",
         Top,
         {},
         {{Top, WM_PAINT}, {Top, WM_ERASEBKGND}, {Child, WM_PAINT}, {Child, WM_ERASEBKGND}}},
    };
    for (const TCase& C : Cases) {
        // Pending paints are drained first, so each case starts with a valid window and an empty
        // log.
        Screen->RunUntilIdle();
        ClearLog();
        InvalidateRect(C.Wnd, nullptr, FALSE);
        InvalidateRect(C.Wnd, C.Second.IsEmpty() ? nullptr : &C.Second, TRUE);
        Screen->RunUntilIdle();
        EXPECT_EQ(LoggedPairs({WM_PAINT, WM_ERASEBKGND}), C.Want) << C.Name;
    }
}

// A child wholly under its siblings has nothing to show, so a repaint of the parent does not ask
// it to paint; once uncovered, it paints what shows of it.
TEST_F(WinTest, AChildWhollyUnderItsSiblingsIsAskedToPaintOnlyOnceUncovered) {
    Handler = PaintInUserColour;
    HWND Top = MakeTop(Bounds(0, 0, 100, 100));
    HWND Under = MakeChild(Top, Bounds(10, 10, 30, 30));
    // Left covers x 10..25 and Right x 25..40, both over rows 10..40, exactly Under's 10..40
    // square.
    HWND Left = MakeChild(Top, Bounds(10, 10, 15, 30)); // together they cover Under
    HWND Right = MakeChild(Top, Bounds(25, 10, 15, 30));
    const COLORREF Colours[] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};
    const HWND Children[] = {Under, Left, Right};
    for (int I = 0; I < 3; ++I)
        SetWindowLongPtr(Children[I], GWLP_USERDATA, LONG_PTR(Colours[I]));
    // Paints left over from creation settle before the log is cleared.
    Screen->RunUntilIdle();
    ClearLog();
    RedrawWindow(Top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    Screen->RunUntilIdle();
    // Under is missing from the log: nothing of it shows.
    EXPECT_EQ(LoggedPairs({WM_PAINT}), (std::vector<std::pair<HWND, UINT>>{
                                           {Top, WM_PAINT}, {Left, WM_PAINT}, {Right, WM_PAINT}}));
    ClearLog();
    // Hiding Right uncovers Under's strip from x 25 to 40, so Under paints and Top paints where
    // Right was.
    ShowWindow(Right, SW_HIDE);
    Screen->RunUntilIdle();
    EXPECT_EQ(LoggedPairs({WM_PAINT}),
              (std::vector<std::pair<HWND, UINT>>{{Top, WM_PAINT}, {Under, WM_PAINT}}));
    // (35,20) lay under Right and now shows Under's colour; (20,20) is still under Left.
    EXPECT_EQ(Screen->WindowPixel(Top, {35, 20}), Colours[0]);
    EXPECT_EQ(Screen->WindowPixel(Top, {20, 20}), Colours[1]);
}

TEST_F(WinTest, UpdateWindowFlushesTheWindowAndItsChildrenNow) {
    HWND Top = MakeTop(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    HWND Child = MakeChild(Top, Bounds(10, 10, 20, 20));
    InvalidateRect(Child, nullptr, TRUE);
    InvalidateRect(Top, nullptr, TRUE);
    ClearLog();
    UpdateWindow(Top);
    // Both windows had been invalidated, so UpdateWindow sends both paints before it returns.
    EXPECT_EQ(LoggedIds({WM_PAINT}).size(), 2u);
    MSG M;
    // No paint is left queued after UpdateWindow.
    EXPECT_FALSE(PeekMessage(&M, nullptr, WM_PAINT, WM_PAINT, PM_NOREMOVE));
    (void)Child;
}

TEST_F(WinTest, RedrawWindowRepaintsAllChildrenBeforeReturning) {
    HWND Top = MakeTop(Bounds(0, 0, 100, 100), WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    HWND A = MakeChild(Top, Bounds(10, 10, 20, 20));
    // B is a grandchild of Top, inside A.
    HWND B = MakeChild(A, Bounds(1, 1, 5, 5));
    ClearLog();
    RedrawWindow(Top, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    auto Paints = Logged({WM_PAINT});
    // Top, A and B each paint once; Top comes first and the grandchild B last.
    ASSERT_EQ(Paints.size(), 3u);
    EXPECT_EQ(Paints[0].Wnd, Top);
    EXPECT_EQ(Paints[2].Wnd, B);
    (void)A;
}

TEST_F(WinTest, ParentClipContextDrawsOverChildrenFromAHiddenWindow) {
    Handler = PaintInUserColour;
    HWND Top = MakeTop(Bounds(0, 0, 200, 200), WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN);
    SetWindowLongPtr(Top, GWLP_USERDATA, Green);
    HWND Child = MakeChild(Top, Bounds(50, 50, 40, 40));
    SetWindowLongPtr(Child, GWLP_USERDATA, Red);
    // Hidden has no size and no WS_VISIBLE, yet gives the context used to draw over the parent
    // below.
    HWND Hidden = MakeChild(Top, Bounds(0, 0, 0, 0), WS_CHILD); // never shown, no size
    RedrawWindow(Top, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // A normal context of the parent stays off its child.
    HDC Normal = GetDC(Top);
    HBRUSH White = HBRUSH(GetStockObject(WHITE_BRUSH));
    RECT All{0, 0, 200, 200};
    // With WS_CLIPCHILDREN this white fill covers Top around the child but not the child itself,
    // as the red at (60,60) shows.
    FillRect(Normal, &All, White);
    ReleaseDC(Top, Normal);
    EXPECT_EQ(Screen->ScreenPixel({60, 60}), Red);
    // DCX_PARENTCLIP gives a context whose drawing reaches Top's area and, as the checks show,
    // over the child too, while the context still reports Hidden as its window.
    HDC Over = GetDCEx(Hidden, nullptr, DCX_PARENTCLIP);
    EXPECT_EQ(WindowFromDC(Over), Hidden);
    SetROP2(Over, R2_XORPEN);
    HPEN Pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
    SelectObject(Over, Pen);
    SelectObject(Over, GetStockObject(NULL_BRUSH));
    Rectangle(Over, 60, 30, 120, 120);                          // its left edge crosses the child
    EXPECT_EQ(Screen->ScreenPixel({60, 70}), RGB(0, 255, 255)); // red XOR white, over the child
    // Top was filled white, and white XOR white is black.
    EXPECT_EQ(Screen->ScreenPixel({60, 30}), RGB(0, 0, 0));     // white XOR white
    EXPECT_EQ(Screen->ScreenPixel({70, 70}), Red);              // a hollow brush
    // Drawing the same outline again XORs every pixel back: red over the child, white on Top.
    Rectangle(Over, 60, 30, 120, 120);
    EXPECT_EQ(Screen->ScreenPixel({60, 70}), Red);
    EXPECT_EQ(Screen->ScreenPixel({60, 30}), RGB(255, 255, 255));
    ReleaseDC(Hidden, Over);
    DeleteObject(Pen);
}

TEST_F(WinTest, PatternBrushOnAWindowAlignsToItsClientOrigin) {
    // WS_OVERLAPPEDWINDOW adds a frame, so the client origin differs from the window's corner at
    // (30,40).
    HWND Top = CreateWindowEx(0, "RvxTestWindow", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 40,
                              200, 150, nullptr, nullptr, nullptr, nullptr);
    HWND Child = MakeChild(Top, Bounds(13, 7, 50, 50));
    HDC Tile = CreateCompatibleDC(nullptr);
    HBITMAP Bmp = CreateCompatibleBitmap(Tile, 4, 4);
    HGDIOBJ Old = SelectObject(Tile, Bmp);
    RECT T{0, 0, 4, 4};
    FillRect(Tile, &T, HBRUSH(GetStockObject(WHITE_BRUSH)));
    // One black dot in the white 4 x 4 tile, at its top-left corner.
    SetPixel(Tile, 0, 0, 0);
    SelectObject(Tile, Old);
    DeleteDC(Tile);
    HBRUSH Brush = CreatePatternBrush(Bmp);
    HDC DC = GetDC(Child);
    RECT R{0, 0, 50, 50};
    FillRect(DC, &R, Brush);
    ReleaseDC(Child, DC);
    // Black pixels must fall where both client coordinates of the child are multiples of 4,
    // counted from the child's own client origin.
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X)
            EXPECT_EQ(Screen->WindowPixel(Child, {X, Y}) == 0, X % 4 == 0 && Y % 4 == 0)
                << X << "," << Y;
    DeleteObject(Brush);
    DeleteObject(Bmp);
}

TEST_F(WinTest, OnlyDamagedAreasArePresentedAndSnapshotsAreWritten) {
    HWND Top = MakeTop(Bounds(0, 0, 64, 48));
    int Before = Screen->PresentCount();
    Screen->RunUntilIdle();
    EXPECT_EQ(Screen->PresentCount(), Before); // nothing drawn, nothing presented
    InvalidateRect(Top, nullptr, TRUE);
    Screen->RunUntilIdle();
    EXPECT_GT(Screen->PresentCount(), Before);
    // The snapshot is written as a PNG in gtest's temporary directory, then read back.
    std::string Path = ::testing::TempDir() + "rvx_win32_snapshot.png";
    Screen->SaveWindowPng(Top, Path);
    TPixelBuffer Back;
    ReadPng(Path, Back);
    EXPECT_EQ(Back.Width(), 64);
    // Pixel (5,5) holds the erased background, so the PNG stores the window's pixels as shown.
    EXPECT_EQ(PixelToColor(Back.Surface().At(5, 5)), TestBackground);
}
} // namespace
