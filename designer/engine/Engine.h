// The design engine: exists while a designer is active and turns its root into a design surface.
// It is the design form's designer hook, so every message of the form and its designing controls
// reaches it first (IsDesignMsg); it keeps the selection with its grab handles, the icons of
// non-visual components and the one mouse operation that may run, and answers the platform's
// designer callbacks (modification, insertion and removal, renaming, grid painting).
#pragma once

#include "designer/RVXDsgDesigner.h"
#include "designer/selection/MouseHandleList.h"

#include "vcl/DesignerHook.h"
#include "vcl/GraphicsBitmap.h"
#include "win32/Windows.h"

#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

class TSelCtrls;
class TMouseHandleBase;
class TNonvisualControl;
class TEngDrawHandler;
class TAlignTargets;
class TEngHint;
class TEngine;

RVX_ENUM(TEngStateItem, desDestroying, desDrawMode, desClicked, desUpdatingDesSeln,
         desUpdatingEngSeln)
using TEngState = TSet<TEngStateItem>;

// Hears the destruction of the components the engine watches that the design form does not tell
// it about (those owned by inline frames, selected controls).
class TEngCompNotifier : public TComponent {
    RVX_CLASS(TEngCompNotifier, TComponent)
public:
    explicit TEngCompNotifier(TEngine* ADEng);
    ~TEngCompNotifier() override;
    void AddComp(TComponent* AComp);
    // One call undoes any number of AddComp calls.
    void RemoveComp(TComponent* AComp);
    void Clear();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TEngine* FDEng;
    std::unordered_set<TComponent*> FWatched;
};

// The class of a mouse operation.
using TEngDrawHandlerFactory = std::unique_ptr<TEngDrawHandler> (*)(TEngine*, TWinControl*, bool,
                                                                    bool);

class TEngine : public IDesignerHook {
public:
    TEngine(TRVXCustomDesigner* ADesigner, TWinControl* ARoot, TRVXCustomDesignPanel* ADesignPanel);
    ~TEngine() override;
    TEngine(const TEngine&) = delete;
    TEngine& operator=(const TEngine&) = delete;

    // ---- Designer hook ----
    void Modified() override;
    void Notification(TPersistent* AnObject, TOperation Operation) override;
    TCustomForm* GetCustomForm() override;
    void SetCustomForm(TCustomForm* Value) override;
    bool GetIsControl() override;
    void SetIsControl(bool Value) override;
    bool IsDesignMsg(TControl* Sender, TMessage& Message) override;
    void PaintGrid() override;
    void PaintMenu() override {}
    void ValidateRename(TComponent* AComponent, const std::string& CurName,
                        const std::string& NewName) override;
    std::string UniqueName(const std::string& BaseName) override;
    TComponent* GetRoot() override { return FRoot; }

    // ---- What the engine works on ----
    TRVXCustomDesigner* Designer() const { return FDesigner; }
    TWinControl* Root() const { return FRoot; }
    // The form whose designer hook the engine is: the root form, or the design panel's inner form.
    TCustomForm* Form() const { return FForm; }
    TRVXCustomDesignPanel* DesignPanel() const { return FDesignPanel; }
    TSelCtrls* SelCtrls() const { return FSelCtrls.get(); }
    TEngState State() const { return FState; }
    // Every handle window, in the order they were made.
    TMouseHandleList& MouseHandles() { return FMouseHandles; }
    uint64_t NextHandleSerial() { return ++FHandleSerial; }
    TEngCompNotifier* CompNotifier() const { return FCompNotifier.get(); }
    TEngDrawHandler* DrawHandler() const { return FDrawHandler.get(); }
    TEngHint* Hint() const { return FHint.get(); }
    // Where the mouse was at the mouse message being handled, else where the cursor is. Drags
    // read this: input a fast sender queued behind the message must not run ahead of it.
    TPoint CursorPos() const;
    // While it lives, the mouse message being handled happened at Screen.
    class TMouseMessageScope {
    public:
        TMouseMessageScope(TEngine& Engine, TPoint Screen);
        ~TMouseMessageScope();
        TMouseMessageScope(const TMouseMessageScope&) = delete;
        TMouseMessageScope& operator=(const TMouseMessageScope&) = delete;

    private:
        TEngine& FEngine;
        std::optional<TPoint> FSaved;
    };

    // ---- The engine's terms ----
    bool IsDesignControl(TControl* AControl, bool ACheckTransparence);
    TControl* FindDesignControl(TControl* AControl);
    TWinControl* FindContainer(TControl* AControl, bool AForInsert);
    TWinControl* GetDesignParent(TControl* AControl);
    TComponent* ComponentOfChildParent(TWinControl* AContainer);
    TControl* GetControlOf(TComponent* AComponent);
    TComponent* GetComponentOf(TControl* AControl);
    TControl* GetControlOrRaise(TComponent* AComponent);
    static bool IsInlineFrame(TComponent* AComponent);

    // ---- Selection and lists ----
    void SetSelection(TList* AList);
    void SelectAllComponents();
    void UpdateAllHandles();
    void UpdateControlHandles(TControl* AControl);
    void SyncDesignerSelection();
    void SyncEngineSelection();
    void UpdateAllComponents();
    // Appends the components under AOwner in owner order, inline frames followed by their own;
    // AWatch puts each under the engine's free notification.
    void CollectComponents(TComponent* AOwner, TList& AResult, bool AWatch);
    void MoveControlTo(TControl* AControl, Integer ALeft, Integer ATop);

    // ---- Focus and visibility ----
    void FocusForm();
    bool IsFormFocused();
    bool CanFocusForm();
    bool IsRootVisible();
    void ShowRoot(bool AVisible);

    // ---- Grid ----
    void GridChanged();
    void RebuildGridPattern();
    TColor GetGridBackColor();
    TColor GetGridDotColor();
    HBRUSH GridBrush() const { return FGridBrush; }
    TBitmap* GridBitmap() const { return FGridBitmap.get(); }

    // ---- Locks ----
    // Stores the set on a design control other than the root and recolours its handles.
    void SetControlLockMode(TControl* AControl, TRVXDesignerLockMode ALockMode);
    void ClearAllLocks();
    // Deletes the selected components unless locks forbid it; never the root.
    void DeleteSelection();

    // ---- Icons of non-visual components ----
    TNonvisualControl* FindIcon(TComponent* AComponent) const;
    void CreateIcon(TComponent* AComponent);
    void CreateAllIcons();
    void FreeIcon(TComponent* AComponent);
    void FreeAllIcons();
    void RecreateIcons();
    void UpdateIcons();
    void RepaintIcons();
    void RegisterIcon(TNonvisualControl* AIcon);
    void UnregisterIcon(TNonvisualControl* AIcon);
    TBitmap* GetDefaultIconBitmap();
    const std::vector<TNonvisualControl*>& Icons() const { return FNonvisualControls; }

    // ---- Keyboard commands ----
    bool ProcessKey(TMessage& Message);

    // ---- Mouse operations ----
    bool ProcessMouse(TControl* Sender, TMessage& Message);
    void StartDraw(TEngDrawHandlerFactory AHandlerClass, TWinControl* AContainer,
                   bool ASkipXCursorMoving, bool ASkipYCursorMoving);
    void EndDraw(bool AApply);
    void CancelDraw();
    void ShowContextMenu(TPoint APoint);
    // The design panel's inner form got a window (AHandle) or lost it (none).
    void AttachRootToPanelForm(HWND AHandle);
    TComponentClass InsertingComponentClass() const { return FInsertingComponentClass; }
    // Tells the designer that an insertion placed its component.
    void ComponentInserted() { FDesigner->DoComponentInserted(); }
    // The root's client coordinates of a point in Sender's client area.
    TPoint RootPointOf(TControl* Sender, TPoint AClient);
    // The edges a drag in AContainer snaps to: its children that are designed, icons aside.
    // Kept from one drag to the next while the container's children and the root's components
    // stay as they were; filed when asked for again.
    std::shared_ptr<TAlignTargets> AlignTargetsIn(TWinControl* AContainer);

    // The engine's window messages, registered once per process.
    static UINT SizingMessage();
    static UINT CancelMessage();
    static UINT SCUpdMessage();

private:
    friend class TEngCompNotifier;
    void AttachRoot();
    void DetachRoot();
    void RedrawForm();
    void CloseRoot();
    bool RouteKey(TControl* Sender, TMessage& Message);
    bool RouteMouse(TControl* Sender, TMessage& Message);
    bool RouteDrag(TMessage& Message);
    void PressOnDesignSurface(TControl* Sender, TMessage& Message, bool Consumed);
    bool StartInsertion(TControl* Sender);
    // The component hint as the mouse moves over Sender without an operation running.
    void UpdateComponentHint(TControl* Sender, bool ADesignerHandles);
    void SelectParent();
    void ArrowKey(WORD Key, TShiftState Shift);
    void SelectNextComponent(bool AForward);

    TRVXCustomDesigner* FDesigner;
    TMouseHandleList FMouseHandles;
    uint64_t FHandleSerial = 0;
    TRVXDesignerGrid* FGrid;
    TEngState FState;
    std::optional<TPoint> FMessageCursor;
    std::unique_ptr<TSelCtrls> FSelCtrls;
    TOwnedPtr<TEngCompNotifier> FCompNotifier;
    TOwnedPtr<TEngHint> FHint;
    TControl* FHintControl = nullptr;
    TWinControl* FRoot;
    TCustomForm* FForm = nullptr;
    TRVXCustomDesignPanel* FDesignPanel;
    std::unique_ptr<TEngDrawHandler> FDrawHandler;
    TComponentClass FInsertingComponentClass = nullptr;
    TOwnedPtr<TBitmap> FGridBitmap;
    HBRUSH FGridBrush = nullptr;
    TColor FGridBkColor = clNone;
    TColor FGridFgColor = clNone;
    Integer FGridHScrollPos = 0;
    Integer FGridVScrollPos = 0;
    Integer FOldRootLeft = 0;
    Integer FOldRootTop = 0;
    std::vector<TNonvisualControl*> FNonvisualControls;
    TOwnedPtr<TBitmap> FDefNonVisibleBitmap;
    // Counts modifications and components coming and going: whether a child is designed may
    // have changed with them.
    uint64_t FComponentsSerial = 0;
    // The container's children serial names the container too: no two controls share one.
    struct TAlignTargetsKept {
        uint64_t ChildrenSerial = 0;
        uint64_t ComponentsSerial = 0;
        std::shared_ptr<TAlignTargets> Targets;
    } FAlignTargetsKept;
};
