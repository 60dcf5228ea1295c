// TCustomFrame and TFrame: a container designed like a form and placed inside forms (inline:
// the host's form file holds only what differs from the frame's own). A frame class built from a
// form file gives its text through FrameFormText; the frame reads it when constructed.
#pragma once

#include "Forms.h"

#include <string_view>

class TCustomFrame : public TScrollingWinControl {
    RVX_CLASS(TCustomFrame, TScrollingWinControl)
public:
    explicit TCustomFrame(TComponent* AOwner);
    void AfterConstruction() override;
    // Components without a parent (timers, menus) are written with the frame as their root.
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;

protected:
    // The text form file of the frame's class; empty for a frame without one.
    virtual std::string_view FrameFormText() const { return {}; }
};

class TFrame : public TCustomFrame {
    RVX_CLASS(TFrame, TCustomFrame)
public:
    explicit TFrame(TComponent* AOwner) : TCustomFrame(AOwner) {}
    static void Publish(TPublisher<TFrame>& P);
};
