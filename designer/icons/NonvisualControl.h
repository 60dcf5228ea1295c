// The icon of a non-visual component on the design surface, with its caption. Neither belongs to
// the designed controls: both are attached to their container's window by handle, never streamed,
// and hand every message to the engine first.
#pragma once

#include "vcl/ControlsCustom.h"

class TEngine;
class TNonvisualControl;

// The component's name, centred under its icon.
class TNonvisualControlLabel : public TCustomControl {
    RVX_CLASS(TNonvisualControlLabel, TCustomControl)
public:
    TNonvisualControlLabel(TComponent* AOwner, TNonvisualControl* AControl);
    using TCustomControl::Update; // the window's repaint stays callable beside the caption's
    // Sizes the caption to AText in the captions font and places it under the icon.
    void Update(const TRVXString& AText);
    TNonvisualControl* Icon() const { return FControl; }

protected:
    void Paint() override;
    void WndProc(TMessage& Message) override;

private:
    TNonvisualControl* FControl;
};

class TNonvisualControl : public TCustomControl {
    RVX_CLASS(TNonvisualControl, TCustomControl)
public:
    TNonvisualControl(TEngine* ADEng, TComponent* AComponent);
    ~TNonvisualControl() override;

    TComponent* Component() const { return FComponent; }
    TEngine* Engine() const { return FDEng; }
    TNonvisualControlLabel* Label() const { return FLabel; }
    void SetParentHandle(HWND AHandle);
    // Placed from the component's DesignInfo, sized by the designer's icon settings.
    void Update() override;
    // Keeps the icon's size and stores its position in the component's DesignInfo.
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void Renaming(const TRVXString& ANewName);
    void ShowCaption();

protected:
    void Paint() override;
    void WndProc(TMessage& Message) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TEngine;
    TEngine* FDEng = nullptr;
    TComponent* FComponent;
    TNonvisualControlLabel* FLabel = nullptr;
};

// The control as an icon, or none. Asked of every control of a form, so by the class chain: a
// failing dynamic_cast compares type names at every level of the hierarchy.
inline TNonvisualControl* AsIcon(TControl* AControl) {
    return AControl && AControl->InheritsFrom(TNonvisualControl::StaticClass())
               ? static_cast<TNonvisualControl*>(AControl)
               : nullptr;
}

// The control as an icon's caption, or none; by the class chain, as AsIcon.
inline TNonvisualControlLabel* AsIconLabel(TControl* AControl) {
    return AControl && AControl->InheritsFrom(TNonvisualControlLabel::StaticClass())
               ? static_cast<TNonvisualControlLabel*>(AControl)
               : nullptr;
}
