// The default exception dialog: a small captioned window that shows the message and closes on a
// click, Enter or Escape. It is modal: the other windows wait until it is closed, then the
// program goes on where the exception stopped it.
#include "Application.h"
#include "ModalLoop.h"

#include "Screen.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

namespace {

// The one open exception dialog, or null. DialogProc clears it on WM_DESTROY, and that change is
// what ends the modal loop in ShowException.
HWND DialogWnd = nullptr;
// The message that is both measured and painted. It must be set before CreateDialogWindow, which
// sizes the window from it.
std::string DialogText;

constexpr int Margin = 16;

// Paints the message word-wrapped inside Margin pixels of a button-face background. A left click,
// Enter, Escape or Space destroys the window, which ends the dialog.
LRESULT DialogProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    switch (Msg) {
    case WM_PAINT: {
        PAINTSTRUCT PS;
        HDC DC = BeginPaint(Wnd, &PS);
        RECT R;
        GetClientRect(Wnd, &R);
        FillRect(DC, &R, GetSysColorBrush(COLOR_BTNFACE));
        SetBkMode(DC, TRANSPARENT);
        SetTextColor(DC, GetSysColor(COLOR_WINDOWTEXT));
        RECT Text{Margin, Margin, R.Right - Margin, R.Bottom - Margin};
        DrawText(DC, DialogText.c_str(), -1, &Text, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
        EndPaint(Wnd, &PS);
        return 0;
    }
    case WM_LBUTTONUP:
        DestroyWindow(Wnd);
        return 0;
    case WM_KEYDOWN:
        if (WParam == VK_RETURN || WParam == VK_ESCAPE || WParam == VK_SPACE)
            DestroyWindow(Wnd);
        return 0;
    case WM_DESTROY:
        // Only the recorded dialog's destruction clears DialogWnd, so destroying any other window
        // of this class leaves the record alone.
        if (DialogWnd == Wnd)
            DialogWnd = nullptr;
        return 0;
    default:
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    }
}

HWND CreateDialogWindow(const std::string& Title) {
    static const char* const ClassName = "TRVXExceptionDialog";
    WNDCLASSEX Class;
    // The class is registered on the first call only; later calls find it already there.
    if (!GetClassInfoEx(nullptr, ClassName, &Class)) {
        Class = WNDCLASSEX();
        Class.lpfnWndProc = DialogProc;
        Class.hCursor = LoadCursor(nullptr, IDC_ARROW);
        Class.lpszClassName = ClassName;
        RegisterClassEx(&Class);
    }
    // Measure the text so the window fits it (at most half the screen wide).
    HDC ScreenDC = GetDC(nullptr);
    // Wraps at half the screen width, but never narrower than 200 pixels. The height of 0 is grown
    // by DT_CALCRECT. On a 1920-pixel screen, for example, the text wraps at 960.
    RECT Text{0, 0, std::max(200, GetSystemMetrics(SM_CXSCREEN) / 2), 0};
    DrawText(ScreenDC, DialogText.c_str(), -1, &Text,
             DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    ReleaseDC(nullptr, ScreenDC);
    // The text's size plus Margin on each side is the client area. AdjustWindowRectEx then grows
    // it to the outer size, caption and frame included.
    RECT Frame{0, 0, Text.Width() + 2 * Margin, Text.Height() + 2 * Margin};
    DWORD Style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    AdjustWindowRectEx(&Frame, Style, FALSE, WS_EX_DLGMODALFRAME);
    // Centres the window on the screen from the system metrics.
    int X = (GetSystemMetrics(SM_CXSCREEN) - Frame.Width()) / 2;
    int Y = (GetSystemMetrics(SM_CYSCREEN) - Frame.Height()) / 2;
    return CreateWindowEx(WS_EX_DLGMODALFRAME, ClassName, Title.c_str(), Style, X, Y, Frame.Width(),
                          Frame.Height(), nullptr, nullptr, nullptr, nullptr);
}

} // namespace

void TApplication::ShowException(const std::exception& E) {
    FLastExceptionMessage = E.what();
    DialogText = FLastExceptionMessage;
    // An earlier dialog still open is destroyed first, so only one is ever shown.
    if (DialogWnd)
        DestroyWindow(DialogWnd);
    HWND Wnd = CreateDialogWindow(FTitle.empty() ? std::string("Error") : FTitle);
    DialogWnd = Wnd;
    if (!Wnd)
        return;
    TModalWindowScope Scope(Wnd);
    ShowWindow(Wnd, SW_SHOW);
    SetForegroundWindow(Wnd);
    SetFocus(Wnd);
    // Pumps messages until this dialog is no longer the recorded one, that is, until it is
    // destroyed or replaced.
    RunModalLoop([Wnd] { return DialogWnd != Wnd; });
    // Covers the loop ending while the window still exists.
    if (IsWindow(Wnd))
        DestroyWindow(Wnd);
}

HWND TApplication::ExceptionDialog() const {
    return DialogWnd;
}
