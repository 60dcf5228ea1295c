/*
 * Lays out, hit-tests, paints and tracks the caption's system-menu icon and its minimise, maximise
 * and close buttons. CaptionButtonsOf works out every rectangle from CaptionRect and the window's
 * styles, and CaptionButtonAt and PaintCaptionButtons both build on it. A single file-wide Held
 * record keeps the current press. StartCaptionButtonTracking sets it and captures the mouse. While
 * it lasts, CaptionButtonTrackingTakes swallows mouse messages, follows whether the pointer is
 * over the button and redraws the frame; on left-button release, Finish posts WM_SYSCOMMAND.
 * Losing the capture or the window ends the hold without a command.
 */
#include "CaptionButtons.h"
#include "WinGdi.h"

#include <optional>

namespace {
struct THeld {
    HWND Wnd = nullptr;
    LRESULT Hit = HTNOWHERE;
    bool Over = true; // the pointer is still on the held button
};

// Only one button in the whole process can be held at a time; empty when none is.
std::optional<THeld> Held;

TPoint ToWindow(const TWnd& W, TPoint Screen) {
    // Button rectangles are in window coordinates, so screen points are moved by the window's
    // screen origin.
    TPoint O = WindowScreenOrigin(W);
    return {Screen.X - O.X, Screen.Y - O.Y};
}

void RedrawFrame(HWND Wnd) {
    if (TWnd* W = FindWnd(Wnd)) {
        // Flags the frame as well as marking the window dirty, since the buttons are drawn in the
        // non-client area.
        W->FrameDirty = true;
        MarkDirty(*W);
    }
}

WPARAM CommandFor(const TWnd& W, LRESULT Hit) {
    if (Hit == HTMINBUTTON)
        return SC_MINIMIZE;
    if (Hit == HTMAXBUTTON)
        return (W.Style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE;
    // Every other hit code gives SC_CLOSE.
    return SC_CLOSE;
}

bool Enabled(const TCaptionButtons& B, LRESULT Hit) {
    // Only minimise and maximise can be greyed; any other hit code counts as enabled.
    return (Hit != HTMINBUTTON || B.CanMinimize) && (Hit != HTMAXBUTTON || B.CanMaximize);
}

void Line(HDC DC, int X1, int Y1, int X2, int Y2) {
    MoveToEx(DC, X1, Y1, nullptr);
    LineTo(DC, X2, Y2);
}

void Box(HDC DC, int L, int T, int R, int B) {
    Line(DC, L, T, R, T);
    // The doubled top line gives the box glyph a thick title bar.
    Line(DC, L, T + 1, R, T + 1); // a window's thick caption line
    Line(DC, R - 1, T, R - 1, B);
    // Ends at L - 1 because LineTo leaves out its end point, so the bottom line still reaches
    // column L.
    Line(DC, R - 1, B - 1, L - 1, B - 1);
    Line(DC, L, B - 1, L, T);
}

// The glyph of a button inside its face, offset by one pixel when pushed.
void DrawGlyph(const TWnd& W, HDC DC, LRESULT Hit, TRect F) {
    const int L = F.Left + 3, T = F.Top + 2, R = F.Right - 3, B = F.Bottom - 3;
    if (Hit == HTCLOSE) {
        // Each stroke of the cross is drawn twice, one pixel apart, for a two-pixel-wide X.
        for (int I = 0; I < 2; ++I) {
            Line(DC, F.Left + 4 + I, F.Top + 3, F.Right - 4 + I, F.Bottom - 3);
            Line(DC, F.Right - 5 + I, F.Top + 3, F.Left + 3 + I, F.Bottom - 3);
        }
    } else if (Hit == HTMINBUTTON) {
        Line(DC, L + 1, B - 1, R - 2, B - 1);
        Line(DC, L + 1, B - 2, R - 2, B - 2);
    } else if (W.Style & WS_MAXIMIZE) { // restore: two windows, one behind the other
        // The two boxes are offset by 3 pixels, the back one up and to the right.
        Box(DC, L + 3, T, R, B - 3);
        Box(DC, L, T + 3, R - 3, B);
    } else {
        Box(DC, L, T, R, B);
    }
}

void PaintButton(const TWnd& W, HDC DC, LRESULT Hit, const TRect& Face, bool Pushed, bool Enabled) {
    if (Face.IsEmpty())
        return;
    FillRect(DC, &Face, GetSysColorBrush(COLOR_BTNFACE));
    TRect Edge = Face;
    DrawEdge(DC, &Edge, Pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    TRect G = Face;
    if (Pushed)
        G = {G.Left + 1, G.Top + 1, G.Right + 1, G.Bottom + 1};
    if (!Enabled) { // greyed: a white shadow under a grey glyph
        // The white copy goes one pixel lower right and the grey one on top. Both pens are deleted
        // only after the old pen is selected back, since GDI does not delete a selected object.
        HPEN White = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
        HGDIOBJ Old = SelectObject(DC, White);
        DrawGlyph(W, DC, Hit, {G.Left + 1, G.Top + 1, G.Right + 1, G.Bottom + 1});
        HPEN Grey = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_GRAYTEXT));
        SelectObject(DC, Grey);
        DrawGlyph(W, DC, Hit, G);
        SelectObject(DC, Old);
        DeleteObject(White);
        DeleteObject(Grey);
        return;
    }
    HGDIOBJ Old = SelectObject(DC, GetStockObject(BLACK_PEN));
    DrawGlyph(W, DC, Hit, G);
    SelectObject(DC, Old);
}

// The system menu's icon: a small window, as the program's icon shows one.
void PaintSysMenuIcon(HDC DC, const TRect& R) {
    if (R.IsEmpty())
        return;
    TRect Frame{R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    // A black frame, the button-face fill inside it, then a 3-pixel caption-coloured bar along the
    // top.
    FillRect(DC, &Frame, GetStockObject(BLACK_BRUSH));
    TRect Face{Frame.Left + 1, Frame.Top + 1, Frame.Right - 1, Frame.Bottom - 1};
    FillRect(DC, &Face, GetSysColorBrush(COLOR_BTNFACE));
    TRect Bar{Face.Left, Face.Top, Face.Right, Face.Top + 3};
    FillRect(DC, &Bar, GetSysColorBrush(COLOR_ACTIVECAPTION));
}

void Finish(bool Command) {
    if (!Held)
        return;
    // Copied and cleared first, so anything set off by ReleaseCapture or the redraw finds nothing
    // held and cannot finish the hold twice.
    const THeld H = *Held;
    Held.reset();
    // Capture is released only if this window still has it.
    if (GetCapture() == H.Wnd)
        ReleaseCapture();
    TWnd* W = FindWnd(H.Wnd);
    if (!W)
        return;
    RedrawFrame(H.Wnd);
    // Enabled is checked again, because the window's styles may have changed during the hold.
    if (Command && H.Over && Enabled(CaptionButtonsOf(*W), H.Hit))
        PostMessage(H.Wnd, WM_SYSCOMMAND, CommandFor(*W, H.Hit), 0);
}
} // namespace

TCaptionButtons CaptionButtonsOf(const TWnd& W) {
    TCaptionButtons B;
    const TRect C = CaptionRect(W);
    // Without a caption or WS_SYSMENU every rectangle stays empty, so nothing is hit or painted.
    if (C.IsEmpty() || !(W.Style & WS_SYSMENU))
        return B;
    // Square buttons with a 2-pixel margin: a caption 18 high gives Size 14, Top at C.Top + 2, and
    // close from C.Right - 16 to C.Right - 2.
    const int Size = C.Height() - 4;
    const int Top = C.Top + 2;
    B.Close = {C.Right - 2 - Size, Top, C.Right - 2, Top + Size};
    const bool Tool = W.ExStyle & WS_EX_TOOLWINDOW;
    // Tool windows and modal-frame windows get no system-menu icon.
    if (!Tool && !(W.ExStyle & WS_EX_DLGMODALFRAME))
        B.SysMenu = {C.Left + 1, C.Top + 1, C.Left + 1 + C.Height() - 2, C.Bottom - 1};
    // If only one of the two box styles is set, both buttons are still shown and the missing one
    // is greyed.
    if (Tool || !(W.Style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)))
        return B;
    // Minimise and maximise side by side, a little apart from close.
    const int Width = Size + 2;
    // With Size 14, Width is 16: maximise spans Close.Left - 18 to Close.Left - 2, and minimise
    // sits directly to its left.
    B.Maximize = {B.Close.Left - 2 - Width, Top, B.Close.Left - 2, Top + Size};
    B.Minimize = {B.Maximize.Left - Width, Top, B.Maximize.Left, Top + Size};
    B.CanMinimize = W.Style & WS_MINIMIZEBOX;
    B.CanMaximize = W.Style & WS_MAXIMIZEBOX;
    return B;
}

LRESULT CaptionButtonAt(const TWnd& W, TPoint P) {
    const TCaptionButtons B = CaptionButtonsOf(W);
    // Tested from close leftwards; the first rectangle holding the point wins.
    if (B.Close.Contains(P))
        return HTCLOSE;
    if (B.Maximize.Contains(P))
        return HTMAXBUTTON;
    if (B.Minimize.Contains(P))
        return HTMINBUTTON;
    if (B.SysMenu.Contains(P))
        return HTSYSMENU;
    return HTNOWHERE;
}

void PaintCaptionButtons(const TWnd& W, HDC DC) {
    const TCaptionButtons B = CaptionButtonsOf(W);
    auto Pushed = [&](LRESULT Hit) {
        // A held button looks pushed only while the pointer is still on it.
        return Held && Held->Wnd == W.Handle && Held->Hit == Hit && Held->Over;
    };
    PaintSysMenuIcon(DC, B.SysMenu);
    PaintButton(W, DC, HTMINBUTTON, B.Minimize, Pushed(HTMINBUTTON), B.CanMinimize);
    PaintButton(W, DC, HTMAXBUTTON, B.Maximize, Pushed(HTMAXBUTTON), B.CanMaximize);
    PaintButton(W, DC, HTCLOSE, B.Close, Pushed(HTCLOSE), true);
}

void StartCaptionButtonTracking(TWnd& W, LRESULT Hit) {
    // Any earlier hold ends first, without a command.
    Finish(false);
    // A greyed button is never held.
    if (!Enabled(CaptionButtonsOf(W), Hit))
        return;
    Held = THeld{W.Handle, Hit, true};
    SetCapture(W.Handle);
    RedrawFrame(W.Handle);
}

bool CaptionButtonTrackingTakes(const MSG& Msg) {
    if (!Held)
        return false;
    TWnd* W = FindWnd(Held->Wnd);
    // If the window is gone or capture moved elsewhere, the hold ends silently and the message
    // goes on as usual.
    if (!W || GetCapture() != Held->Wnd) {
        Finish(false); // the window went away or something else took the mouse
        return false;
    }
    const UINT M = Msg.message;
    // Both client and non-client ranges count, because under capture the release can arrive as a
    // client WM_LBUTTONUP.
    const bool Mouse = (M >= WM_MOUSEMOVE && M <= WM_MBUTTONDBLCLK) ||
                       (M >= WM_NCMOUSEMOVE && M <= WM_NCMBUTTONDBLCLK);
    if (!Mouse)
        return false;
    // Msg.pt is in screen coordinates.
    const bool Over = CaptionButtonAt(*W, ToWindow(*W, Msg.pt)) == Held->Hit;
    if (Over != Held->Over) {
        Held->Over = Over;
        RedrawFrame(W->Handle);
    }
    if (M == WM_LBUTTONUP || M == WM_NCLBUTTONUP)
        Finish(true);
    // Every mouse message is consumed during the hold, including other buttons' clicks.
    return true;
}
