// The interface a form designer gives a form (TCustomForm::SetDesigner): the form asks it about
// every message of its designing controls, lets it paint the grid instead of its background, and
// tells it of every component inserted, removed or freed and of every rename.
#pragma once

#include "Messages.h"

#include "classes/Component.h"

#include <string>

class TControl;
class TCustomForm;

class IDesignerNotify {
public:
    virtual ~IDesignerNotify() = default;
    virtual void Modified() = 0;
    virtual void Notification(TPersistent* AnObject, TOperation Operation) = 0;
};

class IDesignerHook : public IDesignerNotify {
public:
    virtual TCustomForm* GetCustomForm() = 0;
    virtual void SetCustomForm(TCustomForm* Value) = 0;
    virtual bool GetIsControl() = 0;
    virtual void SetIsControl(bool Value) = 0;
    // True consumes the message: the control does not handle it and Message.Result is the answer.
    virtual bool IsDesignMsg(TControl* Sender, TMessage& Message) = 0;
    virtual void PaintGrid() = 0;
    virtual void PaintMenu() = 0;
    virtual void ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName) = 0;
    virtual std::string UniqueName(const std::string& BaseName) = 0;
    virtual TComponent* GetRoot() = 0;
};
