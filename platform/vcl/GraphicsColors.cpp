/*
 * Converts TColor values to RGB and to and from the text that form files use. Names are looked up
 * in the ColorNames table through ValueToName and NameToValue. A colour without a name is written
 * as "$" and eight hex digits, and parsing tries a name first, then a number.
 */
#include "GraphicsColors.h"

#include "GraphicsNames.h"
#include "rtl/Exceptions.h"

#include "rtl/StrUtils.h"
#include "win32/Win32Styles.h"
#include "win32/WinGdi.h"

#include <array>

namespace {
struct TColorName {
    TColor Value;
    const char* Name;
};

// The platform's table: standard colours first, then the system colours.
constexpr std::array ColorNames{
    TColorName{clBlack, "clBlack"},
    TColorName{clMaroon, "clMaroon"},
    TColorName{clGreen, "clGreen"},
    TColorName{clOlive, "clOlive"},
    TColorName{clNavy, "clNavy"},
    TColorName{clPurple, "clPurple"},
    TColorName{clTeal, "clTeal"},
    TColorName{clGray, "clGray"},
    TColorName{clSilver, "clSilver"},
    TColorName{clRed, "clRed"},
    TColorName{clLime, "clLime"},
    TColorName{clYellow, "clYellow"},
    TColorName{clBlue, "clBlue"},
    TColorName{clFuchsia, "clFuchsia"},
    TColorName{clAqua, "clAqua"},
    TColorName{clWhite, "clWhite"},
    TColorName{clMoneyGreen, "clMoneyGreen"},
    TColorName{clSkyBlue, "clSkyBlue"},
    TColorName{clCream, "clCream"},
    TColorName{clMedGray, "clMedGray"},
    TColorName{clActiveBorder, "clActiveBorder"},
    TColorName{clActiveCaption, "clActiveCaption"},
    TColorName{clAppWorkSpace, "clAppWorkSpace"},
    TColorName{clBackground, "clBackground"},
    TColorName{clBtnFace, "clBtnFace"},
    TColorName{clBtnHighlight, "clBtnHighlight"},
    TColorName{clBtnShadow, "clBtnShadow"},
    TColorName{clBtnText, "clBtnText"},
    TColorName{clCaptionText, "clCaptionText"},
    TColorName{clDefault, "clDefault"},
    TColorName{clGradientActiveCaption, "clGradientActiveCaption"},
    TColorName{clGradientInactiveCaption, "clGradientInactiveCaption"},
    TColorName{clGrayText, "clGrayText"},
    TColorName{clHighlight, "clHighlight"},
    TColorName{clHighlightText, "clHighlightText"},
    TColorName{clHotLight, "clHotLight"},
    TColorName{clInactiveBorder, "clInactiveBorder"},
    TColorName{clInactiveCaption, "clInactiveCaption"},
    TColorName{clInactiveCaptionText, "clInactiveCaptionText"},
    TColorName{clInfoBk, "clInfoBk"},
    TColorName{clInfoText, "clInfoText"},
    TColorName{clMenu, "clMenu"},
    TColorName{clMenuBar, "clMenuBar"},
    TColorName{clMenuHighlight, "clMenuHighlight"},
    TColorName{clMenuText, "clMenuText"},
    TColorName{clNone, "clNone"},
    TColorName{clScrollBar, "clScrollBar"},
    TColorName{cl3DDkShadow, "cl3DDkShadow"},
    TColorName{cl3DLight, "cl3DLight"},
    TColorName{clWindow, "clWindow"},
    TColorName{clWindowFrame, "clWindowFrame"},
    TColorName{clWindowText, "clWindowText"},
};
} // namespace

uint32_t ColorToRGB(TColor Color) {
    auto Value = static_cast<uint32_t>(Color);
    // A high byte of $FF marks a system colour, whose low byte is the index passed to GetSysColor;
    // clBtnFace, $FF00000F, asks for index 15.
    if ((Value & 0xFF000000) == clSystemColor)
        return GetSysColor(static_cast<int>(Value & 0xFF)) & 0x00FFFFFF;
    // Any other value keeps its low three bytes, so clNone ($1FFFFFFF) gives $FFFFFF.
    return Value & 0x00FFFFFF;
}

bool ColorToIdent(int32_t Color, std::string& Ident) {
    return ValueToName(ColorNames, Color, Ident);
}

bool IdentToColor(std::string_view Ident, int32_t& Color) {
    return NameToValue(ColorNames, Ident, Color);
}

std::string ColorToString(TColor Color) {
    std::string Ident;
    if (ColorToIdent(Color, Ident))
        return Ident;
    // An unnamed colour such as $00123456 keeps all eight hex digits, the high byte included.
    return "$" + IntToHex(static_cast<uint32_t>(Color), 8);
}

TColor StringToColor(std::string_view Text) {
    int32_t Color = 0;
    // Names are tried before numbers.
    if (IdentToColor(Text, Color))
        return static_cast<TColor>(Color);
    int64_t Value = 0;
    // The range takes in both signed and unsigned 32-bit values, so clBtnFace may be given as
    // $FF00000F or as -16777201; both wrap to the same TColor.
    if (!TryStrToInt64(Text, Value) || Value < INT32_MIN || Value > UINT32_MAX)
        throw EConvertError("'%s' is not a valid colour", {std::string(Text)});
    return MakeColor(static_cast<uint32_t>(Value));
}
