/*
 * Checks how colours and character sets map to numbers and to the identifiers and strings that
 * form files use, in both directions, and how system colours resolve to RGB.
 */
#include "GraphicsTestSupport.h"

#include "vcl/GraphicsColors.h"
#include "vcl/GraphicsFont.h"

#include "rtl/StrUtils.h"

TEST(GraphicsColors, ValuesAndNamesOfFormFiles) {
    struct TCase {
        TColor Color;
        uint32_t Value;
        const char* Name;
    };
    const TCase Cases[] = {{clBlack, 0, "clBlack"},
                           {clGray, 0x808080, "clGray"},
                           {clRed, 0x0000FF, "clRed"},
                           {clBtnFace, 0xFF00000F, "clBtnFace"},
                           {clBtnShadow, 0xFF000010, "clBtnShadow"},
                           {clBtnHighlight, 0xFF000014, "clBtnHighlight"},
                           {clInfoBk, 0xFF000018, "clInfoBk"},
                           {clWindow, 0xFF000005, "clWindow"},
                           {clWindowText, 0xFF000008, "clWindowText"},
                           {clNone, 0x1FFFFFFF, "clNone"}};
    for (const auto& C : Cases) {
        EXPECT_EQ(static_cast<uint32_t>(C.Color), C.Value) << C.Name;
        std::string Name;
        // Names come back in their mixed-case form, while IdentToColor below gets them in upper
        // case, so the lookup ignores case.
        ASSERT_TRUE(ColorToIdent(C.Color, Name));
        EXPECT_EQ(Name, C.Name);
        int32_t Back = 0;
        ASSERT_TRUE(IdentToColor(UpperCase(C.Name), Back)) << C.Name;
        EXPECT_EQ(Back, C.Color);
    }
    std::string Name;
    // A value with no name, and a name with no value, report failure instead of throwing.
    EXPECT_FALSE(ColorToIdent(0x123456, Name));
    int32_t Color = 0;
    EXPECT_FALSE(IdentToColor("clNoSuchColour", Color));
    EXPECT_EQ(ColorToString(MakeColor(0x123456)), "$00123456");
    EXPECT_EQ(StringToColor("$00123456"), MakeColor(0x123456));
    // StringToColor accepts the $-prefixed hex form, a decimal number, or a colour name in any
    // case; anything else throws EConvertError.
    EXPECT_EQ(StringToColor("16579576"), MakeColor(16579576));
    EXPECT_EQ(StringToColor("clinfobk"), clInfoBk);
    EXPECT_THROW(StringToColor("blue-ish"), EConvertError);

    int32_t Charset = 0;
    ASSERT_TRUE(IdentToCharset("DEFAULT_CHARSET", Charset));
    EXPECT_EQ(Charset, 1);
    ASSERT_TRUE(CharsetToIdent(238, Name));
    EXPECT_EQ(Name, "EASTEUROPE_CHARSET");
}

TEST_F(GraphicsTest, SystemColoursResolveToTheCurrentSystemValues) {
    // System colours are looked up through GetSysColor, masked to its low 24 bits; plain RGB
    // colours such as clRed pass through unchanged.
    EXPECT_EQ(ColorToRGB(clBtnFace), GetSysColor(COLOR_BTNFACE) & 0xFFFFFF);
    EXPECT_EQ(ColorToRGB(clInfoBk), GetSysColor(COLOR_INFOBK) & 0xFFFFFF);
    EXPECT_EQ(ColorToRGB(clRed), 0x0000FFu);
}
