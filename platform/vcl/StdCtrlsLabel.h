// TLabel: a caption painted on its parent's surface, aligned, optionally word-wrapped and
// transparent, sized to its text while AutoSize is on.
#pragma once

#include "ControlsCustom.h"
#include "StdCtrlsButtons.h"

RVX_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)

class TLabel : public TGraphicControl {
    RVX_CLASS(TLabel, TGraphicControl)
public:
    explicit TLabel(TComponent* AOwner);
    static void Publish(TPublisher<TLabel>& P);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    // The control the caption's accelerator (Alt+letter) focuses.
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value);
    // The DrawText format of the current settings.
    UINT TextFormat() const;
    void AdjustBounds();
    void Loaded() override;

protected:
    void Paint() override;
    void Dispatch(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    // An Alt+letter matching the caption's accelerator focuses FocusControl; true when taken.
    bool TakeDialogChar(char32_t Char);

    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FTransparent = false;
    bool FAutoSize = true;
    bool FShowAccelChar = true;
    TWinControl* FFocusControl = nullptr;
};
