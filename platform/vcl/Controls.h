// TControl: the base of every control. Bounds in the parent's client coordinates, the VCL parent,
// visibility and enabled state, colour and font with parent inheritance, the message path
// (Perform -> WndProc -> designer hook -> Dispatch -> message handlers), mouse events, capture and
// automatic dragging. Windowed controls are in WinControl.h.
#pragma once

#include "ControlsCursor.h"
#include "ControlsMargins.h"
#include "GraphicsFont.h"
#include "Messages.h"
#include "ShiftState.h"

#include "classes/Component.h"
#include "classes/NotifyEvent.h"

class TWinControl;
class TCustomForm;
class TPopupMenu;
class TDragObject;
class TControl;

RVX_ENUM(TControlStyleItem, csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents,
         csFramed, csSetCaption, csOpaque, csDoubleClicks, csFixedWidth, csFixedHeight,
         csNoDesignVisible, csReplicatable, csNoStdEvents, csDisplayDragImage, csReflector,
         csActionClient, csMenuEvents)
RVX_SET(TControlStyle, TControlStyleItem)
RVX_ENUM(TControlStateItem, csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded,
         csFocusing, csCreating, csPaintCopy, csCustomPaint, csDestroyingHandle, csDocking)
RVX_SET(TControlState, TControlStateItem)
RVX_ENUM(TDragMode, dmManual, dmAutomatic)
RVX_ENUM(TDragKind, dkDrag, dkDock)
RVX_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove)
RVX_ENUM(TBiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly)
RVX_ENUM(TStyleElement, seFont, seClient, seBorder)
RVX_SET(TStyleElements, TStyleElement)
RVX_ENUM(THelpType, htKeyword, htContext)

using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, Integer, Integer>;
RVX_EVENT_TYPE(TMouseEvent,
               "Sender: TObject; Button: TMouseButton; Shift: TShiftState; X, Y: Integer")
using TMouseMoveEvent = TEvent<TObject*, TShiftState, Integer, Integer>;
RVX_EVENT_TYPE(TMouseMoveEvent, "Sender: TObject; Shift: TShiftState; X, Y: Integer")
using TKeyEvent = TEvent<TObject*, Word&, TShiftState>;
RVX_EVENT_TYPE(TKeyEvent, "Sender: TObject; var Key: Word; Shift: TShiftState")
using TKeyPressEvent = TEvent<TObject*, char16_t&>;
RVX_EVENT_TYPE(TKeyPressEvent, "Sender: TObject; var Key: Char")
using TMouseWheelEvent = TEvent<TObject*, TShiftState, Integer, TPoint, bool&>;
RVX_EVENT_TYPE(TMouseWheelEvent, "Sender: TObject; Shift: TShiftState; WheelDelta: Integer; "
                                 "MousePos: TPoint; var Handled: Boolean")
using TMouseWheelUpDownEvent = TEvent<TObject*, TShiftState, TPoint, bool&>;
RVX_EVENT_TYPE(TMouseWheelUpDownEvent,
               "Sender: TObject; Shift: TShiftState; MousePos: TPoint; var Handled: Boolean")
using TContextPopupEvent = TEvent<TObject*, TPoint, bool&>;
RVX_EVENT_TYPE(TContextPopupEvent, "Sender: TObject; MousePos: TPoint; var Handled: Boolean")
using TDragOverEvent = TEvent<TObject*, TObject*, Integer, Integer, TDragState, bool&>;
RVX_EVENT_TYPE(TDragOverEvent, "Sender, Source: TObject; X, Y: Integer; State: TDragState; "
                               "var Accept: Boolean")
using TDragDropEvent = TEvent<TObject*, TObject*, Integer, Integer>;
RVX_EVENT_TYPE(TDragDropEvent, "Sender, Source: TObject; X, Y: Integer")
// The drag object may be replaced by the handler (none: the control's own).
using TStartDragEvent = TEvent<TObject*, TDragObject*&>;
RVX_EVENT_TYPE(TStartDragEvent, "Sender: TObject; var DragObject: TDragObject")
// The target is a control (none when the drag was cancelled), so the list differs from a drop's.
using TEndDragEvent = TEvent<TObject*, TControl*, Integer, Integer>;
RVX_EVENT_TYPE(TEndDragEvent, "Sender, Target: TObject; X, Y: Integer")

class TControl : public TComponent {
    RVX_CLASS(TControl, TComponent)
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;
    void BeforeDestruction() override;
    static void Publish(TPublisher<TControl>& P);

    // Bounds, in the parent's client coordinates.
    Integer Left() const { return FLeft; }
    Integer Top() const { return FTop; }
    Integer Width() const { return FWidth; }
    Integer Height() const { return FHeight; }
    void SetLeft(Integer Value) { SetBounds(Value, FTop, FWidth, FHeight); }
    void SetTop(Integer Value) { SetBounds(FLeft, Value, FWidth, FHeight); }
    void SetWidth(Integer Value) { SetBounds(FLeft, FTop, Value, FHeight); }
    void SetHeight(Integer Value) { SetBounds(FLeft, FTop, FWidth, Value); }
    virtual void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }
    virtual TRect ClientRect();
    Integer ClientWidth() { return ClientRect().Width(); }
    Integer ClientHeight() { return ClientRect().Height(); }
    void SetClientWidth(Integer Value);
    void SetClientHeight(Integer Value);
    // Screen position of the client area's top-left corner.
    virtual TPoint ClientOrigin();
    TPoint ClientToScreen(TPoint P) {
        TPoint O = ClientOrigin();
        return {P.X + O.X, P.Y + O.Y};
    }
    TPoint ScreenToClient(TPoint P) {
        TPoint O = ClientOrigin();
        return {P.X - O.X, P.Y - O.Y};
    }

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* AParent);

    // Z-order among the siblings (graphic controls stay below windowed ones).
    virtual void BringToFront();
    virtual void SendToBack();

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // Asks the parents to bring the control into view; shows it outside design time.
    void Show();
    void Hide() { SetVisible(false); }
    // Visible, or designing: designing controls are shown whatever Visible says.
    bool ShowsAtDesignTime() const;
    virtual bool Showing();
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool Value);

    const std::string& Caption() const { return FText; }
    void SetCaption(const std::string& Value) { SetText(Value); }
    const std::string& Text() const { return FText; }
    virtual void SetText(const std::string& Value);

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    // Stored rules: inherited colour and font are not written.
    bool IsColorStored() const { return !FParentColor; }
    bool IsFontStored() const { return !FParentFont; }
    bool IsShowHintStored() const { return !FParentShowHint; }
    void SetParentColor(bool Value);
    TFont* Font() const { return FFont; }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool Value);
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value);
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool Value);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool Value);
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& Value) { FHint = Value; }
    // Where help for the control is found: by keyword or by context number.
    THelpType HelpType() const { return FHelpType; }
    void SetHelpType(THelpType Value) { FHelpType = Value; }
    Integer HelpContext() const { return FHelpContext; }
    void SetHelpContext(Integer Value);
    const std::string& HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(const std::string& Value);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value);
    TStyleElements StyleElements() const { return FStyleElements; }
    void SetStyleElements(TStyleElements Value);
    virtual void UpdateStyleElements() {}

    // Layout in the parent: aligned controls fill the parent's client area in order (top,
    // bottom, left, right, client); the others keep their distances to the anchored sides.
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign Value);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors Value);
    bool IsAnchorsStored() const { return FAnchors != TAnchors{akLeft, akTop}; }
    TMargins* Margins() const { return FMargins; }
    void SetMargins(TMargins* Value) { FMargins->Assign(Value); }
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool Value);
    TSizeConstraints* Constraints() const { return FConstraints; }
    void SetConstraints(TSizeConstraints* Value) { FConstraints->Assign(Value); }
    // The bounds last set from outside (not by alignment or anchors).
    TRect ExplicitBounds() const {
        return Bounds(FExplicitLeft, FExplicitTop, FExplicitWidth, FExplicitHeight);
    }
    // Recomputes the distances the anchors keep, from the current bounds and parent size.
    void UpdateAnchorRules();
    void DefineProperties(TFiler* Filer) override;
    void ReadState(TReader* Reader) override;
    void Loaded() override;

    TControlStyle ControlStyle() const { return FControlStyle; }
    void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }
    TControlState ControlState() const { return FControlState; }
    void SetControlState(TControlState Value) { FControlState = Value; }
    // A flag the designer keeps per control.
    bool IsControl() const { return FIsControl; }
    void SetIsControl(bool Value) { FIsControl = Value; }

    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    virtual TPopupMenu* GetPopupMenu() { return FPopupMenu; }

    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    TDragKind DragKind() const { return FDragKind; }
    void SetDragKind(TDragKind Value) { FDragKind = Value; }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor Value) { FDragCursor = Value; }
    // Starts a drag of this control: at once, or after the mouse moved Threshold pixels.
    void BeginDrag(bool Immediate, Integer Threshold = -1);
    bool Dragging() const;
    void EndDrag(bool Drop);

    // Painting.
    virtual void Invalidate();
    virtual void Update();
    virtual void Repaint();
    void Refresh() { Repaint(); }

    bool MouseCapture();
    void SetMouseCapture(bool Value);

    // The message path.
    LRESULT Perform(UINT Msg, WPARAM WParam = 0, LPARAM LParam = 0);
    virtual void WndProc(TMessage& Message);
    // Runs this class's message handler for the message, or DefaultHandler.
    virtual void Dispatch(TMessage& Message);
    virtual void DefaultHandler(TMessage& Message);

    // Streaming: controls are written as children of their parent, with Left and Top as
    // published properties (no design position of their own).
    bool HasParent() const override { return true; }
    bool PositionIsPublished() const override { return true; }
    // While designing, a control whose text is its name follows renames (csSetCaption).
    void SetName(const std::string& NewName) override;
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* Value) override;

    // Drag and drop as a target.
    virtual void DragOver(TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept);
    virtual void DragDrop(TObject* Source, Integer X, Integer Y);
    // The drag of this control starts (the handler may give its own drag object) and ends.
    virtual void DoStartDrag(TDragObject*& DragObject);
    virtual void DoEndDrag(TControl* Target, Integer X, Integer Y);

    // Events.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TStartDragEvent OnStartDrag;
    TEndDragEvent OnEndDrag;
    TNotifyEvent OnResize;
    // The pointer came over the control, or left it.
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    friend class TWinControl;

    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    virtual void MouseMove(TShiftState Shift, Integer X, Integer Y);
    virtual bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos);
    // Shows the popup menu for a context-menu request at a screen point; true when it did.
    virtual bool DoContextPopup(TPoint ScreenPos);
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void VisibleChanging() {}
    // The size changed (not while a form file is read): runs OnResize.
    virtual void Resize();
    // Calls Resize when the size differs from the one last reported.
    void CheckResized();
    // The parent's area of this control needs repainting (graphic controls).
    void InvalidateControl(bool IsVisible, bool IsOpaque);
    // Follows a window that moved by itself (windowed controls).
    void UpdateBoundsFields(const TRect& R);
    void FontChanged(TObject* Sender);
    void PaintControlFrame(); // nothing by default

    // Message handlers of TControl.
    void HandleMouseDown(TMessage& Message, TMouseButton Button, TShiftState Extra);
    void HandleMouseUp(TMessage& Message, TMouseButton Button);
    void HandleDragMessage(TMessage& Message);
    // Which control the pointer is over: a windowed control hears CM_MOUSEENTER on the first move
    // in its client area and CM_MOUSELEAVE when the window system says the pointer left; it passes
    // the same to the graphic child under the pointer.
    void TrackHover(const TMessage& Message);
    void PointerOverWindow(TControl* GraphicChild);
    void PointerLeftWindow();
    void SetHoveredChild(TControl* Child);
    // Asks the parent to lay out its children again after this one changed.
    void RequestAlign();
    // The parent's client size that anchors measure against.
    TPoint ParentClientSize() const;
    // After a move or resize: keeps the explicit bounds and anchor distances unless the parent's
    // layout moved it, and lays the siblings out again when the control is aligned.
    void BoundsChanged();
    // Puts the top-left corner at ALeft, ATop, which the parent's index of corners follows.
    void SetCorner(Integer ALeft, Integer ATop);
    // Moves the control as its parent's layout does: explicit bounds and anchor rules stay.
    void SetBoundsByLayout(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight);
    // Brings a size within the constraints.
    void ConstrainSize(Integer& AWidth, Integer& AHeight) const;
    void LayoutChanged(TObject* Sender);

    TWinControl* FParent = nullptr;
    Integer FLeft = 0;
    Integer FTop = 0;
    Integer FWidth = 0;
    Integer FHeight = 0;
    bool FVisible = true;
    bool FEnabled = true;
    std::string FText;
    TColor FColor = clWindow;
    TFont* FFont = nullptr;
    bool FParentColor = true;
    bool FParentFont = true;
    TBiDiMode FBiDiMode = bdLeftToRight;
    bool FParentBiDiMode = true;
    bool FShowHint = false;
    bool FParentShowHint = true;
    std::string FHint;
    THelpType FHelpType = htContext;
    Integer FHelpContext = 0;
    std::string FHelpKeyword;
    TCursor FCursor = crDefault;
    TStyleElements FStyleElements{seFont, seClient, seBorder};
    TControlStyle FControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    TControlState FControlState;
    bool FIsControl = false;
    TPopupMenu* FPopupMenu = nullptr;
    TComponent* FPopupMenuComponent = nullptr; // the same object, for free notification
    TDragMode FDragMode = dmManual;
    TDragKind FDragKind = dkDrag;
    TCursor FDragCursor = crDrag;
    // Set while inherited colour or font is copied from the parent, so Parent* stays true.
    bool FTakingParentLook = false;
    TAlign FAlign = alNone;
    TAnchors FAnchors{akLeft, akTop};
    TMargins* FMargins = nullptr;
    bool FAlignWithMargins = false;
    TSizeConstraints* FConstraints = nullptr;
    // Windowed controls: the pointer is in the client area, and the graphic child it is over.
    bool FMouseInClient = false;
    TControl* FMouseControl = nullptr;
    // Set while the parent's layout moves the control, so explicit bounds and rules stay.
    bool FAnchorMove = false;
    // Per axis: what the anchors keep (see UpdateAnchorRules) and the parent size it was taken at.
    TPoint FAnchorRules;
    TPoint FOriginalParentSize;
    Integer FExplicitLeft = 0;
    Integer FExplicitTop = 0;
    Integer FExplicitWidth = 0;
    Integer FExplicitHeight = 0;
    // The size OnResize last reported.
    Integer FResizedWidth = 0;
    Integer FResizedHeight = 0;
};

// The control under the mouse capture (a graphic control whose parent holds the capture, or the
// windowed control owning the capture window); none when nothing of ours holds it.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* Control);

// The form reached through Parent links (the control itself when it is a form); none without one.
TCustomForm* GetParentForm(TControl* Control);
// The designer hook that sees this control's messages: set on the parent form of a designing
// control; none otherwise.
class IDesignerHook;
IDesignerHook* DesignerHookOf(TControl* Control);
