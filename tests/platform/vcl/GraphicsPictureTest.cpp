/*
 * Tests picture and image list data as form files store it. Binary properties are taken from
 * sample form files in a shared corpus, then read, written back, and compared byte for byte or by
 * drawing. Damaged copies of that data must raise an exception. Transparent drawing, named bitmap
 * resources and image list change links are tested on bitmaps built in place.
 */
#include "GraphicsTestSupport.h"
#include "TestRequirements.h"

#include "vcl/GraphicsImageList.h"
#include "vcl/GraphicsPicture.h"

#include "classes/MemoryStream.h"

#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {
// The bytes of the first binary property named Property in a form file of the corpus.
std::string CorpusBinary(const std::string& File, const std::string& Property) {
    // Reads the whole file and finds the first "Property = {". It keeps only the hex digits up to
    // the next '}' and turns each pair into a byte; an odd trailing digit is dropped.
    std::ifstream In((SharedFolder() / "corpus" / "dfm" / File).string(), std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    std::string All = Text.str();
    size_t At = All.find(Property + " = {");
    EXPECT_NE(At, std::string::npos) << File;
    size_t End = All.find('}', At);
    std::string Hex;
    for (size_t I = All.find('{', At) + 1; I < End; ++I)
        if (std::isxdigit(static_cast<unsigned char>(All[I])))
            Hex += All[I];
    std::string Bytes;
    for (size_t I = 0; I + 1 < Hex.size(); I += 2)
        Bytes += char(std::stoi(Hex.substr(I, 2), nullptr, 16));
    return Bytes;
}

// Returns the stream's content as a string, so it can be compared with the expected bytes.
std::string Bytes(TMemoryStream& S) {
    return std::string(S.Bytes());
}

void Load(TMemoryStream& S, const std::string& Data) {
    S.Clear();
    S.WriteBuffer(Data.data(), static_cast<Int64>(Data.size()));
    // Rewinding matters because ReadData starts from the stream's current position.
    S.SetPosition(0);
}

const char* const PictureForm = "SynEdit__SynEdit/Source__SynEditOptionsDialog.dfm";
const char* const ImageListForm = "SynEdit__SynEdit/Demos__D4Demo__EditU2.dfm";
} // namespace

TEST_F(GraphicsTest, PictureDataOfAFormFileReadsAndWritesBackByteForByte) {
    RVX_REQUIRE_SHARED_FOLDER();
    std::string Data = CorpusBinary(PictureForm, "Picture.Data");
    // The data starts with the length-prefixed class name: 7, then "TBitmap", 8 bytes in all.
    ASSERT_EQ(Data.substr(0, 8), std::string("\x07TBitmap"));
    TMemoryStream S;
    Load(S, Data);
    TOwnedPtr<TPicture> Picture(TPicture::Create());
    Picture->ReadData(S);
    // ReadData must consume the whole buffer, leaving nothing behind for a following property.
    EXPECT_EQ(S.Position(), Int64(Data.size()));
    ASSERT_NE(dynamic_cast<TBitmap*>(Picture->Graphic()), nullptr);
    EXPECT_EQ(Picture->Width(), 5);
    EXPECT_EQ(Picture->Height(), 5);
    TMemoryStream Out;
    Picture->WriteData(Out);
    EXPECT_EQ(Bytes(Out), Data);

    // A changed picture writes its new pixels, which read back the same.
    Picture->Bitmap()->Canvas()->SetPixels(1, 2, clRed);
    Out.Clear();
    Picture->WriteData(Out);
    Out.SetPosition(0);
    TOwnedPtr<TPicture> Again(TPicture::Create());
    Again->ReadData(Out);
    for (int Y = 0; Y < 5; ++Y)
        for (int X = 0; X < 5; ++X)
            EXPECT_EQ(Again->Bitmap()->Canvas()->Pixels(X, Y),
                      Picture->Bitmap()->Canvas()->Pixels(X, Y));
    EXPECT_EQ(Again->Bitmap()->Canvas()->Pixels(1, 2), clRed);
}

TEST_F(GraphicsTest, BrokenPictureDataIsRefusedWithAClearError) {
    RVX_REQUIRE_SHARED_FOLDER();
    std::string Good = CorpusBinary(PictureForm, "Picture.Data");
    auto WithSize = [&](uint32_t Size) {
        std::string D = Good;
        // Overwrites the four bytes right after the class name, which the "size beyond the data"
        // case treats as the length.
        std::memcpy(D.data() + 8, &Size, 4);
        return D;
    };
    auto Patched = [&](size_t At, char Byte) {
        std::string D = Good;
        D[At] = Byte;
        return D;
    };
    // The first case swaps the 8-byte TBitmap prefix for a 6-byte one naming TIcon and keeps the
    // rest; the others patch single bytes at the offsets their labels name.
    const std::pair<const char*, std::string> Cases[] = {
        {"unknown class", std::string("\x05TIcon") + Good.substr(8)},
        {"size beyond the data", WithSize(0x7FFFFFFF)},
        {"truncated pixels", Good.substr(0, Good.size() - 10)},
        {"not a BMP", Patched(12, 'X')},
        {"zero width", Patched(12 + 18, 0)},
        {"unsupported bit count", Patched(12 + 28, 3)},
        {"huge height", Patched(12 + 25, char(0x7F))},
    };
    // Each case gets its own stream and picture, so one failure leaves nothing behind for the
    // next; any Exception subclass passes.
    for (const auto& [Name, Data] : Cases) {
        TMemoryStream S;
        Load(S, Data);
        TOwnedPtr<TPicture> Picture(TPicture::Create());
        EXPECT_THROW(Picture->ReadData(S), Exception) << Name;
    }
}

TEST_F(GraphicsTest, TransparentBitmapLeavesItsBottomLeftColourOut) {
    TOwnedPtr<TBitmap> Icon(TBitmap::Create(4, 4));
    Icon->Canvas()->Brush()->SetColor(clFuchsia);
    Icon->Canvas()->FillRect(Rect(0, 0, 4, 4));
    Icon->Canvas()->SetPixels(1, 1, clBlue);
    Icon->SetTransparent(true);
    // The whole bitmap is fuchsia except (1, 1), so the transparent colour taken from the
    // bottom-left corner is fuchsia.
    EXPECT_EQ(Icon->TransparentColor(), clFuchsia);

    TOwnedPtr<TBitmap> Paper(TBitmap::Create(10, 10));
    Paper->Canvas()->Draw(3, 3, Icon.get());
    // Drawn at (3, 3), the blue pixel lands at (4, 4), while the fuchsia corner is left out and
    // the paper stays white.
    EXPECT_EQ(Paper->Canvas()->Pixels(4, 4), clBlue);
    EXPECT_EQ(Paper->Canvas()->Pixels(3, 3), clWhite);
    Icon->SetTransparent(false);
    Paper->Canvas()->Draw(3, 3, Icon.get());
    EXPECT_EQ(Paper->Canvas()->Pixels(3, 3), clFuchsia);
}

TEST_F(GraphicsTest, BitmapResourcesLoadByNameWithoutRegardToCase) {
    TOwnedPtr<TBitmap> Source(TBitmap::Create(24, 24));
    Source->Canvas()->SetPixels(0, 0, clRed);
    TMemoryStream S;
    Source->SaveToStream(S);
    RegisterBitmapResource("RVXTESTBITMAP", Bytes(S));
    TOwnedPtr<TBitmap> Loaded(TBitmap::Create());
    // The bitmap was registered in upper case and is requested in mixed case, so the lookup
    // ignores case.
    Loaded->LoadFromResourceName(nullptr, "RvxTestBitmap");
    EXPECT_EQ(Loaded->Width(), 24);
    EXPECT_EQ(Loaded->Canvas()->Pixels(0, 0), clRed);
    EXPECT_THROW(Loaded->LoadFromResourceName(nullptr, "NoSuchBitmap"), EResNotFound);
}

namespace {
struct TLinkCounter : TObject {
    int Count = 0;
    void Changed(TObject*) { ++Count; }
};
} // namespace

TEST_F(GraphicsTest, ImageListOfAFormFileReadsWritesAndDrawsWithItsMasks) {
    RVX_REQUIRE_SHARED_FOLDER();
    std::string Data = CorpusBinary(ImageListForm, "Bitmap");
    TMemoryStream S;
    Load(S, Data);
    TOwnedPtr<TImageList> List(TImageList::Create(nullptr));
    List->ReadData(S);
    EXPECT_GT(List->Count(), 0);
    EXPECT_EQ(List->Width(), 16);
    EXPECT_EQ(List->Height(), 16);

    TMemoryStream Out;
    List->WriteData(Out);
    Out.SetPosition(0);
    TOwnedPtr<TImageList> Again(TImageList::Create(nullptr));
    Again->ReadData(Out);
    ASSERT_EQ(Again->Count(), List->Count());
    // Same pixels and masks: drawing both over the same background gives the same result.
    for (int I = 0; I < List->Count(); ++I) {
        TOwnedPtr<TBitmap> A(TBitmap::Create(16, 16)), B(TBitmap::Create(16, 16));
        // Drawing each image transparently onto a fresh bitmap compares pixels and mask together,
        // since a wrong mask changes which paper pixels show.
        List->Draw(A->Canvas(), 0, 0, I, dsTransparent, itImage);
        Again->Draw(B->Canvas(), 0, 0, I, dsTransparent, itImage);
        for (int Y = 0; Y < 16; ++Y)
            for (int X = 0; X < 16; ++X)
                ASSERT_EQ(A->ScanLine(Y)[X], B->ScanLine(Y)[X]) << I << ":" << X << "," << Y;
    }
}

TEST_F(GraphicsTest, ImageListDrawingStylesAndChangeLinks) {
    TOwnedPtr<TImageList> List(TImageList::Create(nullptr));
    List->SetSize(4, 4);
    TLinkCounter Counter;
    auto* Link = new TChangeLink;
    Link->OnChange = MakeEvent<&TLinkCounter::Changed>(&Counter);
    List->RegisterChanges(Link);
    // The second registration is ignored: AddMasked below raises one change and the counter
    // reaches only 1.
    List->RegisterChanges(Link); // once only

    // Two images side by side: green with a fuchsia (transparent) corner, then blue.
    TOwnedPtr<TBitmap> Strip(TBitmap::Create(8, 4));
    Strip->Canvas()->Brush()->SetColor(clLime);
    Strip->Canvas()->FillRect(Rect(0, 0, 4, 4));
    Strip->Canvas()->Brush()->SetColor(clBlue);
    Strip->Canvas()->FillRect(Rect(4, 0, 8, 4));
    Strip->Canvas()->SetPixels(0, 0, clFuchsia);
    // The 8 x 4 strip splits into two 4 x 4 images; AddMasked returns the index of the first one,
    // 0.
    EXPECT_EQ(List->AddMasked(Strip.get(), clFuchsia), 0);
    EXPECT_EQ(List->Count(), 2);
    EXPECT_EQ(Counter.Count, 1);

    TOwnedPtr<TBitmap> Paper(TBitmap::Create(10, 10));
    TCanvas* C = Paper->Canvas();
    List->Draw(C, 0, 0, 0, dsTransparent, itImage);
    // The fuchsia corner of image 0 is masked out, so the paper's white shows through.
    EXPECT_EQ(C->Pixels(0, 0), clWhite);
    EXPECT_EQ(C->Pixels(1, 1), clLime);
    List->Draw(C, 5, 0, 0, dsNormal, itMask);
    EXPECT_EQ(C->Pixels(5, 0), clWhite);
    // itMask draws the mask itself: transparent pixels come out white, opaque ones black.
    EXPECT_EQ(C->Pixels(6, 1), clBlack);
    // The trailing false draws image 1, the blue one, as disabled.
    List->Draw(C, 0, 5, 1, dsTransparent, itImage, false);
    uint32_t Grey = ColorToRGB(C->Pixels(1, 6));
    EXPECT_EQ(Grey & 0xFF, (Grey >> 8) & 0xFF);      // disabled images are drawn in greys
    List->Draw(C, 0, 5, 99, dsTransparent, itImage); // out of range draws nothing
    // Deleting index 5 of a two-image list throws, unlike drawing out of range.
    EXPECT_THROW(List->Delete(5), EInvalidOperation);

    List->Delete(0);
    EXPECT_EQ(Counter.Count, 2);
    delete Link; // unregisters itself
    List->Clear();
    // Clear changes the list, yet the count stays at 2: the deleted link heard only AddMasked and
    // Delete(0).
    EXPECT_EQ(Counter.Count, 2);

    auto* Orphan = new TChangeLink;
    List->RegisterChanges(Orphan);
    List.reset();
    // Destroying the list while a link is still registered clears the link's Sender, so deleting
    // the link afterwards does not reach the freed list.
    EXPECT_EQ(Orphan->Sender(), nullptr);
    delete Orphan;
}

TEST_F(GraphicsTest, BrokenImageListDataIsRefused) {
    RVX_REQUIRE_SHARED_FOLDER();
    std::string Good = CorpusBinary(ImageListForm, "Bitmap");
    // Each case damages the good data as its label says: nothing at all, different first two
    // bytes, only the first 28 bytes, bytes 4 and 5 replaced, bytes 10 and 11 zeroed, or the last
    // 40 bytes cut off.
    const std::pair<const char*, std::string> Cases[] = {
        {"empty", ""},
        {"wrong magic", "XX" + Good.substr(2)},
        {"header only", Good.substr(0, 28)},
        {"more images than the bitmap holds", Good.substr(0, 4) + "\xFF\x7F" + Good.substr(6)},
        {"zero image width", Good.substr(0, 10) + std::string(2, '\0') + Good.substr(12)},
        {"mask cut off", Good.substr(0, Good.size() - 40)},
    };
    for (const auto& [Name, Data] : Cases) {
        TMemoryStream S;
        Load(S, Data);
        TOwnedPtr<TImageList> List(TImageList::Create(nullptr));
        EXPECT_THROW(List->ReadData(S), Exception) << Name;
    }
}
