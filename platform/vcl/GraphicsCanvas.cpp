/*
 * Draws on a device context with a pen, a brush and a font that the canvas owns. Handle obtains
 * the context, asking the virtual CreateHandle when there is none. Each drawing call first has
 * RequireTools select the tools it needs, saving the objects they replace in FOldPen, FOldBrush
 * and FOldFont, and then calls Changed. The tools' change handlers and SetHandle put those objects
 * back, and FSelected records which tools are in the context so that each is selected and restored
 * only once.
 */
#include "GraphicsCanvas.h"

#include "GraphicsGraphic.h"

#include "rtl/Exceptions.h"
#include "win32/WinGdi.h"

TCanvas::TCanvas()
    : FPen(TPen::Create()), FBrush(TBrush::Create()), FFont(TFont::Create()), FCopyMode(SRCCOPY) {
    FPen->OnChange = MakeEvent<&TCanvas::PenChanged>(this);
    FBrush->OnChange = MakeEvent<&TCanvas::BrushChanged>(this);
    FFont->OnChange = MakeEvent<&TCanvas::FontChanged>(this);
}

TCanvas::~TCanvas() {
    // The tools leave the context before they are freed, so the context does not keep their GDI
    // objects.
    SetHandle(nullptr);
    FPen->Free();
    FBrush->Free();
    FFont->Free();
}

HDC TCanvas::Handle() {
    if (!FHandle)
        CreateHandle();
    // The base CreateHandle supplies nothing, so a plain canvas raises here unless SetHandle gave
    // it a context.
    if (!FHandle)
        throw EInvalidOperation("Canvas does not allow drawing");
    return FHandle;
}

void TCanvas::SetHandle(HDC Value) {
    if (FHandle == Value)
        return;
    // The old context gets its own objects back before the switch, and FSelected starts again at 0
    // for the new one.
    DeselectTools();
    FHandle = Value;
}

void TCanvas::DeselectTools() {
    if (!FHandle)
        return;
    if (FSelected & tsPen)
        SelectObject(FHandle, FOldPen);
    if (FSelected & tsBrush)
        SelectObject(FHandle, FOldBrush);
    if (FSelected & tsFont)
        SelectObject(FHandle, FOldFont);
    FSelected = 0;
}

void TCanvas::RequireTools(int Tools) {
    HDC DC = Handle();
    if ((Tools & tsPen) && !(FSelected & tsPen)) {
        // The replaced object is kept so that DeselectTools or the change handler can select it
        // again.
        FOldPen = SelectObject(DC, FPen->Handle());
        SetROP2(DC, PenModeToRop2(FPen->Mode()));
        FSelected |= tsPen;
    }
    if ((Tools & tsBrush) && !(FSelected & tsBrush)) {
        FOldBrush = SelectObject(DC, FBrush->Handle());
        // Gaps of styled pens and hatches show what is below when the brush is clear.
        SetBkColor(DC, ColorToRGB(FBrush->Color()));
        SetBkMode(DC, FBrush->Style() == bsClear ? TRANSPARENT : OPAQUE);
        // Hatch patterns are aligned to the origin of the context.
        SetBrushOrgEx(DC, 0, 0, nullptr);
        FSelected |= tsBrush;
    }
    if ((Tools & tsFont) && !(FSelected & tsFont)) {
        FOldFont = SelectObject(DC, FFont->Handle());
        SetTextColor(DC, ColorToRGB(FFont->Color()));
        FSelected |= tsFont;
    }
}

void TCanvas::PenChanged(TObject*) {
    if (FHandle && (FSelected & tsPen)) {
        SelectObject(FHandle, FOldPen);
        FSelected &= ~tsPen;
    }
}

void TCanvas::BrushChanged(TObject*) {
    if (FHandle && (FSelected & tsBrush)) {
        SelectObject(FHandle, FOldBrush);
        FSelected &= ~tsBrush;
    }
}

void TCanvas::FontChanged(TObject*) {
    if (FHandle && (FSelected & tsFont)) {
        SelectObject(FHandle, FOldFont);
        FSelected &= ~tsFont;
    }
}

TPoint TCanvas::PenPos() {
    POINT P;
    // MoveToEx reports the position it replaces, so the pen moves to (0, 0) to read it and is then
    // moved back.
    MoveToEx(Handle(), 0, 0, &P);
    MoveToEx(FHandle, P.X, P.Y, nullptr);
    return P;
}

void TCanvas::MoveTo(int X, int Y) {
    MoveToEx(Handle(), X, Y, nullptr);
}

void TCanvas::LineTo(int X, int Y) {
    // The brush is selected too, so gaps in styled pens take its colour and background mode.
    RequireTools(tsPen | tsBrush);
    ::LineTo(FHandle, X, Y);
    Changed();
}

void TCanvas::Polyline(const TPoint* Points, int Count) {
    RequireTools(tsPen | tsBrush);
    ::Polyline(FHandle, Points, Count);
    Changed();
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
    RequireTools(tsPen | tsBrush);
    ::Rectangle(FHandle, X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::RoundRect(int X1, int Y1, int X2, int Y2, int CornerWidth, int CornerHeight) {
    RequireTools(tsPen | tsBrush);
    ::RoundRect(FHandle, X1, Y1, X2, Y2, CornerWidth, CornerHeight);
    Changed();
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
    RequireTools(tsPen | tsBrush);
    ::Ellipse(FHandle, X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::FillRect(const TRect& R) {
    RequireTools(tsBrush);
    ::FillRect(FHandle, &R, FBrush->Handle());
    Changed();
}

void TCanvas::FrameRect(const TRect& R) {
    RequireTools(tsBrush);
    ::FrameRect(FHandle, &R, FBrush->Handle());
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& R) {
    ::DrawFocusRect(Handle(), &R);
    Changed();
}

TColor TCanvas::Pixels(int X, int Y) {
    COLORREF C = GetPixel(Handle(), X, Y);
    // When GetPixel fails, for example outside the clipping region, the result is clNone.
    return C == CLR_INVALID ? clNone : MakeColor(C);
}

void TCanvas::SetPixels(int X, int Y, TColor Color) {
    SetPixel(Handle(), X, Y, ColorToRGB(Color));
    Changed();
}

void TCanvas::TextOut(int X, int Y, const std::string& Text) {
    RequireTools(tsFont | tsBrush);
    ::ExtTextOut(FHandle, X, Y, 0, nullptr, Text.data(), static_cast<int>(Text.size()), nullptr);
    Changed();
}

void TCanvas::TextRect(const TRect& Rect, int X, int Y, const std::string& Text) {
    RequireTools(tsFont | tsBrush);
    UINT Options = ETO_CLIPPED;
    if (FBrush->Style() != bsClear)
        Options |= ETO_OPAQUE;
    ::ExtTextOut(FHandle, X, Y, Options, &Rect, Text.data(), static_cast<int>(Text.size()),
                 nullptr);
    Changed();
}

int TCanvas::DrawText(const std::string& Text, TRect& Rect, UINT Format) {
    RequireTools(tsFont | tsBrush);
    int Height = ::DrawText(FHandle, Text.data(), static_cast<int>(Text.size()), &Rect, Format);
    // With DT_CALCRECT the call only measures into Rect and draws nothing, so OnChange is not
    // raised.
    if (!(Format & DT_CALCRECT))
        Changed();
    return Height;
}

TSize TCanvas::TextExtent(const std::string& Text) {
    // Measuring needs only the font.
    RequireTools(tsFont);
    SIZE Size;
    GetTextExtentPoint32(FHandle, Text.data(), static_cast<int>(Text.size()), &Size);
    return Size;
}

void TCanvas::Draw(int X, int Y, TGraphic* Graphic) {
    if (!Graphic || Graphic->Empty())
        return;
    // Draw is StretchDraw into a rectangle of the graphic's own size with its top-left corner at
    // (X, Y).
    StretchDraw(Bounds(X, Y, Graphic->Width(), Graphic->Height()), Graphic);
}

void TCanvas::StretchDraw(const TRect& Rect, TGraphic* Graphic) {
    if (!Graphic || Graphic->Empty())
        return;
    // All three tools are selected before the graphic draws onto this canvas.
    RequireTools(tsAll);
    Graphic->Draw(this, Rect);
    Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Source, const TRect& SourceRect) {
    // The brush is selected because copy modes can combine the brush pattern with the source.
    RequireTools(tsBrush);
    // Source->Handle() raises EInvalidOperation when the source canvas cannot get a context.
    StretchBlt(FHandle, Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), Source->Handle(),
               SourceRect.Left, SourceRect.Top, SourceRect.Width(), SourceRect.Height(), FCopyMode);
    Changed();
}

TRect TCanvas::ClipRect() {
    RECT R;
    GetClipBox(Handle(), &R);
    return R;
}
