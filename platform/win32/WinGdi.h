// Device contexts, pens, brushes, fonts, bitmaps, raster operations and text drawing.
#pragma once

#include "Win32Types.h"

#include <string_view>

// GetDCEx flags.
inline constexpr DWORD DCX_WINDOW = 0x00000001;
// The flags are separate bits, so several are OR-ed into one GetDCEx Flags value.
inline constexpr DWORD DCX_CACHE = 0x00000002;
inline constexpr DWORD DCX_CLIPCHILDREN = 0x00000008;
inline constexpr DWORD DCX_CLIPSIBLINGS = 0x00000010;
inline constexpr DWORD DCX_PARENTCLIP = 0x00000020;

// Binary raster operations (SetROP2).
inline constexpr int R2_BLACK = 1;
// The binary modes are the consecutive values 1 to 16; SetROP2 takes one and, as in Win32, returns
// the mode it replaces, which GetROP2 also reports.
inline constexpr int R2_NOTMERGEPEN = 2;
inline constexpr int R2_MASKNOTPEN = 3;
inline constexpr int R2_NOTCOPYPEN = 4;
inline constexpr int R2_MASKPENNOT = 5;
inline constexpr int R2_NOT = 6;
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOTMASKPEN = 8;
inline constexpr int R2_MASKPEN = 9;
inline constexpr int R2_NOTXORPEN = 10;
inline constexpr int R2_NOP = 11;
inline constexpr int R2_MERGENOTPEN = 12;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_MERGEPENNOT = 14;
inline constexpr int R2_MERGEPEN = 15;
inline constexpr int R2_WHITE = 16;

// Ternary raster operations (BitBlt, PatBlt).
inline constexpr DWORD SRCCOPY = 0x00CC0020;
// These are whole 32-bit ternary codes, passed unchanged as the Rop of BitBlt, StretchBlt and
// PatBlt; PatBlt takes only the ones that use no source, such as PATCOPY, PATINVERT, DSTINVERT,
// BLACKNESS and WHITENESS.
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD PATINVERT = 0x005A0049;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

// Pen styles.
inline constexpr int PS_SOLID = 0;
// PS_NULL draws no line at all; with PS_INSIDEFRAME the stroke of a wide pen stays inside the
// shape's bounding rectangle.
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

// Brush styles.
inline constexpr UINT BS_SOLID = 0;
inline constexpr UINT BS_NULL = 1;
// BS_HOLLOW is the same value as BS_NULL, so a switch over brush styles cannot list both as case
// labels.
inline constexpr UINT BS_HOLLOW = BS_NULL;
inline constexpr UINT BS_HATCHED = 2;
inline constexpr UINT BS_PATTERN = 3;

// Background modes.
inline constexpr int TRANSPARENT = 1;
// SetBkMode picks whether the gaps of text and styled lines are filled with the background colour
// (OPAQUE) or left untouched (TRANSPARENT), and returns the former mode.
inline constexpr int OPAQUE = 2;

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
// Stock objects come from GetStockObject and are shared, so they are selected into DCs but not
// deleted.
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
// HOLLOW_BRUSH is the same index as NULL_BRUSH; either selects a brush that fills nothing.
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;

// DrawText formats.
inline constexpr UINT DT_TOP = 0x0000;
// DT_TOP and DT_LEFT are zero: they are what a format means when it has no vertical or horizontal
// flag, and OR-ing them in changes nothing.
inline constexpr UINT DT_LEFT = 0x0000;
inline constexpr UINT DT_CENTER = 0x0001;
inline constexpr UINT DT_RIGHT = 0x0002;
// As in Win32, DT_VCENTER and DT_BOTTOM take effect only together with DT_SINGLELINE.
inline constexpr UINT DT_VCENTER = 0x0004;
inline constexpr UINT DT_BOTTOM = 0x0008;
inline constexpr UINT DT_WORDBREAK = 0x0010;
inline constexpr UINT DT_SINGLELINE = 0x0020;
inline constexpr UINT DT_EXPANDTABS = 0x0040;
inline constexpr UINT DT_NOCLIP = 0x0100;
// With DT_CALCRECT, DrawText draws nothing and instead sets the rectangle to the size the text
// needs.
inline constexpr UINT DT_CALCRECT = 0x0400;
// Without DT_NOPREFIX an '&' marks the next character to be underlined and '&&' draws a single
// '&'.
inline constexpr UINT DT_NOPREFIX = 0x0800;
inline constexpr UINT DT_END_ELLIPSIS = 0x8000;

// ExtTextOut options.
inline constexpr UINT ETO_OPAQUE = 0x0002;
// ETO_OPAQUE fills Rect with the background colour before the text is drawn; ETO_CLIPPED keeps the
// text inside Rect.
inline constexpr UINT ETO_CLIPPED = 0x0004;

// Font weights.
inline constexpr LONG FW_NORMAL = 400;
// CreateFont's Weight and LOGFONT weights take values on this scale.
inline constexpr LONG FW_BOLD = 700;

// Region results, DIB kinds, GetDeviceCaps indexes.
inline constexpr int NULLREGION = 1;
// GetClipBox, SelectClipRgn, CombineRgn, GetRgnBox and the clip rectangle calls return one of
// these kinds, or zero on failure.
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;
inline constexpr UINT DIB_RGB_COLORS = 0;
// BI_RGB marks an uncompressed bitmap in the BITMAPINFO given to CreateDIBSection or GetDIBits,
// and DIB_RGB_COLORS says its colour table holds RGB values.
inline constexpr DWORD BI_RGB = 0;
// Passed as GetDeviceCaps's Index: LOGPIXELSX and LOGPIXELSY give dots per inch, HORZRES and
// VERTRES the size in pixels, BITSPIXEL the colour depth.
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int BITSPIXEL = 12;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;

// Device contexts.
HDC GetDC(HWND Wnd);
// A DC from GetDC, GetDCEx or GetWindowDC is given back with ReleaseDC; one from
// CreateCompatibleDC is freed with DeleteDC.
HDC GetDCEx(HWND Wnd, HRGN Clip, DWORD Flags);
HDC GetWindowDC(HWND Wnd);
int ReleaseDC(HWND Wnd, HDC DC);
HWND WindowFromDC(HDC DC);
HDC CreateCompatibleDC(HDC DC);
BOOL DeleteDC(HDC DC);
// SaveDC returns a number for RestoreDC; as in Win32, a negative Saved counts back from the latest
// save, so -1 restores the most recent one.
int SaveDC(HDC DC);
BOOL RestoreDC(HDC DC, int Saved);
int GetDeviceCaps(HDC DC, int Index);
// Hands every drawn pixel to the screen and waits until the display has taken it.
BOOL GdiFlush();

// Objects.
HGDIOBJ SelectObject(HDC DC, HGDIOBJ Obj);
// SelectObject returns the object it replaced; put that back before DeleteObject, since an object
// still selected into a DC is not to be deleted.
BOOL DeleteObject(HGDIOBJ Obj);
HGDIOBJ GetStockObject(int Index);
HGDIOBJ GetCurrentObject(HDC DC, UINT Kind);
int GetObject(HGDIOBJ Obj, int Size, void* Out);
HPEN CreatePen(int Style, int Width, COLORREF Color);
HBRUSH CreateSolidBrush(COLORREF Color);
HBRUSH CreatePatternBrush(HBITMAP Bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* Brush);
HFONT CreateFontIndirect(const LOGFONT* Font);
HBITMAP CreateBitmap(int Width, int Height, UINT Planes, UINT BitsPerPixel, const void* Bits);
HBITMAP CreateCompatibleBitmap(HDC DC, int Width, int Height);
// CreateDIBSection stores in *Bits a pointer to the pixels; with a null Section that memory
// belongs to the bitmap and goes with DeleteObject.
HBITMAP CreateDIBSection(HDC DC, const BITMAPINFO* Info, UINT Usage, void** Bits, void* Section,
                         DWORD Offset);
int GetDIBits(HDC DC, HBITMAP Bitmap, UINT Start, UINT Lines, void* Bits, BITMAPINFO* Info,
              UINT Usage);
LONG GetBitmapBits(HBITMAP Bitmap, LONG Size, void* Bits);
// These kinds name which selected object GetCurrentObject returns.
inline constexpr UINT OBJ_PEN = 1;
inline constexpr UINT OBJ_BRUSH = 2;
inline constexpr UINT OBJ_FONT = 6;
inline constexpr UINT OBJ_BITMAP = 7;

// State.
int SetROP2(HDC DC, int Rop);
int GetROP2(HDC DC);
COLORREF SetTextColor(HDC DC, COLORREF Color);
COLORREF GetTextColor(HDC DC);
COLORREF SetBkColor(HDC DC, COLORREF Color);
COLORREF GetBkColor(HDC DC);
int SetBkMode(HDC DC, int Mode);
int GetBkMode(HDC DC);
// Each Set...Ex call here writes the former value to Old when Old is not null.
BOOL SetBrushOrgEx(HDC DC, int X, int Y, POINT* Old);
BOOL GetBrushOrgEx(HDC DC, POINT* Org);
BOOL SetWindowOrgEx(HDC DC, int X, int Y, POINT* Old);
BOOL SetViewportOrgEx(HDC DC, int X, int Y, POINT* Old);
BOOL GetViewportOrgEx(HDC DC, POINT* Org);

// Clipping.
int GetClipBox(HDC DC, RECT* Box);
int IntersectClipRect(HDC DC, int Left, int Top, int Right, int Bottom);
int ExcludeClipRect(HDC DC, int Left, int Top, int Right, int Bottom);
HRGN CreateRectRgn(int Left, int Top, int Right, int Bottom);
int SelectClipRgn(HDC DC, HRGN Rgn);
// CombineRgn writes Src1 combined with Src2 by Mode into Dest, which must already be a region;
// RGN_COPY copies Src1 and ignores Src2.
int CombineRgn(HRGN Dest, HRGN Src1, HRGN Src2, int Mode);
int GetRgnBox(HRGN Rgn, RECT* Box);
BOOL PtInRegion(HRGN Rgn, int X, int Y);
inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

// Drawing.
COLORREF SetPixel(HDC DC, int X, int Y, COLORREF Color);
COLORREF GetPixel(HDC DC, int X, int Y);
BOOL MoveToEx(HDC DC, int X, int Y, POINT* Old);
BOOL LineTo(HDC DC, int X, int Y);
BOOL Polyline(HDC DC, const POINT* Points, int Count);
// Rectangle and Ellipse outline with the selected pen and fill with the selected brush; as in
// Win32, Right and Bottom lie just outside the shape.
BOOL Rectangle(HDC DC, int Left, int Top, int Right, int Bottom);
BOOL Ellipse(HDC DC, int Left, int Top, int Right, int Bottom);
// Corners are quarters of a CornerWidth x CornerHeight ellipse; pen and brush as Rectangle.
BOOL RoundRect(HDC DC, int Left, int Top, int Right, int Bottom, int CornerWidth, int CornerHeight);
// FillRect and FrameRect use Brush directly and leave the DC's selection as it is; DrawFocusRect
// uses XOR, so drawing it twice at the same place removes it.
int FillRect(HDC DC, const RECT* Rect, HBRUSH Brush);
int FrameRect(HDC DC, const RECT* Rect, HBRUSH Brush);
BOOL InvertRect(HDC DC, const RECT* Rect);
BOOL DrawFocusRect(HDC DC, const RECT* Rect);
BOOL PatBlt(HDC DC, int X, int Y, int Width, int Height, DWORD Rop);
// BitBlt copies at equal size, StretchBlt scales SrcWidth x SrcHeight onto Width x Height, and
// TransparentBlt leaves out source pixels whose colour equals Transparent.
BOOL BitBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY, DWORD Rop);
BOOL StretchBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY,
                int SrcWidth, int SrcHeight, DWORD Rop);
BOOL TransparentBlt(HDC Dest, int X, int Y, int Width, int Height, HDC Src, int SrcX, int SrcY,
                    int SrcWidth, int SrcHeight, UINT Transparent);

// Edges (DrawEdge).
inline constexpr UINT BDR_RAISEDOUTER = 0x1;
inline constexpr UINT BDR_SUNKENOUTER = 0x2;
inline constexpr UINT BDR_RAISEDINNER = 0x4;
inline constexpr UINT BDR_SUNKENINNER = 0x8;
// Each edge combines one outer and one inner border bit, so DrawEdge draws two lines of shading
// per side.
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr UINT BF_RECT = 0xF;
// With BF_ADJUST, DrawEdge shrinks *Rect by the edge it drew, leaving the inner area for the
// content.
inline constexpr UINT BF_ADJUST = 0x2000;
BOOL DrawEdge(HDC DC, RECT* Rect, UINT Edge, UINT Flags);

// Text. Text is UTF-8; Count -1 means up to the terminating zero.
HFONT CreateFont(int Height, int Width, int Escapement, int Orientation, int Weight, DWORD Italic,
                 DWORD Underline, DWORD StrikeOut, DWORD CharSet, DWORD OutPrecision,
                 DWORD ClipPrecision, DWORD Quality, DWORD PitchAndFamily, const char* Face);
BOOL TextOut(HDC DC, int X, int Y, const char* Text, int Count);
BOOL ExtTextOut(HDC DC, int X, int Y, UINT Options, const RECT* Rect, const char* Text, int Count,
                const int* Dx);
// DrawText returns the height of the text; Rect is written back only with DT_CALCRECT.
int DrawText(HDC DC, const char* Text, int Count, RECT* Rect, UINT Format);
BOOL GetTextExtentPoint32(HDC DC, const char* Text, int Count, SIZE* Size);
BOOL GetTextMetrics(HDC DC, TEXTMETRIC* Metrics);

// Colours of the classic look.
DWORD GetSysColor(int Index);
// The brush from GetSysColorBrush is shared like a stock object and is not deleted.
HBRUSH GetSysColorBrush(int Index);
// SetSysColors gives Elements[i] the colour Values[i] for each i below Count.
BOOL SetSysColors(int Count, const int* Elements, const COLORREF* Values);
