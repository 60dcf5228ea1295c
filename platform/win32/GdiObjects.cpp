// Pens, brushes, fonts, bitmaps and regions: creation, lookup, deletion and description.
#include "GdiImpl.h"
#include "Win32Styles.h"
#include "WinBase.h"

#include <cstring>
#include <unordered_map>

namespace {
// Largest width or height MakeBitmap accepts; anything larger fails as out of memory.
constexpr Integer MaxBitmapSide = 16384;

// Registry of every live object, keyed by its own address, which doubles as the handle; the map
// owns the objects, so erasing an entry destroys the object.
std::unordered_map<TGdiObject*, std::unique_ptr<TGdiObject>>& Objects() {
    static std::unordered_map<TGdiObject*, std::unique_ptr<TGdiObject>> Table;
    return Table;
}

// The Stock flag makes DeleteObject leave the object registered.
HGDIOBJ MakeStock(std::unique_ptr<TGdiObject> Obj) {
    Obj->Stock = true;
    return AddGdiObject(std::move(Obj));
}

HGDIOBJ StockBrush(COLORREF Color, UINT Style) {
    auto B = std::make_unique<TBrushObj>();
    B->Color = Color;
    B->Style = Style;
    return MakeStock(std::move(B));
}

HGDIOBJ StockPen(COLORREF Color, int Style) {
    auto P = std::make_unique<TPenObj>();
    P->Color = Color;
    P->Style = Style;
    return MakeStock(std::move(P));
}

HGDIOBJ StockFont() {
    auto F = std::make_unique<TFontObj>();
    // A height of -11 asks for an 11-pixel em when the font is resolved.
    F->Log.lfHeight = -11;
    std::strncpy(F->Log.lfFaceName, "MS Sans Serif", LF_FACESIZE - 1);
    return MakeStock(std::move(F));
}

// Bytes per row, rounded up to Align: width 10 at 1 bit is 2 bytes, staying 2 with Align 2 and
// becoming 4 with Align 4; width 3 at 32 bits is 12 either way.
int RowBytes(Integer Width, WORD Bits, int Align) {
    int Bytes = (Width * Bits + 7) / 8;
    return (Bytes + Align - 1) / Align * Align;
}
} // namespace

// A handle stays findable only while its object is in the registry, so a deleted handle no longer
// resolves.
HGDIOBJ AddGdiObject(std::unique_ptr<TGdiObject> Obj) {
    TGdiObject* Raw = Obj.get();
    Objects()[Raw] = std::move(Obj);
    return reinterpret_cast<HGDIOBJ>(Raw);
}

TGdiObject* FindGdiObject(HGDIOBJ H) {
    auto It = Objects().find(reinterpret_cast<TGdiObject*>(H));
    return It == Objects().end() ? nullptr : It->second.get();
}

// Drops the top byte of a COLORREF, keeping only red, green and blue.
COLORREF ResolveColor(COLORREF C) {
    return C & 0x00FFFFFF;
}

HGDIOBJ GetStockObject(int Index) {
    // Each stock object is built on its first request and shared afterwards; indexes outside the
    // range or without a case below give null.
    static HGDIOBJ Stock[DEFAULT_GUI_FONT + 1] = {};
    if (Index < 0 || Index > DEFAULT_GUI_FONT)
        return nullptr;
    if (!Stock[Index]) {
        switch (Index) {
        case WHITE_BRUSH:
            Stock[Index] = StockBrush(RGB(255, 255, 255), BS_SOLID);
            break;
        case LTGRAY_BRUSH:
            Stock[Index] = StockBrush(RGB(192, 192, 192), BS_SOLID);
            break;
        case GRAY_BRUSH:
            Stock[Index] = StockBrush(RGB(128, 128, 128), BS_SOLID);
            break;
        case DKGRAY_BRUSH:
            Stock[Index] = StockBrush(RGB(64, 64, 64), BS_SOLID);
            break;
        case BLACK_BRUSH:
            Stock[Index] = StockBrush(0, BS_SOLID);
            break;
        case NULL_BRUSH:
            Stock[Index] = StockBrush(0, BS_NULL);
            break;
        case WHITE_PEN:
            Stock[Index] = StockPen(RGB(255, 255, 255), PS_SOLID);
            break;
        case BLACK_PEN:
            Stock[Index] = StockPen(0, PS_SOLID);
            break;
        case NULL_PEN:
            Stock[Index] = StockPen(0, PS_NULL);
            break;
        // Each of the two indexes has its own slot, so they get separate objects with the same
        // description.
        case SYSTEM_FONT:
        case DEFAULT_GUI_FONT:
            Stock[Index] = StockFont();
            break;
        default:
            return nullptr;
        }
    }
    return Stock[Index];
}

// An unknown handle fails with ERROR_INVALID_HANDLE; a stock object reports success but stays
// alive.
BOOL DeleteObject(HGDIOBJ Obj) {
    auto It = Objects().find(reinterpret_cast<TGdiObject*>(Obj));
    if (It == Objects().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!It->second->Stock)
        Objects().erase(It);
    return TRUE;
}

HPEN CreatePen(int Style, int Width, COLORREF Color) {
    auto P = std::make_unique<TPenObj>();
    // Styles outside PS_SOLID..PS_INSIDEFRAME become solid, and negative widths become 0.
    P->Style = (Style >= PS_SOLID && Style <= PS_INSIDEFRAME) ? Style : PS_SOLID;
    P->Width = std::max(Width, 0);
    P->Color = ResolveColor(Color);
    return AddGdiObject(std::move(P));
}

HBRUSH CreateSolidBrush(COLORREF Color) {
    auto B = std::make_unique<TBrushObj>();
    B->Color = ResolveColor(Color);
    return AddGdiObject(std::move(B));
}

// Empty bitmaps are rejected. The pixels are copied through Surface(), so a bottom-up section is
// stored top row first, and later drawing into the bitmap does not reach the brush.
HBRUSH CreatePatternBrush(HBITMAP Bitmap) {
    auto* Bmp = GdiCast<TBitmapObj>(Bitmap, OBJ_BITMAP);
    if (!Bmp || Bmp->Width == 0 || Bmp->Height == 0) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto B = std::make_unique<TBrushObj>();
    B->Style = BS_PATTERN;
    B->PatternWidth = Bmp->Width;
    B->PatternHeight = Bmp->Height;
    TSurface S = Bmp->Surface();
    B->Pattern.reserve(size_t(Bmp->Width) * Bmp->Height);
    for (Integer Y = 0; Y < S.Height; ++Y)
        B->Pattern.insert(B->Pattern.end(), S.Row(Y), S.Row(Y) + S.Width);
    return AddGdiObject(std::move(B));
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* Brush) {
    if (!Brush)
        return nullptr;
    // For a pattern brush lbHatch carries the bitmap handle.
    if (Brush->lbStyle == BS_PATTERN)
        return CreatePatternBrush(reinterpret_cast<HBITMAP>(Brush->lbHatch));
    auto B = std::make_unique<TBrushObj>();
    // Any style other than BS_NULL becomes a solid brush.
    B->Style = Brush->lbStyle == BS_NULL ? BS_NULL : BS_SOLID;
    B->Color = ResolveColor(Brush->lbColor);
    return AddGdiObject(std::move(B));
}

HFONT CreateFontIndirect(const LOGFONT* Font) {
    if (!Font)
        return nullptr;
    auto F = std::make_unique<TFontObj>();
    F->Log = *Font;
    // Forces a terminator, so an overlong face name is cut to LF_FACESIZE - 1 characters.
    F->Log.lfFaceName[LF_FACESIZE - 1] = 0;
    return AddGdiObject(std::move(F));
}

HFONT CreateFont(int Height, int Width, int Escapement, int Orientation, int Weight, DWORD Italic,
                 DWORD Underline, DWORD StrikeOut, DWORD CharSet, DWORD, DWORD, DWORD, DWORD,
                 const char* Face) {
    LOGFONT L;
    L.lfHeight = Height;
    L.lfWidth = Width;
    L.lfEscapement = Escapement;
    L.lfOrientation = Orientation;
    // A weight of zero means FW_NORMAL.
    L.lfWeight = Weight ? Weight : FW_NORMAL;
    L.lfItalic = BYTE(Italic != 0);
    L.lfUnderline = BYTE(Underline != 0);
    L.lfStrikeOut = BYTE(StrikeOut != 0);
    L.lfCharSet = BYTE(CharSet);
    if (Face)
        std::strncpy(L.lfFaceName, Face, LF_FACESIZE - 1);
    return CreateFontIndirect(&L);
}

// Negative or oversized sides fail with ERROR_NOT_ENOUGH_MEMORY; any depth other than 1 is stored
// as 32, and pixels start at zero (black).
HBITMAP MakeBitmap(Integer Width, Integer Height, WORD BitsPixel) {
    if (Width < 0 || Height < 0 || Width > MaxBitmapSide || Height > MaxBitmapSide) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto B = std::make_unique<TBitmapObj>();
    B->Width = Width;
    B->Height = Height;
    B->BitsPixel = BitsPixel == 1 ? 1 : 32;
    B->Pixels.assign(size_t(Width) * size_t(Height), 0);
    return AddGdiObject(std::move(B));
}

HBITMAP CreateBitmap(int Width, int Height, UINT, UINT BitsPerPixel, const void* Bits) {
    // Only 1 and 32 bits per pixel are accepted; the planes argument is ignored.
    if (BitsPerPixel != 1 && BitsPerPixel != 32) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    HBITMAP H = MakeBitmap(Width, Height, WORD(BitsPerPixel));
    auto* B = GdiCast<TBitmapObj>(H, OBJ_BITMAP);
    // Without Bits, or when MakeBitmap failed, the handle is returned as is: null on failure,
    // otherwise an all-black bitmap.
    if (!B || !Bits)
        return H;
    // Rows of the bits are padded to 16 bits, as for device-dependent bitmaps.
    auto* In = static_cast<const BYTE*>(Bits);
    // Example: width 20 at 1 bit needs 3 bytes, padded to 4 per row.
    int Stride = RowBytes(Width, WORD(BitsPerPixel), 2);
    for (int Y = 0; Y < Height; ++Y) {
        const BYTE* Row = In + ptrdiff_t(Y) * Stride;
        for (int X = 0; X < Width; ++X) {
            uint32_t P;
            if (BitsPerPixel == 1)
                P = (Row[X / 8] & (0x80 >> (X % 8))) ? 0xFFFFFF : 0;
            else
                std::memcpy(&P, Row + X * 4, 4);
            // The top byte of 32-bit input is discarded.
            B->Pixels[size_t(Y) * Width + X] = P & 0xFFFFFF;
        }
    }
    return H;
}

HBITMAP CreateCompatibleBitmap(HDC, int Width, int Height) {
    return MakeBitmap(Width, Height, 32);
}

// Accepts only 32-bit headers with positive width and nonzero height; a positive biHeight means
// bottom-up storage, a negative one top-down, and the stored height is its magnitude.
HBITMAP CreateDIBSection(HDC, const BITMAPINFO* Info, UINT, void** Bits, void*, DWORD) {
    if (!Info || Info->bmiHeader.biBitCount != 32 || Info->bmiHeader.biWidth <= 0 ||
        Info->bmiHeader.biHeight == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    LONG H = Info->bmiHeader.biHeight;
    HBITMAP Handle = MakeBitmap(Info->bmiHeader.biWidth, H < 0 ? -H : H, 32);
    auto* B = GdiCast<TBitmapObj>(Handle, OBJ_BITMAP);
    if (!B)
        return nullptr;
    B->Section = true;
    B->BottomUp = H > 0;
    // The caller gets the pixel vector's own data pointer, so writes through it land directly in
    // the bitmap.
    if (Bits)
        *Bits = B->Pixels.data();
    return Handle;
}

// Copies whole rows in the 16-bit padded layout, top row first, stopping before a row that would
// pass Size, and returns the bytes written: a 20x2 monochrome bitmap takes 4 bytes a row, so Size
// 6 yields one row and returns 4.
LONG GetBitmapBits(HBITMAP Bitmap, LONG Size, void* Bits) {
    auto* B = GdiCast<TBitmapObj>(Bitmap, OBJ_BITMAP);
    if (!B || !Bits || Size <= 0)
        return 0;
    int Stride = RowBytes(B->Width, B->BitsPixel, 2);
    auto* Out = static_cast<BYTE*>(Bits);
    LONG Written = 0;
    TSurface S = B->Surface();
    for (Integer Y = 0; Y < B->Height && Written + Stride <= Size; ++Y) {
        BYTE* Row = Out + Written;
        std::memset(Row, 0, size_t(Stride));
        for (Integer X = 0; X < B->Width; ++X) {
            uint32_t P = S.At(X, Y);
            if (B->BitsPixel == 1) {
                // Any pixel that is not black sets its bit.
                if (P & 0xFFFFFF)
                    Row[X / 8] = BYTE(Row[X / 8] | (0x80 >> (X % 8)));
            } else {
                std::memcpy(Row + X * 4, &P, 4);
            }
        }
        Written += Stride;
    }
    return Written;
}

// With null Bits only the header is filled in and the height returned; otherwise Lines scan lines
// from Start are copied into 4-byte-padded rows at the requested depth, or the bitmap's own when
// none is given, and the count copied is returned.
int GetDIBits(HDC, HBITMAP Bitmap, UINT Start, UINT Lines, void* Bits, BITMAPINFO* Info, UINT) {
    auto* B = GdiCast<TBitmapObj>(Bitmap, OBJ_BITMAP);
    if (!B || !Info)
        return 0;
    BITMAPINFOHEADER& H = Info->bmiHeader;
    if (!Bits) {
        H.biWidth = B->Width;
        H.biHeight = B->Height;
        H.biBitCount = B->BitsPixel;
        H.biPlanes = 1;
        H.biCompression = BI_RGB;
        // Example: a 10-pixel-wide 32-bit bitmap of height 5 reports 40 * 5 = 200 bytes.
        H.biSizeImage = DWORD(RowBytes(B->Width, B->BitsPixel, 4) * B->Height);
        return B->Height;
    }
    WORD OutBits = H.biBitCount ? H.biBitCount : B->BitsPixel;
    if (OutBits != 1 && OutBits != 32)
        return 0;
    if (OutBits == 1) {
        // The 1-bit output's colour table: entry 0 black, entry 1 white.
        Info->bmiColors[0] = RGBQUAD{0, 0, 0, 0};
        Info->bmiColors[1] = RGBQUAD{255, 255, 255, 0};
    }
    // The sign of the caller's biHeight chooses the output layout: negative asks for top-down
    // rows.
    bool TopDown = H.biHeight < 0;
    int Stride = RowBytes(B->Width, OutBits, 4);
    TSurface S = B->Surface();
    auto* Out = static_cast<BYTE*>(Bits);
    UINT Done = 0;
    // Stops at the bitmap's last line, so a request running past it copies fewer lines.
    for (UINT L = Start; L < Start + Lines && L < UINT(B->Height); ++L, ++Done) {
        // Scan line L counts from the bottom in a bottom-up layout.
        Integer Y = TopDown ? Integer(L) : B->Height - 1 - Integer(L);
        BYTE* Row = Out + ptrdiff_t(Done) * Stride;
        std::memset(Row, 0, size_t(Stride));
        for (Integer X = 0; X < B->Width; ++X) {
            uint32_t P = S.At(X, Y);
            if (OutBits == 1) {
                if (P & 0xFFFFFF)
                    Row[X / 8] = BYTE(Row[X / 8] | (0x80 >> (X % 8)));
            } else {
                std::memcpy(Row + X * 4, &P, 4);
            }
        }
    }
    return int(Done);
}

// Fills the caller's buffer only when Size holds the matching structure; pens, regions and null
// handles give 0.
int GetObject(HGDIOBJ Obj, int Size, void* Out) {
    TGdiObject* O = FindGdiObject(Obj);
    if (!O || !Out)
        return 0;
    if (auto* B = dynamic_cast<TBitmapObj*>(O)) {
        if (Size < int(sizeof(BITMAP)))
            return 0;
        BITMAP BM;
        BM.bmWidth = B->Width;
        BM.bmHeight = B->Height;
        BM.bmBitsPixel = B->BitsPixel;
        BM.bmWidthBytes = RowBytes(B->Width, B->BitsPixel, 2);
        // Only DIB sections expose a pixel pointer.
        BM.bmBits = B->Section ? B->Pixels.data() : nullptr;
        *static_cast<BITMAP*>(Out) = BM;
        return sizeof(BITMAP);
    }
    if (auto* F = dynamic_cast<TFontObj*>(O)) {
        if (Size < int(sizeof(LOGFONT)))
            return 0;
        *static_cast<LOGFONT*>(Out) = F->Log;
        return sizeof(LOGFONT);
    }
    if (auto* Br = dynamic_cast<TBrushObj*>(O)) {
        if (Size < int(sizeof(LOGBRUSH)))
            return 0;
        *static_cast<LOGBRUSH*>(Out) = LOGBRUSH{Br->Style, Br->Color, 0};
        return sizeof(LOGBRUSH);
    }
    return 0;
}

// Corners are ordered first, so swapped coordinates give the same rectangle.
HRGN CreateRectRgn(int Left, int Top, int Right, int Bottom) {
    auto R = std::make_unique<TRgnObj>();
    R->Region.Add({std::min(Left, Right), std::min(Top, Bottom), std::max(Left, Right),
                   std::max(Top, Bottom)});
    return AddGdiObject(std::move(R));
}

// No rectangles is NULLREGION, one is SIMPLEREGION, more is COMPLEXREGION.
int RegionKind(const TRegion& R) {
    return R.IsEmpty() ? NULLREGION : R.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// The result is built in a copy and then assigned, so Dest may also be a source; RGN_COPY needs
// only Src1, and bad handles or an unknown mode return 0 with Dest unchanged.
int CombineRgn(HRGN Dest, HRGN Src1, HRGN Src2, int Mode) {
    auto* D = GdiCast<TRgnObj>(Dest, OBJ_REGION);
    auto* A = GdiCast<TRgnObj>(Src1, OBJ_REGION);
    auto* B = GdiCast<TRgnObj>(Src2, OBJ_REGION);
    if (!D || !A || (Mode != RGN_COPY && !B))
        return 0;
    TRegion R = A->Region;
    switch (Mode) {
    case RGN_AND:
        R.Intersect(B->Region);
        break;
    case RGN_OR:
        R.Add(B->Region);
        break;
    case RGN_DIFF:
        R.Subtract(B->Region);
        break;
    case RGN_COPY:
        break;
    default:
        return 0;
    }
    D->Region = R;
    return RegionKind(R);
}

// Returns the region's kind along with its bounding box, or 0 for a bad handle or null Box.
int GetRgnBox(HRGN Rgn, RECT* Box) {
    auto* R = GdiCast<TRgnObj>(Rgn, OBJ_REGION);
    if (!R || !Box)
        return 0;
    *Box = R->Region.Bounds();
    return RegionKind(R->Region);
}

// An invalid handle gives FALSE rather than failing.
BOOL PtInRegion(HRGN Rgn, int X, int Y) {
    auto* R = GdiCast<TRgnObj>(Rgn, OBJ_REGION);
    return R && R->Region.Contains({X, Y}) ? TRUE : FALSE;
}
