// Alt+letter accelerators: the key's character goes to the form, which offers it to every
// control (depth first, in child order) until one takes it.
#include "Forms.h"

void TWinControl::CNSysChar(TMessage& Message) {
    Message.Result = 0;
    if (ComponentState().Contains(csDesigning))
        return;
    if (TCustomForm* Form = GetParentForm(this))
        Message.Result = Form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam);
}

void TWinControl::CMDialogChar(TMessage& Message) {
    for (Integer I = 0; I < ControlCount() && Message.Result == 0; ++I)
        Message.Result = Controls(I)->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam);
}
