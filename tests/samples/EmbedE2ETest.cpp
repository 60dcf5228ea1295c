// The embedding sample under Xvfb, driven with xdotool: a frame designed inside the host window's
// design panel, as a picture when it opens, after a click selects its button, and after a drag
// moves the button by two grid steps.
#include "ReferenceImages.h"
#include "TestFolder.h"
#include "XvfbTest.h"

#include <cstdio>

namespace {
const std::string Embed = std::string(RVX_BIN_DIR) + "/embed";

using EmbedE2E = XvfbTest;

TPoint OriginFrom(TChild& Program, const std::string& Name) {
    TPoint P{-1, -1};
    const std::string Line = Program.WaitForLine(Name + " ");
    std::sscanf(Line.c_str(), (Name + " %d,%d").c_str(), &P.X, &P.Y);
    return P;
}

std::string At(TPoint Frame, int X, int Y) {
    return std::to_string(Frame.X + X) + " " + std::to_string(Frame.Y + Y);
}

TEST_F(EmbedE2E, AFrameIsDesignedInsideTheHostsPanel) {
    TChild Program(X->Name(), {Embed, "--trace"});
    const TPoint Panel = OriginFrom(Program, "panel-origin");
    const TPoint Frame = OriginFrom(Program, "frame-origin");
    ASSERT_EQ(Program.WaitForLine("ready"), "ready");
    ASSERT_GE(Panel.X, 0);
    TTestFolder Out;
    // The panel's inside: the frame with its grid, button and edit.
    const TRect Inside = Bounds(Panel.X, Panel.Y, 480, 260);
    EXPECT_EQ(CompareWithReference(TakeScreenShot(*X), Inside, "Embed-Opened", Out.Path()), "");

    // A click on the button selects it: its eight handles show over the grid.
    EXPECT_EQ(Xdo("mousemove " + At(Frame, 40, 28) + " click 1"), "");
    EXPECT_EQ(Program.WaitForLine("Selected: OkButton"), "Selected: OkButton");
    ASSERT_EQ(Program.WaitForLine("drawn"), "drawn");
    EXPECT_EQ(CompareWithReference(TakeScreenShot(*X), Inside, "Embed-Selected", Out.Path()), "");

    // Dragged by two grid steps to the right and one down, it snaps there, handles and all
    // (pressed away from the first click, which would make a double click).
    EXPECT_EQ(Xdo("mousemove " + At(Frame, 70, 36) + " mousedown 1 mousemove " + At(Frame, 78, 40) +
                  " mousemove " + At(Frame, 87, 45) + " mouseup 1"),
              "");
    EXPECT_EQ(Program.WaitForLine("changed"), "changed");
    ASSERT_EQ(Program.WaitForLine("drawn"), "drawn");
    EXPECT_EQ(CompareWithReference(TakeScreenShot(*X), Inside, "Embed-Moved", Out.Path()), "");
}
} // namespace
