// Shapes drawn with their pen and brush, and the status bar's panels, from code and form files.
#include "GridFormText.h"
#include "StockControlsFixture.h"

#include "vcl/ComCtrlsStatusBar.h"
#include "vcl/ExtCtrlsShape.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

TEST_F(StockScenario, ShapeKindsFillWhereTheyReach) {
    auto* Shape = Add<TShape>("Shape", {20, 20, 120, 60});
    Shape->Brush()->SetColor(clRed);
    Shape->Pen()->SetColor(clBlue);
    const COLORREF Red = RGB(255, 0, 0), Blue = RGB(0, 0, 255);
    const COLORREF Face = GetSysColor(COLOR_BTNFACE);
    struct TCase {
        TShapeType Kind;
        Integer PenWidth;
        TPoint At;
        COLORREF Expected;
    };
    // A 100 x 40 shape: squares and circles are 40 wide, centred; rounded corners are 10 across
    // (a 5-pixel curve); wide pens stay inside the bounds.
    const TCase Cases[] = {
        {stRectangle, 1, {0, 0}, Blue},    {stRectangle, 1, {50, 20}, Red},
        {stRectangle, 1, {5, 5}, Red},     {stSquare, 1, {5, 20}, Face},
        {stSquare, 1, {30, 20}, Blue},     {stSquare, 1, {50, 20}, Red},
        {stEllipse, 1, {0, 0}, Face},      {stEllipse, 1, {50, 20}, Red},
        {stCircle, 1, {25, 20}, Face},     {stCircle, 1, {50, 20}, Red},
        {stCircle, 1, {50, 0}, Blue},      {stRoundRect, 1, {0, 0}, Face},
        {stRoundRect, 1, {0, 2}, Face},    {stRoundRect, 1, {0, 3}, Blue},
        {stRoundRect, 1, {1, 1}, Blue},    {stRoundRect, 1, {2, 2}, Red},
        {stRoundRect, 1, {50, 0}, Blue},   {stRoundRect, 1, {99, 20}, Blue},
        {stRoundRect, 1, {99, 39}, Face},  {stRoundSquare, 1, {30, 0}, Face},
        {stRoundSquare, 1, {30, 3}, Blue}, {stRoundSquare, 1, {29, 20}, Face},
        {stRoundSquare, 1, {50, 20}, Red}, {stRectangle, 3, {0, 0}, Blue},
        {stRectangle, 3, {2, 2}, Blue},    {stRectangle, 3, {3, 3}, Red},
        {stRectangle, 3, {99, 39}, Blue},  {stRoundRect, 3, {0, 2}, Face},
        {stRoundRect, 3, {2, 2}, Blue},    {stRoundRect, 3, {3, 3}, Red},
    };
    // One shape is reused for every case, so each new kind and pen width is repainted before its
    // pixel is read.
    for (const TCase& Case : Cases) {
        Shape->SetShape(Case.Kind);
        Shape->Pen()->SetWidth(Case.PenWidth);
        Display.RunUntilIdle();
        EXPECT_EQ(Pixel(Shape, Case.At), Case.Expected)
            << static_cast<int>(Case.Kind) << " pen " << Case.PenWidth << " at " << Case.At.X << ","
            << Case.At.Y;
    }
}

TEST_F(StockScenario, ShapeFormFileCarriesPenAndBrush) {
    LoadText(R"(object Form: TForm
  Left = 0
  Top = 0
  object WarningIndicator: TShape
    Left = 8
    Top = 8
    Width = 17
    Height = 17
    Brush.Color = clLime
    Pen.Width = 2
    Shape = stCircle
  end
end
)");
    auto* Shape = dynamic_cast<TShape*>(Form->FindComponent("WarningIndicator"));
    ASSERT_TRUE(Shape);
    EXPECT_EQ(Shape->Shape(), stCircle);
    EXPECT_EQ(Shape->Pen()->Width(), 2);
    const std::string Saved = SaveAsText(Form);
    for (const char* Line : {"Brush.Color = clLime", "Pen.Width = 2", "Shape = stCircle"})
        EXPECT_NE(Saved.find(Line), std::string::npos) << Line;
}

TEST_F(StockScenario, StatusBarDrawsItsPanelsAtTheirWidths) {
    auto* Bar = Add<TStatusBar>("Bar", {0, 0, 100, 19});
    // The status bar takes bottom alignment without being told, so its bottom meets the form's
    // client height whatever bounds it was added with.
    EXPECT_EQ(Bar->Align(), alBottom);
    EXPECT_EQ(Bar->Top() + Bar->Height(), Form->ClientHeight());
    TStatusPanel* First = Bar->Panels()->Add();
    First->SetWidth(120);
    First->SetText("Ready");
    TStatusPanel* Second = Bar->Panels()->Add();
    Second->SetWidth(80);
    Second->SetBevel(pbRaised);
    Bar->Panels()->Add()->SetText("Rest");
    Display.RunUntilIdle();
    // Worked: widths 120 and 80 give panels 0 to 118 and 120 to 198, each 2 pixels short of the
    // next panel's start, all from y 2 down to the bar's bottom.
    EXPECT_EQ(Bar->PanelRect(0), (TRect{0, 2, 118, 19}));
    EXPECT_EQ(Bar->PanelRect(1), (TRect{120, 2, 198, 19}));
    EXPECT_EQ(Bar->PanelRect(2).Right, Bar->ClientWidth() - 2) << "the last one runs to the end";
    // Lowered panels are shadowed on top, raised ones lit.
    EXPECT_EQ(Pixel(Bar, {60, 2}), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(Pixel(Bar, {160, 2}), GetSysColor(COLOR_BTNHIGHLIGHT));
    // The text is drawn inside the first panel: dark pixels there.
    int Dark = 0;
    // A pixel whose channels sum below 200 counts as dark; the area keeps off the panel's edges,
    // so only the caption can supply dark pixels.
    for (int X = 2; X < 60; ++X)
        for (int Y = 4; Y < 17; ++Y) {
            const COLORREF P = Pixel(Bar, {X, Y});
            Dark += GetRValue(P) + GetGValue(P) + GetBValue(P) < 200;
        }
    EXPECT_GT(Dark, 10);

    // Simple mode draws SimpleText across the bar, so the first panel's top edge must be gone.
    Bar->SetSimplePanel(true);
    Bar->SetSimpleText("Simple");
    Display.RunUntilIdle();
    EXPECT_EQ(Pixel(Bar, {60, 2}), GetSysColor(COLOR_BTNFACE)) << "no panels in simple mode";
}

TEST_F(StockScenario, StatusBarFormFileReadsPanelsAsACollection) {
    LoadText(R"(object Form: TForm
  Left = 0
  Top = 0
  object StatusBar1: TStatusBar
    Left = 0
    Top = 281
    Width = 420
    Height = 19
    Panels = <
      item
        Text = 'Line 1'
        Width = 100
      end
      item
        Alignment = taCenter
        Bevel = pbNone
        Width = 50
      end
      item
        Width = 50
      end>
    SimpleText = 'Idle'
  end
end
)");
    auto* Bar = dynamic_cast<TStatusBar*>(Form->FindComponent("StatusBar1"));
    ASSERT_TRUE(Bar);
    ASSERT_EQ(Bar->Panels()->Count(), 3);
    EXPECT_EQ(Bar->Panels()->Items(0)->Text(), "Line 1");
    EXPECT_EQ(Bar->Panels()->Items(1)->Alignment(), taCenter);
    EXPECT_EQ(Bar->Panels()->Items(1)->Bevel(), pbNone);
    EXPECT_EQ(Bar->SimpleText(), "Idle");
    const std::string Saved = SaveAsText(Form);
    // Round trip: the saved text is loaded into an empty form and must save back identically.
    Form->DestroyComponents();
    LoadText(Saved);
    EXPECT_EQ(SaveAsText(Form), Saved);
    for (const char* Line : {"Text = 'Line 1'", "Bevel = pbNone", "SimpleText = 'Idle'"})
        EXPECT_NE(Saved.find(Line), std::string::npos) << Line;
    // Bottom alignment is the default for a status bar, so it must not be written to the form
    // file.
    EXPECT_EQ(Saved.find("Align = alBottom"), std::string::npos) << "its default alignment";
}
