// A label's FocusControl: the caption's accelerator focuses that control; freeing the control
// clears the reference.
#include "ComponentReference.h"
#include "MenusLayout.h"
#include "StdCtrlsLabel.h"

#include <cctype>

void TLabel::SetFocusControl(TWinControl* Value) {
    ReplaceReference(this, FFocusControl, Value);
}

void TLabel::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Dropping the pointer when that control is removed keeps TakeDialogChar from reaching a freed
    // control.
    if (Operation == opRemove && AComponent == FFocusControl)
        FFocusControl = nullptr;
}

bool TLabel::TakeDialogChar(char32_t Char) {
    if (!FFocusControl || !FShowAccelChar || !Enabled() || !Visible())
        return false;
    char32_t Accel = MenuAccelerator(Caption());
    // ASCII characters are lowercased before the comparison, others compared as they are; a match
    // returns true even when the control cannot take focus, so the character is still consumed.
    if (!Accel || Accel != (Char < 0x80 ? char32_t(std::tolower(int(Char))) : Char))
        return false;
    if (FFocusControl->CanFocus())
        FFocusControl->SetFocus();
    return true;
}
