/*
 * Gives the canvas a device context from a hidden child of the container only while a container is
 * set, taking it when the canvas asks for a handle and releasing it before the container changes
 * and on destruction.
 */
#include "EngCanvas.h"

#include "win32/Windows.h"

TEngCanvas::TEngCanvas() : FHiddenControl(TWinControl::Create(nullptr)) {}

TEngCanvas::~TEngCanvas() {
    ReleaseContext();
    FHiddenControl->Free();
}

void TEngCanvas::SetWinControl(TWinControl* Value) {
    ReleaseContext();
    FWinControl = Value;
    FHiddenControl->SetParentWindow(Value ? Value->Handle() : nullptr);
}

TPoint TEngCanvas::ScreenToClient(TPoint AP) {
    return FWinControl ? FWinControl->ScreenToClient(AP) : AP;
}

void TEngCanvas::CreateHandle() {
    if (!FWinControl)
        return;
    FContext = GetDCEx(FHiddenControl->Handle(), nullptr, DCX_PARENTCLIP | DCX_CACHE);
    SetHandle(FContext);
}

void TEngCanvas::ReleaseContext() {
    if (!FContext)
        return;
    SetHandle(nullptr);
    ReleaseDC(FHiddenControl->Handle(), FContext);
    FContext = nullptr;
}
