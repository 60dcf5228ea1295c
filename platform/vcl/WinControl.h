// TWinControl: a control with a window of its own. The window is created on first use of Handle
// (under the parent's window, or under ParentWindow when the control has no parent); its window
// procedure routes every message to the control's WndProc. Holds the child controls, routes mouse
// messages to graphic children, paints them after itself, and takes part in focus.
#pragma once

#include "Controls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TChildCorners;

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
    // Whether a child other than Except has its top-left corner exactly at Corner; among many
    // children the answer comes from an index of their corners, made on the first question.
    bool HasChildAt(TPoint Corner, const TControl* Except = nullptr);
    // Changes whenever a child comes or goes, moves, is resized or changes its place among its
    // siblings, and never takes a value twice, not even across controls: what was worked out
    // from the children still holds while the serial is the one it was worked out at.
    uint64_t ChildrenSerial() const { return FChildrenSerial; }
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
    // The position among the windowed siblings for Tab navigation; -1 without a parent.
    Integer TabOrder() const;
    void SetTabOrder(Integer Value);
    // The windowed descendants in Tab order (each followed by its own).
    void GetTabOrderList(std::vector<TWinControl*>& List);
    // The next (or previous) focusable control after Current among the descendants, wrapping
    // round; only tab stops when CheckTabStop, only direct children when CheckParent.
    TWinControl* FindNextControl(TWinControl* Current, bool GoForward, bool CheckTabStop,
                                 bool CheckParent);
    void SelectNext(TWinControl* Current, bool GoForward, bool CheckTabStop);
    // Focuses the first tab stop.
    void SelectFirst();
    // Stored only: the classic look is drawn whatever Ctl3D says.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    bool ParentCtl3D() const { return FParentCtl3D; }
    void SetParentCtl3D(bool Value);
    bool IsCtl3DStored() const { return !FParentCtl3D; }
    virtual bool CanFocus();
    virtual void SetFocus();
    virtual bool Focused();

    // Re-evaluates which children show (after the design state changed).
    void UpdateControlState();

    // Layout of the children: aligned ones fill the client area less the padding, anchored ones
    // follow the sides they are anchored to. DisableAlign/EnableAlign bracket many changes so
    // the layout runs once at the end.
    TPadding* Padding() const { return FPadding; }
    void SetPadding(TPadding* Value) { FPadding->Assign(Value); }
    void DisableAlign() { ++FAlignLevel; }
    void EnableAlign();
    bool AlignDisabled() const { return FAlignLevel > 0; }
    void Realign() { AlignControl(nullptr); }
    // Lays out the children after AControl changed (none: after the own size changed).
    void AlignControl(TControl* AControl);
    // The client size a control had when its anchored children were designed (form files).
    TPoint DesignSize() const { return FDesignSize; }

    // Look and painting options form files store.
    bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool Value);
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool Value);
    bool ParentDoubleBuffered() const { return FParentDoubleBuffered; }
    void SetParentDoubleBuffered(bool Value);
    bool IsDoubleBufferedStored() const { return !FParentDoubleBuffered; }
    void DefineProperties(TFiler* Filer) override;

    void WndProc(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void DefaultHandler(TMessage& Message) override;

    void GetChildren(TGetChildProc Proc, TComponent* Root) override;
    void SetChildOrder(TComponent* Child, int Order) override;
    void ReadState(TReader* Reader) override;
    void Loaded() override;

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
    // The key pre-dispatch: non-zero Result when a parent or the form took the key.
    void CNKeyDown(TMessage& Message);
    void CMChildKey(TMessage& Message);
    virtual void CMDialogKey(TMessage& Message);
    // Alt+letter: the form offers it to its controls (CM_DIALOGCHAR) until one takes it.
    void CNSysChar(TMessage& Message);
    void CMDialogChar(TMessage& Message);
    // Orders the tab list by the tab orders read from a form file.
    void FixupTabList();
    // Places the aligned and anchored children within Rect (the client area).
    virtual void AlignControls(TControl* AControl, TRect& Rect);
    // The part of the client area the children are aligned in (less the padding).
    virtual void AdjustClientRect(TRect& Rect);
    // Puts the children that have one alignment in order and places them.
    void AlignChildren(TAlign Align, TControl* AControl, TRect& Rect);
    void AnchorChild(TControl* Child);

    HWND FHandle = nullptr;
    HWND FParentWindow = nullptr;
    std::vector<TControl*> FGraphicControls; // bottom to top
    std::vector<TWinControl*> FWinControls;  // bottom to top
    std::vector<TWinControl*> FTabList;      // Tab order
    bool FTabStop = false;
    Integer FTabOrder = -1;
    bool FCtl3D = true;
    bool FParentCtl3D = true;
    TPadding* FPadding = nullptr;
    Integer FAlignLevel = 0;
    bool FAlignmentNeeded = false;
    TPoint FDesignSize;
    bool FParentBackground = false;
    bool FDoubleBuffered = false;
    bool FParentDoubleBuffered = true;
    std::unique_ptr<TChildCorners> FChildCorners;
    uint64_t FChildrenSerial;

private:
    void PaddingChanged(TObject* Sender);
    void MainWndProc(TMessage& Message);
    void CreateChildHandles();
    void RestackChildWindow(TWinControl* Child, bool ToTop);
    void ChildrenChanged();
    void WindowPosChanged();
};

// The windowed control of a window; none for windows that are not controls.
TWinControl* FindControl(HWND Wnd);

inline constexpr bool NewStyleControls = true;
