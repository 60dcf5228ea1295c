// The dot grid on the design form: the pattern tile for steps and scroll positions, and the
// pixels of the painted form as the grid settings change.
#include "DesignerFixture.h"

#include "designer/engine/Engine.h"
#include "designer/engine/EngineColors.h"

namespace {
// Fixture whose SetUp activates the designer after the base scenario is built, so every test
// starts on a live design form with its grid painted.
class Grid : public DesignerScenario {
protected:
    void SetUp() override {
        DesignerScenario::SetUp();
        Activate();
    }
    // The dots of the tile's first row and first column.
    std::pair<std::vector<int>, std::vector<int>> TileDots() {
        TBitmap* Tile = Designer->Engine()->GridBitmap();
        const TColor Dot = Designer->Engine()->GetGridDotColor();
        std::vector<int> Xs, Ys;
        // Every pixel is scanned, so a dot anywhere adds its column to Xs and its row to Ys; for a
        // regular lattice these equal the dots of the first row and first column.
        for (int X = 0; X < Tile->Width(); ++X)
            for (int Y = 0; Y < Tile->Height(); ++Y)
                if (Tile->Canvas()->Pixels(X, Y) == Dot) {
                    if (std::find(Xs.begin(), Xs.end(), X) == Xs.end())
                        Xs.push_back(X);
                    if (std::find(Ys.begin(), Ys.end(), Y) == Ys.end())
                        Ys.push_back(Y);
                }
        // The column-major scan already gives Xs in order, but Ys follow the order they first
        // appear in, so both are sorted before they are compared with the expected lists.
        std::sort(Xs.begin(), Xs.end());
        std::sort(Ys.begin(), Ys.end());
        return {Xs, Ys};
    }
    COLORREF FormPixel(int X, int Y) { return Display.WindowPixel(Form->Handle(), {X, Y}); }
};

TEST_F(Grid, TheTileIsAWholeNumberOfStepsAndAtLeastNinePixels) {
    struct TCase {
        int XStep, YStep, Width, Height;
        std::vector<int> Xs, Ys;
    };
    // The tile spans the fewest whole steps that reach 9 pixels: step 8 needs two (16), step 3
    // three (9), step 2 five (10), and steps 9 and 32 one each; dots sit at each multiple of the
    // step inside it.
    const TCase Cases[] = {{8, 8, 16, 16, {0, 8}, {0, 8}},
                           {3, 3, 9, 9, {0, 3, 6}, {0, 3, 6}},
                           {2, 32, 10, 32, {0, 2, 4, 6, 8}, {0}},
                           {9, 5, 9, 10, {0}, {0, 5}}};
    for (const TCase& Case : Cases) {
        Designer->Grid()->SetXStep(TRVXDesignerGridSize(Case.XStep));
        Designer->Grid()->SetYStep(TRVXDesignerGridSize(Case.YStep));
        TBitmap* Tile = Designer->Engine()->GridBitmap();
        // The step is streamed so that a failure names its case.
        EXPECT_EQ(Tile->Width(), Case.Width) << Case.XStep;
        EXPECT_EQ(Tile->Height(), Case.Height) << Case.YStep;
        auto [Xs, Ys] = TileDots();
        EXPECT_EQ(Xs, Case.Xs) << Case.XStep;
        EXPECT_EQ(Ys, Case.Ys) << Case.YStep;
    }
}

TEST_F(Grid, DotsStayOnContentPositionsWhenTheFormIsScrolled) {
    Form->HorzScrollBar()->SetRange(2000);
    Form->HorzScrollBar()->SetPosition(5);
    Display.RunUntilIdle();
    // The pattern is rebuilt after the scroll has been processed, so the tile reflects the new
    // offset.
    Designer->Engine()->RebuildGridPattern();
    auto [Xs, Ys] = TileDots();
    // With position 5, content columns 0, 8 and 16 appear at window x -5, 3 and 11; inside the
    // 16-pixel tile that leaves 3 and 11, while the unscrolled rows stay at 0 and 8.
    EXPECT_EQ(Xs, (std::vector<int>{3, 11}));
    EXPECT_EQ(Ys, (std::vector<int>{0, 8}));
}

TEST_F(Grid, TheFormShowsTheGridAndFollowsItsSettingsAtOnce) {
    const COLORREF Face = ColorToRGB(clBtnFace);
    // A free spot of the form, on a grid point and between grid points.
    EXPECT_EQ(FormPixel(296, 152), ColorToRGB(clBlack));
    // 296 and 152 are multiples of 8; 297 is not.
    EXPECT_EQ(FormPixel(297, 152), Face);
    Designer->Grid()->SetColor(clRed);
    Display.RunUntilIdle();
    EXPECT_EQ(FormPixel(296, 152), ColorToRGB(clRed));
    // 300 is a multiple of 4 but not of 8, so a dot there shows that the new step took effect.
    Designer->Grid()->SetXStep(TRVXDesignerGridSize(4));
    Display.RunUntilIdle();
    EXPECT_EQ(FormPixel(300, 152), ColorToRGB(clRed));
    Designer->Grid()->SetVisible(false);
    Display.RunUntilIdle();
    EXPECT_EQ(FormPixel(296, 152), Face);
    // The designer is switched off before the grid is made visible again, so visibility alone
    // brings no dots back.
    Designer->SetActive(false);
    Designer->Grid()->SetVisible(true);
    Display.RunUntilIdle();
    EXPECT_EQ(FormPixel(296, 152), Face) << "no grid once the designer is off";
}

TEST_F(Grid, ColoursBlendByteByByteWithHalvesToEven) {
    // The last argument is the second colour's share in percent: 30% of 0xFF is 76.5, which rounds
    // to the even 76.
    EXPECT_EQ(BlendColors(MakeColor(0x000000), MakeColor(0xFFFFFF), 30), MakeColor(0x4C4C4C));
    // Each changing byte is 127.5, which rounds to the even 128; the zero byte stays 0.
    EXPECT_EQ(BlendColors(MakeColor(0x0000FF), MakeColor(0xFF0000), 50), MakeColor(0x800080));
    // 1.5 rounds to 2 here and 3.5 to 4 below: each half goes to its even neighbour.
    EXPECT_EQ(BlendColors(MakeColor(0x000001), MakeColor(0x000002), 50), MakeColor(0x000002));
    EXPECT_EQ(BlendColors(MakeColor(0x000003), MakeColor(0x000004), 50), MakeColor(0x000004));
    // Percentages are clamped to 0..100, so -20 gives the first colour and 150 the second.
    EXPECT_EQ(BlendColors(MakeColor(0x102030), MakeColor(0xFFFFFF), -20), MakeColor(0x102030));
    EXPECT_EQ(BlendColors(MakeColor(0x102030), MakeColor(0xFFFFFF), 150), MakeColor(0xFFFFFF));
}
} // namespace
