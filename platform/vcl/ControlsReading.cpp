// Reading a control from a stream: while its state is read it is marked csReadingState, and a
// windowed one gets no window meanwhile; its window is made once, at the bounds and with the
// look it was read with, instead of being moved and changed property by property.
#include "Controls.h"
#include "WinControl.h"

void TControl::ReadState(TReader* Reader) {
    FControlState.Include(csReadingState);
    try {
        inherited::ReadState(Reader);
    } catch (...) {
        FControlState.Exclude(csReadingState);
        throw;
    }
    FControlState.Exclude(csReadingState);
}

void TWinControl::ReadState(TReader* Reader) {
    auto ShowUnderParent = [this] {
        if (FParent && FParent->HandleAllocated())
            HandleNeeded();
    };
    try {
        inherited::ReadState(Reader);
    } catch (...) {
        // A control kept after a failed read still shows under its parent.
        try {
            ShowUnderParent();
        } catch (...) {
            // The error that stopped the reading is the one to report.
        }
        throw;
    }
    ShowUnderParent();
}
