// Cursor position, confinement and shapes.
#include "Backend.h"
#include "CursorImpl.h"
#include "GdiImpl.h"
#include "WinBase.h"
#include "WindowImpl.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <unordered_map>

void RouteSyntheticMove();

namespace {
// The handle is the shape's own address. FindCursor can therefore check a handle by lookup and
// gives null for unknown or destroyed handles.
std::unordered_map<TCursorShape*, std::unique_ptr<TCursorShape>>& Cursors() {
    static std::unordered_map<TCursorShape*, std::unique_ptr<TCursorShape>> Table;
    return Table;
}

HCURSOR AddCursor(std::unique_ptr<TCursorShape> C) {
    TCursorShape* Raw = C.get();
    Cursors()[Raw] = std::move(C);
    return reinterpret_cast<HCURSOR>(Raw);
}
} // namespace

TCursorShape* FindCursor(HCURSOR Cursor) {
    auto It = Cursors().find(reinterpret_cast<TCursorShape*>(Cursor));
    return It == Cursors().end() ? nullptr : It->second.get();
}

HCURSOR StandardCursor(uintptr_t Id) {
    // One handle is kept per id, so repeated loads return the same shape. MakeStandardCursor marks
    // these shapes Shared, so DestroyCursor keeps them.
    static std::map<uintptr_t, HCURSOR> Shapes;
    auto It = Shapes.find(Id);
    if (It != Shapes.end())
        return It->second;
    HCURSOR H = AddCursor(std::make_unique<TCursorShape>(MakeStandardCursor(Id)));
    Shapes[Id] = H;
    return H;
}

HCURSOR LoadCursor(HINSTANCE Instance, const char* Name) {
    auto Id = reinterpret_cast<uintptr_t>(Name);
    // Only ids inside this range and no instance are accepted.
    if (Instance || Id < 32512 || Id > 32651) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return StandardCursor(Id);
}

HCURSOR CreateCursor(HINSTANCE, int HotX, int HotY, int Width, int Height, const void* AndMask,
                     const void* XorMask) {
    // Only 32 x 32 cursors are accepted. Each mask is 32 rows of 4 bytes, 128 bytes in all.
    if (Width != CursorSize || Height != CursorSize || !AndMask || !XorMask) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto C = std::make_unique<TCursorShape>();
    // An out-of-range hot spot is clamped, for example 40 becomes 31.
    C->HotX = std::clamp(HotX, 0, CursorSize - 1);
    C->HotY = std::clamp(HotY, 0, CursorSize - 1);
    std::memcpy(C->And.data(), AndMask, C->And.size());
    std::memcpy(C->Xor.data(), XorMask, C->Xor.size());
    return AddCursor(std::move(C));
}

BOOL DestroyCursor(HCURSOR Cursor) {
    TCursorShape* C = FindCursor(Cursor);
    if (!C)
        return FALSE;
    // Standard shapes report success but stay in the table.
    if (C->Shared)
        return TRUE;
    // The current cursor is cleared first, so the state never holds a freed handle.
    if (WinState().Cursor == Cursor)
        SetCursor(nullptr);
    Cursors().erase(C);
    return TRUE;
}

HCURSOR SetCursor(HCURSOR Cursor) {
    auto& S = WinState();
    HCURSOR Old = S.Cursor;
    // An unknown non-null handle leaves the cursor unchanged and returns the current one.
    if (Cursor && !FindCursor(Cursor))
        return Old;
    // The backend is told only when the handle really changes.
    if (Old != Cursor) {
        S.Cursor = Cursor;
        if (auto* B = CurrentBackend())
            B->CursorShapeChanged(Cursor);
    }
    return Old;
}

HCURSOR GetCursor() {
    return WinState().Cursor;
}

BOOL GetIconInfo(HICON Icon, ICONINFO* Info) {
    TCursorShape* C = FindCursor(Icon);
    if (!C || !Info)
        return FALSE;
    // A monochrome cursor: the AND mask on top of the XOR mask, twice as high as wide.
    BYTE Bits[CursorSize * 2 * 4];
    // The buffer holds 256 bytes, the AND rows followed by the XOR rows. They form a 32 x 64
    // one-bit bitmap.
    std::memcpy(Bits, C->And.data(), C->And.size());
    std::memcpy(Bits + C->And.size(), C->Xor.data(), C->Xor.size());
    Info->fIcon = FALSE;
    Info->xHotspot = DWORD(C->HotX);
    Info->yHotspot = DWORD(C->HotY);
    Info->hbmMask = CreateBitmap(CursorSize, CursorSize * 2, 1, 1, Bits);
    Info->hbmColor = nullptr;
    return Info->hbmMask ? TRUE : FALSE;
}

int ShowCursor(BOOL Show) {
    // The new count is returned, so a show after one hide gives 0 again.
    return Show ? ++WinState().CursorShowCount : --WinState().CursorShowCount;
}

BOOL GetCursorPos(POINT* Point) {
    if (!Point)
        return FALSE;
    *Point = WinState().CursorPos;
    return TRUE;
}

BOOL SetCursorPos(int X, int Y) {
    TPoint P{X, Y};
    // The point is first moved inside any confinement rectangle.
    ApplyCursorClip(P);
    WinState().CursorPos = P;
    if (auto* B = CurrentBackend())
        B->CursorWarped(P);
    // Moving the cursor is a mouse move for the window under it.
    RouteSyntheticMove();
    return TRUE;
}

BOOL ClipCursor(const RECT* Rect) {
    auto& S = WinState();
    if (Rect) {
        // Swapped edges are ordered, so {10, 20, 0, 5} becomes {0, 5, 10, 20}.
        TRect R{std::min(Rect->Left, Rect->Right), std::min(Rect->Top, Rect->Bottom),
                std::max(Rect->Left, Rect->Right), std::max(Rect->Top, Rect->Bottom)};
        S.CursorClip = R;
        TPoint P = S.CursorPos;
        ApplyCursorClip(P);
        // A cursor outside the new rectangle is moved to its clamped point.
        if (P != S.CursorPos)
            SetCursorPos(P.X, P.Y);
    } else {
        S.CursorClip.reset();
    }
    // The backend is told on every call, with null once confinement is removed.
    if (auto* B = CurrentBackend())
        B->CursorClipChanged(S.CursorClip ? &*S.CursorClip : nullptr);
    return TRUE;
}

BOOL GetClipCursor(RECT* Rect) {
    if (!Rect)
        return FALSE;
    auto& S = WinState();
    if (S.CursorClip) {
        *Rect = *S.CursorClip;
    } else {
        // Without confinement the whole screen is reported, and without a backend a zero
        // rectangle.
        TSize Screen = CurrentBackend() ? CurrentBackend()->ScreenSize() : TSize{};
        *Rect = {0, 0, Screen.cx, Screen.cy};
    }
    return TRUE;
}

int GetSystemMetrics(int Index) {
    // Without a backend the screen size is zero. Indexes not listed return 0.
    TSize Screen = CurrentBackend() ? CurrentBackend()->ScreenSize() : TSize{};
    switch (Index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
        return Screen.cx;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
        return Screen.cy;
    case SM_XVIRTUALSCREEN:
    case SM_YVIRTUALSCREEN:
        return 0;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 16;
    case SM_CYCAPTION:
        return 18;
    case SM_CYMENU:
        return 19;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return CursorSize;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    default:
        return 0;
    }
}
