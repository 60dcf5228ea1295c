/*
 * Turns a logical font into a cached face that measures and rasterises text. ResolveFont keys its
 * cache on the upper-cased face name, height, boldness and italic flag. On a miss it maps classic
 * family names to substitutes, asks fontconfig for a file for each candidate, and opens the chosen
 * file with FreeType. TFreeTypeFace derives its metrics from the sized face and renders glyphs
 * into alpha coverage on demand, while TFontFace::Glyph memoises each character it has rendered.
 * When no file opens, TMissingFace supplies scaled metrics and blank glyphs so that layout still
 * works.
 */
#include "Fonts.h"

#include "rtl/StrUtils.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {
// Em size in pixels used when the logical height is zero.
constexpr int DefaultEmPixels = 11;
// Upper bound on the em size for any height, so a huge lfHeight never asks FreeType for an
// enormous pixel size.
constexpr int MaxEmPixels = 1000;

// The classic families map to installed fonts with the same metrics where one exists, or else to
// the nearest in width: Tahoma's narrow letters keep captions sized for it (a row of tabs) in
// place. Later names stand in when the earlier ones are not installed.
std::vector<std::string> SubstituteFamilies(const std::string& Name) {
    static const std::map<std::string, std::vector<std::string>> Table = {
        {"MS SANS SERIF", {"Liberation Sans"}},
        {"MICROSOFT SANS SERIF", {"Liberation Sans"}},
        {"ARIAL", {"Liberation Sans"}},
        {"TAHOMA", {"Liberation Sans Narrow", "Liberation Sans"}},
        {"SEGOE UI", {"DejaVu Sans"}},
        {"VERDANA", {"DejaVu Sans"}},
        {"TIMES NEW ROMAN", {"Liberation Serif"}},
        {"COURIER NEW", {"Liberation Mono"}},
        {"COURIER", {"Liberation Mono"}}};
    // The lookup ignores case because the name is upper-cased; an unknown name passes through as a
    // one-element list, e.g. "arial" gives {"Liberation Sans"} and "Foo" gives {"Foo"}.
    auto It = Table.find(UpperCase(Name));
    return It == Table.end() ? std::vector<std::string>{Name} : It->second;
}

FT_Library Library() {
    // Initialised once; a failed FT_Init_FreeType leaves a null library, and ResolveFont then
    // builds only missing faces.
    static FT_Library Lib = [] {
        FT_Library L = nullptr;
        if (FT_Init_FreeType(&L) != 0)
            L = nullptr;
        return L;
    }();
    return Lib;
}

struct TFontFile {
    std::string Path;
    int Index = 0;
    std::string Family;
    bool Installed = false; // the family asked for, not fontconfig's nearest substitute
};

// Weight is reduced to two values: 600 and above asks for bold, anything lower for regular; only
// scalable faces are wanted.
TFontFile MatchFile(const std::string& Family, int Weight, bool Italic) {
    // fontconfig keeps its configuration until told to let it go.
    static bool Registered = [] {
        return std::atexit(FcFini) == 0;
    }();
    (void)Registered;
    TFontFile Out;
    FcPattern* P = FcPatternCreate();
    FcPatternAddString(P, FC_FAMILY, reinterpret_cast<const FcChar8*>(Family.c_str()));
    FcPatternAddInteger(P, FC_WEIGHT, Weight >= 600 ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(P, FC_SLANT, Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(P, FC_SCALABLE, FcTrue);
    // Configuration and default substitution complete the pattern before FcFontMatch, which may
    // return another family when the requested one is absent.
    FcConfigSubstitute(nullptr, P, FcMatchPattern);
    FcDefaultSubstitute(P);
    FcResult Result;
    FcPattern* M = FcFontMatch(nullptr, P, &Result);
    if (M) {
        FcChar8* File = nullptr;
        FcChar8* Fam = nullptr;
        int Index = 0;
        // Fields the match lacks stay at their defaults; an empty Path makes the caller fall back.
        if (FcPatternGetString(M, FC_FILE, 0, &File) == FcResultMatch)
            Out.Path = reinterpret_cast<const char*>(File);
        if (FcPatternGetString(M, FC_FAMILY, 0, &Fam) == FcResultMatch)
            Out.Family = reinterpret_cast<const char*>(Fam);
        // A face may carry several family names ("DejaVu Sans" and "DejaVu Sans Condensed").
        for (int I = 0; FcPatternGetString(M, FC_FAMILY, I, &Fam) == FcResultMatch; ++I)
            Out.Installed = Out.Installed || SameText(reinterpret_cast<const char*>(Fam), Family);
        if (FcPatternGetInteger(M, FC_INDEX, 0, &Index) == FcResultMatch)
            Out.Index = Index;
        // The strings were copied into Out, so both patterns can be destroyed here.
        FcPatternDestroy(M);
    }
    FcPatternDestroy(P);
    return Out;
}

// The first family that is installed; when none is, fontconfig's nearest match for the first.
TFontFile MatchInstalledFile(const std::vector<std::string>& Families, int Weight, bool Italic) {
    // Holds the earliest candidate that produced a file path, so a list whose first entry matched
    // nothing still falls back to a later one's match.
    TFontFile First;
    for (const std::string& Family : Families) {
        TFontFile File = MatchFile(Family, Weight, Italic);
        if (File.Installed)
            return File;
        if (First.Path.empty())
            First = File;
    }
    // An empty Path here means no candidate produced any file.
    return First;
}

class TFreeTypeFace : public TFontFace {
public:
    // Metrics arrive in 26.6 fixed point; adding 63 before shifting by 6 rounds up, e.g. an
    // ascender of 650 units (10.16 px) becomes 11.
    TFreeTypeFace(FT_Face Face, int EmPixels) : FFace(Face) {
        FT_Set_Pixel_Sizes(Face, 0, FT_UInt(EmPixels));
        const FT_Size_Metrics& M = Face->size->metrics;
        Ascent = int((M.ascender + 63) >> 6);
        Descent = int((-M.descender + 63) >> 6);
        // The leading is how far the cell exceeds the em, never negative: with Ascent 11, Descent
        // 3 and an em of 11 it is 3.
        InternalLeading = std::max(0, Height() - EmPixels);
        // The average width of the lower-case letters, as Win32 reports it for Latin fonts.
        int Sum = 0;
        for (char32_t C = U'a'; C <= U'z'; ++C)
            Sum += Glyph(C).Advance;
        // Rounds the mean to the nearest pixel: a sum of 150 gives 1500 / 26 = 57, then (57 + 5) /
        // 10 = 6.
        AveCharWidth = (Sum * 10 / 26 + 5) / 10;
        MaxCharWidth = int((M.max_advance + 63) >> 6);
    }
    ~TFreeTypeFace() override { FT_Done_Face(FFace); }

protected:
    // If loading fails the glyph is empty with zero advance, so the character neither draws nor
    // takes space.
    TGlyph Render(char32_t C) override {
        TGlyph G;
        if (FT_Load_Char(FFace, FT_ULong(C), FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
            return G;
        FT_GlyphSlot S = FFace->glyph;
        G.Left = S->bitmap_left;
        G.Top = S->bitmap_top;
        G.Width = int(S->bitmap.width);
        G.Height = int(S->bitmap.rows);
        // Adding 32 before the shift rounds the advance to the nearest pixel.
        G.Advance = int((S->advance.x + 32) >> 6);
        G.Alpha.resize(size_t(G.Width) * size_t(G.Height));
        for (int Y = 0; Y < G.Height; ++Y)
            for (int X = 0; X < G.Width; ++X) {
                const unsigned char* Row = S->bitmap.buffer + ptrdiff_t(Y) * S->bitmap.pitch;
                // Monochrome bitmaps pack eight pixels per byte, most significant bit first, and a
                // set bit becomes full coverage 255; other modes are read as one byte per pixel.
                uint8_t A = S->bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                ? ((Row[X / 8] & (0x80 >> (X % 8))) ? 255 : 0)
                                : Row[X];
                G.Alpha[size_t(Y) * G.Width + X] = A;
            }
        return G;
    }

private:
    // Owned by this object and released with FT_Done_Face in the destructor.
    FT_Face FFace;
};

// Without any installed font text still measures consistently; it draws nothing.
class TMissingFace : public TFontFace {
public:
    explicit TMissingFace(int EmPixels) {
        // Metrics scale with the em: at 11 pixels Ascent is 10, Descent 3, AveCharWidth 5 and
        // MaxCharWidth 11.
        Ascent = EmPixels * 9 / 10 + 1;
        Descent = EmPixels / 4 + 1;
        AveCharWidth = std::max(1, EmPixels / 2);
        MaxCharWidth = EmPixels;
        Family = "(none)";
    }

protected:
    // Glyphs carry no bitmap and each advances by AveCharWidth, so a string's width is its length
    // times that width.
    TGlyph Render(char32_t C) override {
        TGlyph G;
        G.Advance = C == U' ' ? AveCharWidth : AveCharWidth;
        return G;
    }
};

// A negative lfHeight is the em size itself (clamped to MaxEmPixels), zero picks the default, and
// a positive one is scaled from cell height to em.
int EmPixelsFor(const LOGFONT& F, FT_Face Face) {
    if (F.lfHeight < 0)
        return std::min(-F.lfHeight, MaxEmPixels);
    if (F.lfHeight == 0)
        return DefaultEmPixels;
    // A positive height is the cell height: ascent plus descent.
    int Units = Face ? int(Face->ascender - Face->descender) : 0;
    // With no face or unusable metrics the positive height is taken as the em size.
    if (Units <= 0)
        return std::min(F.lfHeight, MaxEmPixels);
    // Example: lfHeight 16, units_per_EM 2048 and ascender minus descender 2400 give 16 * 2048 /
    // 2400 = 13 pixels; the 64-bit product cannot overflow.
    return std::max(1,
                    std::min(int(int64_t(F.lfHeight) * Face->units_per_EM / Units), MaxEmPixels));
}
} // namespace

// Renders a character on first request only; references into the unordered_map stay valid as later
// glyphs are added.
const TGlyph& TFontFace::Glyph(char32_t C) {
    auto It = FGlyphs.find(C);
    if (It != FGlyphs.end())
        return It->second;
    return FGlyphs.emplace(C, Render(C)).first->second;
}

// Sums glyph advances only, with no kerning between pairs.
int TFontFace::TextWidth(const std::u32string& Text) {
    int W = 0;
    for (char32_t C : Text)
        W += Glyph(C).Advance;
    return W;
}

// The cache never evicts, so the returned reference lasts for the rest of the program.
TFontFace& ResolveFont(const LOGFONT& F) {
    static std::map<std::string, std::unique_ptr<TFontFace>> Cache;
    std::string Name = F.lfFaceName[0] ? std::string(F.lfFaceName) : std::string("MS Sans Serif");
    // Only name, height, boldness and italic tell faces apart; requests that differ in other
    // LOGFONT fields share one entry.
    std::string Key = UpperCase(Name) + "|" + std::to_string(F.lfHeight) + "|" +
                      std::to_string(F.lfWeight >= 600) + "|" + std::to_string(F.lfItalic != 0);
    auto It = Cache.find(Key);
    if (It != Cache.end())
        return *It->second;
    TFontFile File = MatchInstalledFile(SubstituteFamilies(Name), F.lfWeight, F.lfItalic);
    std::unique_ptr<TFontFace> Face;
    FT_Face FT = nullptr;
    // Falls back to TMissingFace when FreeType failed to start, no file was found, or the file
    // cannot be opened.
    if (Library() && !File.Path.empty() &&
        FT_New_Face(Library(), File.Path.c_str(), File.Index, &FT) == 0) {
        // The em size comes from the opened face, so positive heights use its real proportions;
        // the face object takes ownership of FT.
        Face = std::make_unique<TFreeTypeFace>(FT, EmPixelsFor(F, FT));
        Face->Family = File.Family;
    } else {
        Face = std::make_unique<TMissingFace>(EmPixelsFor(F, nullptr));
    }
    Face->Weight = F.lfWeight;
    return *Cache.emplace(Key, std::move(Face)).first->second;
}
