// Rounded rectangles checked pixel by pixel against a model that tests each pixel on its own:
// inside the figure when it lies within a corner ellipse or between them; the pen's pixels are
// those within Width steps (left, right, up or down) of the outside, the brush fills the rest.
#include "WinTestFixture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr COLORREF Paper = RGB(255, 255, 255), Ink = RGB(0, 0, 160), Fill = RGB(230, 40, 40);

struct TFigure {
    TRect Bounds;
    int CornerWidth, CornerHeight;
};

bool ModelInside(const TFigure& F, int X, int Y) {
    const TRect& R = F.Bounds;
    if (X < R.Left || X >= R.Right || Y < R.Top || Y >= R.Bottom)
        return false;
    const double CW = std::clamp(F.CornerWidth, 0, R.Width());
    const double CH = std::clamp(F.CornerHeight, 0, R.Height());
    // How far the pixel's centre lies beyond the centres of the nearest corner's ellipse.
    const double DX = std::max({0.0, R.Left + (CW - 1) / 2 - X, X - (R.Right - 1 - (CW - 1) / 2)});
    const double DY = std::max({0.0, R.Top + (CH - 1) / 2 - Y, Y - (R.Bottom - 1 - (CH - 1) / 2)});
    if (DX == 0 && DY == 0)
        return true;
    const double NX = DX / (CW / 2), NY = DY / (CH / 2);
    return NX * NX + NY * NY <= 1 + 1e-9;
}

// The colour the model gives a pixel for a pen of PenWidth (0: no pen) and a solid brush.
COLORREF ModelPixel(const TFigure& F, int PenWidth, int X, int Y) {
    if (PenWidth == 0) {
        const TRect& R = F.Bounds;
        const TFigure Smaller{
            {R.Left, R.Top, R.Right - 1, R.Bottom - 1}, F.CornerWidth, F.CornerHeight};
        return ModelInside(Smaller, X, Y) ? Fill : Paper;
    }
    if (!ModelInside(F, X, Y))
        return Paper;
    for (int DY = -PenWidth; DY <= PenWidth; ++DY)
        for (int DX = std::abs(DY) - PenWidth; DX <= PenWidth - std::abs(DY); ++DX)
            if (!ModelInside(F, X + DX, Y + DY))
                return Ink;
    return Fill;
}

// A white bitmap in a memory context, with the pen and brush of a figure selected.
class TPaper {
public:
    TPaper(int W, int H, int PenWidth) : Width(W), Height(H) {
        DC = CreateCompatibleDC(nullptr);
        Bitmap = CreateCompatibleBitmap(DC, W, H);
        OldBitmap = SelectObject(DC, Bitmap);
        const RECT All{0, 0, W, H};
        FillRect(DC, &All, GetStockObject(WHITE_BRUSH));
        Pen = PenWidth == 0 ? CreatePen(PS_NULL, 1, 0) : CreatePen(PS_SOLID, PenWidth, Ink);
        Brush = CreateSolidBrush(Fill);
        OldPen = SelectObject(DC, Pen);
        OldBrush = SelectObject(DC, Brush);
    }
    ~TPaper() {
        SelectObject(DC, OldPen);
        SelectObject(DC, OldBrush);
        SelectObject(DC, OldBitmap);
        DeleteObject(Pen);
        DeleteObject(Brush);
        DeleteObject(Bitmap);
        DeleteDC(DC);
    }
    TPaper(const TPaper&) = delete;
    TPaper& operator=(const TPaper&) = delete;

    void Draw(const TFigure& F) {
        const TRect& R = F.Bounds;
        RoundRect(DC, R.Left, R.Top, R.Right, R.Bottom, F.CornerWidth, F.CornerHeight);
    }
    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> Out;
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < Width; ++X)
                Out.push_back(GetPixel(DC, X, Y));
        return Out;
    }
    // The differing pixels as "x,y drawn/model" lines, for the failure message.
    std::string Differences(const std::vector<COLORREF>& Expected) const {
        const std::vector<COLORREF> Got = Pixels();
        std::string Out;
        for (size_t I = 0; I < Got.size(); ++I)
            if (Got[I] != Expected[I])
                Out += std::to_string(I % Width) + "," + std::to_string(I / Width) + " ";
        return Out;
    }

    HDC DC;
    const int Width, Height;

private:
    HBITMAP Bitmap;
    HPEN Pen;
    HBRUSH Brush;
    HGDIOBJ OldBitmap, OldPen, OldBrush;
};

std::vector<COLORREF> ModelPixels(const TFigure& F, int PenWidth, int W, int H) {
    std::vector<COLORREF> Out;
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            Out.push_back(ModelPixel(F, PenWidth, X, Y));
    return Out;
}

class RoundRectTest : public WinTest {};

// Figures of odd and even sizes, corners small, large, uneven, larger than the figure and none.
const TFigure Figures[] = {
    {{2, 2, 22, 14}, 6, 6},   {{1, 3, 20, 18}, 7, 5},   {{3, 1, 13, 25}, 4, 12},
    {{2, 2, 17, 12}, 40, 40}, {{2, 2, 18, 12}, 16, 10}, {{1, 1, 23, 9}, 0, 0},
    {{4, 4, 7, 6}, 3, 3},     {{5, 5, 6, 6}, 2, 2},     {{0, 0, 24, 24}, 11, 11},
    {{3, 2, 9, 22}, 1, 9},    {{2, 3, 21, 7}, 9, 1},    {{6, 6, 26, 26}, 8, 8},
};

} // namespace

TEST_F(RoundRectTest, MatchesTheModelForEverySizeCornerAndPen) {
    for (const TFigure& F : Figures)
        for (int PenWidth : {0, 1, 2, 3}) {
            // The last figure runs past the bitmap's right and bottom edges.
            TPaper Paper(26, 26, PenWidth);
            Paper.Draw(F);
            const TRect& R = F.Bounds;
            EXPECT_EQ(Paper.Differences(ModelPixels(F, PenWidth, 26, 26)), "")
                << "RoundRect(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom
                << ", " << F.CornerWidth << ", " << F.CornerHeight << ") pen " << PenWidth;
        }
}

TEST_F(RoundRectTest, SquareCornersDrawTheRectangleFullCornersTheEllipse) {
    for (int PenWidth : {0, 1, 2, 3}) {
        TPaper Round(20, 16, PenWidth), Square(20, 16, PenWidth), Swapped(20, 16, PenWidth);
        Round.Draw({{1, 2, 18, 15}, 0, 0});
        Rectangle(Square.DC, 1, 2, 18, 15);
        Swapped.Draw({{18, 15, 1, 2}, 0, 0});
        EXPECT_EQ(Round.Pixels(), Square.Pixels()) << "pen " << PenWidth;
        EXPECT_EQ(Round.Pixels(), Swapped.Pixels()) << "pen " << PenWidth;
        for (const TRect R : {TRect{1, 1, 19, 15}, TRect{2, 3, 9, 14}, TRect{0, 0, 20, 16}}) {
            TPaper Oval(20, 16, PenWidth);
            Ellipse(Oval.DC, R.Left, R.Top, R.Right, R.Bottom);
            EXPECT_EQ(Oval.Differences(ModelPixels({R, R.Width(), R.Height()}, PenWidth, 20, 16)),
                      "")
                << "Ellipse(" << R.Left << ", " << R.Top << ", " << R.Right << ", " << R.Bottom
                << ") pen " << PenWidth;
        }
    }
}

TEST_F(RoundRectTest, ClippedRowsMatchTheWholeFigure) {
    // Clips that cut through the pen's rows and the corners.
    const TRect Clips[] = {{0, 5, 30, 9}, {0, 0, 30, 1}, {7, 12, 12, 30}, {0, 20, 30, 21}};
    const TFigure F{{2, 1, 27, 22}, 12, 9};
    for (const TRect& Clip : Clips) {
        TPaper Whole(30, 24, 3), Clipped(30, 24, 3);
        Whole.Draw(F);
        HRGN Region = CreateRectRgn(Clip.Left, Clip.Top, Clip.Right, Clip.Bottom);
        SelectClipRgn(Clipped.DC, Region);
        Clipped.Draw(F);
        SelectClipRgn(Clipped.DC, nullptr);
        DeleteObject(Region);
        const std::vector<COLORREF> All = Whole.Pixels(), Part = Clipped.Pixels();
        for (int Y = 0; Y < 24; ++Y)
            for (int X = 0; X < 30; ++X) {
                const size_t I = static_cast<size_t>(Y * 30 + X);
                EXPECT_EQ(Part[I], Clip.Contains({X, Y}) ? All[I] : Paper) << X << "," << Y;
            }
    }
}

TEST_F(RoundRectTest, XorTwiceRestoresEveryPixel) {
    TPaper C(24, 20, 2);
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 24; ++X)
            SetPixel(C.DC, X, Y, RGB(X * 37 % 256, Y * 53 % 256, X * Y % 256));
    const std::vector<COLORREF> Before = C.Pixels();
    SetROP2(C.DC, R2_XORPEN);
    C.Draw({{2, 2, 22, 18}, 9, 7});
    EXPECT_NE(C.Pixels(), Before);
    C.Draw({{2, 2, 22, 18}, 9, 7});
    EXPECT_EQ(C.Pixels(), Before);
}

TEST_F(RoundRectTest, HugeFiguresAndPensDrawOnlyWhatShows) {
    // Sides far beyond an int's range and pens wider than the figure: no overflow, no unbounded
    // work, and what shows is right.
    TPaper Inside(8, 8, 1);
    Inside.Draw({{-2000000000, -2000000000, 2000000000, 2000000000}, 1000, 1000});
    EXPECT_EQ(Inside.Pixels(), std::vector<COLORREF>(64, Fill));
    TPaper HugePen(8, 8, 1000000000);
    HugePen.Draw({{-2000000000, -2000000000, 2000000000, 2000000000}, 1000, 1000});
    EXPECT_EQ(HugePen.Pixels(), std::vector<COLORREF>(64, Fill));
    // Every pixel of a 6-pixel figure is within 3 steps of the outside: all pen.
    TPaper Wide(8, 8, 1000000);
    Wide.Draw({{1, 1, 7, 7}, 4, 4});
    EXPECT_EQ(Wide.Differences(ModelPixels({{1, 1, 7, 7}, 4, 4}, 3, 8, 8)), "");
}
