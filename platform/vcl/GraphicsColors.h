// TColor: $00BBGGRR for RGB colours, system colours negative ($FF in the high byte, the system
// colour index in the low byte), with the colour names form files use.
#pragma once

#include "rtl/TypeInfo.h"

#include <cstdint>
#include <string>
#include <string_view>

enum TColor : int32_t {};
RVX_INTEGER_TYPE_INFO(TColor, otSLong, INT32_MIN, INT32_MAX)

constexpr TColor MakeColor(uint32_t Value) {
    return static_cast<TColor>(static_cast<int32_t>(Value));
}

inline constexpr uint32_t clSystemColor = 0xFF000000;

inline constexpr TColor clScrollBar = MakeColor(clSystemColor | 0);
inline constexpr TColor clBackground = MakeColor(clSystemColor | 1);
inline constexpr TColor clActiveCaption = MakeColor(clSystemColor | 2);
inline constexpr TColor clInactiveCaption = MakeColor(clSystemColor | 3);
inline constexpr TColor clMenu = MakeColor(clSystemColor | 4);
inline constexpr TColor clWindow = MakeColor(clSystemColor | 5);
inline constexpr TColor clWindowFrame = MakeColor(clSystemColor | 6);
inline constexpr TColor clMenuText = MakeColor(clSystemColor | 7);
inline constexpr TColor clWindowText = MakeColor(clSystemColor | 8);
inline constexpr TColor clCaptionText = MakeColor(clSystemColor | 9);
inline constexpr TColor clActiveBorder = MakeColor(clSystemColor | 10);
inline constexpr TColor clInactiveBorder = MakeColor(clSystemColor | 11);
inline constexpr TColor clAppWorkSpace = MakeColor(clSystemColor | 12);
inline constexpr TColor clHighlight = MakeColor(clSystemColor | 13);
inline constexpr TColor clHighlightText = MakeColor(clSystemColor | 14);
inline constexpr TColor clBtnFace = MakeColor(clSystemColor | 15);
inline constexpr TColor clBtnShadow = MakeColor(clSystemColor | 16);
inline constexpr TColor clGrayText = MakeColor(clSystemColor | 17);
inline constexpr TColor clBtnText = MakeColor(clSystemColor | 18);
inline constexpr TColor clInactiveCaptionText = MakeColor(clSystemColor | 19);
inline constexpr TColor clBtnHighlight = MakeColor(clSystemColor | 20);
inline constexpr TColor cl3DDkShadow = MakeColor(clSystemColor | 21);
inline constexpr TColor cl3DLight = MakeColor(clSystemColor | 22);
inline constexpr TColor clInfoText = MakeColor(clSystemColor | 23);
inline constexpr TColor clInfoBk = MakeColor(clSystemColor | 24);
inline constexpr TColor clHotLight = MakeColor(clSystemColor | 26);
inline constexpr TColor clGradientActiveCaption = MakeColor(clSystemColor | 27);
inline constexpr TColor clGradientInactiveCaption = MakeColor(clSystemColor | 28);
inline constexpr TColor clMenuHighlight = MakeColor(clSystemColor | 29);
inline constexpr TColor clMenuBar = MakeColor(clSystemColor | 30);

inline constexpr TColor clBlack = MakeColor(0x000000);
inline constexpr TColor clMaroon = MakeColor(0x000080);
inline constexpr TColor clGreen = MakeColor(0x008000);
inline constexpr TColor clOlive = MakeColor(0x008080);
inline constexpr TColor clNavy = MakeColor(0x800000);
inline constexpr TColor clPurple = MakeColor(0x800080);
inline constexpr TColor clTeal = MakeColor(0x808000);
inline constexpr TColor clGray = MakeColor(0x808080);
inline constexpr TColor clSilver = MakeColor(0xC0C0C0);
inline constexpr TColor clRed = MakeColor(0x0000FF);
inline constexpr TColor clLime = MakeColor(0x00FF00);
inline constexpr TColor clYellow = MakeColor(0x00FFFF);
inline constexpr TColor clBlue = MakeColor(0xFF0000);
inline constexpr TColor clFuchsia = MakeColor(0xFF00FF);
inline constexpr TColor clAqua = MakeColor(0xFFFF00);
inline constexpr TColor clWhite = MakeColor(0xFFFFFF);
inline constexpr TColor clLtGray = clSilver;
inline constexpr TColor clDkGray = clGray;
inline constexpr TColor clMoneyGreen = MakeColor(0xC0DCC0);
inline constexpr TColor clSkyBlue = MakeColor(0xF0CAA6);
inline constexpr TColor clCream = MakeColor(0xF0FBFF);
inline constexpr TColor clMedGray = MakeColor(0xA4A0A0);
inline constexpr TColor clNone = MakeColor(0x1FFFFFFF);
inline constexpr TColor clDefault = MakeColor(0x20000000);

// A system colour becomes its current RGB value; an RGB colour stays (as a COLORREF value).
uint32_t ColorToRGB(TColor Color);

// The colour names of form files ("clBtnFace") and back; false when there is no name.
bool ColorToIdent(int32_t Color, std::string& Ident);
bool IdentToColor(std::string_view Ident, int32_t& Color);
// A name when there is one, else "$00BBGGRR" (as form files and editors show colours).
std::string ColorToString(TColor Color);
// A colour name, "$hex" or a decimal number; EConvertError otherwise.
TColor StringToColor(std::string_view Text);
