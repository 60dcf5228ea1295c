// TMyPanel: a panel that is red from the start; it stands for a control of the host application
// that the designer offers for insertion.
#pragma once

#include "vcl/ExtCtrlsPanel.h"

class TMyPanel : public TPanel {
    RVX_CLASS(TMyPanel, TPanel)
public:
    explicit TMyPanel(TComponent* AOwner) : TPanel(AOwner) { SetColor(clRed); }
};
