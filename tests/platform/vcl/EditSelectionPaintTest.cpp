// The edit paints its selection as a highlight band with the selected characters (masked ones
// for a password) over it in the highlight text colour, and the rest of the text as it was.
#include "SelectionPixels.h"
#include "StockControlsFixture.h"

#include "vcl/StdCtrlsEdit.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

namespace {
class EditSelectionPaint : public StockScenario {
protected:
    // The pixels of one colour in the columns [X1, X2) of the edit's client area.
    int CountIn(TEdit* Edit, int X1, int X2, COLORREF Color) {
        return CountPixels(Display, Edit->Handle(), {X1, 0, X2, Edit->ClientHeight()}, Color);
    }
    int XAfter(TEdit* Edit, const std::string& Shown) {
        Edit->Canvas()->Font()->Assign(Edit->Font());
        return 3 + Edit->Canvas()->TextWidth(Shown); // the sunken border's inset
    }
};

TEST_F(EditSelectionPaint, TheSelectedCharactersShowOnAHighlightBand) {
    const struct {
        const char* PasswordChar;
        std::string Before, Through, All; // as shown: up to the selection, through it, all
    } Cases[] = {{"", "abc ", "abc def", "abc def ghi"}, {"*", "****", "*******", "***********"}};
    for (const auto& C : Cases) {
        auto* Edit = Add<TEdit>("Edit1", {10, 10, 160, 34});
        Edit->SetText("abc def ghi");
        Edit->SetPasswordChar(C.PasswordChar);
        ClickAt(Edit, {2, 5});
        Edit->SetSelStart(4);
        Edit->SetSelLength(3);
        Display.RunUntilIdle();
        const int X1 = XAfter(Edit, C.Before), X2 = XAfter(Edit, C.Through);
        const int Band = (X2 - X1) * Edit->Canvas()->TextHeight("Wg");
        const COLORREF Highlight = GetSysColor(COLOR_HIGHLIGHT);
        EXPECT_GT(CountIn(Edit, X1, X2, Highlight), Band / 2) << C.PasswordChar;
        // The band's rows: the line of text, in the middle of the edit.
        const int Top = (Edit->ClientHeight() - Edit->Canvas()->TextHeight("Wg")) / 2;
        const TRect BandRect{X1, Top, X2, Top + Edit->Canvas()->TextHeight("Wg")};
        EXPECT_GT(CountNearer(Display, Edit->Handle(), BandRect, GetSysColor(COLOR_HIGHLIGHTTEXT),
                              Highlight),
                  0)
            << "the selected characters over the band " << C.PasswordChar;
        EXPECT_EQ(CountIn(Edit, 0, X1, Highlight), 0) << C.PasswordChar;
        // Past the caret, which stands at the band's end.
        EXPECT_EQ(CountIn(Edit, X2 + 1, XAfter(Edit, C.All), Highlight), 0) << C.PasswordChar;
        EXPECT_GT(CountIn(Edit, X2 + 1, XAfter(Edit, C.All), GetSysColor(COLOR_WINDOWTEXT)), 0)
            << "the rest as it was " << C.PasswordChar;
        Edit->Free();
        Display.RunUntilIdle();
    }
}
} // namespace
