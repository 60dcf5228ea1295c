// TWinControl: a control with a window of its own. The window is created on first use of Handle
// (under the parent's window, or under ParentWindow when the control has no parent); its window
// procedure routes every message to the control's WndProc. Holds the child controls, routes mouse
// messages to graphic children, paints them after itself, and takes part in focus.
#pragma once

#include "Controls.h"

#include <functional>
#include <vector>

struct TCreateParams {
    std::string Caption;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    Integer X = 0;
    Integer Y = 0;
    Integer Width = 0;
    Integer Height = 0;
    HWND WndParent = nullptr;
    UINT WindowClassStyle = 0;
    std::string WinClassName;
};

class TWinControl : public TControl {
    RVX_CLASS(TWinControl, TControl)
    friend class TControl;

public:
    explicit TWinControl(TComponent* AOwner);
    // A control attached to a foreign window from the start.
    static TWinControl* CreateParented(HWND ParentWindow);
    ~TWinControl() override;
    void BeforeDestruction() override;
    static void Publish(TPublisher<TWinControl>& P);

    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }
    void HandleNeeded() { (void)Handle(); }
    HWND ParentWindow() const { return FParentWindow; }
    void SetParentWindow(HWND Value);

    // Children: graphic controls first, then windowed ones, each from the bottom of the z-order.
    Integer ControlCount() const {
        return static_cast<Integer>(FGraphicControls.size() + FWinControls.size());
    }
    TControl* Controls(Integer Index) const;
    bool ContainsControl(TControl* Control) const;
    // The visible child at a client point (graphic ones only unless AllowWinControls), the
    // top-most first; disabled children only when AllowDisabled.
    TControl* ControlAtPos(TPoint Pos, bool AllowDisabled, bool AllowWinControls = false);
    virtual void InsertControl(TControl* AControl);
    virtual void RemoveControl(TControl* AControl);
    // Brings a child into view, and asks the own parent to do the same.
    virtual void ShowControl(TControl* AControl);

    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    TRect ClientRect() override;
    TPoint ClientOrigin() override;
    void SetParent(TWinControl* AParent) override;
    void BringToFront() override;
    void SendToBack() override;
    bool Showing() override;
    void SetEnabled(bool Value) override;
    void SetText(const std::string& Value) override;

    void Invalidate() override;
    void Update() override;
    void Repaint() override;

    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool Value);
    Integer TabOrder() const { return FTabOrder; }
    void SetTabOrder(Integer Value) { FTabOrder = Value; }
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value) { FCtl3D = Value; }
    virtual bool CanFocus();
    virtual void SetFocus();
    virtual bool Focused();

    // Re-evaluates which children show (after the design state changed).
    void UpdateControlState();

    void WndProc(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    void GetChildren(TGetChildProc Proc, TComponent* Root) override;
    void SetChildOrder(TComponent* Child, int Order) override;

    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

    // The window procedure of every control window, and the control of a window (none for windows
    // that are not ours).
    static LRESULT ControlWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

protected:
    virtual void CreateParams(TCreateParams& Params);
    virtual void CreateHandle();
    virtual void CreateWnd();
    virtual void DestroyWnd();
    virtual void DestroyHandle();
    virtual void CreateWindowHandle(const TCreateParams& Params);
    // Paints the control's own content on DC (nothing here; custom controls paint their canvas).
    virtual void PaintWindow(HDC DC);
    // Paints the graphic children over the control's content.
    void PaintControls(HDC DC);
    void PaintHandler(TMessage& Message);
    virtual void EraseBackground(HDC DC);
    virtual void KeyDown(Word& Key, TShiftState Shift);
    virtual void KeyUp(Word& Key, TShiftState Shift);
    virtual void KeyPress(char16_t& Key);
    // Moves the window to the control's bounds and shows or hides it as the control shows.
    void UpdateWindowPlacement();
    void UpdateShowing();
    virtual void ApplyShowing(bool Show);
    // Routes a mouse message of this window to a graphic child; true when one took it.
    bool IsControlMouseMsg(TMessage& Message);
    bool HandleKeyMessage(TMessage& Message);

    HWND FHandle = nullptr;
    HWND FParentWindow = nullptr;
    std::vector<TControl*> FGraphicControls; // bottom to top
    std::vector<TWinControl*> FWinControls;  // bottom to top
    bool FTabStop = false;
    Integer FTabOrder = -1;
    bool FCtl3D = true;

private:
    void MainWndProc(TMessage& Message);
    void CreateChildHandles();
    void RestackChildWindow(TWinControl* Child, bool ToTop);
    void WindowPosChanged();
};

// The windowed control of a window; none for windows that are not controls.
TWinControl* FindControl(HWND Wnd);

inline constexpr bool NewStyleControls = true;
