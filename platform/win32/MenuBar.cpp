// The menu bar of a top-level window: items laid out in rows (a new row when the next item does
// not fit), drawn in the classic look, and found under a point.
#include "Menu.h"
#include "WinGdi.h"

#include <algorithm>
#include <string_view>

namespace {
constexpr int ItemPadding = 6; // on each side of an item's text

// The text without its '&' marks, and where the accelerator sits in it (npos: none).
struct TMenuText {
    // Shown drops single '&' marks and turns "&&" into a literal '&'. Example: "Save && E&xit"
    // gives "Save & Exit" with Accelerator 8; a trailing '&' is dropped.
    std::string Shown;
    size_t Accelerator = std::string::npos;
};

TMenuText SplitMenuText(std::string_view Text) {
    TMenuText Out;
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] != '&') {
            Out.Shown += Text[I];
            continue;
        }
        if (++I >= Text.size())
            break;
        if (Text[I] != '&' && Out.Accelerator == std::string::npos)
            Out.Accelerator = Out.Shown.size();
        Out.Shown += Text[I];
    }
    return Out;
}

int TextWidth(HDC DC, std::string_view Text) {
    SIZE Size{};
    GetTextExtentPoint32(DC, Text.data(), int(Text.size()), &Size);
    return Size.cx;
}

// The layout is cached by width, so it is only rebuilt when the width differs from the last call
// or the cache was reset to -1.
const TMenuBarLayout& Layout(const TMenuObj& Menu, int Width) {
    TMenuBarLayout& L = Menu.Layout;
    if (L.Width == Width)
        return L;
    L = {};
    L.Width = Width;
    const int RowHeight = GetSystemMetrics(SM_CYMENU);
    HDC DC = CreateCompatibleDC(nullptr);
    int X = 0, Y = 0;
    for (const TMenuEntry& E : Menu.Entries) {
        if (E.IsSeparator()) {
            // Separators take no space but keep an empty slot, so Items indices match Entries
            // indices.
            L.Items.push_back({});
            continue;
        }
        int ItemWidth = TextWidth(DC, SplitMenuText(E.Text).Shown) + 2 * ItemPadding;
        bool Break = E.Flags & (MF_MENUBREAK | MF_MENUBARBREAK);
        // A row breaks only after it holds something, so an item wider than the bar still sits
        // alone at X 0. Example: width 100 and three 40-wide items: the third starts row two, and
        // Height is two row heights.
        if (X > 0 && (Break || X + ItemWidth > Width)) {
            X = 0;
            Y += RowHeight;
        }
        L.Items.push_back(Bounds(X, Y, ItemWidth, RowHeight));
        X += ItemWidth;
    }
    DeleteDC(DC);
    // A bar with no items is still one row high.
    L.Height = Y + RowHeight;
    return L;
}

// The bar's layout for its width, or none for windows without a bar.
const TMenuBarLayout* BarLayout(const TWnd& W, int Width) {
    // Child windows never show a bar, even when Menu is set.
    if (!W.Menu || (W.Style & WS_CHILD))
        return nullptr;
    TMenuObj* Menu = FindMenu(W.Menu);
    return Menu ? &Layout(*Menu, Width) : nullptr;
}

const TMenuBarLayout* BarLayout(const TWnd& W) {
    return BarLayout(W, MenuBarRect(W).Width());
}

void DrawItemText(HDC DC, const TRect& R, const std::string& Text, COLORREF Color) {
    TMenuText T = SplitMenuText(Text);
    SetTextColor(DC, Color);
    TRect Box = R;
    DrawText(DC, T.Shown.c_str(), int(T.Shown.size()), &Box,
             DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    if (T.Accelerator == std::string::npos)
        return;
    TEXTMETRIC Metrics;
    GetTextMetrics(DC, &Metrics);
    size_t CharEnd = T.Accelerator + 1;
    // The underline is extended over UTF-8 continuation bytes, so a multi-byte accelerator
    // character is underlined whole.
    while (CharEnd < T.Shown.size() && (T.Shown[CharEnd] & 0xC0) == 0x80)
        ++CharEnd;
    // The text is centred, so the underline starts at the centred text's left edge plus the width
    // of the characters before the accelerator.
    int Left = R.Left + (R.Width() - TextWidth(DC, T.Shown)) / 2 +
               TextWidth(DC, std::string_view(T.Shown).substr(0, T.Accelerator));
    int Right = Left + TextWidth(DC, std::string_view(T.Shown).substr(T.Accelerator,
                                                                      CharEnd - T.Accelerator));
    // The underline sits one pixel below the baseline of the vertically centred text.
    int Y = R.Top + (R.Height() - Metrics.tmHeight) / 2 + Metrics.tmAscent + 1;
    HPEN Pen = CreatePen(PS_SOLID, 1, Color);
    HGDIOBJ Old = SelectObject(DC, Pen);
    MoveToEx(DC, Left, Y, nullptr);
    LineTo(DC, Right, Y);
    SelectObject(DC, Old);
    DeleteObject(Pen);
}

void DrawItem(HDC DC, const TMenuEntry& E, TRect R, bool Pushed) {
    if (Pushed) {
        TRect Edge = R;
        DrawEdge(DC, &Edge, BDR_SUNKENOUTER, BF_RECT);
        // After the sunken edge, the text shifts one pixel down and right so the item looks
        // pressed.
        R = {R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1};
    }
    if (E.IsEnabled()) {
        DrawItemText(DC, R, E.Text, GetSysColor(COLOR_MENUTEXT));
        return;
    }
    // Unavailable items look engraved, as classic menus draw them.
    DrawItemText(DC, {R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1}, E.Text,
                 GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawItemText(DC, R, E.Text, GetSysColor(COLOR_BTNSHADOW));
}
} // namespace

int MenuBarHeight(const TWnd& W, int Width) {
    const TMenuBarLayout* L = BarLayout(W, Width);
    return L ? L->Height : 0;
}

TRect MenuBarItemRect(const TWnd& W, int Index) {
    const TMenuBarLayout* L = BarLayout(W);
    // Separators and out-of-range indices give an empty rectangle; the rest convert from
    // bar-relative to window coordinates.
    if (!L || Index < 0 || size_t(Index) >= L->Items.size() || L->Items[size_t(Index)].IsEmpty())
        return {};
    TRect Bar = MenuBarRect(W);
    const TRect& R = L->Items[size_t(Index)];
    return Bounds(Bar.Left + R.Left, Bar.Top + R.Top, R.Width(), R.Height());
}

int MenuBarItemAt(const TWnd& W, TPoint P) {
    const TMenuBarLayout* L = BarLayout(W);
    if (!L)
        return -1;
    for (size_t I = 0; I < L->Items.size(); ++I)
        if (MenuBarItemRect(W, int(I)).Contains(P))
            return int(I);
    return -1;
}

void PaintMenuBar(const TWnd& W, HDC DC) {
    const TMenuBarLayout* L = BarLayout(W);
    if (!L)
        return;
    TRect Bar = MenuBarRect(W);
    FillRect(DC, &Bar, GetSysColorBrush(COLOR_MENU));
    // Items are drawn over the filled bar without filling their own text background.
    SetBkMode(DC, TRANSPARENT);
    const TMenuObj* Menu = FindMenu(W.Menu);
    const int Selected = SelectedMenuBarItem(W);
    // Bounded by both sizes, so entries and layout slots that do not match in count are never
    // indexed past their ends.
    for (size_t I = 0; I < Menu->Entries.size() && I < L->Items.size(); ++I)
        if (!Menu->Entries[I].IsSeparator())
            DrawItem(DC, Menu->Entries[I], MenuBarItemRect(W, int(I)), int(I) == Selected);
}

void RedrawMenuBar(TWnd& W) {
    // The bar lies in the frame, so the frame is flagged dirty along with the window.
    W.FrameDirty = true;
    MarkDirty(W);
}

void MenuBarChanged(TWnd& W, const TRect& ClientBefore) {
    // Resetting the cache sets its Width to -1, so the next lookup at any width lays the bar out
    // again.
    if (TMenuObj* Menu = W.Menu ? FindMenu(W.Menu) : nullptr)
        Menu->Layout = {};
    const TRect After = ClientAreaIn(W);
    if (After == ClientBefore) {
        RedrawMenuBar(W);
        return;
    }
    // The client area moved: its contents are drawn again and the window hears its new size.
    const HWND Wnd = W.Handle;
    SetWindowPos(Wnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (FindWnd(Wnd) &&
        (ClientBefore.Width() != After.Width() || ClientBefore.Height() != After.Height()))
        SendMessage(Wnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(After.Width(), After.Height()));
}

BOOL DrawMenuBar(HWND Wnd) {
    TWnd* W = CheckWnd(Wnd);
    if (!W)
        return FALSE;
    // The client area is taken before MenuBarChanged resets the cached layout, so it reflects the
    // bar as it was laid out before.
    MenuBarChanged(*W, ClientAreaIn(*W));
    return TRUE;
}

BOOL GetMenuItemRect(HWND Wnd, HMENU Menu, UINT Position, RECT* Rect) {
    TWnd* W = CheckWnd(Wnd);
    // Only the menu currently shown in this window's bar is accepted; the rectangle comes back in
    // screen coordinates.
    if (!W || !Rect || !Menu || W->Menu != Menu)
        return FALSE;
    TRect R = MenuBarItemRect(*W, int(Position));
    if (R.IsEmpty())
        return FALSE;
    TPoint O = WindowScreenOrigin(*W);
    *Rect = {R.Left + O.X, R.Top + O.Y, R.Right + O.X, R.Bottom + O.Y};
    return TRUE;
}

int MenuItemFromPoint(HWND Wnd, HMENU Menu, POINT Screen) {
    TWnd* W = CheckWnd(Wnd);
    if (!W || !Menu || W->Menu != Menu)
        return -1;
    TPoint O = WindowScreenOrigin(*W);
    // The screen point is converted to window coordinates; -1 when no item lies under it.
    return MenuBarItemAt(*W, {Screen.X - O.X, Screen.Y - O.Y});
}
