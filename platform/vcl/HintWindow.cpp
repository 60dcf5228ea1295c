/*
 * Shows a hint text in a popup window that does not take the focus. Handle creates the window
 * lazily and stores a pointer back to the object in its user data. The static window procedure
 * reads that pointer to paint and to learn when the window is destroyed. CalcHintRect measures the
 * wrapped text with the hint canvas's font, and ActivateHint clamps the rectangle onto the screen
 * and shows it topmost. ReleaseHandle only hides the window, so the next ActivateHint reuses it.
 */
#include "HintWindow.h"

#include "Messages.h"
#include "WindowPaint.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <algorithm>

namespace {
constexpr const char* HintWindowClass = TooltipClassName;
// Measuring and drawing use the same format, so the measured size matches the painted text;
// DT_NOPREFIX keeps '&' literal.
constexpr UINT HintTextFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
} // namespace

THintWindow::THintWindow(TComponent* AOwner) : TComponent(AOwner), FCanvas(TCanvas::Create()) {
    FCanvas->Font()->SetColor(clInfoText);
}

THintWindow::~THintWindow() {
    if (FHandle) {
        // Clearing the user data first means the WM_NCDESTROY sent during DestroyWindow finds no
        // object and leaves this one, which is being destroyed, untouched.
        SetWindowLongPtr(FHandle, GWLP_USERDATA, 0);
        DestroyWindow(FHandle);
    }
    FCanvas->Free();
}

void THintWindow::SetColor(TColor Value) {
    // Repaints only when the color really changed and the window exists.
    if (ChangeField(FColor, Value) && FHandle)
        InvalidateRect(FHandle, nullptr, TRUE);
}

HWND THintWindow::Handle() {
    if (FHandle)
        return FHandle;
    // The window class is registered once per process, on the first Handle call from any instance.
    static const ATOM Registered = [] {
        WNDCLASSEX Class;
        Class.style = CS_SAVEBITS;
        Class.lpfnWndProc = &THintWindow::WindowProc;
        Class.hCursor = LoadCursor(nullptr, IDC_ARROW);
        Class.lpszClassName = HintWindowClass;
        return RegisterClassEx(&Class);
    }();
    (void)Registered;
    FHandle = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, HintWindowClass,
                             "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    // Links the window to this object so WindowProc can reach it.
    SetWindowLongPtr(FHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    return FHandle;
}

TRect THintWindow::CalcHintRect(int MaxWidth, const std::string& AHint, void*) {
    TRect R{0, 0, MaxWidth, 0};
    HDC DC = GetDC(nullptr);
    TOwnedPtr<TCanvas> Measure(TCanvas::Create());
    Measure->SetHandle(DC);
    Measure->SetFont(FCanvas->Font());
    // DT_CALCRECT draws nothing; it sets Bottom to fit the text wrapped within MaxWidth, measured
    // on a screen device context.
    Measure->DrawText(AHint, R, HintTextFormat | DT_CALCRECT);
    Measure->SetHandle(nullptr);
    ReleaseDC(nullptr, DC);
    // Adds room for the border and the 2-pixel text inset that Paint uses; for example, text
    // measured at 100 by 14 gives a rectangle of 106 by 16.
    R.Right += 6;
    R.Bottom += 2;
    return R;
}

void THintWindow::ActivateHint(TRect Rect, const std::string& AHint) {
    FCaption = AHint;
    int ScreenW = GetSystemMetrics(SM_CXSCREEN), ScreenH = GetSystemMetrics(SM_CYSCREEN);
    int W = Rect.Width(), H = Rect.Height();
    // Pulls the hint back onto the screen; for example, on a 1920-wide screen a 200-wide hint at
    // Left 1800 moves to 1720. A hint wider than the screen makes the min negative, and max then
    // pins it at 0.
    Rect.Left = std::max(0, std::min(Rect.Left, ScreenW - W));
    Rect.Top = std::max(0, std::min(Rect.Top, ScreenH - H));
    SetWindowPos(Handle(), HWND_TOPMOST, Rect.Left, Rect.Top, W, H,
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    InvalidateRect(FHandle, nullptr, TRUE);
}

void THintWindow::ReleaseHandle() {
    if (FHandle)
        ShowWindow(FHandle, SW_HIDE);
}

void THintWindow::Update() {
    if (FHandle)
        UpdateWindow(FHandle);
}

bool THintWindow::IsHintMsg(const TMsg& Msg) {
    UINT M = Msg.message;
    bool Key = M >= WM_KEYFIRST && M <= WM_KEYLAST;
    // The strict comparison leaves out WM_MOUSEMOVE, the first message of the mouse range, so
    // moving the pointer keeps the hint open.
    bool MouseButton = M > WM_MOUSEMOVE && M <= WM_MOUSELAST;
    bool NonClientButton = M >= WM_NCLBUTTONDOWN && M <= WM_NCMBUTTONDBLCLK;
    bool Activation = M == WM_ACTIVATE || M == WM_ACTIVATEAPP || M == WM_NCACTIVATE ||
                      M == CM_ACTIVATE || M == CM_DEACTIVATE;
    bool Command = M == WM_COMMAND || M == WM_SYSCOMMAND;
    return Key || MouseButton || NonClientButton || Activation || Command;
}

void THintWindow::Paint() {
    TRect R;
    GetClientRect(FHandle, &R);
    FCanvas->Brush()->SetStyle(bsSolid);
    FCanvas->Brush()->SetColor(FColor);
    FCanvas->Pen()->SetColor(clBlack);
    // Rectangle outlines the client area with the black pen and fills it with the hint color.
    FCanvas->Rectangle(R);
    TRect Text{R.Left + 2, R.Top + 2, R.Right, R.Bottom};
    FCanvas->Brush()->SetStyle(bsClear);
    FCanvas->DrawText(FCaption, Text, HintTextFormat);
}

LRESULT THintWindow::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    auto* Self = reinterpret_cast<THintWindow*>(GetWindowLongPtr(Wnd, GWLP_USERDATA));
    switch (Msg) {
    // Clicks never activate the window, and HTTRANSPARENT passes mouse hits to the window
    // underneath.
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_ERASEBKGND:
        // Reports the background as erased, because Paint fills the whole client area itself.
        return 1;
    case WM_NCDESTROY:
        if (Self)
            Self->FHandle = nullptr;
        break;
    case WM_PAINT:
        if (Self) {
            PaintWindowWith(Wnd, *Self->FCanvas, [Self] { Self->Paint(); });
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
