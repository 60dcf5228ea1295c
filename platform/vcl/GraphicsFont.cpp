/*
 * Maps charset numbers to and from their names, converts between point sizes and pixel heights,
 * and holds the properties of a TFont. Each setter passes its field to Update, while Assign copies
 * every field directly and calls Changed once. MakeHandle builds a GDI font from the fields, and
 * Publish lists the properties that form files read and write.
 */
#include "GraphicsFont.h"

#include "GraphicsNames.h"

#include "win32/WinGdi.h"

#include <array>
#include <cstring>

namespace {
struct TCharsetName {
    int32_t Value;
    const char* Name;
};
constexpr std::array CharsetNames{
    TCharsetName{0, "ANSI_CHARSET"},          TCharsetName{1, "DEFAULT_CHARSET"},
    TCharsetName{2, "SYMBOL_CHARSET"},        TCharsetName{77, "MAC_CHARSET"},
    TCharsetName{128, "SHIFTJIS_CHARSET"},    TCharsetName{129, "HANGEUL_CHARSET"},
    TCharsetName{130, "JOHAB_CHARSET"},       TCharsetName{134, "GB2312_CHARSET"},
    TCharsetName{136, "CHINESEBIG5_CHARSET"}, TCharsetName{161, "GREEK_CHARSET"},
    TCharsetName{162, "TURKISH_CHARSET"},     TCharsetName{163, "VIETNAMESE_CHARSET"},
    TCharsetName{177, "HEBREW_CHARSET"},      TCharsetName{178, "ARABIC_CHARSET"},
    TCharsetName{186, "BALTIC_CHARSET"},      TCharsetName{204, "RUSSIAN_CHARSET"},
    TCharsetName{222, "THAI_CHARSET"},        TCharsetName{238, "EASTEUROPE_CHARSET"},
    TCharsetName{255, "OEM_CHARSET"},
};

// Height in pixels <-> size in points, rounding as the platform's MulDiv does.
int32_t MulDivRounded(int32_t Value, int32_t Mul, int32_t Div) {
    int64_t Product = int64_t(Value) * Mul;
    // Adding or subtracting half the divisor before truncating rounds halves away from zero: 936 /
    // 96 = 9.75 becomes (936 + 48) / 96 = 10.
    int64_t Half = Div / 2;
    return static_cast<int32_t>(Product >= 0 ? (Product + Half) / Div : (Product - Half) / Div);
}
} // namespace

bool CharsetToIdent(int32_t Charset, std::string& Ident) {
    return ValueToName(CharsetNames, Charset, Ident);
}

bool IdentToCharset(std::string_view Ident, int32_t& Charset) {
    return NameToValue(CharsetNames, Ident, Charset);
}

void TFont::Publish(TPublisher<TFont>& P) {
    P.Property("Charset", &TFont::Charset, &TFont::SetCharset);
    P.Property("Color", &TFont::Color, &TFont::SetColor);
    P.Property("Height", &TFont::Height, &TFont::SetHeight);
    P.Property("Name", &TFont::Name, &TFont::SetName);
    P.Property("Orientation", &TFont::Orientation, &TFont::SetOrientation).Default(0);
    P.Property("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
    // Size is worked out from Height, so only Height is stored.
    P.Property("Size", &TFont::Size, &TFont::SetSize).Stored(false);
    P.Property("Style", &TFont::Style, &TFont::SetStyle);
    P.Property("Quality", &TFont::Quality, &TFont::SetQuality).Default(fqDefault);
}

void TFont::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TFont*>(Source);
    // Any other source goes to the inherited Assign.
    if (!Other) {
        inherited::Assign(Source);
        return;
    }
    // The fields are copied directly, and Changed runs once at the end instead of once for each
    // property.
    FCharset = Other->FCharset;
    FColor = Other->FColor;
    FHeight = Other->FHeight;
    FName = Other->FName;
    FOrientation = Other->FOrientation;
    FPitch = Other->FPitch;
    FStyle = Other->FStyle;
    FQuality = Other->FQuality;
    Changed();
}

void TFont::SetCharset(TFontCharset Value) {
    Update(FCharset, Value);
}
void TFont::SetColor(TColor Value) {
    Update(FColor, Value);
}
void TFont::SetHeight(int32_t Value) {
    Update(FHeight, Value);
}
void TFont::SetName(const std::string& Value) {
    // An empty name is ignored, and the current face stays.
    if (!Value.empty())
        Update(FName, Value);
}
void TFont::SetOrientation(int32_t Value) {
    Update(FOrientation, Value);
}
void TFont::SetPitch(TFontPitch Value) {
    Update(FPitch, Value);
}
void TFont::SetStyle(TFontStyles Value) {
    Update(FStyle, Value);
}
void TFont::SetQuality(TFontQuality Value) {
    Update(FQuality, Value);
}

int32_t TFont::Size() const {
    // A negative Height is a character height in pixels; at 96 pixels per inch a Height of -13
    // gives -MulDivRounded(-13, 72, 96) = 10 points.
    return -MulDivRounded(FHeight, 72, ScreenPixelsPerInch);
}
void TFont::SetSize(int32_t Value) {
    // At 96 pixels per inch, 8 points become -MulDivRounded(8, 96, 72) = -11.
    SetHeight(-MulDivRounded(Value, ScreenPixelsPerInch, 72));
}

HGDIOBJ TFont::MakeHandle() {
    LOGFONT Log;
    Log.lfHeight = FHeight;
    // Escapement and orientation both take FOrientation, so the baseline and each glyph turn by
    // the same angle, in tenths of a degree.
    Log.lfEscapement = FOrientation;
    Log.lfOrientation = FOrientation;
    Log.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    Log.lfItalic = FStyle.Contains(fsItalic);
    Log.lfUnderline = FStyle.Contains(fsUnderline);
    Log.lfStrikeOut = FStyle.Contains(fsStrikeOut);
    Log.lfCharSet = FCharset;
    // At most LF_FACESIZE - 1 characters of the name are copied, and longer names are cut.
    std::strncpy(Log.lfFaceName, FName.c_str(), LF_FACESIZE - 1);
    return CreateFontIndirect(&Log);
}
