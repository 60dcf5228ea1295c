// The default handling of messages, as Win32's DefWindowProc does it for the messages we use.
#include "CaptionButtons.h"
#include "Menu.h"
#include "MoveSize.h"
#include "ScrollBars.h"
#include "WinGdi.h"
#include "WindowImpl.h"

#include <cstring>

static HCURSOR CursorForHit(LRESULT Hit) {
    switch (Hit) {
    case HTLEFT:
    case HTRIGHT:
        return LoadCursor(nullptr, IDC_SIZEWE);
    case HTTOP:
    case HTBOTTOM:
        return LoadCursor(nullptr, IDC_SIZENS);
    case HTTOPLEFT:
    case HTBOTTOMRIGHT:
        return LoadCursor(nullptr, IDC_SIZENWSE);
    case HTTOPRIGHT:
    case HTBOTTOMLEFT:
        return LoadCursor(nullptr, IDC_SIZENESW);
    default:
        return LoadCursor(nullptr, IDC_ARROW);
    }
}

HBRUSH ClassBrush(HBRUSH Brush) {
    // A class brush may name a system colour as (HBRUSH)(COLOR_x + 1).
    auto Value = reinterpret_cast<uintptr_t>(Brush);
    if (Value > 0 && Value <= uintptr_t(COLOR_COUNT))
        return GetSysColorBrush(int(Value) - 1);
    return Brush;
}

// The parent gets the first say, and a nonzero answer from it ends handling with TRUE. The hit
// code is read as the signed low word of LParam, so HTERROR (-2) survives the cast. In the client
// area only a class cursor is set; FALSE leaves the cursor to the caller.
static LRESULT DefSetCursor(TWnd& W, WPARAM WParam, LPARAM LParam) {
    if (W.Parent && SendMessage(W.Parent->Handle, WM_SETCURSOR, WParam, LParam))
        return TRUE;
    auto Hit = static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(LParam)));
    if (Hit == HTCLIENT) {
        if (W.Class->Cursor) {
            SetCursor(W.Class->Cursor);
            return TRUE;
        }
        return FALSE;
    }
    if (Hit == HTERROR || Hit == HTNOWHERE)
        return FALSE;
    SetCursor(CursorForHit(Hit));
    return TRUE;
}

// WM_SIZE goes out before WM_MOVE, and only when the size changed. A minimized style wins over a
// maximized one in choosing the size kind.
static void DefWindowPosChanged(TWnd& W, const WINDOWPOS& Pos) {
    HWND H = W.Handle;
    if (!(Pos.flags & SWP_NOSIZE)) {
        TRect C = ClientRectOf(W);
        WPARAM Kind = (W.Style & WS_MINIMIZE)   ? SIZE_MINIMIZED
                      : (W.Style & WS_MAXIMIZE) ? SIZE_MAXIMIZED
                                                : SIZE_RESTORED;
        SendMessage(H, WM_SIZE, Kind, MAKELPARAM(C.Width(), C.Height()));
    }
    // A WM_SIZE handler may destroy the window, so it is looked up again by handle before WM_MOVE
    // reads its rectangle.
    TWnd* Still = FindWnd(H);
    if (Still && !(Pos.flags & SWP_NOMOVE))
        SendMessage(H, WM_MOVE, 0, MAKELPARAM(Still->Rect.Left, Still->Rect.Top));
}

static LRESULT DefSysCommand(TWnd& W, WPARAM WParam) {
    const HWND H = W.Handle;
    // The low four bits of a system command carry extra data, such as the sizing edge for SC_SIZE,
    // so only the upper bits pick the command.
    switch (WParam & 0xFFF0) {
    case SC_CLOSE:
        SendMessage(H, WM_CLOSE, 0, 0);
        break;
    case SC_MINIMIZE:
        ShowWindow(H, SW_MINIMIZE);
        break;
    case SC_MAXIMIZE:
        ShowWindow(H, SW_MAXIMIZE);
        break;
    case SC_RESTORE:
        ShowWindow(H, SW_RESTORE);
        break;
    case SC_MOVE:
        BeginMoveSize(W, 0);
        break;
    case SC_SIZE:
        BeginMoveSize(W, WParam & 0x000F);
        break;
    default:
        break;
    }
    return 0;
}

// A left press on the frame: the caption moves the window, the border sizes it, the caption's
// buttons are held until released, the system menu's icon asks for that menu.
static void DefNonClientPress(TWnd& W, UINT Msg, LRESULT Hit, LPARAM LParam) {
    const HWND H = W.Handle;
    const TPoint At{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    const bool Double = Msg == WM_NCLBUTTONDBLCLK;
    // A double click on the menu bar or a sizing border does nothing. For a border, the hit codes
    // HTLEFT through HTBOTTOMRIGHT line up with the WMSZ codes, so HTBOTTOM (15) becomes 15 - 10 +
    // 1 = WMSZ_BOTTOM (6) in the SC_SIZE command.
    if (Hit == HTVSCROLL || Hit == HTHSCROLL)
        StartScrollBarTracking(W, Hit, At);
    else if (Hit == HTMENU && !Double)
        StartMenuBarTracking(W, At);
    else if (Hit == HTMINBUTTON || Hit == HTMAXBUTTON || Hit == HTCLOSE)
        StartCaptionButtonTracking(W, Hit);
    else if (Hit == HTSYSMENU)
        SendMessage(H, WM_SYSCOMMAND, Double ? SC_CLOSE : SC_MOUSEMENU | HTSYSMENU, LParam);
    else if (Hit == HTCAPTION && Double) {
        // A double click on the caption toggles maximize only when the window has a maximize box.
        // Without one, the click is dropped rather than starting a move.
        if (W.Style & WS_MAXIMIZEBOX)
            SendMessage(H, WM_SYSCOMMAND, (W.Style & WS_MAXIMIZE) ? SC_RESTORE : SC_MAXIMIZE,
                        LParam);
    } else if (Hit == HTCAPTION)
        SendMessage(H, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, LParam);
    else if (Hit >= HTLEFT && Hit <= HTBOTTOMRIGHT && !Double)
        SendMessage(H, WM_SYSCOMMAND, SC_SIZE | WPARAM(Hit - HTLEFT + WMSZ_LEFT), LParam);
}

LRESULT DefWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Messages for a handle with no window record are answered with 0.
    TWnd* W = FindWnd(Wnd);
    if (!W)
        return 0;
    switch (Msg) {
    case WM_NCCREATE:
        return TRUE;
    case WM_NCHITTEST: {
        // Hit testing works relative to the window: the screen point in LParam minus the window's
        // screen origin.
        TPoint O = WindowScreenOrigin(*W);
        return DefaultHitTest(*W, {GET_X_LPARAM(LParam) - O.X, GET_Y_LPARAM(LParam) - O.Y});
    }
    case WM_SETCURSOR:
        return DefSetCursor(*W, WParam, LParam);
    case WM_MOUSEACTIVATE:
        if (W->Parent) {
            // A nonzero answer from the parent decides activation; otherwise the window activates.
            LRESULT R = SendMessage(W->Parent->Handle, WM_MOUSEACTIVATE, WParam, LParam);
            if (R)
                return R;
        }
        return MA_ACTIVATE;
    case WM_ERASEBKGND: {
        HBRUSH Brush = ClassBrush(W->Class->Background);
        // Returning 0 reports that the background was left unerased.
        if (!Brush)
            return 0;
        RECT R = ClientRectOf(*W);
        FillRect(reinterpret_cast<HDC>(WParam), &R, Brush);
        return 1;
    }
    case WM_PAINT: {
        // The paired calls validate the update region, so the window stops receiving WM_PAINT for
        // it.
        PAINTSTRUCT PS;
        BeginPaint(Wnd, &PS);
        EndPaint(Wnd, &PS);
        return 0;
    }
    case WM_NCPAINT:
        PaintNonClient(*W);
        return 0;
    case WM_NCACTIVATE:
        // The frame is flagged dirty so the caption is repainted in its new active or inactive
        // look.
        W->FrameDirty = true;
        MarkDirty(*W);
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(Wnd);
        return 0;
    case WM_SYSCOMMAND:
        return DefSysCommand(*W, WParam);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        // For non-client clicks, WParam carries the hit-test code.
        DefNonClientPress(*W, Msg, LRESULT(WParam), LParam);
        return 0;
    case WM_CAPTURECHANGED:
        ScrollBarCaptureLost(Wnd);
        return 0;
    case WM_RBUTTONUP: {
        // An unconsumed right-button release asks for a context menu at the screen point.
        POINT P{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
        // LParam holds client coordinates, while WM_CONTEXTMENU expects screen coordinates.
        ClientToScreen(Wnd, &P);
        SendMessage(Wnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Wnd), MAKELPARAM(P.X, P.Y));
        return 0;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
        // Unhandled context-menu and wheel messages climb to the parent; a top-level window
        // answers 0.
        if (W->Parent)
            return SendMessage(W->Parent->Handle, Msg, WParam, LParam);
        return 0;
    case WM_ACTIVATE:
        // Focus follows activation only, never deactivation, and is skipped while minimized.
        if (LOWORD(WParam) != WA_INACTIVE && !(W->Style & WS_MINIMIZE))
            SetFocus(Wnd);
        return 0;
    case WM_CANCELMODE:
        // Capture is released only if this window holds it, so another window's capture is left
        // alone.
        if (WinState().Capture == Wnd)
            ReleaseCapture();
        return 0;
    case WM_WINDOWPOSCHANGED:
        DefWindowPosChanged(*W, *reinterpret_cast<const WINDOWPOS*>(LParam));
        return 0;
    case WM_SETTEXT:
        return SetWindowText(Wnd, reinterpret_cast<const char*>(LParam));
    case WM_GETTEXT: {
        // A null buffer or a zero size copies nothing and returns 0.
        if (!LParam || WParam == 0)
            return 0;
        return GetWindowText(Wnd, reinterpret_cast<char*>(LParam), int(WParam));
    }
    case WM_GETTEXTLENGTH:
        // The length is the size of the stored text string, with no terminator counted.
        return LRESULT(W->Text.size());
    default:
        return 0;
    }
}
