// The canvas the mouse operations draw their feedback on: a device context of a hidden child
// window of the container, clipped by the container only, so drawing covers the container's
// whole client area and shows over its child windows.
#pragma once

#include "vcl/GraphicsCanvas.h"
#include "vcl/WinControl.h"

class TEngCanvas : public TCanvas {
    RVX_CLASS(TEngCanvas, TCanvas)
public:
    TEngCanvas();
    ~TEngCanvas() override;

    TWinControl* WinControl() const { return FWinControl; }
    void SetWinControl(TWinControl* Value);
    // A screen point in the container's client coordinates.
    TPoint ScreenToClient(TPoint AP);

protected:
    void CreateHandle() override;

private:
    void ReleaseContext();

    TWinControl* FWinControl = nullptr;
    TWinControl* FHiddenControl;
    HDC FContext = nullptr;
};
