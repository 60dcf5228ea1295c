/*
 * Lets windowed and windowless controls paint through one canvas type. During painting,
 * PaintWindow or a WM_PAINT message hands the paint device context to PaintOn, which runs Paint on
 * it. Outside painting, CreateHandle gets a device context from the control's window, or from the
 * parent's window for a windowless control, and FreeHandle gives it back.
 */
#include "ControlsCustom.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

TControlCanvas::~TControlCanvas() {
    FreeHandle();
}

void TControlCanvas::SetControl(TControl* Value) {
    if (FControl == Value)
        return;
    FreeHandle();
    FControl = Value;
}

void TControlCanvas::FreeHandle() {
    if (!FWindowDC)
        return;
    // Only a DC obtained by CreateHandle is released, and the canvas lets go of it before
    // ReleaseDC so it never holds a released DC.
    HDC DC = HandleAllocated() ? Handle() : nullptr;
    SetHandle(nullptr);
    if (DC)
        ReleaseDC(FWindowDC, DC);
    FWindowDC = nullptr;
}

void TControlCanvas::CreateHandle() {
    if (!FControl)
        return;
    auto* Windowed = dynamic_cast<TWinControl*>(FControl);
    TWinControl* Host = Windowed ? Windowed : FControl->Parent();
    if (!Host)
        return;
    HWND Wnd = Host->Handle();
    HDC DC = GetDC(Wnd);
    // Moving the origin and clipping lets Paint use the control's own coordinates: for a control
    // at left 20, top 10, size 50x30, point 0,0 lands at 20,10 in the parent and drawing stops at
    // 50x30.
    if (!Windowed) {
        SetViewportOrgEx(DC, FControl->Left(), FControl->Top(), nullptr);
        IntersectClipRect(DC, 0, 0, FControl->Width(), FControl->Height());
    }
    FWindowDC = Wnd;
    SetHandle(DC);
}

void TControlCanvas::PaintOn(HDC DC, const std::function<void()>& Paint) {
    // Any window DC is released first; DC itself belongs to the caller and is only detached, never
    // released, even on exception.
    FreeHandle();
    SetHandle(DC);
    try {
        Paint();
    } catch (...) {
        SetHandle(nullptr);
        throw;
    }
    SetHandle(nullptr);
}

TCustomControl::TCustomControl(TComponent* AOwner) : TWinControl(AOwner) {
    FCanvas = TControlCanvas::Create();
    FCanvas->SetControl(this);
}

TCustomControl::~TCustomControl() {
    FCanvas->Free();
}

void TCustomControl::PaintWindow(HDC DC) {
    FCanvas->PaintOn(DC, [this] { Paint(); });
}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TControl(AOwner) {
    FCanvas = TControlCanvas::Create();
    FCanvas->SetControl(this);
}

TGraphicControl::~TGraphicControl() {
    FCanvas->Free();
}

void TGraphicControl::Dispatch(TMessage& Message) {
    if (Message.Msg != WM_PAINT) {
        inherited::Dispatch(Message);
        return;
    }
    FCanvas->PaintOn(reinterpret_cast<HDC>(Message.WParam), [this] { Paint(); });
}
