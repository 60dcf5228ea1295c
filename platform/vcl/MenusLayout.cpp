/*
 * Lays out and paints one level of a popup menu. LayoutMenuLevel measures the visible items with a
 * canvas and returns their rows, the size of the whole level and the right edge for shortcut
 * texts. PaintMenuLevel draws that layout with one row highlighted, so both calls need the same
 * layout. MenuCaptionText removes a caption's '&' markers, and MenuAccelerator finds the letter
 * that a marker points to.
 */
#include "MenusLayout.h"

#include "GraphicsCanvas.h"

#include "rtl/Unicode.h"
#include "win32/WinGdi.h"

#include <algorithm>

namespace {
constexpr int Edge = 3;
constexpr int CheckColumn = 20;
constexpr int ArrowColumn = 20;
constexpr int SeparatorHeight = 9;
constexpr int MinItemHeight = 18;
constexpr int ShortCutGap = 16;
} // namespace

std::string MenuCaptionText(const std::string& Caption) {
    std::string Out;
    for (size_t I = 0; I < Caption.size(); ++I) {
        // "&&" gives one literal '&', "&E" gives 'E', and a lone trailing '&' is dropped; for
        // example, "Save && &Exit&" becomes "Save & Exit".
        if (Caption[I] == '&' && I + 1 < Caption.size())
            ++I;
        else if (Caption[I] == '&')
            continue;
        Out += Caption[I];
    }
    return Out;
}

char32_t MenuAccelerator(const std::string& Caption) {
    for (size_t I = 0; I + 1 < Caption.size(); ++I) {
        if (Caption[I] != '&')
            continue;
        // A doubled '&' is skipped as a literal. ASCII letters are lowercased so a later match can
        // ignore case, and a non-ASCII byte is returned unchanged.
        if (Caption[I + 1] == '&') {
            ++I;
            continue;
        }
        unsigned char C = static_cast<unsigned char>(Caption[I + 1]);
        return C < 0x80 ? static_cast<char32_t>(std::tolower(C)) : static_cast<char32_t>(C);
    }
    return 0;
}

TMenuLevelLayout LayoutMenuLevel(TMenuItem* Parent, TCanvas* Measure) {
    TMenuLevelLayout L;
    int TextHeight = Measure->TextHeight("Wg");
    // A row is at least 18 pixels high, or the text height plus 6 when that is taller.
    int ItemHeight = std::max(MinItemHeight, TextHeight + 6);
    // The text column starts at 40 pixels so a menu with short captions keeps a minimum width.
    int TextWidth = 40, ShortCutWidth = 0;
    for (int I = 0; I < Parent->Count(); ++I) {
        TMenuItem* Item = Parent->Items(I);
        if (!Item->Visible())
            continue;
        L.Items.push_back(Item);
        if (Item->IsLine())
            continue;
        TextWidth = std::max(TextWidth, Measure->TextWidth(MenuCaptionText(Item->Caption())));
        ShortCutWidth =
            std::max(ShortCutWidth, Measure->TextWidth(ShortCutToText(Item->ShortCut())));
    }
    // The gap is added only when at least one item has a shortcut.
    if (ShortCutWidth)
        ShortCutWidth += ShortCutGap;
    // For example, a widest caption of 80 and a widest shortcut of 30 give 6 + 20 + 80 + 46 + 20 =
    // 172, with ShortCutRight at 149.
    int Width = Edge * 2 + CheckColumn + TextWidth + ShortCutWidth + ArrowColumn;
    L.ShortCutRight = Width - Edge - ArrowColumn;
    int Y = Edge;
    for (TMenuItem* Item : L.Items) {
        // Separators take 9 pixels; the total height adds the bottom edge after the loop.
        int H = Item->IsLine() ? SeparatorHeight : ItemHeight;
        L.Rects.push_back({Edge, Y, Width - Edge, Y + H});
        Y += H;
    }
    L.Size = {Width, Y + Edge};
    return L;
}

namespace {
void PaintCheck(TCanvas* C, const TRect& R, bool Radio) {
    int X = R.Left + 6, Y = R.Top + R.Height() / 2;
    if (Radio) {
        C->Brush()->SetColor(C->Pen()->Color());
        C->Ellipse(X, Y - 3, X + 7, Y + 4);
        return;
    }
    // Two strokes drawn one pixel apart give a tick 2 pixels thick.
    for (int D = 0; D < 2; ++D) {
        C->MoveTo(X, Y - 1 + D);
        C->LineTo(X + 2, Y + 1 + D);
        C->LineTo(X + 7, Y - 4 + D);
    }
}

void PaintArrow(TCanvas* C, const TRect& R) {
    int X = R.Right - 12, Y = R.Top + R.Height() / 2;
    for (int I = 0; I < 4; ++I) {
        C->MoveTo(X + I, Y - 3 + I);
        C->LineTo(X + I, Y + 4 - I);
    }
}
} // namespace

void PaintMenuLevel(TCanvas* C, const TMenuLevelLayout& L, int Selected) {
    TRect All{0, 0, L.Size.cx, L.Size.cy};
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(clMenu);
    C->FillRect(All);
    // The raised edge is drawn over the fill at the outer border, inside the Edge margin that the
    // rows leave.
    DrawEdge(C->Handle(), &All, EDGE_RAISED, BF_RECT);
    for (size_t I = 0; I < L.Items.size(); ++I) {
        TMenuItem* Item = L.Items[I];
        const TRect& R = L.Rects[I];
        C->Pen()->SetWidth(1);
        if (Item->IsLine()) {
            int Y = R.Top + R.Height() / 2;
            C->Pen()->SetColor(clBtnShadow);
            C->MoveTo(R.Left + 1, Y - 1);
            C->LineTo(R.Right - 1, Y - 1);
            C->Pen()->SetColor(clBtnHighlight);
            C->MoveTo(R.Left + 1, Y);
            C->LineTo(R.Right - 1, Y);
            continue;
        }
        // Selected is an index into L.Items, which holds only visible items, not into the parent's
        // items; a value that matches no row highlights nothing.
        bool Highlighted = int(I) == Selected;
        C->Brush()->SetColor(Highlighted ? clHighlight : clMenu);
        C->FillRect(R);
        // A disabled item is grayed even when it is highlighted.
        TColor Text = !Item->Enabled() ? clGrayText : Highlighted ? clHighlightText : clMenuText;
        C->Font()->SetColor(Text);
        C->Pen()->SetColor(Text);
        C->Brush()->SetStyle(bsClear);
        std::string Caption = MenuCaptionText(Item->Caption());
        const int TextTop = R.Top + (R.Height() - C->TextHeight(Caption)) / 2;
        C->TextOut(R.Left + CheckColumn, TextTop, Caption);
        if (std::string Keys = ShortCutToText(Item->ShortCut()); !Keys.empty())
            C->TextOut(L.ShortCutRight - C->TextWidth(Keys), TextTop, Keys);
        C->Brush()->SetStyle(bsSolid);
        if (Item->Checked())
            PaintCheck(C, R, Item->RadioItem());
        if (Item->Count() > 0)
            PaintArrow(C, R);
    }
}
