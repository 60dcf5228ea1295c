// The image control: where the picture lands (own size, centred, stretched, proportional), its
// transparent colour, AutoSize, and Picture.Data read from a real form file and written back.
#include "GridFormText.h"
#include "StockControlsFixture.h"
#include "TestFolder.h"
#include "TestRequirements.h"

#include "vcl/ExtCtrlsImage.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr TColor Red = MakeColor(0x0000FF);
constexpr TColor Blue = MakeColor(0xFF0000);
constexpr TColor Green = MakeColor(0x00FF00);

// Four by two pixels: the left half red, the right half blue, the bottom-left pixel green.
TBitmap* TwoColourBitmap() {
    TBitmap* Bitmap = TBitmap::Create(4, 2);
    for (int Y = 0; Y < 2; ++Y)
        for (int X = 0; X < 4; ++X)
            Bitmap->Canvas()->SetPixels(X, Y, X < 2 ? Red : Blue);
    Bitmap->Canvas()->SetPixels(0, 1, Green);
    return Bitmap;
}

// The Picture.Data block of the first image in a corpus form file, as the text form holds it.
std::string CorpusPictureData(const char* File) {
    std::ifstream In(SharedFolder() / "corpus" / "dfm" / File, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    const std::string All = Text.str();
    const size_t Start = All.find("Picture.Data = {");
    const size_t End = All.find('}', Start);
    return All.substr(Start, End + 1 - Start);
}

} // namespace

class ImageScenario : public StockScenario {
protected:
    void SetUp() override {
        StockScenario::SetUp();
        Image = Add<TImage>("Image1", {10, 10, 50, 50});
        TBitmap* Bitmap = TwoColourBitmap();
        Image->Picture()->SetGraphic(Bitmap);
        Bitmap->Free();
        Display.RunUntilIdle();
    }
    TImage* Image = nullptr;
};

TEST_F(ImageScenario, PicturePlacementFollowsStretchCenterAndProportional) {
    const TTestFolder Out;
    struct TCase {
        const char* Name;
        bool Stretch, Center, Proportional;
        TRect Dest;
    };
    const TCase Cases[] = {
        {"own size", false, false, false, {0, 0, 4, 2}},
        {"centred", false, true, false, {18, 19, 22, 21}},
        {"stretched", true, false, false, {0, 0, 40, 40}},
        {"stretched in proportion", true, false, true, {0, 0, 40, 20}},
        {"stretched in proportion, centred", true, true, true, {0, 10, 40, 30}},
        {"proportional alone never enlarges", false, false, true, {0, 0, 4, 2}},
    };
    const COLORREF Face = GetSysColor(COLOR_BTNFACE);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        Image->SetStretch(Case.Stretch);
        Image->SetCenter(Case.Center);
        Image->SetProportional(Case.Proportional);
        Display.RunUntilIdle();
        const TRect D = Image->DestRect();
        EXPECT_EQ(D, Case.Dest);
        // Red at the top-left of the picture, blue at its top-right, the form outside it.
        EXPECT_EQ(Pixel(Image, {D.Left, D.Top}), static_cast<COLORREF>(Red));
        EXPECT_EQ(Pixel(Image, {D.Right - 1, D.Top}), static_cast<COLORREF>(Blue));
        if (D.Bottom < Image->Height()) {
            EXPECT_EQ(Pixel(Image, {D.Left, D.Bottom}), Face);
        }
        if (D.Right < Image->Width()) {
            EXPECT_EQ(Pixel(Image, {D.Right, D.Top}), Face);
        }
    }
    Display.SaveWindowPng(Form->Handle(), (Out / "image.png").string());
}

TEST_F(ImageScenario, TransparentLeavesTheCornerColourOutAndAutoSizeFits) {
    Image->SetStretch(true);
    Display.RunUntilIdle();
    EXPECT_EQ(Pixel(Image, {2, 38}), static_cast<COLORREF>(Green));
    Image->SetTransparent(true);
    Display.RunUntilIdle();
    EXPECT_EQ(Pixel(Image, {2, 38}), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(Pixel(Image, {2, 2}), static_cast<COLORREF>(Red));
    // A picture assigned later is transparent too.
    TBitmap* Other = TwoColourBitmap();
    Image->Picture()->SetGraphic(Other);
    Other->Free();
    Display.RunUntilIdle();
    EXPECT_EQ(Pixel(Image, {2, 38}), GetSysColor(COLOR_BTNFACE));

    Image->SetAutoSize(true);
    EXPECT_EQ(Image->Width(), 4);
    EXPECT_EQ(Image->Height(), 2);
    // Clearing the picture keeps the size.
    Image->Picture()->SetGraphic(nullptr);
    EXPECT_EQ(Image->Width(), 4);
    Display.RunUntilIdle();
}

TEST_F(StockScenario, ImagePictureDataOfARealFormFileLoadsAndIsWrittenBack) {
    RVX_REQUIRE_SHARED_FOLDER();
    const std::string Data = CorpusPictureData("SynEdit__SynEdit/Source__SynEditOptionsDialog.dfm");
    ASSERT_NE(Data.find("07544269746D6170"), std::string::npos) << "a bitmap";
    LoadText("object Form: TForm\n  object Image1: TImage\n    Left = 130\n    Top = 370\n"
             "    Width = 35\n    Height = 36\n    AutoSize = True\n    " +
             Data + "\n  end\nend\n");
    auto* Image = dynamic_cast<TImage*>(Form->FindComponent("Image1"));
    ASSERT_NE(Image, nullptr);
    EXPECT_EQ(Image->Picture()->Width(), 5);
    EXPECT_EQ(Image->Width(), 5) << "AutoSize fits the control to the picture";
    const std::string Text = SaveAsText(Form);
    EXPECT_NE(Text.find("Picture.Data = {"), std::string::npos);
    EXPECT_NE(Text.find("07544269746D6170"), std::string::npos);

    // A picture kind the platform does not draw gives the reader's clear error.
    EXPECT_THROW(LoadText("object Form: TForm\n  object Image2: TImage\n    Picture.Data = {\n"
                          "      0A544A504547496D616765FFD8FFE0}\n  end\nend\n"),
                 Exception);
}
