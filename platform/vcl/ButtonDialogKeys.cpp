// What makes a button a dialog button: its ModalResult ends its modal form, Enter clicks the
// default button (or the focused one) and Escape the cancel button.
#include "Forms.h"
#include "StdCtrlsButtons.h"

#include "win32/WinUser.h"

void TButton::Click() {
    if (TCustomForm* Form = GetParentForm(this))
        Form->SetModalResult(FModalResult);
    inherited::Click();
}

void TButton::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_DIALOGKEY && KeyDataToShiftState(Message.LParam).Empty()) {
        // Enter belongs to the focused button, else to the default one.
        auto* FocusedButton = dynamic_cast<TButton*>(FindControl(GetFocus()));
        bool Active = FocusedButton ? FocusedButton == this : FDefault;
        WORD Key = Message.WParamLo();
        if (((Key == VK_RETURN && Active) || (Key == VK_ESCAPE && FCancel)) && CanFocus()) {
            Click();
            Message.Result = 1;
            return;
        }
    }
    inherited::Dispatch(Message);
}
