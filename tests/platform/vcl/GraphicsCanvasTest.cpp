/*
 * Draws with a canvas's pen, brush and font on bitmaps and on a window, then reads pixels back to
 * pin down which pixels each call touches and which colours they get. Changing the tools between
 * calls shows that the canvas picks up new pens and brushes in the middle of drawing. The last
 * test checks the tools' own change events and Assign.
 */
#include "GraphicsTestSupport.h"

#include "vcl/GraphicsBitmap.h"

#include <vector>

namespace {
// A white bitmap to draw on; pixels read back as COLORREF values.
struct TPaper {
    TOwnedPtr<TBitmap> Bitmap{TBitmap::Create(20, 20)};
    TCanvas* Canvas() { return Bitmap->Canvas(); }
    // ColorToRGB turns system colours such as clBtnFace into plain RGB, so reads compare directly
    // with the COLORREF constants below.
    COLORREF At(int X, int Y) { return ColorToRGB(Canvas()->Pixels(X, Y)); }
};
constexpr COLORREF White = 0xFFFFFF;
// COLORREF keeps red in the low byte (0x00BBGGRR), so red is 0x0000FF and the blue read later is
// 0xFF0000.
constexpr COLORREF Red = 0x0000FF;
} // namespace

TEST_F(GraphicsTest, RectangleOutlinesWithPenFillsWithBrushRightBottomExclusive) {
    TPaper P;
    P.Canvas()->Pen()->SetColor(clRed);
    P.Canvas()->Brush()->SetColor(clLime);
    P.Canvas()->Rectangle(2, 3, 8, 9);
    EXPECT_EQ(P.At(2, 3), Red);
    // Rectangle(2, 3, 8, 9) covers columns 2 to 7 and rows 3 to 8: (7, 8) is the last outlined
    // pixel, while (8, 9) and (8, 5) lie outside.
    EXPECT_EQ(P.At(7, 8), Red);
    EXPECT_EQ(P.At(8, 9), White);
    EXPECT_EQ(P.At(8, 5), White);
    EXPECT_EQ(P.At(5, 6), 0x00FF00u);

    // A clear brush leaves the inside alone.
    P.Canvas()->Brush()->SetStyle(bsClear);
    P.Canvas()->Rectangle(10, 10, 16, 16);
    EXPECT_EQ(P.At(10, 10), Red);
    EXPECT_EQ(P.At(13, 13), White);
}

TEST_F(GraphicsTest, LineExcludesItsEndPointAndToolChangesTakeEffectMidDrawing) {
    TPaper P;
    TCanvas* C = P.Canvas();
    C->Pen()->SetColor(clRed);
    C->MoveTo(0, 1);
    C->LineTo(5, 1);
    EXPECT_EQ(P.At(4, 1), Red);
    // LineTo(5, 1) paints x = 0..4 only, yet leaves the pen position on the end point, so the next
    // LineTo starts from (5, 1).
    EXPECT_EQ(P.At(5, 1), White);
    EXPECT_EQ(C->PenPos(), Point(5, 1));
    // The old pen is deselected and freed; the next line uses the new colour and width.
    C->Pen()->SetColor(clBlue);
    C->Pen()->SetWidth(2);
    C->LineTo(5, 10);
    // The 2-wide blue line runs down column 5 from row 1 to row 10, so (5, 5) is blue.
    EXPECT_EQ(P.At(5, 5), 0xFF0000u);
    C->Pen()->SetColor(clBtnFace);
    C->MoveTo(0, 15);
    C->LineTo(3, 15);
    EXPECT_EQ(P.At(1, 15), GetSysColor(COLOR_BTNFACE));
}

TEST_F(GraphicsTest, DottedPenIsOnePixelOnOneOffAndGapsStayWithClearBrush) {
    TPaper P;
    TCanvas* C = P.Canvas();
    C->Brush()->SetStyle(bsClear);
    C->Pen()->SetStyle(psDot);
    C->Pen()->SetColor(clRed);
    C->MoveTo(0, 0);
    C->LineTo(10, 0);
    std::vector<COLORREF> Row;
    for (int X = 0; X < 10; ++X)
        Row.push_back(P.At(X, 0));
    // The dotted pen lights the even columns; the odd ones stay white because the clear brush
    // leaves the gaps unfilled.
    for (int X = 0; X < 10; ++X)
        EXPECT_EQ(Row[X], X % 2 == 0 ? Red : White) << "x=" << X;
}

TEST_F(GraphicsTest, XorRectangleDrawnTwiceOnTheScreenRestoresEveryPixel) {
    HWND W = MakeWindow(Bounds(50, 60, 80, 60));
    HDC DC = GetDC(W);
    TOwnedPtr<TCanvas> C(TCanvas::Create());
    C->SetHandle(DC);
    // A background with some variety, so XOR against it matters.
    C->Brush()->SetColor(MakeColor(RGB(10, 120, 240)));
    C->FillRect(Rect(0, 0, 40, 60));
    C->Pen()->SetColor(clYellow);
    C->MoveTo(0, 30);
    C->LineTo(80, 30);

    auto Snapshot = [&] {
        std::vector<COLORREF> Pixels;
        for (int Y = 0; Y < 60; ++Y)
            for (int X = 0; X < 80; ++X)
                Pixels.push_back(Screen->WindowPixel(W, Point(X, Y)));
        return Pixels;
    };
    // Only the left 40 columns are filled and a yellow line crosses row 30, so the XOR outline
    // passes over several colours.
    auto Before = Snapshot();
    for (TPenStyle Style : {psSolid, psDot}) {
        C->Pen()->SetMode(pmXor);
        C->Pen()->SetStyle(Style);
        C->Pen()->SetColor(clWhite);
        C->Pen()->SetWidth(Style == psSolid ? 2 : 1);
        C->Brush()->SetStyle(bsClear);
        C->Rectangle(5, 5, 70, 50);
        auto During = Snapshot();
        EXPECT_NE(During, Before);
        // Corner (5, 5) lies on the filled part: RGB(10, 120, 240) XOR white gives RGB(245, 135,
        // 15).
        EXPECT_EQ(Screen->WindowPixel(W, Point(5, 5)), RGB(10, 120, 240) ^ 0xFFFFFF);
        C->Rectangle(5, 5, 70, 50);
        // Both a 2-wide solid outline and a 1-wide dotted one must undo themselves exactly when
        // drawn a second time.
        EXPECT_EQ(Snapshot(), Before) << "style " << int(Style);
    }
    // The canvas lets go of the context before ReleaseDC, so it keeps no released handle.
    C->SetHandle(nullptr);
    ReleaseDC(W, DC);
}

TEST_F(GraphicsTest, PatternBrushTilesFromTheContextOrigin) {
    TOwnedPtr<TBitmap> Tile(TBitmap::Create(4, 4));
    Tile->Canvas()->Brush()->SetColor(clWhite);
    Tile->Canvas()->FillRect(Rect(0, 0, 4, 4));
    Tile->Canvas()->SetPixels(0, 0, clRed);
    TPaper P;
    P.Canvas()->Brush()->SetBitmap(Tile.get());
    P.Canvas()->FillRect(Rect(1, 1, 13, 13));
    // The tile's red pixel repeats every 4 pixels counted from the bitmap's origin, not the
    // rectangle's: (4, 4) and (12, 12) are red, while the fill's own corner (1, 1) is white.
    for (int Y = 1; Y < 13; ++Y)
        for (int X = 1; X < 13; ++X)
            EXPECT_EQ(P.At(X, Y), X % 4 == 0 && Y % 4 == 0 ? Red : White) << X << "," << Y;
}

TEST_F(GraphicsTest, TextRectFillsWithBrushAndClipsText) {
    TPaper P;
    P.Bitmap->SetSize(60, 30);
    TCanvas* C = P.Canvas();
    C->Font()->SetColor(clBlack);
    C->Font()->SetHeight(-14);
    C->Brush()->SetColor(clYellow);
    // The text is wider than the rectangle in whatever face the font resolves to.
    ASSERT_GT(C->TextWidth("WWWWWW"), 12);
    // One line of text fits in the 20 rows, so only the right edge can clip it.
    ASSERT_LT(C->TextHeight("W"), 20);
    C->TextRect(Rect(0, 0, 12, 20), 0, 0, "WWWWWW");
    // Thin strokes are smoothed, so ink is any pixel at least half way from the yellow fill to
    // the black text.
    bool InkInside = false, FilledInside = false;
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 12; ++X) {
            const COLORREF Pixel = P.At(X, Y);
            InkInside = InkInside || (GetRValue(Pixel) < 0x80 && GetGValue(Pixel) < 0x80);
            // 0x00FFFF is yellow as a COLORREF: red and green are set, blue is clear.
            FilledInside = FilledInside || Pixel == 0x00FFFF;
        }
    EXPECT_TRUE(InkInside);
    EXPECT_TRUE(FilledInside);
    // Every pixel from column 12 rightwards stays white, so the text is cut off at the rectangle's
    // right edge.
    for (int Y = 0; Y < 30; ++Y)
        for (int X = 12; X < 60; ++X)
            ASSERT_EQ(P.At(X, Y), White) << X << "," << Y;
}

TEST_F(GraphicsTest, CanvasWithoutContextRefusesToDraw) {
    TOwnedPtr<TCanvas> C(TCanvas::Create());
    EXPECT_THROW(C->Rectangle(0, 0, 2, 2), EInvalidOperation);
}

TEST_F(GraphicsTest, ToolsReportEveryChangeOnceAndAssignCopiesAll) {
    int Changes = 0;
    struct TCounter : TObject {
        int* Count = nullptr;
        void Changed(TObject*) { ++*Count; }
    } Counter;
    Counter.Count = &Changes;
    TOwnedPtr<TFont> Font(TFont::Create());
    Font->OnChange = MakeEvent<&TCounter::Changed>(&Counter);
    Font->SetName("Arial");
    Font->SetName("Arial");
    Font->SetHeight(-12);
    Font->SetStyle(TFontStyles{fsBold});
    Font->SetColor(clRed);
    // Setting the same name twice raises one change, so the four events come from four distinct
    // changes.
    EXPECT_EQ(Changes, 4);
    // The expected values match 96 pixels to 72 points: 12 * 72 / 96 = 9, and 8 * 96 / 72 = 10.67,
    // which rounds to 11.
    EXPECT_EQ(Font->Size(), 9);
    Font->SetSize(8);
    EXPECT_EQ(Font->Height(), -11);

    TOwnedPtr<TFont> Copy(TFont::Create());
    Copy->OnChange = MakeEvent<&TCounter::Changed>(&Counter);
    Copy->Assign(Font.get());
    // SetSize above made it 5; Assign adds exactly one change on Copy, not one per copied
    // property.
    EXPECT_EQ(Changes, 6);
    EXPECT_EQ(Copy->Name(), "Arial");
    EXPECT_EQ(Copy->Height(), -11);
    EXPECT_TRUE(Copy->Style().Contains(fsBold));
    EXPECT_EQ(Copy->Color(), clRed);

    TOwnedPtr<TBrush> Brush(TBrush::Create());
    Brush->SetStyle(bsClear);
    Brush->SetColor(clRed); // a colour makes a clear brush solid again
    EXPECT_EQ(Brush->Style(), bsSolid);
    Brush->SetColor(clNone);
    EXPECT_EQ(Brush->Style(), bsClear);
}
