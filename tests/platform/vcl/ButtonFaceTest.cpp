// A button's face covers its whole client area, so nothing under it shows through after a
// repaint: whatever its size, and whether it is plain, the default one or held down.
#include "StockControlsFixture.h"

#include "vcl/StdCtrlsButtons.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

namespace {
constexpr COLORREF Marker = RGB(1, 254, 3);

TEST_F(StockScenario, AButtonFacePaintsEveryPixelOfItsClientArea) {
    enum TState { Plain, Default, HeldDown };
    for (TSize Size : {TSize{1, 1}, TSize{2, 2}, TSize{3, 5}, TSize{11, 9}, TSize{75, 25}})
        for (TState State : {Plain, Default, HeldDown}) {
            SCOPED_TRACE(std::to_string(Size.cx) + "x" + std::to_string(Size.cy) + " state " +
                         std::to_string(State));
            auto* Button = Add<TButton>("Button", Bounds(20, 20, Size.cx, Size.cy));
            Button->SetCaption("Go");
            Button->SetDefault(State == Default);
            if (State == HeldDown) {
                Display.MoveTo(Button->ClientToScreen({0, 0}));
                Display.Press();
            }
            Display.RunUntilIdle();
            // Something else on the window's pixels, then a repaint.
            HDC DC = GetDC(Button->Handle());
            HBRUSH Brush = CreateSolidBrush(Marker);
            RECT All{0, 0, Size.cx, Size.cy};
            FillRect(DC, &All, Brush);
            DeleteObject(Brush);
            ReleaseDC(Button->Handle(), DC);
            InvalidateRect(Button->Handle(), nullptr, TRUE);
            Display.RunUntilIdle();
            int Left = 0;
            for (int Y = 0; Y < Size.cy; ++Y)
                for (int X = 0; X < Size.cx; ++X)
                    Left += Display.WindowPixel(Button->Handle(), {X, Y}) == Marker;
            EXPECT_EQ(Left, 0);
            if (State == HeldDown)
                Display.Release();
            Button->Free();
            Display.RunUntilIdle();
        }
}
} // namespace
