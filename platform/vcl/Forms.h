// TCustomForm and TForm: top-level windows (or embedded ones through ParentWindow) with a caption,
// border style and icons, position, scroll bars, a focused control, close requests and a designer
// hook. TScrollingWinControl holds the scroll bars that forms and frames share.
#pragma once

#include "ControlsCustom.h"
#include "DesignerHook.h"
#include "GraphicsCanvas.h"
#include "ModalResult.h"

RVX_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
RVX_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
RVX_SET(TBorderIcons, TBorderIcon)
RVX_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
         poDesktopCenter, poMainFormCenter, poOwnerFormCenter)
RVX_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)
RVX_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized)
RVX_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)
RVX_ENUM(TScrollBarKind, sbHorizontal, sbVertical)
RVX_ENUM(TFormStateItem, fsCreating, fsVisible, fsShowing, fsModal, fsActivated)
RVX_SET(TFormState, TFormStateItem)

using TCloseEvent = TEvent<TObject*, TCloseAction&>;
RVX_EVENT_TYPE(TCloseEvent, "Sender: TObject; var Action: TCloseAction")
using TCloseQueryEvent = TEvent<TObject*, bool&>;
RVX_EVENT_TYPE(TCloseQueryEvent, "Sender: TObject; var CanClose: Boolean")

class TScrollingWinControl;
class TMainMenu;
class TPopupMenu;
class TIcon;

// One scroll bar of a scrolling control: its range, position and visibility.
class TControlScrollBar : public TPersistent {
    RVX_CLASS(TControlScrollBar, TPersistent)
public:
    TControlScrollBar(TScrollingWinControl* AControl, TScrollBarKind AKind)
        : FControl(AControl), FKind(AKind) {}
    static void Publish(TPublisher<TControlScrollBar>& P);
    void Assign(TPersistent* Source) override;

    TScrollBarKind Kind() const { return FKind; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    Integer Range() const { return FRange; }
    void SetRange(Integer Value);
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value);
    // The current scroll position; 0 while the bar is hidden.
    Integer ScrollPos() const { return FVisible ? FPosition : 0; }
    Integer Increment() const { return FIncrement; }
    void SetIncrement(Integer Value) { FIncrement = Value; }
    // Look and dragging options form files store.
    bool Tracking() const { return FTracking; }
    void SetTracking(bool Value) { FTracking = Value; }
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool Value) { FSmooth = Value; }
    Integer Margin() const { return FMargin; }
    void SetMargin(Integer Value) { FMargin = Value; }
    Integer Size() const { return FSize; }
    void SetSize(Integer Value) { FSize = Value; }
    Integer ButtonSize() const { return FButtonSize; }
    void SetButtonSize(Integer Value) { FButtonSize = Value; }

private:
    void Changed();

    TScrollingWinControl* FControl;
    TScrollBarKind FKind;
    bool FVisible = true;
    Integer FRange = 0;
    Integer FPosition = 0;
    Integer FIncrement = 8;
    bool FTracking = false;
    bool FSmooth = false;
    Integer FMargin = 0;
    Integer FSize = 0;
    Integer FButtonSize = 0;
};

class TScrollingWinControl : public TWinControl {
    RVX_CLASS(TScrollingWinControl, TWinControl)
public:
    explicit TScrollingWinControl(TComponent* AOwner);
    ~TScrollingWinControl() override;

    TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar; }
    void SetHorzScrollBar(TControlScrollBar* Value) { FHorzScrollBar->Assign(Value); }
    TControlScrollBar* VertScrollBar() const { return FVertScrollBar; }
    void SetVertScrollBar(TControlScrollBar* Value) { FVertScrollBar->Assign(Value); }
    // Scrolls the children by the position change of a bar.
    virtual void ScrollBarChanged(TControlScrollBar* Bar, Integer OldPosition);
    // Whether the ranges follow the children (stored; the ranges are set by hand here).
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool Value) { FAutoScroll = Value; }

private:
    bool FAutoScroll = true;
    TControlScrollBar* FHorzScrollBar;
    TControlScrollBar* FVertScrollBar;
};

class TCustomForm : public TScrollingWinControl {
    RVX_CLASS(TCustomForm, TScrollingWinControl)
public:
    explicit TCustomForm(TComponent* AOwner);
    // A form without stored content.
    static TCustomForm* CreateNew(TComponent* AOwner) { return Create(AOwner); }
    ~TCustomForm() override;
    void BeforeDestruction() override;
    void AfterConstruction() override;

    IDesignerHook* Designer() const { return FDesigner; }
    void SetDesigner(IDesignerHook* Value);
    TCanvas* Canvas() const { return FCanvas; }

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value) { FPosition = Value; }
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle Value) { FFormStyle = Value; }
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState Value);

    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* Control);
    // Records the control that has the focus; false refuses the focus change.
    virtual bool SetFocusedControl(TWinControl* Control);
    TWinControl* FocusedControl() const { return FFocusedControl; }
    void FocusControl(TWinControl* Control);
    bool Active() const { return FActive; }

    bool CanFocus() override;
    void SetFocus() override;
    void BringToFront() override;
    void Show();
    // Closes the form; a modal form only gets mrCancel as its ModalResult (the loop closes it).
    void Close();
    // Shows the form and runs the message loop until ModalResult is set (a button with a
    // ModalResult, Close, Escape on a Cancel button); meanwhile the other windows take no input.
    // Returns the ModalResult; mrCancel when the application terminates or no input can arrive.
    virtual TModalResult ShowModal();
    // The modal loop's closing step: CloseQuery and OnClose may keep the form open (ModalResult
    // back to mrNone); caFree releases it after the loop.
    void CloseModal();
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value) { FModalResult = Value; }
    TFormState FormState() const { return FFormState; }
    // The form sees key presses before its focused control.
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool Value) { FKeyPreview = Value; }
    virtual bool CloseQuery();
    // Opacity of a top-level form (applied by window systems that can).
    bool AlphaBlend() const { return FAlphaBlend; }
    void SetAlphaBlend(bool Value) { FAlphaBlend = Value; }
    Byte AlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(Byte Value) { FAlphaBlendValue = Value; }
    TIcon* Icon() const { return FIcon; }
    void SetIcon(TIcon* Value);
    bool IsIconStored() const;
    // The menu bar of a top-level form; none without one.
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);
    // Form files give the client height below the menu bar, which is known once the file is read.
    void SetClientHeight(Integer Value);
    void Loaded() override;
    const std::string& HelpFile() const { return FHelpFile; }
    void SetHelpFile(const std::string& Value) { FHelpFile = Value; }
    // Destroys the form after the message being handled now.
    void Release();

    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    // Without a window yet: the bounds less the frame and caption the window will have.
    TRect ClientRect() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void ValidateRename(TComponent* AComponent, const std::string& CurName,
                        const std::string& NewName) override;
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;
    void Dispatch(TMessage& Message) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void PaintWindow(HDC DC) override;
    void ApplyShowing(bool Show) override;
    virtual void Paint();
    virtual void DoClose(TCloseAction& Action);
    void CMDialogKey(TMessage& Message) override;
    void Activated(bool Value);
    // Gives the window the menu's bar (or none); the children follow the client area.
    void ApplyMenu();
    // Menu messages: commands and drop-downs of the bar, and the menu's changes.
    bool MenuMessage(TMessage& Message);
    // Frame messages: size limits from the constraints, the window state a person chose, and
    // the system menu.
    bool FrameMessage(TMessage& Message);
    void ShowSystemMenu();
    void SystemMenuClick(TObject* Sender);

    IDesignerHook* FDesigner = nullptr;
    TCanvas* FCanvas;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition FPosition = poDesigned;
    TFormStyle FFormStyle = fsNormal;
    TWindowState FWindowState = wsNormal;
    TWinControl* FActiveControl = nullptr;
    TWinControl* FFocusedControl = nullptr;
    bool FActive = false;
    bool FPositioned = false;
    bool FShownOnce = false;
    TModalResult FModalResult = mrNone;
    TFormState FFormState;
    bool FKeyPreview = false;
    bool FAlphaBlend = false;
    Byte FAlphaBlendValue = 255;
    TIcon* FIcon = nullptr;
    TMainMenu* FMenu = nullptr;
    TPopupMenu* FSystemMenu = nullptr;
    Integer FLoadedClientHeight = -1;
    std::string FHelpFile;
};

class TForm : public TCustomForm {
    RVX_CLASS(TForm, TCustomForm)
public:
    explicit TForm(TComponent* AOwner) : TCustomForm(AOwner) {}
    static TForm* CreateNew(TComponent* AOwner) { return Create(AOwner); }
    static void Publish(TPublisher<TForm>& P);

private:
    bool FOldCreateOrder = false;
    bool FScreenSnap = false;
    Integer FSnapBuffer = 10;
    bool FTransparentColor = false;
    TColor FTransparentColorValue = clBlack;
    Integer FPixelsPerInch = 96;
    Integer FTextHeight = 13;
    bool FScaled = true;
};
