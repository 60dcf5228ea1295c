// A push button with WordWrap breaks its caption into lines centred in the face; without it the
// caption stays on one line. The property is stored in form files only when set.
#include "FormTextWriting.h"
#include "StockControlsFixture.h"

#include "vcl/StdCtrlsButtons.h"
#include "win32/WinUser.h"

TEST_F(StockScenario, ButtonWordWrapBreaksTheCaptionIntoCentredLines) {
    auto* Button = Add<TButton>("Button1", {10, 10, 90, 70});
    Button->SetCaption("Save the result to a file");
    Display.RunUntilIdle();
    // Separate bands of rows holding dark (text) pixels inside the face: one per line.
    const auto TextBands = [&] {
        const auto Dark = [](COLORREF C) {
            return GetRValue(C) < 0x80 && GetGValue(C) < 0x80 && GetBValue(C) < 0x80;
        };
        int Bands = 0;
        bool InBand = false;
        for (int Y = 3; Y < Button->Height() - 3; ++Y) {
            bool Any = false;
            for (int X = 3; X < Button->Width() - 3 && !Any; ++X)
                Any = Dark(Display.WindowPixel(Button->Handle(), {X, Y}));
            Bands += Any && !InBand;
            InBand = Any;
        }
        return Bands;
    };
    EXPECT_EQ(TextBands(), 1);
    Button->SetWordWrap(true);
    Display.RunUntilIdle();
    EXPECT_GE(TextBands(), 2);

    EXPECT_NE(WriteFormText(Form).find("WordWrap = True"), std::string::npos);
    Button->SetWordWrap(false);
    EXPECT_EQ(WriteFormText(Form).find("WordWrap"), std::string::npos);
}
