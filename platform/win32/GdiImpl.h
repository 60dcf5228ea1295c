// GDI objects and device contexts as the drawing code sees them.
#pragma once

#include "Region.h"
#include "Surface.h"
#include "WinGdi.h"

#include <memory>
#include <optional>
#include <vector>

struct TWnd;

struct TGdiObject {
    explicit TGdiObject(UINT K) : Kind(K) {}
    virtual ~TGdiObject() = default;
    UINT Kind;
    bool Stock = false;
};

struct TPenObj : TGdiObject {
    TPenObj() : TGdiObject(OBJ_PEN) {}
    int Style = PS_SOLID;
    int Width = 1;
    COLORREF Color = 0;
};

struct TBrushObj : TGdiObject {
    TBrushObj() : TGdiObject(OBJ_BRUSH) {}
    UINT Style = BS_SOLID;
    COLORREF Color = 0;
    Integer PatternWidth = 0;
    Integer PatternHeight = 0;
    std::vector<uint32_t> Pattern; // a copy of the tile, top row first
};

struct TBitmapObj : TGdiObject {
    TBitmapObj() : TGdiObject(OBJ_BITMAP) {}
    Integer Width = 0;
    Integer Height = 0;
    WORD BitsPixel = 32;   // 1 for monochrome bitmaps (their pixels are black or white)
    bool BottomUp = false; // storage order of a device-independent section
    bool Section = false;  // made by CreateDIBSection: callers hold a pointer to the pixels
    std::vector<uint32_t> Pixels;
    TSurface Surface() {
        if (BottomUp && Height > 0)
            return {Pixels.data() + ptrdiff_t(Height - 1) * Width, -ptrdiff_t(Width), Width,
                    Height};
        return {Pixels.data(), Width, Width, Height};
    }
};

struct TFontObj : TGdiObject {
    TFontObj() : TGdiObject(OBJ_FONT) {}
    LOGFONT Log;
};

inline constexpr UINT OBJ_REGION = 8;
struct TRgnObj : TGdiObject {
    TRgnObj() : TGdiObject(OBJ_REGION) {}
    TRegion Region;
};

HGDIOBJ AddGdiObject(std::unique_ptr<TGdiObject> Obj);
TGdiObject* FindGdiObject(HGDIOBJ H);
template <class T>
T* GdiCast(HGDIOBJ H, UINT Kind) {
    TGdiObject* O = FindGdiObject(H);
    return O && O->Kind == Kind ? static_cast<T*>(O) : nullptr;
}
HBITMAP MakeBitmap(Integer Width, Integer Height, WORD BitsPixel);

struct TDcState {
    HPEN Pen = nullptr;
    HBRUSH Brush = nullptr;
    HFONT Font = nullptr;
    int Rop2 = R2_COPYPEN;
    COLORREF TextColor = 0;
    COLORREF BkColor = 0xFFFFFF;
    int BkMode = OPAQUE;
    TPoint BrushOrg;
    TPoint CurPos;
    TPoint Viewport;                 // device position of logical (0, 0)
    std::optional<TRegion> UserClip; // device coordinates
};

enum class TDcKind { Window, Memory, Screen };

struct TDcObj {
    TDcKind Kind = TDcKind::Memory;
    HWND Wnd = nullptr;
    DWORD Flags = 0;
    bool WholeWindow = false;
    bool Erasing = false;             // while BeginPaint sends WM_ERASEBKGND with it
    std::optional<TRegion> PaintArea; // client coordinates, for a BeginPaint context
    HBITMAP Bitmap = nullptr;
    HBITMAP DefaultBitmap = nullptr;
    TDcState St;
    std::vector<TDcState> Saved;

    // Derived from the window tree or the selected bitmap; recomputed when either changes.
    uint64_t Generation = 0;
    bool SurfaceValid = false;
    TSurface Surf;
    TPoint DeviceOrigin; // surface position of device (0, 0)
    TRegion SurfaceClip; // surface coordinates: all the context may reach without a clip region
    TWnd* Top = nullptr; // the top-level window whose buffer this draws into
    // SurfaceClip within the clip region; recomputed on its own when only the clip region
    // changes, so narrowing the clip for each of many controls stays cheap.
    bool Valid = false;
    TRegion Clip; // surface coordinates
};

TDcObj* FindDc(HDC DC);
// Brings the context's surface and clip up to date; false when it draws nowhere. An owed erase
// is paid first, unless the caller only reads where the context draws.
bool PrepareDc(TDcObj& D, bool PayOwed = true);
void InvalidateDc(TDcObj& D);
void ClipRegionChanged(TDcObj& D);
// Surface position of logical (0, 0).
inline TPoint LogicalOrigin(const TDcObj& D) {
    return {D.DeviceOrigin.X + D.St.Viewport.X, D.DeviceOrigin.Y + D.St.Viewport.Y};
}
// Records that pixels inside Rect (surface coordinates) were drawn.
void DcDrawn(TDcObj& D, const TRect& Rect);
COLORREF ResolveColor(COLORREF C);
