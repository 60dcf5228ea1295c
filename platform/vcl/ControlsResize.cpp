// OnResize: reported once per size change, whether the program or the window system (a person
// dragging the frame) changed the size; a form file being read reports nothing.
#include "Controls.h"

void TControl::Resize() {
    OnResize(this);
}

void TControl::CheckResized() {
    if (FWidth == FResizedWidth && FHeight == FResizedHeight)
        return;
    FResizedWidth = FWidth;
    FResizedHeight = FHeight;
    if (!ComponentState().Contains(csLoading) && !ComponentState().Contains(csDestroying))
        Resize();
}
