/*
 * Paints the label window class. It fills a button-face background, then word-wraps the window's
 * text in navy 14-pixel Arial inside a 6 by 4 pixel margin. It then draws a raised one-pixel edge
 * and a diagonal stroke near the lower right. Only WM_PAINT is handled; every other message goes
 * to DefWindowProc.
 */
#include "Labels.h"

#include <string>

namespace {
void PaintLabel(HWND Wnd, HDC DC) {
    RECT R;
    GetClientRect(Wnd, &R);
    FillRect(DC, &R, GetSysColorBrush(COLOR_BTNFACE));
    // A negative height asks for a character height of 14 pixels rather than a cell height.
    HFONT Font = CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    HGDIOBJ OldFont = SelectObject(DC, Font);
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, RGB(0, 0, 128));
    std::string Text = GetWindowTextString(Wnd);
    RECT Inner{R.Left + 6, R.Top + 4, R.Right - 6, R.Bottom - 4};
    DrawText(DC, Text.c_str(), -1, &Inner, DT_WORDBREAK | DT_EXPANDTABS);
    SelectObject(DC, OldFont);
    DeleteObject(Font);
    // A raised edge and a diagonal, drawn the classic way.
    HPEN Light = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    HPEN Dark = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ Old = SelectObject(DC, Light);
    // The light pen runs from bottom-left up to top-left and on to top-right. The dark lines use
    // R.Bottom - 1 and R.Right - 1, the last row and column inside the client area.
    MoveToEx(DC, 0, R.Bottom, nullptr);
    LineTo(DC, 0, 0);
    LineTo(DC, R.Right, 0);
    SelectObject(DC, Dark);
    MoveToEx(DC, 0, R.Bottom - 1, nullptr);
    LineTo(DC, R.Right - 1, R.Bottom - 1);
    LineTo(DC, R.Right - 1, 0);
    // For a client area 140 wide and 220 high, the diagonal runs from (100,214) to (134,190).
    MoveToEx(DC, R.Right - 40, R.Bottom - 6, nullptr);
    LineTo(DC, R.Right - 6, R.Bottom - 30);
    SelectObject(DC, Old);
    DeleteObject(Light);
    DeleteObject(Dark);
}

LRESULT LabelProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_PAINT) {
        PAINTSTRUCT PS;
        HDC DC = BeginPaint(Wnd, &PS);
        PaintLabel(Wnd, DC);
        EndPaint(Wnd, &PS);
        return 0;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
} // namespace

ATOM RegisterLabelClass() {
    WNDCLASSEX C;
    C.lpfnWndProc = LabelProc;
    C.hCursor = LoadCursor(nullptr, IDC_ARROW);
    C.lpszClassName = "GalleryLabel";
    return RegisterClassEx(&C);
}
