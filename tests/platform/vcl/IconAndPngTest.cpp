// Icons and PNG images: every one of the corpus (form icons, pictures holding icons or PNG images)
// decodes and saves back byte for byte; broken data gives a clear error; drawing keeps
// transparent pixels out.
#include "GraphicsTestSupport.h"
#include "TestRequirements.h"

#include "classes/MemoryStream.h"
#include "vcl/GraphicsBitmap.h"
#include "vcl/GraphicsIcon.h"
#include "vcl/GraphicsPicture.h"
#include "vcl/GraphicsPngImage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// One hex block found in the corpus: File names its form file for the trace, InPicture marks a
// Picture.Data block, and Bytes holds the decoded binary data.
struct TCorpusIcon {
    std::string File;
    bool InPicture;
    std::string Bytes;
};

// Two hex digits make one byte, and a last odd digit is dropped because the loop needs I + 1
// inside the string; for example "0A1" gives the single byte 0x0A.
std::string HexBytes(const std::string& Hex) {
    std::string Out;
    for (size_t I = 0; I + 1 < Hex.size(); I += 2)
        Out.push_back(char(std::stoi(Hex.substr(I, 2), nullptr, 16)));
    return Out;
}

// The hex blocks of Icon.Data, and of Picture.Data holding an icon or a PNG image, in every
// corpus form file.
std::vector<TCorpusIcon> CorpusIcons() {
    std::vector<TCorpusIcon> Out;
    for (const auto& Entry :
         std::filesystem::recursive_directory_iterator(SharedFolder() / "corpus" / "dfm")) {
        if (Entry.path().extension() != ".dfm")
            continue;
        std::ifstream In(Entry.path(), std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        const std::string S = Text.str();
        for (const char* Key : {"Icon.Data = {", "Picture.Data = {"}) {
            // Searching again from At + 1 finds each later block with the same key in the same
            // file.
            for (size_t At = S.find(Key); At != std::string::npos; At = S.find(Key, At + 1)) {
                const size_t Begin = At + std::strlen(Key), End = S.find('}', Begin);
                std::string Hex;
                // Only hex digits are kept, which skips the line breaks and indentation of the
                // text form; with no closing brace End is npos and no digits are collected.
                for (size_t I = Begin; I < End && End != std::string::npos; ++I)
                    if (std::isxdigit(static_cast<unsigned char>(S[I])))
                        Hex += S[I];
                const bool InPicture = Key[0] == 'P';
                // "\x05TIcon", "\x09TPngImage"
                if (InPicture && Hex.rfind("055449636F6E", 0) != 0 &&
                    Hex.rfind("0954506E67496D616765", 0) != 0)
                    continue;
                Out.push_back({Entry.path().filename().string(), InPicture, HexBytes(Hex)});
            }
        }
    }
    return Out;
}

// The stream is rewound after writing so that the loader reads from the first byte.
void Fill(TMemoryStream& S, const std::string& Bytes) {
    S.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    S.SetPosition(0);
}

// Copies exactly Size() bytes from the stream's memory, whatever its current position.
std::string BytesOf(TMemoryStream& S) {
    return {static_cast<const char*>(S.Memory()), static_cast<size_t>(S.Size())};
}

// A 2 x 1 icon of 32-bit pixels: a red opaque one on the left, a transparent one on the right.
std::string TinyIcon() {
    const unsigned char Bytes[] = {
        0, 0, 1, 0, 1, 0,                                  // directory: one image
        2, 1, 0, 0, 1, 0, 32, 0, 52, 0, 0, 0, 22, 0, 0, 0, // 2 x 1, 32 bits, 52 bytes at 22
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0,  // header: height 2 (colour +
                                                           // mask)
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 0,
        255, 0, 0,  // BGRA: red opaque, green clear
        0, 0, 0, 0, // mask row
    };
    return {reinterpret_cast<const char*>(Bytes), sizeof Bytes};
}

} // namespace

TEST(StoredImage, EveryCorpusIconAndPngDecodesAndSavesBackTheSameBytes) {
    RVX_REQUIRE_SHARED_FOLDER();
    const auto Icons = CorpusIcons();
    // Requiring more than 100 blocks stops the test from passing when the scan finds almost
    // nothing.
    ASSERT_GT(Icons.size(), 100u);
    for (const TCorpusIcon& Icon : Icons) {
        SCOPED_TRACE(Icon.File);
        TMemoryStream In, Out;
        Fill(In, Icon.Bytes);
        if (Icon.InPicture) {
            TPicture Picture;
            ASSERT_NO_THROW(Picture.ReadData(In));
            ASSERT_NE(dynamic_cast<TStoredImage*>(Picture.Graphic()), nullptr);
            EXPECT_GT(Picture.Width(), 0);
            Picture.WriteData(Out);
        } else {
            TOwnedPtr<TIcon> Graphic(TIcon::Create());
            ASSERT_NO_THROW(Graphic->LoadFromStream(In));
            EXPECT_GT(Graphic->Width(), 0);
            EXPECT_GT(Graphic->Height(), 0);
            Graphic->SaveToStream(Out);
        }
        // The comparison covers the whole block, including the class name that starts picture
        // data.
        EXPECT_EQ(BytesOf(Out), Icon.Bytes);
    }
}

TEST(StoredImage, BrokenIconDataIsRefusedWithAClearError) {
    const std::string Good = TinyIcon();
    struct TCase {
        const char* Why;
        std::string Bytes;
    };
    std::string BadOffset = Good;
    // Byte 18 starts the entry's image offset, 22; 200 points past the end of the 74-byte data.
    BadOffset[18] = char(200);
    std::string NoImages = Good;
    // Byte 4 holds the image count, which becomes zero.
    NoImages[4] = 0;
    std::string NotAnIcon = Good;
    // Byte 2 holds the file type, changed from 1 to 2.
    NotAnIcon[2] = 2;
    // The 22 directory bytes are kept, but the image becomes a PNG signature and 48 other bytes,
    // 56 bytes in all, while the entry still says 52.
    std::string BadPng = Good.substr(0, 22) + "\x89PNG\r\n\x1a\n" + std::string(48, 'x');
    const TCase Cases[] = {
        {"empty", ""},
        {"directory cut short", Good.substr(0, 10)},
        {"image outside the data", BadOffset},
        {"no images", NoImages},
        {"cursor file type", NotAnIcon},
        {"image cut short", Good.substr(0, 40)},
        {"broken PNG image", BadPng},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Why);
        TOwnedPtr<TIcon> Icon(TIcon::Create());
        TMemoryStream In;
        Fill(In, Case.Bytes);
        try {
            Icon->LoadFromStream(In);
            ADD_FAILURE() << "no error";
        } catch (const EInvalidGraphic& E) {
            // Every broken input must give this one message.
            EXPECT_EQ(E.Message(), "Icon image is not valid");
        }
        // A failed load must leave the icon empty.
        EXPECT_TRUE(Icon->Empty());
    }
}

TEST_F(GraphicsTest, IconDrawingLeavesTransparentPixelsAlone) {
    TOwnedPtr<TIcon> Icon(TIcon::Create());
    TMemoryStream In;
    Fill(In, TinyIcon());
    Icon->LoadFromStream(In);
    ASSERT_EQ(Icon->Width(), 2);
    ASSERT_EQ(Icon->Height(), 1);
    TOwnedPtr<TBitmap> Target(TBitmap::Create());
    // The 4 x 2 target doubles the 2 x 1 icon in both directions, so pixel (1,1) comes from the
    // red pixel and pixel (2,0) from the clear one.
    Target->SetSize(4, 2);
    Target->Canvas()->Brush()->SetColor(clBlue);
    Target->Canvas()->FillRect({0, 0, 4, 2});
    Target->Canvas()->StretchDraw({0, 0, 4, 2}, Icon.get());
    EXPECT_EQ(Target->Canvas()->Pixels(1, 1), clRed);
    EXPECT_EQ(Target->Canvas()->Pixels(2, 0), clBlue);
    // The icon must refuse a change to its width.
    EXPECT_THROW(Icon->SetWidth(5), EInvalidGraphic);
}

TEST(StoredImage, BrokenPngDataIsRefusedWithAClearError) {
    for (const std::string& Bytes :
         {std::string(), std::string("\x89PNG\r\n\x1a\n"), std::string(100, 'x')}) {
        TOwnedPtr<TPngImage> Png(TPngImage::Create());
        TMemoryStream In;
        Fill(In, Bytes);
        EXPECT_THROW(Png->LoadFromStream(In), EInvalidGraphic);
        EXPECT_TRUE(Png->Empty());
    }
}
