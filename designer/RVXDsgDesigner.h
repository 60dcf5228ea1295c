// The designer component: place a TRVXDesigner on a form, give it a module whose Root is the form
// to design and a TRVXDesignObjects list for the selection, then set Active. While active, the
// root is a design surface: its controls are selected, moved, resized, inserted and deleted with
// the mouse and the keyboard, and the designer raises its events for what happens there.
#pragma once

#include "DesignerServices.h"
#include "DesignerTypes.h"

#include "editors/RVXInsEditorUtils.h"
#include "editors/RVXInsEditorWnds.h"
#include "module/RVXDsgModule.h"
#include "objects/RVXDsgObjects.h"
#include "services/RVXSvcPvdr.h"

#include "vcl/Forms.h"
#include "vcl/GraphicsFont.h"
#include "vcl/GraphicsImageList.h"
#include "vcl/Menus.h"

#include <memory>

class TEngine;
class TRVXCustomDesignPanel;
class TSelnNotifier;
class TModuleNotifier;
class TCompCaptionsFont;

// Grid visibility, steps and dot colour of a designer.
class TRVXDesignerGrid : public TPersistent {
    RVX_CLASS(TRVXDesignerGrid, TPersistent)
public:
    explicit TRVXDesignerGrid(TRVXCustomDesigner* ADesigner) : FDesigner(ADesigner) {}
    // Copies Visible, YStep, XStep and Color from another grid, without repainting; any other
    // source is refused as the platform's Assign refuses it.
    void Assign(TPersistent* Source) override;

    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    TRVXDesignerGridSize XStep() const { return FXStep; }
    void SetXStep(TRVXDesignerGridSize Value);
    TRVXDesignerGridSize YStep() const { return FYStep; }
    void SetYStep(TRVXDesignerGridSize Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);

    static void Publish(TPublisher<TRVXDesignerGrid>& P);

private:
    // Steps are clamped to 2..32.
    static TRVXDesignerGridSize Clamp(int Value);
    void Changed();

    TRVXCustomDesigner* FDesigner;
    bool FVisible = true;
    TRVXDesignerGridSize FYStep = TRVXDesignerGridSize(8);
    TRVXDesignerGridSize FXStep = TRVXDesignerGridSize(8);
    TColor FColor = clBlack;
};

// The classes whose components get no icon on the design surface (their exact class, not
// derived ones). Changes while icons are shown rebuild them.
class TRVXDesignerHiddenClasses : public TObject {
    RVX_CLASS(TRVXDesignerHiddenClasses, TObject)
public:
    explicit TRVXDesignerHiddenClasses(TRVXCustomDesigner* AOwnerDesigner)
        : FDesigner(AOwnerDesigner) {}

    int Add(TComponentClass AClass);
    int IndexOf(TComponentClass AClass) const;
    void Delete(int AI);
    void Remove(TComponentClass AClass);
    void GetClasses(TList* AResult) const;
    void SetClasses(TList* AClasses);
    void Clear();
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    int Count() const { return FItems.Count(); }
    TComponentClass Items(int AI) const { return static_cast<TComponentClass>(FItems.Items(AI)); }

protected:
    virtual void ClassesChanged();

private:
    void Change();

    TRVXCustomDesigner* FDesigner;
    TList FItems;
    int32_t FUpdateCount = 0;
    bool FChanged = false;
};

class TRVXCustomDesigner : public TComponent {
    RVX_CLASS(TRVXCustomDesigner, TComponent)
public:
    explicit TRVXCustomDesigner(TComponent* AOwner);
    ~TRVXCustomDesigner() override;
    // Closes editor windows and switches the designer off while it is still whole.
    void BeforeDestruction() override;

    // ---- Collaborators (Selection, AllComponents, Module, DesignPanel: inactive only) ----
    TRVXServiceProvider* ServiceProvider() const { return FServiceProvider; }
    void SetServiceProvider(TRVXServiceProvider* Value);
    TRVXDesignerServiceOptions ServiceOptions() const { return FServiceOptions; }
    void SetServiceOptions(TRVXDesignerServiceOptions Value);
    TRVXDesignObjects* Selection() const { return FSelection; }
    void SetSelection(TRVXDesignObjects* Value);
    TRVXDesignObjects* AllComponents() const { return FAllComponents; }
    void SetAllComponents(TRVXDesignObjects* Value);
    TRVXModule* Module() const { return FModule; }
    void SetModule(TRVXModule* Value);
    TRVXCustomDesignPanel* DesignPanel() const { return FDesignPanel; }
    void SetDesignPanel(TRVXCustomDesignPanel* Value);
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* Value);
    TImageList* NonvisualComponentImages() const { return FNonvisualComponentImages; }
    void SetNonvisualComponentImages(TImageList* Value);

    // ---- Settings ----
    bool ExcludeRoot() const { return FExcludeRoot; }
    void SetExcludeRoot(bool Value);
    bool ShowRootResizers() const { return FShowRootResizers; }
    void SetShowRootResizers(bool Value) { FShowRootResizers = Value; }
    TRVXDesignerGrid* Grid() const { return FGrid.get(); }
    void SetGrid(TRVXDesignerGrid* Value) { FGrid->Assign(Value); }
    bool SnapToGrid() const { return FSnapToGrid; }
    void SetSnapToGrid(bool Value) { FSnapToGrid = Value; }
    bool ShowAlignLines() const { return FShowAlignLines; }
    void SetShowAlignLines(bool Value) { FShowAlignLines = Value; }
    TRVXDesignerHints Hints() const { return FHints; }
    void SetHints(TRVXDesignerHints Value) { FHints = Value; }
    TRVXDesignerMenuOptions MenuOptions() const { return FMenuOptions; }
    void SetMenuOptions(TRVXDesignerMenuOptions Value) { FMenuOptions = Value; }
    bool ComponentContextPopup() const { return FComponentContextPopup; }
    void SetComponentContextPopup(bool Value) { FComponentContextPopup = Value; }
    const TRVXString& ClipboardFormat() const { return FClipboardFormat; }
    void SetClipboardFormat(const TRVXString& Value);
    // The registered identifier of ClipboardFormat; registers the name on first use.
    UINT ClipboardFormatWord();
    TStyleElements StyleElements() const { return FStyleElements; }
    void SetStyleElements(TStyleElements Value);

    // Grab handle colours; setting one refreshes every handle.
    TColor HandleColor() const { return FHandleClr; }
    void SetHandleColor(TColor Value) { SetHandleColour(FHandleClr, Value); }
    TColor HandleBorderColor() const { return FHandleBorderClr; }
    void SetHandleBorderColor(TColor Value) { SetHandleColour(FHandleBorderClr, Value); }
    TColor MultiSelectHandleColor() const { return FMultySelectHandleClr; }
    void SetMultiSelectHandleColor(TColor Value) { SetHandleColour(FMultySelectHandleClr, Value); }
    TColor MultiSelectHandleBorderColor() const { return FMultySelectHandleBorderClr; }
    void SetMultiSelectHandleBorderColor(TColor Value) {
        SetHandleColour(FMultySelectHandleBorderClr, Value);
    }
    TColor InactiveHandleColor() const { return FInactiveHandleClr; }
    void SetInactiveHandleColor(TColor Value) { SetHandleColour(FInactiveHandleClr, Value); }
    TColor InactiveHandleBorderColor() const { return FInactiveHandleBorderClr; }
    void SetInactiveHandleBorderColor(TColor Value) {
        SetHandleColour(FInactiveHandleBorderClr, Value);
    }
    TColor LockedHandleColor() const { return FLockedHandleClr; }
    void SetLockedHandleColor(TColor Value) { SetHandleColour(FLockedHandleClr, Value); }

    // Non-visual component icons.
    bool ShowNonvisualComponents() const { return FShowNonvisualComponents; }
    void SetShowNonvisualComponents(bool Value);
    bool ShowComponentCaptions() const { return FShowComponentCaptions; }
    void SetShowComponentCaptions(bool Value);
    TFont* ComponentCaptionsFont() const;
    void SetComponentCaptionsFont(TFont* Value);
    Integer NonvisualComponentWidth() const { return FNonvisualComponentWidth; }
    void SetNonvisualComponentWidth(Integer Value);
    Integer NonvisualComponentHeight() const { return FNonvisualComponentHeight; }
    void SetNonvisualComponentHeight(Integer Value);
    TRVXDesignerHiddenClasses* HiddenClasses() const { return FHiddenClasses.get(); }
    TRVXEditorWindowManager* EditorWindows() const { return FEditorWindows.get(); }

    // ---- State ----
    bool Active() const { return FActive; }
    void SetActive(bool Value);
    // Active and the design form has the input focus.
    bool Focused() const;
    bool RootVisible() const;
    void SetRootVisible(bool Value);

    // ---- Operations ----
    virtual void DragDrop(TObject* ASource, Integer AX, Integer AY);
    // The design component under a point of the root's client area; none when nothing qualifies.
    TComponent* ComponentAtPos(const TPoint& APos);
    bool CanFocus() const;
    void SetFocus();
    bool IsDesignComponent(TComponent* AComponent);
    void GetComponentPosition(TComponent* AComponent, Integer& ALeft, Integer& ATop);
    void SetComponentPosition(TComponent* AComponent, Integer ALeft, Integer ATop);
    void CancelMode();
    void UpdateComponent(Integer AIndex);
    void SelectAll();
    void UpdateSelected();
    void DeleteSelectedComponents();
    void UpdateNonvisualComponents();

    // ---- Locks: per design control, never streamed ----
    void LockComponent(TComponent* AComponent, TRVXDesignerLockMode ALockMode);
    void LockAll(TRVXDesignerLockMode ALockMode);
    void LockSelected(TRVXDesignerLockMode ALockMode);
    TRVXDesignerLockMode GetLockMode(TComponent* AComponent);
    bool TryGetLockMode(TComponent* AComponent, TRVXDesignerLockMode& ALockMode);
    void ClearAllLocks();
    // The lock sets as an XML document.
    void SaveLockState(TStream& AStream);
    void SaveLockState(const TRVXString& AFileName);
    void LoadLockState(TStream& AStream);
    void LoadLockState(const TRVXString& AFileName);

    // ---- Alignment and z-order of the selected controls ----
    void AlignSelectedToGrid();
    void AlignSelected(TRVXDesignerAlignType AHorzAlign, TRVXDesignerAlignType AVertAlign);
    void BringSelectedToFront();
    void SendSelectedToBack();

    // ---- Clipboard ----
    bool CanCopyToClipboard();
    bool CanCutToClipboard();
    bool CanPasteFromClipboard();
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    // Opens the context menu at a screen point; (-1, -1) asks for the keyboard's place.
    void PopupContextMenu(TPoint P);
    void UpdateAllComponentsCollection();

    // The engine while active; none otherwise. For the designer's own units.
    TEngine* Engine() const { return FEng.get(); }
    // Whether AComponent gets no icon: its exact class is hidden, or the host says so.
    bool IsHiddenComponent(TComponent* AComponent);

    // ---- Events ----
    TNotifyEvent OnChange;
    TRVXDesignerOnComponentInsertingEvent OnComponentInserting;
    TNotifyEvent OnComponentInserted;
    TRVXDesignerOnNotificationEvent OnNotification;
    TRVXDesignerOnComponentHintEvent OnComponentHint;
    TCloseEvent OnDesignFormClose;
    TRVXDesignerOnGetTransparence OnGetTransparence;
    TRVXDesignerOnGetImageIndex OnGetImageIndex;
    TRVXDesignerOnShowNonvisualComponent OnShowNonvisualComponent;
    TContextPopupEvent OnContextPopup;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseWheelEvent OnMouseWheel;
    TMouseWheelUpDownEvent OnMouseWheelDown;
    TMouseWheelUpDownEvent OnMouseWheelUp;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TDragDropEvent OnDragDrop;
    TDragOverEvent OnDragOver;

    // The wheel delta not yet turned into wheel-up or wheel-down steps.
    int32_t WheelAccumulator() const { return FWheelAccumulator; }

    // The first registered designer that is active and designs ARoot; none when there is none.
    static TRVXCustomDesigner* FindActiveDesignerOf(TComponent* ARoot);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // ---- Dispatch: each raises one event, consulting its service first where enabled ----
    virtual void DoChange();
    virtual void DoComponentInserting(TComponentClass& AComponentClass);
    virtual void DoComponentInserted();
    virtual void DoNotification(TPersistent* AnObject, TOperation Operation);
    virtual void DoFocus();
    virtual void DoComponentHint(TComponent* AComponent, TRVXString& AHint);
    virtual void DoDesignFormClose(TCloseAction& Action);
    virtual void DoKeyDown(Word& Key, TShiftState Shift);
    virtual void DoKeyPress(char16_t& Key);
    virtual void DoKeyUp(Word& Key, TShiftState Shift);
    virtual void DoDblClick();
    virtual void DoClick();
    virtual bool DoGetTransparence(TControl* AControl);
    virtual void DoGetImageIndex(TComponentClass AComponentClass, TImageList*& AImages,
                                 Integer& AImageIndex);
    virtual void DoShowNonvisualComponent(TComponent* AComponent, bool& AShow);
    virtual TPopupMenu* GetPopupMenu();
    virtual void DoContextPopup(TPoint MousePos, bool& Handled);
    virtual void DoMouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    virtual void DoMouseMove(TShiftState Shift, Integer X, Integer Y);
    virtual void DoMouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    virtual bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos);
    virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
    virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
    virtual void DoDragOver(TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept);

private:
    friend class TEngine;
    friend class TNonvisualControl;
    friend class TEditorUtils;
    friend class TRVXDesignerGrid;
    friend class TCompCaptionsFont;
    friend class TModuleNotifier;

    // Raises "Designer must be active" / "Designer must be inactive".
    void CheckActive() const;
    void CheckInactive() const;
    void CheckActivation();
    void NotifyActiveChanged();
    void SetHandleColour(TColor& Field, TColor Value);
    void GridChanged();
    void CaptionsFontChanged();
    void ImagesChanged(TObject* Sender);
    void RepaintIcons();
    void UpdateIcons();
    void RegisterClipboardFormatName();
    // What the component-change registry calls: refresh when another designer changed
    // components under this designer's root.
    void CompsChanged(TObject* Sender, TList* AChangedComps);
    // The designer notifiers registered with the service provider, for one call.
    TOwnedPtr<TList> DesignerNotifiers() const;

    std::unique_ptr<TEngine> FEng;
    TRVXServiceProvider* FServiceProvider = nullptr;
    TRVXDesignerServiceOptions FServiceOptions{dsoUseCompInsertionService, dsoUseCompImageService,
                                               dsoUseObjEditService};
    TRVXModule* FModule = nullptr;
    std::unique_ptr<TModuleNotifier> FModuleNotifier;
    bool FSnapToGrid = true;
    bool FShowAlignLines = true;
    bool FActive = false;
    TOwnedPtr<TRVXDesignerGrid> FGrid;
    TRVXDesignObjects* FSelection = nullptr;
    std::unique_ptr<TSelnNotifier> FSelnNotifier;
    TRVXDesignObjects* FAllComponents = nullptr;
    TRVXCustomDesignPanel* FDesignPanel = nullptr;
    TRVXDesignerHints FHints{dhComponent, dhSize, dhMove, dhInsert};
    TPopupMenu* FPopupMenu = nullptr;
    TOwnedPtr<TPopupMenu> FTempMenu;
    TColor FHandleClr = clBlack;
    TColor FMultySelectHandleClr = clGray;
    TColor FHandleBorderClr = clBlack;
    TColor FInactiveHandleClr = clGray;
    TColor FInactiveHandleBorderClr = clBlack;
    TColor FLockedHandleClr = clRed;
    TColor FMultySelectHandleBorderClr = clGray;
    TRVXString FClipboardFormat;
    bool FClipbrdFormatRegistered = false;
    uint16_t FClipboardFormatWord = 0;
    bool FComponentContextPopup = true;
    int32_t FWheelAccumulator = 0;
    bool FShowNonvisualComponents = false;
    bool FShowComponentCaptions = false;
    TOwnedPtr<TCompCaptionsFont> FComponentCaptionsFont;
    TImageList* FNonvisualComponentImages = nullptr;
    TOwnedPtr<TChangeLink> FNonvisualCompImagesChangeLink;
    TOwnedPtr<TRVXDesignerHiddenClasses> FHiddenClasses;
    Integer FNonvisualComponentWidth = 28;
    Integer FNonvisualComponentHeight = 28;
    bool FExcludeRoot = false;
    TRVXDesignerMenuOptions FMenuOptions{dmoAddCompEditorItems};
    TOwnedPtr<TRVXEditorWindowManager> FEditorWindows;
    TRVXEditorUtils* FEditorUtils = nullptr;
    bool FShowRootResizers = false;
    TStyleElements FStyleElements{seFont, seClient, seBorder};
};

// The designer with its properties and events published, reading the event properties older
// stored forms carry.
class TRVXDesigner : public TRVXCustomDesigner {
    RVX_CLASS(TRVXDesigner, TRVXCustomDesigner)
public:
    using TRVXCustomDesigner::TRVXCustomDesigner;
    static void Publish(TPublisher<TRVXDesigner>& P);
    bool IsClipboardFormatStored() const;

protected:
    void DefineProperties(TFiler* Filer) override;
};

// The default name of the designer's clipboard format.
inline constexpr const char* DefaultDesignerClipboardFormat = "RVX-FormBench Controls";
