// The non-client area: frame, caption and menu bar metrics, default hit testing and the classic
// frame look.
#include "CaptionButtons.h"
#include "Menu.h"
#include "ScrollBars.h"
#include "WinGdi.h"

#include <algorithm>

// Works out a window's non-client layout from its style bits alone. Frame width, caption height,
// the menu bar row, scroll bar strips and the client edge add up to insets that ClientAreaIn,
// AdjustWindowRectEx, hit testing and painting all share, so they agree on where each part lies.
// Rectangles are in window coordinates, with 0,0 at the window's top-left corner. DefaultHitTest
// tries the parts in a fixed order, client first, so where rectangles overlap the earlier test
// answers. PaintNonClient draws frame, caption, menu bar, client edge and scroll bars with the
// client area clipped out.
static constexpr int CaptionHeight = 18;
static constexpr int ToolCaptionHeight = 15;

// A thick frame wins over a dialog frame, which wins over a plain border, so WS_THICKFRAME |
// WS_BORDER gives 4.
static int FrameWidth(DWORD Style, DWORD ExStyle) {
    int Width = 0;
    if (Style & WS_THICKFRAME)
        Width = 4;
    else if ((Style & WS_DLGFRAME) || (ExStyle & WS_EX_DLGMODALFRAME))
        Width = 3;
    else if (Style & WS_BORDER)
        Width = 1;
    return Width;
}

// WS_CAPTION is WS_BORDER | WS_DLGFRAME, and both bits must be set, so a window with only a border
// has no caption.
static bool HasCaption(DWORD Style) {
    return (Style & WS_CAPTION) == WS_CAPTION;
}

static int CaptionHeightOf(DWORD Style, DWORD ExStyle) {
    if (!HasCaption(Style))
        return 0;
    return (ExStyle & WS_EX_TOOLWINDOW) ? ToolCaptionHeight : CaptionHeight;
}

// The result holds four insets, not a rectangle. For example, a thick-framed captioned window with
// WS_EX_CLIENTEDGE and no menu gives Left 6, Top 6+18=24, Right 6, Bottom 6. Scroll bars add
// ScrollBarBreadth on the right or bottom.
static TRect ClientInsets(DWORD Style, DWORD ExStyle, int MenuHeight) {
    int F = FrameWidth(Style, ExStyle) + ((ExStyle & WS_EX_CLIENTEDGE) ? 2 : 0);
    TRect In{F, F + CaptionHeightOf(Style, ExStyle) + MenuHeight, F, F};
    if (Style & WS_VSCROLL)
        In.Right += ScrollBarBreadth;
    if (Style & WS_HSCROLL)
        In.Bottom += ScrollBarBreadth;
    return In;
}

// The bar sits right under the caption and spans the width inside the side frames. MenuBarHeight
// is asked for the height at that width, and a zero height yields an empty rectangle.
TRect MenuBarRect(const TWnd& W) {
    int F = FrameWidth(W.Style, W.ExStyle);
    int Top = F + CaptionHeightOf(W.Style, W.ExStyle);
    int Width = std::max(0, W.Rect.Width() - 2 * F);
    int Height = MenuBarHeight(W, Width);
    return Height ? Bounds(F, Top, Width, Height) : TRect{};
}

// Right and bottom are clamped, so a window smaller than its insets gets an empty client rectangle
// at the inset corner instead of an inverted one.
TRect ClientAreaIn(const TWnd& W) {
    TRect In = ClientInsets(W.Style, W.ExStyle, MenuBarRect(W).Height());
    int Width = W.Rect.Width(), Height = W.Rect.Height();
    TRect C{In.Left, In.Top, Width - In.Right, Height - In.Bottom};
    if (C.Right < C.Left)
        C.Right = C.Left;
    if (C.Bottom < C.Top)
        C.Bottom = C.Top;
    return C;
}

// With a menu, the bar is taken to fit in one row.
BOOL AdjustWindowRectEx(RECT* Rect, DWORD Style, BOOL Menu, DWORD ExStyle) {
    // A null Rect fails and changes nothing.
    if (!Rect)
        return FALSE;
    // A child window's menu flag is ignored, so no bar height is added for it.
    bool Bar = Menu && !(Style & WS_CHILD);
    TRect In = ClientInsets(Style, ExStyle, Bar ? GetSystemMetrics(SM_CYMENU) : 0);
    Rect->Left -= In.Left;
    Rect->Top -= In.Top;
    Rect->Right += In.Right;
    Rect->Bottom += In.Bottom;
    return TRUE;
}

// Spans between the side frames from the top frame down. It is empty when the style has no
// caption.
TRect CaptionRect(const TWnd& W) {
    int H = CaptionHeightOf(W.Style, W.ExStyle);
    if (!H)
        return {};
    int F = FrameWidth(W.Style, W.ExStyle);
    return {F, F, W.Rect.Width() - F, F + H - 1};
}

// The default answer to WM_NCHITTEST for a point in window coordinates.
LRESULT DefaultHitTest(const TWnd& W, TPoint P) {
    // P is in window coordinates, so the window's own box starts at 0,0.
    TRect Whole{0, 0, W.Rect.Width(), W.Rect.Height()};
    if (!Whole.Contains(P))
        return HTNOWHERE;
    if (ClientAreaIn(W).Contains(P))
        return HTCLIENT;
    // Caption buttons are tried before the menu bar and caption, so a point on a button answers as
    // that button and not HTCAPTION.
    if (LRESULT Button = CaptionButtonAt(W, P); Button != HTNOWHERE)
        return Button;
    if (MenuBarRect(W).Contains(P))
        return HTMENU;
    if (CaptionRect(W).Contains(P))
        return HTCAPTION;
    // A maximised window is not sized by its border.
    if ((W.Style & WS_THICKFRAME) && !(W.Style & WS_MAXIMIZE)) {
        int F = FrameWidth(W.Style, W.ExStyle);
        // Corners take precedence over edges. For example, with F 4 and width 200, the point X
        // 197, Y 2 has R and T set and answers HTTOPRIGHT.
        bool L = P.X < F, R = P.X >= Whole.Right - F, T = P.Y < F, B = P.Y >= Whole.Bottom - F;
        if (T)
            return L ? HTTOPLEFT : R ? HTTOPRIGHT : HTTOP;
        if (B)
            return L ? HTBOTTOMLEFT : R ? HTBOTTOMRIGHT : HTBOTTOM;
        if (L)
            return HTLEFT;
        if (R)
            return HTRIGHT;
    }
    // The insets include the scroll bars, so their strips lie outside ClientAreaIn and are found
    // only here.
    if (LayoutScrollBar(W, SB_VERT).Bar.Contains(P))
        return HTVSCROLL;
    if (LayoutScrollBar(W, SB_HORZ).Bar.Contains(P))
        return HTHSCROLL;
    // Anything else inside the window, such as a dialog frame or a client edge, counts as border.
    return HTBORDER;
}

void PaintNonClient(TWnd& W) {
    TRect Client = ClientAreaIn(W);
    TRect Whole{0, 0, W.Rect.Width(), W.Rect.Height()};
    // A window with no non-client parts has nothing to draw, and no DC is taken.
    if (Client == Whole)
        return;
    HDC DC = GetWindowDC(W.Handle);
    if (!DC)
        return;
    // Clipping out the client area lets the frame fills below cover the whole rectangle without
    // touching client pixels.
    ExcludeClipRect(DC, Client.Left, Client.Top, Client.Right, Client.Bottom);
    TRect R = Whole;
    int F = FrameWidth(W.Style, W.ExStyle);
    // A one-pixel border gets a single frame line, and then R shrinks by one. A wider frame gets a
    // raised edge whose BF_ADJUST shrinks R, and the rest is filled with button face.
    if (F == 1) {
        FrameRect(DC, &R, GetSysColorBrush(COLOR_WINDOWFRAME));
        R = {R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    } else if (F > 1) {
        DrawEdge(DC, &R, EDGE_RAISED, BF_RECT | BF_ADJUST);
        FillRect(DC, &R, GetSysColorBrush(COLOR_BTNFACE));
    }
    TRect Caption = CaptionRect(W);
    if (!Caption.IsEmpty()) {
        // A caption looks active when its top-level ancestor is the active window.
        TWnd* Top = TopLevelOf(&W);
        bool Active = Top && WinState().Active == Top->Handle;
        FillRect(DC, &Caption,
                 GetSysColorBrush(Active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        SetBkMode(DC, TRANSPARENT);
        SetTextColor(DC, GetSysColor(Active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        const TCaptionButtons Buttons = CaptionButtonsOf(W);
        // The title is inset 4 pixels, starts 3 past the system menu icon, and ends 2 before the
        // first present of Minimize, then Close.
        TRect Text{Caption.Left + 4, Caption.Top, Caption.Right - 4, Caption.Bottom};
        if (!Buttons.SysMenu.IsEmpty())
            Text.Left = Buttons.SysMenu.Right + 3;
        for (const TRect& B : {Buttons.Minimize, Buttons.Close})
            if (!B.IsEmpty()) {
                Text.Right = B.Left - 2;
                break;
            }
        DrawText(DC, W.Text.c_str(), -1, &Text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        PaintCaptionButtons(W, DC);
    }
    PaintMenuBar(W, DC);
    if (W.ExStyle & WS_EX_CLIENTEDGE) {
        // The sunken edge lies 2 pixels around the client area and is widened over the scroll
        // bars, so they sit inside it.
        TRect Edge{Client.Left - 2, Client.Top - 2, Client.Right + 2, Client.Bottom + 2};
        if (W.Style & WS_VSCROLL)
            Edge.Right += ScrollBarBreadth;
        if (W.Style & WS_HSCROLL)
            Edge.Bottom += ScrollBarBreadth;
        DrawEdge(DC, &Edge, EDGE_SUNKEN, BF_RECT);
    }
    PaintScrollBars(W, DC);
    ReleaseDC(W.Handle, DC);
}
