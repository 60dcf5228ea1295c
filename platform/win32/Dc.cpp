// Device contexts: for a window's client area, its whole window, its parent's client area
// (DCX_PARENTCLIP), a bitmap, or the screen (measuring only).
#include "Backend.h"
#include "GdiImpl.h"
#include "OwedErase.h"
#include "WinBase.h"
#include "WindowImpl.h"

#include <unordered_map>

namespace {
std::unordered_map<TDcObj*, std::unique_ptr<TDcObj>>& Dcs() {
    // DCs are keyed by their own address, so a handle is valid only while its entry exists.
    static std::unordered_map<TDcObj*, std::unique_ptr<TDcObj>> Table;
    return Table;
}

HDC AddDc(std::unique_ptr<TDcObj> D) {
    // Each new DC starts with a black pen, a white brush and the system font.
    D->St.Pen = GetStockObject(BLACK_PEN);
    D->St.Brush = GetStockObject(WHITE_BRUSH);
    D->St.Font = GetStockObject(SYSTEM_FONT);
    TDcObj* Raw = D.get();
    Dcs()[Raw] = std::move(D);
    return reinterpret_cast<HDC>(Raw);
}

void ComputeWindowDc(TDcObj& D) {
    // The result is reset first, so a window that is gone or a top-level without a buffer leaves
    // no surface, and PrepareDc returns false.
    D.Surf = {};
    D.SurfaceClip.Clear();
    D.Top = nullptr;
    TWnd* W = FindWnd(D.Wnd);
    if (!W)
        return;
    TWnd* Top = TopLevelOf(W);
    if (!Top->Top)
        return;
    D.Top = Top;
    D.Surf = Top->Top->Buffer.Surface();
    bool ClipChildren = (W->Style & WS_CLIPCHILDREN) || (D.Flags & DCX_CLIPCHILDREN);
    // A paint context reaches its paint area only: the windows elsewhere need no look.
    std::optional<TRegion> Area = D.PaintArea;
    if (Area) {
        // The paint area is given relative to the client area and is shifted into buffer
        // coordinates.
        TPoint O = ClientBufferOrigin(*W);
        Area->Offset(O.X, O.Y);
    }
    TRect Within = Area ? Area->Bounds() : TRect{};
    // Only the bounds are passed to VisibleRegion; the exact area is applied at the end.
    const TRect* Limit = Area ? &Within : nullptr;
    if ((D.Flags & DCX_PARENTCLIP) && W->Parent) {
        // Covers the parent's client area, over the parent's children, whatever this window is.
        D.DeviceOrigin = ClientBufferOrigin(*W);
        // The context still draws at this window's client origin while being clipped to the
        // parent's area.
        D.SurfaceClip = VisibleRegion(*W->Parent, true, false, Limit);
    } else if (D.WholeWindow) {
        D.DeviceOrigin = WindowBufferOrigin(*W);
        D.SurfaceClip = VisibleRegion(*W, false, ClipChildren, Limit);
    } else {
        D.DeviceOrigin = ClientBufferOrigin(*W);
        D.SurfaceClip = VisibleRegion(*W, true, ClipChildren, Limit);
    }
    if (Area)
        D.SurfaceClip.Intersect(*Area);
}

void ComputeSurface(TDcObj& D) {
    switch (D.Kind) {
    case TDcKind::Window:
        ComputeWindowDc(D);
        break;
    case TDcKind::Memory: {
        auto* B = GdiCast<TBitmapObj>(D.Bitmap, OBJ_BITMAP);
        D.Surf = B ? B->Surface() : TSurface{};
        D.DeviceOrigin = {0, 0};
        D.SurfaceClip = TRegion(D.Surf.Bounds());
        break;
    }
    case TDcKind::Screen:
        D.Surf = {};
        D.SurfaceClip.Clear();
        break;
    }
    // The clip never reaches past the surface's pixels. A screen DC has no surface, so nothing is
    // drawn there.
    D.SurfaceClip.Intersect(D.Surf.Bounds());
}
} // namespace

TDcObj* FindDc(HDC DC) {
    auto It = Dcs().find(reinterpret_cast<TDcObj*>(DC));
    return It == Dcs().end() ? nullptr : It->second.get();
}

void InvalidateDc(TDcObj& D) {
    D.SurfaceValid = false;
    // Both the surface and the clip are recomputed on the next PrepareDc.
    D.Valid = false;
}

void ClipRegionChanged(TDcObj& D) {
    // Only the clip is recomputed; the surface stays.
    D.Valid = false;
}

bool PrepareDc(TDcObj& D, bool PayOwed) {
    if (PayOwed)
        PayOwedErase();
    // A window DC made before the window state's generation changed recomputes everything.
    if (D.Kind == TDcKind::Window && D.Generation != WinState().Generation)
        InvalidateDc(D);
    if (!D.SurfaceValid) {
        D.SurfaceValid = true;
        D.Generation = WinState().Generation;
        ComputeSurface(D);
    }
    if (!D.Valid) {
        D.Valid = true;
        D.Clip = D.SurfaceClip;
        if (D.St.UserClip) {
            TRegion User = *D.St.UserClip;
            // The user clip is shifted by the device origin into buffer coordinates before it
            // narrows the surface clip.
            User.Offset(D.DeviceOrigin.X, D.DeviceOrigin.Y);
            D.Clip.Intersect(User);
        }
    }
    // The result is true only when there are pixels to draw on.
    return D.Surf.Row0 != nullptr;
}

void DcDrawn(TDcObj& D, const TRect& Rect) {
    // Damage is recorded only on window DCs whose top-level window still exists.
    if (D.Kind != TDcKind::Window || !D.Top || !FindWnd(D.Top->Handle))
        return;
    // The damage is limited to the bounds of the clip, where drawing could actually reach.
    TRect R = IntersectRects(Rect, D.Clip.Bounds());
    if (!R.IsEmpty())
        AddDamage(*D.Top, R);
}

HDC GetDCEx(HWND Wnd, HRGN Clip, DWORD Flags) {
    auto D = std::make_unique<TDcObj>();
    // A null handle or the desktop gives a screen DC, which can only measure.
    if (!Wnd || Wnd == GetDesktopWindow()) {
        D->Kind = TDcKind::Screen;
        return AddDc(std::move(D));
    }
    if (!CheckWnd(Wnd))
        return nullptr;
    D->Kind = TDcKind::Window;
    D->Wnd = Wnd;
    D->Flags = Flags;
    D->WholeWindow = Flags & DCX_WINDOW;
    // A clip region passed in becomes the DC's starting user clip.
    if (auto* R = GdiCast<TRgnObj>(Clip, OBJ_REGION))
        D->St.UserClip = R->Region;
    return AddDc(std::move(D));
}

HDC GetDC(HWND Wnd) {
    return GetDCEx(Wnd, nullptr, 0);
}
HDC GetWindowDC(HWND Wnd) {
    return GetDCEx(Wnd, nullptr, DCX_WINDOW);
}

HDC CreatePaintDc(HWND Wnd, const TRegion& Area) {
    HDC DC = GetDCEx(Wnd, nullptr, 0);
    if (TDcObj* D = FindDc(DC))
        D->PaintArea = Area;
    return DC;
}

int ReleaseDC(HWND, HDC DC) {
    PayOwedErase();
    auto It = Dcs().find(reinterpret_cast<TDcObj*>(DC));
    if (It == Dcs().end())
        return 0;
    // The window handle is not checked. Releasing a window DC shows what was drawn at once.
    bool Window = It->second->Kind == TDcKind::Window;
    Dcs().erase(It);
    // What was drawn on a window appears on the screen now.
    if (Window && CurrentBackend())
        PresentAll();
    return 1;
}

HWND WindowFromDC(HDC DC) {
    TDcObj* D = FindDc(DC);
    return D && D->Kind == TDcKind::Window ? D->Wnd : nullptr;
}

HDC CreateCompatibleDC(HDC) {
    auto D = std::make_unique<TDcObj>();
    D->Kind = TDcKind::Memory;
    // A 1 x 1 bitmap is selected by default. DeleteDC deletes that bitmap, while bitmaps selected
    // later belong to the caller.
    D->DefaultBitmap = MakeBitmap(1, 1, 1);
    D->Bitmap = D->DefaultBitmap;
    return AddDc(std::move(D));
}

BOOL DeleteDC(HDC DC) {
    PayOwedErase();
    auto It = Dcs().find(reinterpret_cast<TDcObj*>(DC));
    if (It == Dcs().end())
        return FALSE;
    HBITMAP Default = It->second->DefaultBitmap;
    Dcs().erase(It);
    if (Default)
        DeleteObject(Default);
    return TRUE;
}

int SaveDC(HDC DC) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return 0;
    D->Saved.push_back(D->St);
    // The new depth is returned, counting from 1.
    return int(D->Saved.size());
}

BOOL RestoreDC(HDC DC, int Saved) {
    TDcObj* D = FindDc(DC);
    if (!D || D->Saved.empty())
        return FALSE;
    // A positive value counts from the first save, and a negative one from the newest. With three
    // saves, -1 picks index 2, while 2 picks index 1 and leaves one save.
    int Index = Saved < 0 ? int(D->Saved.size()) + Saved : Saved - 1;
    if (Index < 0 || Index >= int(D->Saved.size()))
        return FALSE;
    D->St = D->Saved[size_t(Index)];
    D->Saved.resize(size_t(Index));
    // The restored state may carry a different user clip.
    ClipRegionChanged(*D);
    return TRUE;
}

int GetDeviceCaps(HDC DC, int Index) {
    switch (Index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case BITSPIXEL:
        return 32;
    case HORZRES:
    case VERTRES: {
        // Without a backend the size is zero.
        TSize S = CurrentBackend() ? CurrentBackend()->ScreenSize() : TSize{};
        (void)DC;
        return Index == HORZRES ? S.cx : S.cy;
    }
    default:
        return 0;
    }
}

HGDIOBJ SelectObject(HDC DC, HGDIOBJ Obj) {
    TDcObj* D = FindDc(DC);
    TGdiObject* O = FindGdiObject(Obj);
    if (!D || !O)
        return nullptr;
    HGDIOBJ Old = nullptr;
    switch (O->Kind) {
    case OBJ_PEN:
        Old = D->St.Pen;
        D->St.Pen = Obj;
        break;
    case OBJ_BRUSH:
        Old = D->St.Brush;
        D->St.Brush = Obj;
        break;
    case OBJ_FONT:
        Old = D->St.Font;
        D->St.Font = Obj;
        break;
    case OBJ_BITMAP:
        // A bitmap can be selected only into a memory DC, and selecting one changes the surface.
        if (D->Kind != TDcKind::Memory)
            return nullptr;
        Old = D->Bitmap;
        D->Bitmap = Obj;
        InvalidateDc(*D);
        break;
    case OBJ_REGION:
        // Region selection returns the region kind, not an old handle.
        return reinterpret_cast<HGDIOBJ>(uintptr_t(SelectClipRgn(DC, Obj)));
    default:
        return nullptr;
    }
    return Old;
}

HGDIOBJ GetCurrentObject(HDC DC, UINT Kind) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return nullptr;
    switch (Kind) {
    case OBJ_PEN:
        return D->St.Pen;
    case OBJ_BRUSH:
        return D->St.Brush;
    case OBJ_FONT:
        return D->St.Font;
    case OBJ_BITMAP:
        return D->Bitmap;
    default:
        return nullptr;
    }
}

// Each use defines a setter that returns the old value and a getter. Both give 0 for an unknown
// DC.
#define RVX_DC_STATE(Type, Getter, Setter, Field)                                                  \
    Type Setter(HDC DC, Type Value) {                                                              \
        TDcObj* D = FindDc(DC);                                                                    \
        if (!D)                                                                                    \
            return 0;                                                                              \
        Type Old = D->St.Field;                                                                    \
        D->St.Field = Value;                                                                       \
        return Old;                                                                                \
    }                                                                                              \
    Type Getter(HDC DC) {                                                                          \
        TDcObj* D = FindDc(DC);                                                                    \
        return D ? D->St.Field : 0;                                                                \
    }
RVX_DC_STATE(COLORREF, GetTextColor, SetTextColor, TextColor)
RVX_DC_STATE(COLORREF, GetBkColor, SetBkColor, BkColor)
RVX_DC_STATE(int, GetBkMode, SetBkMode, BkMode)
#undef RVX_DC_STATE

int SetROP2(HDC DC, int Rop) {
    // Modes outside R2_BLACK to R2_WHITE are rejected with 0, and the state is kept.
    TDcObj* D = FindDc(DC);
    if (!D || Rop < R2_BLACK || Rop > R2_WHITE)
        return 0;
    int Old = D->St.Rop2;
    D->St.Rop2 = Rop;
    return Old;
}

int GetROP2(HDC DC) {
    TDcObj* D = FindDc(DC);
    return D ? D->St.Rop2 : 0;
}

// The member pointer lets one routine set either point field.
static BOOL SetPointField(HDC DC, TPoint TDcState::*Field, int X, int Y, POINT* Old) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return FALSE;
    if (Old)
        *Old = D->St.*Field;
    D->St.*Field = {X, Y};
    return TRUE;
}

BOOL SetBrushOrgEx(HDC DC, int X, int Y, POINT* Old) {
    return SetPointField(DC, &TDcState::BrushOrg, X, Y, Old);
}

BOOL GetBrushOrgEx(HDC DC, POINT* Org) {
    TDcObj* D = FindDc(DC);
    if (!D || !Org)
        return FALSE;
    *Org = D->St.BrushOrg;
    return TRUE;
}

BOOL SetViewportOrgEx(HDC DC, int X, int Y, POINT* Old) {
    return SetPointField(DC, &TDcState::Viewport, X, Y, Old);
}

BOOL SetWindowOrgEx(HDC DC, int X, int Y, POINT* Old) {
    // With the identity mapping a window origin is a negated viewport origin.
    TDcObj* D = FindDc(DC);
    if (!D)
        return FALSE;
    if (Old)
        *Old = {-D->St.Viewport.X, -D->St.Viewport.Y};
    // For example, a window origin of (5, 7) is stored as a viewport origin of (-5, -7).
    D->St.Viewport = {-X, -Y};
    return TRUE;
}

BOOL GetViewportOrgEx(HDC DC, POINT* Org) {
    TDcObj* D = FindDc(DC);
    if (!D || !Org)
        return FALSE;
    *Org = D->St.Viewport;
    return TRUE;
}

int RegionKind(const TRegion& R);

int GetClipBox(HDC DC, RECT* Box) {
    TDcObj* D = FindDc(DC);
    if (!D || !Box)
        return 0;
    PrepareDc(*D);
    *Box = OffsetRectBy(D->Clip.Bounds(), {-LogicalOrigin(*D).X, -LogicalOrigin(*D).Y});
    if (D->Clip.IsEmpty())
        *Box = {};
    return RegionKind(D->Clip);
}

// Clip rectangles are given in logical coordinates and kept in device coordinates. Without a
// clip region the context clips to everything it may reach, which the whole plane stands for.
static TRegion CurrentUserClip(const TDcObj& D) {
    // Far is 2 to the power of 28, large enough to cover any surface.
    constexpr Integer Far = 1 << 28;
    return D.St.UserClip ? *D.St.UserClip : TRegion(TRect{-Far, -Far, Far, Far});
}

static int SetUserClip(TDcObj& D, TRegion R) {
    D.St.UserClip = std::move(R);
    ClipRegionChanged(D);
    // The clip is recomputed at once so that the region kind can be returned.
    PrepareDc(D);
    return RegionKind(D.Clip);
}

int IntersectClipRect(HDC DC, int Left, int Top, int Right, int Bottom) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return 0;
    TRegion R = CurrentUserClip(*D);
    // The rectangle is shifted by the viewport into device space. With no clip set, the result is
    // just this rectangle.
    R.Intersect(OffsetRectBy({Left, Top, Right, Bottom}, D->St.Viewport));
    return SetUserClip(*D, std::move(R));
}

int ExcludeClipRect(HDC DC, int Left, int Top, int Right, int Bottom) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return 0;
    TRegion R = CurrentUserClip(*D);
    // With no clip set, the result is the whole plane minus this rectangle.
    R.Subtract(OffsetRectBy({Left, Top, Right, Bottom}, D->St.Viewport));
    return SetUserClip(*D, std::move(R));
}

int SelectClipRgn(HDC DC, HRGN Rgn) {
    TDcObj* D = FindDc(DC);
    if (!D)
        return 0;
    // A null region removes the user clip. Any other handle that is not a region returns 0 and
    // leaves the clip unchanged.
    if (!Rgn)
        D->St.UserClip.reset();
    else if (auto* R = GdiCast<TRgnObj>(Rgn, OBJ_REGION))
        D->St.UserClip = R->Region;
    else
        return 0;
    ClipRegionChanged(*D);
    PrepareDc(*D);
    return RegionKind(D->Clip);
}
