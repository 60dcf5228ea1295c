// Keyboard focus in Form1 is visible: every control Tab reaches on every page looks different
// while it has the focus (a focus rectangle, a caret, a highlighted cell).
#include "DemoFixture.h"

#include <set>

namespace {
using DemoFocus = DemoScenario;

std::vector<COLORREF> PixelsOf(const THeadlessBackend& Display, TWinControl* Control) {
    std::vector<COLORREF> Pixels;
    for (Integer Y = 0; Y < Control->Height(); ++Y)
        for (Integer X = 0; X < Control->Width(); ++X)
            Pixels.push_back(Display.WindowPixel(Control->Handle(), {X, Y}));
    return Pixels;
}

TEST_F(DemoFocus, EveryControlTabReachesShowsThatItHasTheFocus) {
    TPageControl* Pages = Form1->PageControl1;
    std::set<std::string> Checked;
    for (Integer Page = 0; Page < Pages->PageCount(); ++Page) {
        ASSERT_TRUE(ClickTab(Pages, Pages->Pages(Page)->Caption()));
        // Round the tab stops once, from the page control itself.
        Pages->SetFocus();
        Display.RunUntilIdle();
        TWinControl* First = Form1->ActiveControl();
        ASSERT_NE(First, nullptr);
        TWinControl* Focused = First;
        for (int Step = 0; Step < 40; ++Step) {
            const std::vector<COLORREF> With = PixelsOf(Display, Focused);
            Display.Key(VK_TAB);
            TWinControl* Next = Form1->ActiveControl();
            ASSERT_NE(Next, nullptr);
            if (Next != Focused) {
                EXPECT_NE(PixelsOf(Display, Focused), With)
                    << Focused->Name() << " on page " << Pages->Pages(Page)->Caption()
                    << " looks the same with and without the focus";
            }
            Checked.insert(Focused->Name());
            Focused = Next;
            if (Focused == First)
                break;
        }
    }
    for (const char* Name : {"Button1", "CheckBox2", "CheckBox7", "RadioButton1", "Button6",
                             "CheckBox12", "ColorGrid2", "Memo1"})
        EXPECT_TRUE(Checked.count(Name)) << Name << " was not reached by Tab";
}
} // namespace
