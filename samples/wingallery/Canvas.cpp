/*
 * Implements the canvas window class. Its background is filled from a pattern brush that is built
 * on first use and shows one black dot per tile. Its rubber band is drawn with an XOR pen. A left
 * press captures the mouse and starts the band in the single shared Band record. Each move draws
 * the previous band again to erase it and then draws the new one. Release or cancel mode erases
 * the band. Most input messages are also written to the trace.
 */
#include "Canvas.h"
#include "Trace.h"

#include "rtl/Format.h"

namespace {
struct TRubberBand {
    bool Active = false;
    POINT Start;
    RECT Shown;
};
// One record for every canvas window, so only one band can be active at a time.
TRubberBand Band;
HBRUSH Grid = nullptr;

HBRUSH GridBrush() {
    if (Grid)
        return Grid;
    // Built once and cached in Grid. The tile is white with a black pixel at (0, 0), so with
    // CanvasTile 8 the dots fall at client (0,0), (8,0), (0,8) and so on.
    HDC DC = CreateCompatibleDC(nullptr);
    HBITMAP Tile = CreateCompatibleBitmap(DC, CanvasTile, CanvasTile);
    HGDIOBJ Old = SelectObject(DC, Tile);
    RECT R{0, 0, CanvasTile, CanvasTile};
    FillRect(DC, &R, HBRUSH(GetStockObject(WHITE_BRUSH)));
    SetPixel(DC, 0, 0, RGB(0, 0, 0));
    SelectObject(DC, Old);
    DeleteDC(DC);
    Grid = CreatePatternBrush(Tile);
    DeleteObject(Tile);
    return Grid;
}

// Drawing the same band twice removes it.
void DrawBand(HWND Wnd, const RECT& R) {
    HDC DC = GetDCEx(Wnd, nullptr, 0);
    HPEN Pen = CreatePen(PS_DOT, 1, RGB(255, 255, 255));
    HGDIOBJ OldPen = SelectObject(DC, Pen);
    HGDIOBJ OldBrush = SelectObject(DC, GetStockObject(NULL_BRUSH));
    // With a white pen, R2_XORPEN inverts each pixel it touches, and inverting again restores it.
    SetROP2(DC, R2_XORPEN);
    // Rectangle leaves out the right and bottom edges, so the +1 makes Right and Bottom part of
    // the band; a press at (5,5) draws a single pixel. The null brush leaves the inside untouched.
    Rectangle(DC, R.Left, R.Top, R.Right + 1, R.Bottom + 1);
    SelectObject(DC, OldPen);
    SelectObject(DC, OldBrush);
    DeleteObject(Pen);
    ReleaseDC(Wnd, DC);
}

RECT BandRect(POINT A, POINT B) {
    // Puts the corners in order whichever way the mouse went: A (30,10) and B (10,40) give
    // {10,10,30,40}.
    return {std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y)};
}

POINT ClientPoint(LPARAM L) {
    return {GET_X_LPARAM(L), GET_Y_LPARAM(L)};
}

std::string At(POINT P) {
    return Format(" %d,%d", {P.X, P.Y});
}

LRESULT CanvasProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
    case WM_ERASEBKGND: {
        RECT R;
        GetClientRect(Wnd, &R);
        // Returning nonzero reports that the background is erased.
        FillRect(reinterpret_cast<HDC>(WParam), &R, GridBrush());
        return 1;
    }
    case WM_LBUTTONDOWN:
        SetFocus(Wnd);
        SetCapture(Wnd);
        // Capture keeps mouse messages coming here when the pointer leaves the canvas, so the
        // button-up that ends the band arrives. The band starts as a zero-size rectangle at the
        // press point.
        Band = {true, ClientPoint(LParam), BandRect(ClientPoint(LParam), ClientPoint(LParam))};
        DrawBand(Wnd, Band.Shown);
        TraceLine("WM_LBUTTONDOWN " + WindowName(Wnd) + At(ClientPoint(LParam)));
        return 0;
    case WM_MOUSEMOVE:
        if (Band.Active) {
            // Erase the old band first; drawing the new one before that would XOR the two outlines
            // into each other.
            DrawBand(Wnd, Band.Shown);
            Band.Shown = BandRect(Band.Start, ClientPoint(LParam));
            DrawBand(Wnd, Band.Shown);
            TraceLine("WM_MOUSEMOVE " + WindowName(Wnd) + At(ClientPoint(LParam)));
        }
        return 0;
    case WM_LBUTTONUP:
        if (Band.Active) {
            // The band is erased and ended before capture is released.
            DrawBand(Wnd, Band.Shown);
            Band.Active = false;
            ReleaseCapture();
            RECT R = Band.Shown;
            TraceLine(Format("rubberband %d,%d,%d,%d", {R.Left, R.Top, R.Right, R.Bottom}));
        }
        TraceLine("WM_LBUTTONUP " + WindowName(Wnd) + At(ClientPoint(LParam)));
        return 0;
    case WM_CANCELMODE:
        // The band is erased without a "rubberband" report, and the message then goes on to
        // DefWindowProc.
        if (Band.Active) {
            DrawBand(Wnd, Band.Shown);
            Band.Active = false;
        }
        break;
    // Passed on to DefWindowProc, which in Win32 turns a right-button release into WM_CONTEXTMENU.
    case WM_RBUTTONUP:
        TraceLine("WM_RBUTTONUP " + WindowName(Wnd) + At(ClientPoint(LParam)));
        break;
    case WM_CONTEXTMENU:
        // The coordinates of WM_CONTEXTMENU are screen coordinates, so they are printed raw, not
        // through ClientPoint.
        TraceLine(Format("WM_CONTEXTMENU %s %d,%d",
                         {WindowName(Wnd), GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)}));
        return 0;
    case WM_MOUSEWHEEL:
        TraceLine(
            Format("WM_MOUSEWHEEL %s %d", {WindowName(Wnd), int(GET_WHEEL_DELTA_WPARAM(WParam))}));
        return 0;
    case WM_KEYDOWN:
        TraceLine(Format("WM_KEYDOWN %s %d", {WindowName(Wnd), int(WParam)}));
        return 0;
    case WM_CHAR:
        TraceLine(Format("WM_CHAR %s %d", {WindowName(Wnd), int(WParam)}));
        return 0;
    case WM_SETFOCUS:
        TraceLine("WM_SETFOCUS " + WindowName(Wnd));
        break;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

ATOM RegisterCanvasClass() {
    WNDCLASSEX C;
    C.style = CS_DBLCLKS;
    C.lpfnWndProc = CanvasProc;
    C.hCursor = LoadCursor(nullptr, IDC_CROSS);
    C.lpszClassName = "GalleryCanvas";
    return RegisterClassEx(&C);
}
