// The Win32 value types: handles, message parameters and the structures the API passes around.
#pragma once

#include "rtl/Types.h"

#include <cstddef>
#include <cstdint>

using BOOL = int;
using UINT = uint32_t;
using DWORD = uint32_t;
using LONG = int32_t;
using WORD = uint16_t;
using BYTE = uint8_t;
using SHORT = int16_t;
using ATOM = uint16_t;
using COLORREF = uint32_t; // 0x00BBGGRR
// A valid colour from RGB keeps its top byte zero, so the all-ones CLR_INVALID cannot clash with
// any colour that RGB builds.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using LONG_PTR = intptr_t;
using UINT_PTR = uintptr_t;

// BOOL is an int, so any nonzero value counts as true. Compare against FALSE rather than TRUE,
// because a call may return 2 and still mean success.
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Opaque handles: pointer-sized values that are never dereferenced by callers.
struct HWND__;
struct HDC__;
struct HGDIOBJ__;
struct HCURSOR__;
struct HHOOK__;
struct HGLOBAL__;
struct HDWP__;
struct HINSTANCE__;
// Each handle kind gets its own incomplete struct, which makes passing an HDC where an HWND is
// wanted a compile error. The GDI object kinds share one type.
struct HMENU__;
using HWND = HWND__*;
using HDC = HDC__*;
using HGDIOBJ = HGDIOBJ__*;
using HPEN = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HBITMAP = HGDIOBJ;
using HRGN = HGDIOBJ;
using HCURSOR = HCURSOR__*;
using HICON = HCURSOR;
using HHOOK = HHOOK__*;
using HGLOBAL = HGLOBAL__*;
using HDWP = HDWP__*;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
using HMENU = HMENU__*;

using RECT = TRect;
using POINT = TPoint;
using SIZE = TSize;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
using HOOKPROC = LRESULT (*)(int, WPARAM, LPARAM);

// Only the low 16 bits are kept, so LOWORD(0x12345678) is 0x5678.
inline WORD LOWORD(uintptr_t V) {
    return static_cast<WORD>(V & 0xFFFF);
}
inline WORD HIWORD(uintptr_t V) {
    return static_cast<WORD>((V >> 16) & 0xFFFF);
}
// The word goes through SHORT, so coordinates left of or above the origin come out negative: a low
// word of 0xFFFB gives -5, where LOWORD alone gives 65531.
inline int GET_X_LPARAM(LPARAM L) {
    return static_cast<SHORT>(LOWORD(static_cast<uintptr_t>(L)));
}
inline int GET_Y_LPARAM(LPARAM L) {
    return static_cast<SHORT>(HIWORD(static_cast<uintptr_t>(L)));
}
// A high word of 0xFF88 gives -120, which is one notch toward the user.
inline short GET_WHEEL_DELTA_WPARAM(WPARAM W) {
    return static_cast<SHORT>(HIWORD(W));
}
// Both halves are masked to 16 bits and the result is sign-extended through int32_t.
// MAKELPARAM(-5, 10) gives 0x000AFFFB, and GET_X_LPARAM turns the low word back into -5.
inline LPARAM MAKELPARAM(int Low, int High) {
    return static_cast<LPARAM>(static_cast<int32_t>((static_cast<uint32_t>(High & 0xFFFF) << 16) |
                                                    static_cast<uint32_t>(Low & 0xFFFF)));
}
// Unlike MAKELPARAM, nothing is sign-extended here, so a negative High still leaves a positive
// WPARAM.
inline WPARAM MAKEWPARAM(int Low, int High) {
    return static_cast<WPARAM>((static_cast<uint32_t>(High & 0xFFFF) << 16) |
                               static_cast<uint32_t>(Low & 0xFFFF));
}
// Each channel is masked to 8 bits, so RGB(255, 128, 0) is 0x000080FF, and an out-of-range 256
// wraps to 0.
inline constexpr COLORREF RGB(int R, int G, int B) {
    return static_cast<COLORREF>((R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16));
}
inline constexpr int GetRValue(COLORREF C) {
    return C & 0xFF;
}
inline constexpr int GetGValue(COLORREF C) {
    return (C >> 8) & 0xFF;
}
inline constexpr int GetBValue(COLORREF C) {
    return (C >> 16) & 0xFF;
}

struct tagMSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
    DWORD lPrivate = 0; // the character a key message translates to (0: none)
};
using MSG = tagMSG;
using TMsg = tagMSG;

struct WNDCLASSEX {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    HINSTANCE hInstance = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    const char* lpszClassName = nullptr;
};
using WNDCLASS = WNDCLASSEX;

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0, cx = 0, y = 0, x = 0;
    LONG style = 0;
    const char* lpszName = nullptr;
    const char* lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

// A WM_WINDOWPOSCHANGING handler can change x, y, cx, cy and flags to alter the move before it
// happens. hwndInsertAfter takes HWND_TOP and the other markers.
struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0, y = 0, cx = 0, cy = 0;
    UINT flags = 0;
};

// WM_GETMINMAXINFO: the maximised size and place, and the limits of sizing by a person.
struct MINMAXINFO {
    // ptReserved is unused. ptMinTrackSize and ptMaxTrackSize bound the sizes a drag can produce.
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
};

struct ICONINFO {
    BOOL fIcon = FALSE;
    DWORD xHotspot = 0;
    DWORD yHotspot = 0;
    HBITMAP hbmMask = nullptr;
    HBITMAP hbmColor = nullptr;
};

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};

struct BITMAPINFOHEADER {
    DWORD biSize = sizeof(BITMAPINFOHEADER);
    LONG biWidth = 0;
    LONG biHeight = 0; // negative: top row first
    WORD biPlanes = 1;
    WORD biBitCount = 0;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
struct RGBQUAD {
    BYTE rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
};
// Two colour entries are enough for a 1-bit image, whose pixels index either the first or the
// second entry.
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[2];
};

struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
};

inline constexpr int LF_FACESIZE = 32;
struct LOGFONT {
    LONG lfHeight = 0; // negative: character height in pixels; positive: cell height
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 400;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 1;
    // The face name ends in a zero byte, so it holds at most LF_FACESIZE - 1 = 31 characters.
    char lfFaceName[LF_FACESIZE] = {};
};

struct LOGBRUSH {
    UINT lbStyle = 0;
    COLORREF lbColor = 0;
    uintptr_t lbHatch = 0;
};

struct SCROLLINFO {
    // cbSize starts out at the structure's own size, so a default-built SCROLLINFO is ready to
    // pass once fMask is set.
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    // nPage is the visible portion. The largest reachable position is nMax - nPage + 1; for
    // example, with nMin 0, nMax 99 and nPage 10, that is 90.
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;
};
