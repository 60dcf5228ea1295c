// TControlPlaceholder: a control of a class the program does not have, read from a form file.
// It is an ordinary windowed control for whoever handles controls (a designer selects, moves,
// resizes, copies and deletes it like any other): its bounds are live, everything else is kept as
// the bytes that were read and written back unchanged. It draws a framed, hatched box with the
// class name, holds the controls read inside it, and never binds an event.
#pragma once

#include "ControlsCustom.h"

#include "classes/Placeholder.h"

class TControlPlaceholder : public TCustomControl, public IComponentPlaceholder {
    RVX_CLASS(TControlPlaceholder, TCustomControl)
public:
    explicit TControlPlaceholder(TComponent* AOwner) : TControlPlaceholder(AOwner, {}) {}
    TControlPlaceholder(TComponent* AOwner, std::string AOriginalClassName);

    bool TakesProperty(std::string_view Name) const override;
    TComponent* AsComponent() override { return this; }

    // Its controls, then the non-visual placeholders read inside it.
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

protected:
    void Paint() override;
};

// Lets the reader make control placeholders (see TReader::SetKeepUnknown); called by
// RegisterStockControls, harmless to call again.
void RegisterControlPlaceholders();
