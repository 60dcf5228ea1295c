/*
 * Keeps one lazily built GDI handle per object: Changed only marks it stale, and CurrentHandle
 * deletes and rebuilds it on the next request.
 */
#include "GraphicsObject.h"

#include "win32/WinGdi.h"

TGraphicsObject::~TGraphicsObject() {
    DropHandle();
}

void TGraphicsObject::Changed() {
    FStale = true;
    OnChange(this);
}

HGDIOBJ TGraphicsObject::CurrentHandle() {
    if (FStale) {
        DropHandle();
        FStale = false;
    }
    if (!FHandle)
        FHandle = MakeHandle();
    return FHandle;
}

void TGraphicsObject::DropHandle() {
    if (FHandle)
        DeleteObject(FHandle);
    FHandle = nullptr;
}
