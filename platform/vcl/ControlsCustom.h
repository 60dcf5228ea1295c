// TCustomControl (a windowed control that paints itself on a canvas) and TGraphicControl (a
// control without a window, painted on its parent's surface and fed mouse input by it), with the
// control canvas both draw on.
#pragma once

#include "GraphicsCanvas.h"
#include "WinControl.h"

#include <functional>

// A canvas on a control: during painting it draws on the paint device context; outside painting
// it asks the control's window (the parent's for a graphic control) for one.
class TControlCanvas : public TCanvas {
    RVX_CLASS(TControlCanvas, TCanvas)
public:
    TControlCanvas() = default;
    ~TControlCanvas() override;
    TControl* Control() const { return FControl; }
    void SetControl(TControl* Value);
    // Gives back a device context obtained outside painting.
    void FreeHandle();
    // Runs Paint with the canvas drawing on the paint device context DC.
    void PaintOn(HDC DC, const std::function<void()>& Paint);

protected:
    void CreateHandle() override;

private:
    TControl* FControl = nullptr;
    HWND FWindowDC = nullptr; // window whose DC we obtained, when we did
};

class TCustomControl : public TWinControl {
    RVX_CLASS(TCustomControl, TWinControl)
public:
    explicit TCustomControl(TComponent* AOwner);
    ~TCustomControl() override;
    TCanvas* Canvas() const { return FCanvas; }

protected:
    virtual void Paint() {}
    void PaintWindow(HDC DC) override;

    TControlCanvas* FCanvas;
};

class TGraphicControl : public TControl {
    RVX_CLASS(TGraphicControl, TControl)
public:
    explicit TGraphicControl(TComponent* AOwner);
    ~TGraphicControl() override;
    TCanvas* Canvas() const { return FCanvas; }
    void Dispatch(TMessage& Message) override;

protected:
    virtual void Paint() {}

    TControlCanvas* FCanvas;
};
