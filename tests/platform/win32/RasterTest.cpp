// Pixel-exact drawing on bitmaps: coverage of lines and rectangles, dotted pens, XOR restoring,
// pattern brushes, blits and text measurement.
#include "WinTestFixture.h"

#include <cstring>

namespace {
// A memory context with a bitmap filled white; Art() renders it as '#' (black), '.' (white),
// and '?' for anything else.
class Canvas {
public:
    // The bitmap starts white, so Art can tell drawn black pixels from untouched ones.
    Canvas(int W, int H) : FW(W), FH(H) {
        DC = CreateCompatibleDC(nullptr);
        Bmp = CreateCompatibleBitmap(DC, W, H);
        Old = SelectObject(DC, Bmp);
        RECT R{0, 0, W, H};
        FillRect(DC, &R, GetStockObject(WHITE_BRUSH));
    }
    // The original bitmap goes back into the context before the bitmap is deleted, since GDI will
    // not delete a bitmap still selected.
    ~Canvas() {
        SelectObject(DC, Old);
        DeleteObject(Bmp);
        DeleteDC(DC);
    }
    // Each row ends with a newline, the same layout Rows builds for the expected pictures.
    std::string Art() const {
        std::string S;
        for (int Y = 0; Y < FH; ++Y) {
            for (int X = 0; X < FW; ++X) {
                COLORREF C = GetPixel(DC, X, Y);
                S += C == 0 ? '#' : C == RGB(255, 255, 255) ? '.' : '?';
            }
            S += '\n';
        }
        return S;
    }
    // Row-major order: the pixel at (X,Y) sits at index Y * width + X, as the tests index Before.
    std::vector<COLORREF> Pixels() const {
        std::vector<COLORREF> P;
        for (int Y = 0; Y < FH; ++Y)
            for (int X = 0; X < FW; ++X)
                P.push_back(GetPixel(DC, X, Y));
        return P;
    }
    // Fills with a varied pattern so XOR results are not trivially symmetric.
    void Scribble() {
        for (int Y = 0; Y < FH; ++Y)
            for (int X = 0; X < FW; ++X)
                SetPixel(DC, X, Y, RGB(X * 37 % 256, Y * 53 % 256, (X * Y) % 256));
    }
    // Public so tests draw into DC directly and turn Bmp into pattern brushes.
    HDC DC;
    HBITMAP Bmp;
    HGDIOBJ Old;

private:
    int FW, FH;
};

// Builds an expected picture in Art's layout, one newline-terminated row per string.
std::string Rows(std::initializer_list<const char*> Lines) {
    std::string S;
    for (const char* L : Lines)
        S += std::string(L) + "\n";
    return S;
}

// A 5 x 3 pattern brush whose every pixel tells its column and row.
struct TColumnTile {
    static constexpr int TileW = 5, TileH = 3;
    // Every pixel of the 5 x 3 tile gets its own colour, e.g. column 2, row 1 gives RGB(21,21,7),
    // so a pixel taken from the wrong column or row shows up.
    static COLORREF TileColor(int X, int Y) { return RGB(10 * X + 1, 20 * Y + 1, 7); }
    TColumnTile() {
        for (int Y = 0; Y < TileH; ++Y)
            for (int X = 0; X < TileW; ++X)
                SetPixel(Pixels.DC, X, Y, TileColor(X, Y));
        // Pixels is declared before Brush, so the tile bitmap exists and is filled before the
        // brush is made from it.
        Brush = CreatePatternBrush(Pixels.Bmp);
    }
    ~TColumnTile() { DeleteObject(Brush); }
    Canvas Pixels{TileW, TileH};
    HBRUSH Brush = nullptr;
};

class RasterTest : public WinTest {};

TEST_F(RasterTest, LineLeavesOutItsEndPoint) {
    Canvas C(8, 4);
    SelectObject(C.DC, GetStockObject(BLACK_PEN));
    MoveToEx(C.DC, 1, 0, nullptr);
    LineTo(C.DC, 6, 0);
    MoveToEx(C.DC, 0, 1, nullptr);
    LineTo(C.DC, 3, 4); // diagonal, (3, 4) left out
    // Row 0 covers columns 1..5 with (6,0) left out; the diagonal sets (0,1), (1,2) and (2,3).
    EXPECT_EQ(C.Art(), Rows({".#####..", "#.......", ".#......", "..#....."}));
}

// Straight lines along an axis are filled as thin rectangles; they must give the pixels the
// point-by-point path gives (Polyline), in every direction, under every mix and clipped.
TEST_F(RasterTest, AxisLinesGiveThePixelsOfThePointPath) {
    // Both directions on each axis, a line across the full width, and a single point, from and to
    // (4,4).
    const POINT Ends[][2] = {{{2, 3}, {9, 3}}, {{9, 4}, {2, 4}},  {{5, 1}, {5, 8}},
                             {{6, 8}, {6, 1}}, {{0, 0}, {11, 0}}, {{4, 4}, {4, 4}}};
    // Copy, XOR, invert and mask mixes, so a wrongly placed or doubled pixel changes the result.
    for (int Rop : {R2_COPYPEN, R2_XORPEN, R2_NOT, R2_MASKPEN}) {
        for (const auto& E : Ends) {
            for (bool Clipped : {false, true}) {
                Canvas ByLine(12, 10), ByPath(12, 10);
                for (Canvas* C : {&ByLine, &ByPath}) {
                    C->Scribble();
                    HPEN Pen = CreatePen(PS_SOLID, 1, RGB(40, 200, 90));
                    HGDIOBJ Old = SelectObject(C->DC, Pen);
                    SetROP2(C->DC, Rop);
                    // The clip 3..7 by 2..6 cuts every line except the one at (4,4), which lies
                    // inside it, and the one along row 0, which lies wholly outside it.
                    HRGN Clip = CreateRectRgn(3, 2, 7, 6);
                    if (Clipped)
                        SelectClipRgn(C->DC, Clip);
                    if (C == &ByLine) {
                        MoveToEx(C->DC, E[0].X, E[0].Y, nullptr);
                        LineTo(C->DC, E[1].X, E[1].Y);
                    } else {
                        Polyline(C->DC, E, 2);
                    }
                    // The clip and pen are removed before deletion so the next canvas starts from
                    // the defaults.
                    SelectClipRgn(C->DC, nullptr);
                    DeleteObject(Clip);
                    SelectObject(C->DC, Old);
                    DeleteObject(Pen);
                }
                EXPECT_EQ(ByLine.Pixels(), ByPath.Pixels())
                    << "rop " << Rop << ", from " << E[0].X << "," << E[0].Y << " to " << E[1].X
                    << "," << E[1].Y << (Clipped ? ", clipped" : "");
            }
        }
    }
}

TEST_F(RasterTest, OnePixelRectangleExcludesRightAndBottom) {
    Canvas C(6, 5);
    SelectObject(C.DC, GetStockObject(NULL_BRUSH));
    // The outline covers columns 1..4 and rows 1..3: the right and bottom edges, 5 and 4, stay
    // clear.
    Rectangle(C.DC, 1, 1, 5, 4);
    EXPECT_EQ(C.Art(), Rows({"......", ".####.", ".#..#.", ".####.", "......"}));
}

TEST_F(RasterTest, WidthTwoRectangleDrawsTwoPixelStripsInsideTheBounds) {
    Canvas C(10, 8);
    HPEN Pen = CreatePen(PS_SOLID, 2, 0);
    SelectObject(C.DC, Pen);
    SelectObject(C.DC, GetStockObject(NULL_BRUSH));
    // A 2-pixel pen stays inside 1..9 by 1..7: strips at columns 1..2 and 7..8, rows 1..2 and
    // 5..6.
    Rectangle(C.DC, 1, 1, 9, 7);
    EXPECT_EQ(C.Art(), Rows({"..........", ".########.", ".########.", ".##....##.", ".##....##.",
                             ".########.", ".########.", ".........."}));
    SelectObject(C.DC, GetStockObject(BLACK_PEN));
    DeleteObject(Pen);
}

TEST_F(RasterTest, DottedPenAlternatesOnAndOffAlongTheOutline) {
    Canvas C(7, 5);
    HPEN Pen = CreatePen(PS_DOT, 1, 0);
    SelectObject(C.DC, Pen);
    SelectObject(C.DC, GetStockObject(NULL_BRUSH));
    Rectangle(C.DC, 0, 0, 7, 5);
    // Clockwise from the top-left corner, starting on: 7 + 4 + 6 + 3 = 20 outline pixels.
    EXPECT_EQ(C.Art(), Rows({"#.#.#.#", ".......", "#.....#", ".......", "#.#.#.#"}));
    // An 8-pixel dotted line starts on and alternates, leaving out its end point at x 8.
    Canvas L(8, 1);
    SelectObject(L.DC, Pen);
    MoveToEx(L.DC, 0, 0, nullptr);
    LineTo(L.DC, 8, 0);
    EXPECT_EQ(L.Art(), Rows({"#.#.#.#."}));
    // The stock pen goes back into each context before the dotted pen is deleted.
    SelectObject(C.DC, GetStockObject(BLACK_PEN));
    SelectObject(L.DC, GetStockObject(BLACK_PEN));
    DeleteObject(Pen);
}

struct TXorFigure {
    const char* Name;
    int Style;
    int Width;
    bool Line;
};

class XorRestoreTest : public WinTest, public ::testing::WithParamInterface<TXorFigure> {};

TEST_P(XorRestoreTest, DrawingTwiceRestoresEveryPixel) {
    const auto& F = GetParam();
    Canvas C(24, 20);
    C.Scribble();
    auto Before = C.Pixels();
    HPEN Pen = CreatePen(F.Style, F.Width, RGB(255, 255, 255));
    SelectObject(C.DC, Pen);
    SelectObject(C.DC, GetStockObject(NULL_BRUSH));
    // XOR with a white pen inverts each pixel it touches, so a figure that draws each pixel
    // exactly once undoes itself on the second pass.
    SetROP2(C.DC, R2_XORPEN);
    auto Draw = [&] {
        if (F.Line) {
            MoveToEx(C.DC, 2, 3, nullptr);
            LineTo(C.DC, 21, 17);
            LineTo(C.DC, 21, 2);
        } else {
            Rectangle(C.DC, 3, 2, 20, 18);
            Rectangle(C.DC, 5, 5, 6, 6);  // degenerate: one pixel
            Rectangle(C.DC, 8, 8, 10, 9); // thinner than the pen
        }
    };
    Draw();
    // The first pass must change something; otherwise matching Before after the second would prove
    // nothing.
    EXPECT_NE(C.Pixels(), Before);
    Draw();
    EXPECT_EQ(C.Pixels(), Before);
    SelectObject(C.DC, GetStockObject(BLACK_PEN));
    DeleteObject(Pen);
}

// Rectangles and polylines, each solid, wide and dotted.
INSTANTIATE_TEST_SUITE_P(Figures, XorRestoreTest,
                         ::testing::Values(TXorFigure{"SolidRect", PS_SOLID, 1, false},
                                           TXorFigure{"WideRect", PS_SOLID, 2, false},
                                           TXorFigure{"DottedRect", PS_DOT, 1, false},
                                           TXorFigure{"SolidLines", PS_SOLID, 1, true},
                                           TXorFigure{"WideLines", PS_SOLID, 3, true},
                                           TXorFigure{"DottedLines", PS_DOT, 1, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(RasterTest, XorWithFilledBrushAndBlitsAlsoRestore) {
    Canvas C(16, 16);
    C.Scribble();
    auto Before = C.Pixels();
    HBRUSH Brush = CreateSolidBrush(RGB(0x55, 0xAA, 0x0F));
    SelectObject(C.DC, Brush);
    SetROP2(C.DC, R2_XORPEN);
    // Under R2_XORPEN the brush fill is combined by XOR as well as the outline, so drawing twice
    // restores.
    Rectangle(C.DC, 1, 1, 15, 15);
    Rectangle(C.DC, 1, 1, 15, 15);
    // PATINVERT XORs the brush into the pixels; SRCINVERT below XORs the source bitmap in the same
    // way.
    PatBlt(C.DC, 2, 2, 9, 9, PATINVERT);
    PatBlt(C.DC, 2, 2, 9, 9, PATINVERT);
    Canvas Src(16, 16);
    Src.Scribble();
    BitBlt(C.DC, 0, 0, 16, 16, Src.DC, 0, 0, SRCINVERT);
    BitBlt(C.DC, 0, 0, 16, 16, Src.DC, 0, 0, SRCINVERT);
    EXPECT_EQ(C.Pixels(), Before);
    SelectObject(C.DC, GetStockObject(WHITE_BRUSH));
    DeleteObject(Brush);
}

TEST_F(RasterTest, PatternBrushTilesFromTheContextOriginShiftedByBrushOrigin) {
    Canvas Tile(3, 2);
    // One black dot per 3 x 2 tile, at its top-left corner.
    SetPixel(Tile.DC, 0, 0, 0); // one dot per 3 x 2 tile
    HBRUSH Brush = CreatePatternBrush(Tile.Bmp);
    Canvas C(7, 4);
    RECT R{1, 1, 7, 4}; // the fill starts off the tile grid: dots stay on it
    FillRect(C.DC, &R, Brush);
    // Dots fall where x is a multiple of 3 and y of 2, counted from the context origin: (3,2) and
    // (6,2). Row 0 lies outside the fill.
    EXPECT_EQ(C.Art(), Rows({".......", ".......", "...#..#", "......."}));
    // Moving the brush origin to (1,1) shifts the dots to x 1 and 4 in rows 1 and 3.
    SetBrushOrgEx(C.DC, 1, 1, nullptr);
    RECT All{0, 0, 7, 4};
    FillRect(C.DC, &All, Brush);
    EXPECT_EQ(C.Art(), Rows({".......", ".#..#..", ".......", ".#..#.."}));
    DeleteObject(Brush);
}

// Long spans are filled by repeating what was already copied: every pixel must still get its own
// column of the tile, whatever the span's start and width, copied or combined.
TEST_F(RasterTest, PatternSpansOfEveryStartAndWidthTakeTheirOwnTileColumn) {
    constexpr int Width = 48;
    TColumnTile Tile;
    HBRUSH Brush = Tile.Brush;
    for (DWORD Rop : {PATCOPY, PATINVERT}) {
        for (int Left = 0; Left < 7; ++Left) {
            // Right steps by 3, so span widths run 1, 4, 7 and so on up to the canvas width, from
            // each of the first 7 starts.
            for (int Right = Left + 1; Right <= Width; Right += 3) {
                Canvas C(Width, 2);
                HGDIOBJ Old = SelectObject(C.DC, Brush);
                PatBlt(C.DC, Left, 0, Right - Left, 2, Rop);
                SelectObject(C.DC, Old);
                for (int Y = 0; Y < 2; ++Y)
                    for (int X = 0; X < Width; ++X) {
                        const COLORREF White = RGB(255, 255, 255);
                        // With the brush origin at 0, column X takes tile column X % 5 and row Y %
                        // 3, wherever the span starts.
                        const COLORREF Tiled = Tile.TileColor(X % Tile.TileW, Y % Tile.TileH);
                        const COLORREF Want = X < Left || X >= Right ? White
                                              : Rop == PATCOPY       ? Tiled
                                                                     : (Tiled ^ White) & 0xFFFFFF;
                        ASSERT_EQ(GetPixel(C.DC, X, Y), Want)
                            << "rop " << Rop << ", span " << Left << ".." << Right << ", x " << X
                            << ", y " << Y;
                    }
            }
        }
    }
}

// A clip of many narrow pieces, as between the controls of a crowded form: solid and pattern
// fills, copied and combined, taller and shorter than the tile and shifted against it, touch
// exactly the pixels inside both the clip and the rectangle, each with its own tile pixel.
TEST_F(RasterTest, FillsThroughAClipOfManyNarrowPiecesTouchOnlyTheirPixels) {
    constexpr int Width = 40, Height = 23;
    TColumnTile Tile;
    HBRUSH Pattern = Tile.Brush;
    const COLORREF Solid = RGB(200, 30, 90);
    HBRUSH SolidBrush = CreateSolidBrush(Solid);
    // Columns one to three pixels wide in bands of different heights, with rows skipped.
    HRGN Clip = CreateRectRgn(0, 0, 0, 0);
    for (int Band = 0; Band < 5; ++Band)
        for (int X = Band % 3; X < Width; X += 4 + Band % 2) {
            // Widths run 1 to 3 and heights 1 + Band, with bands starting every 5 rows, so rows
            // between bands stay out. Band 1 at X 1 gives the piece (1,5)-(4,7).
            HRGN Piece = CreateRectRgn(X, Band * 5, X + 1 + (X + Band) % 3, Band * 5 + 1 + Band);
            CombineRgn(Clip, Clip, Piece, RGN_OR);
            DeleteObject(Piece);
        }
    struct TCase {
        RECT Area;
        POINT BrushOrigin;
    };
    // The whole canvas; a 2-row area, shorter than the 3-row tile; and a large area shifted with
    // the brush origin at (4,2).
    for (const TCase& Case : {TCase{{0, 0, Width, Height}, {0, 0}}, TCase{{3, 1, 29, 3}, {2, 1}},
                              TCase{{1, 4, 38, 22}, {4, 2}}}) {
        for (bool UsePattern : {false, true}) {
            for (DWORD Rop : {PATCOPY, PATINVERT}) {
                Canvas C(Width, Height);
                C.Scribble();
                const std::vector<COLORREF> Before = C.Pixels();
                SelectClipRgn(C.DC, Clip);
                SetBrushOrgEx(C.DC, Case.BrushOrigin.X, Case.BrushOrigin.Y, nullptr);
                HGDIOBJ Old = SelectObject(C.DC, UsePattern ? Pattern : SolidBrush);
                const RECT& A = Case.Area;
                PatBlt(C.DC, A.Left, A.Top, A.Right - A.Left, A.Bottom - A.Top, Rop);
                SelectObject(C.DC, Old);
                SelectClipRgn(C.DC, nullptr);
                for (int Y = 0; Y < Height; ++Y)
                    for (int X = 0; X < Width; ++X) {
                        const COLORREF Was = Before[size_t(Y * Width + X)];
                        const bool Inside = X >= A.Left && X < A.Right && Y >= A.Top &&
                                            Y < A.Bottom && PtInRegion(Clip, X, Y);
                        const int W = Tile.TileW, H = Tile.TileH;
                        // The added W keeps the tile index non-negative left of the brush origin:
                        // X 1 with origin 4 gives ((-3 % 5) + 5) % 5 = 2.
                        const int TX = ((X - Case.BrushOrigin.X) % W + W) % W;
                        const int TY = ((Y - Case.BrushOrigin.Y) % H + H) % H;
                        const COLORREF Brush = UsePattern ? Tile.TileColor(TX, TY) : Solid;
                        // Outside the clip or the area the scribble stays; inside, PATCOPY puts
                        // the brush colour and PATINVERT XORs it with the old pixel.
                        const COLORREF Want = !Inside          ? Was
                                              : Rop == PATCOPY ? Brush
                                                               : (Brush ^ Was) & 0xFFFFFF;
                        ASSERT_EQ(C.Pixels()[size_t(Y * Width + X)], Want)
                            << (UsePattern ? "pattern" : "solid") << ", rop " << Rop << ", x " << X
                            << ", y " << Y << ", area " << A.Left << "," << A.Top;
                    }
            }
        }
    }
    DeleteObject(Clip);
    DeleteObject(SolidBrush);
}

TEST_F(RasterTest, TransparentBltSkipsTheKeyColour) {
    Canvas Src(2, 2);
    SetPixel(Src.DC, 0, 0, 0);
    SetPixel(Src.DC, 1, 1, RGB(255, 0, 0));
    Canvas C(2, 2);
    RECT R{0, 0, 2, 2};
    HBRUSH Green = CreateSolidBrush(RGB(0, 255, 0));
    FillRect(C.DC, &R, Green);
    // White is the key, so the untouched white pixels of Src leave the green at (1,0) and (0,1).
    TransparentBlt(C.DC, 0, 0, 2, 2, Src.DC, 0, 0, 2, 2, RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(C.DC, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(C.DC, 1, 0), RGB(0, 255, 0));
    EXPECT_EQ(GetPixel(C.DC, 1, 1), RGB(255, 0, 0));
    DeleteObject(Green);
}

TEST_F(RasterTest, DibSectionSharesItsPixelsBottomUp) {
    BITMAPINFO Info;
    Info.bmiHeader.biWidth = 2;
    // A positive height makes the DIB bottom-up: the last row in memory is the top row of the
    // image.
    Info.bmiHeader.biHeight = 2; // bottom-up
    Info.bmiHeader.biBitCount = 32;
    void* Bits = nullptr;
    HBITMAP B = CreateDIBSection(nullptr, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    ASSERT_TRUE(B && Bits);
    HDC DC = CreateCompatibleDC(nullptr);
    HGDIOBJ Old = SelectObject(DC, B);
    SetPixel(DC, 1, 0, RGB(1, 2, 3)); // top row, stored last
    // (1,0) is in the top row, stored second in memory: index 1 * 2 + 1 = 3, with 32-bit pixels
    // read as 0x00RRGGBB.
    EXPECT_EQ(static_cast<uint32_t*>(Bits)[3], 0x010203u);
    SelectObject(DC, Old);
    DeleteDC(DC);
    DeleteObject(B);
}

TEST_F(RasterTest, TextMeasuresConsistentlyAndWraps) {
    HDC DC = GetDC(nullptr);
    // A negative height asks for the character height, leaving out internal leading.
    HFONT Font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SelectObject(DC, Font);
    SIZE Ext;
    ASSERT_TRUE(GetTextExtentPoint32(DC, "Button1", -1, &Ext));
    EXPECT_GT(Ext.cx, 20);
    TEXTMETRIC TM;
    GetTextMetrics(DC, &TM);
    // The extent's height is the font's full line height.
    EXPECT_EQ(Ext.cy, TM.tmHeight);
    RECT R{0, 0, 0, 0};
    int H = DrawText(DC, "Button1", -1, &R, DT_CALCRECT | DT_EXPANDTABS);
    // DT_CALCRECT only measures: the rectangle grows from (0,0) to the single line's extent, and
    // the return value is its height.
    EXPECT_EQ(R, (TRect{0, 0, Ext.cx, Ext.cy}));
    EXPECT_EQ(H, Ext.cy);
    RECT Tab{0, 0, 0, 0};
    DrawText(DC, "a\tb", -1, &Tab, DT_CALCRECT | DT_EXPANDTABS);
    // The tab expands to a stop at least 8 average character widths from the left.
    EXPECT_GE(Tab.Right, 8 * TM.tmAveCharWidth);
    RECT Two{0, 0, 0, 0};
    DrawText(DC, "one\ntwo", -1, &Two, DT_CALCRECT);
    EXPECT_EQ(Two.Bottom, 2 * TM.tmHeight);
    RECT Narrow{0, 0, Ext.cx, 0};
    DrawText(DC, "Button1 Button1 Button1", -1, &Narrow, DT_CALCRECT | DT_WORDBREAK);
    // The box is as wide as one word, so the three words wrap onto three lines.
    EXPECT_EQ(Narrow.Bottom, 3 * TM.tmHeight);
    RECT Prefix{0, 0, 0, 0}, Plain{0, 0, 0, 0};
    DrawText(DC, "&File", -1, &Prefix, DT_CALCRECT);
    DrawText(DC, "File", -1, &Plain, DT_CALCRECT);
    // The & marks a prefix and adds no width: "&File" measures like "File".
    EXPECT_EQ(Prefix.Right, Plain.Right);
    ReleaseDC(nullptr, DC);
    DeleteObject(Font);
}

TEST_F(RasterTest, TextDrawsInTheTextColourInsideItsRectangle) {
    Canvas C(60, 20);
    HFONT Font = CreateFont(-14, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma");
    SelectObject(C.DC, Font);
    SetTextColor(C.DC, 0);
    SetBkMode(C.DC, TRANSPARENT);
    RECT R{0, 0, 30, 20};
    DrawText(C.DC, "WWWWWWWW", -1, &R, DT_SINGLELINE | DT_VCENTER);
    int Black = 0, OutsideRect = 0;
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 60; ++X)
            if (GetPixel(C.DC, X, Y) == 0)
                (X < 30 ? Black : OutsideRect)++;
    // Only the 30-pixel rectangle may hold black; with no DT_NOCLIP, text running past its right
    // edge is clipped.
    EXPECT_GT(Black, 20);
    EXPECT_EQ(OutsideRect, 0);
    // The stock font goes back into the context before the created font is deleted.
    SelectObject(C.DC, GetStockObject(SYSTEM_FONT));
    DeleteObject(Font);
}
} // namespace
