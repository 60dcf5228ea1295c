// TGraphicsObject: the common base of the canvas tools (font, pen, brush). Every change of a
// property, and Assign, runs Changed, which tells OnChange; the GDI handle is rebuilt lazily so
// that the owner of a device context can deselect the old one first.
#pragma once

#include "GraphicsColors.h"

#include "classes/NotifyEvent.h"
#include "classes/Persistent.h"
#include "win32/Win32Types.h"

class TGraphicsObject : public TPersistent {
    RVX_CLASS(TGraphicsObject, TPersistent)
public:
    TGraphicsObject() = default;
    ~TGraphicsObject() override;

    TNotifyEvent OnChange;
    // Whether the handle exists without creating it.
    bool HandleAllocated() const { return FHandle != nullptr; }

protected:
    virtual void Changed();
    // The current GDI object, made by MakeHandle on first use after a change.
    HGDIOBJ CurrentHandle();
    // Stock objects may be answered too: deleting one does nothing.
    virtual HGDIOBJ MakeHandle() = 0;

private:
    void DropHandle();

    HGDIOBJ FHandle = nullptr;
    bool FStale = false;
};

// Sets Field to Value and reports the change when it differs.
template <class T>
bool ChangeField(T& Field, const T& Value) {
    if (Field == Value)
        return false;
    Field = Value;
    return true;
}
