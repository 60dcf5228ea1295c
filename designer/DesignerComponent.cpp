// The designer component: construction and destruction, its collaborators guarded by free
// notification, and the settings that the engine redoes while active.
#include "RVXDsgDesigner.h"

#include "DesignerCompanions.h"
#include "DesignerMessages.h"
#include "DesignerRegistry.h"
#include "RVXDsgPanel.h"
#include "engine/Engine.h"

// Creates every object the designer owns. The editor utilities get an AddRef that the destructor's
// Release balances, and they are handed to the window manager before the designer joins the
// registry that FindActiveDesignerOf scans.
TRVXCustomDesigner::TRVXCustomDesigner(TComponent* AOwner) : TComponent(AOwner) {
    FGrid.reset(TRVXDesignerGrid::Create(this));
    FHiddenClasses.reset(TRVXDesignerHiddenClasses::Create(this));
    FModuleNotifier = std::make_unique<TModuleNotifier>(this);
    FSelnNotifier = std::make_unique<TSelnNotifier>(this);
    FEditorUtils = TEditorUtils::Create(this)->AddRef();
    FEditorWindows.reset(TRVXEditorWindowManager::Create(this, FEditorUtils));
    FClipboardFormat = DefaultDesignerClipboardFormat;
    FComponentCaptionsFont.reset(TCompCaptionsFont::Create(this));
    FNonvisualCompImagesChangeLink.reset(TChangeLink::Create());
    // Image-list changes reach ImagesChanged, and component changes broadcast by other designers
    // reach CompsChanged.
    FNonvisualCompImagesChangeLink->OnChange = MakeEvent<&TRVXCustomDesigner::ImagesChanged>(this);
    RegisterCompChangeNotification(this, MakeEvent<&TRVXCustomDesigner::CompsChanged>(this));
    DesignerRegistry().Add(this);
}

// Editor windows go first, and the designer is switched off before the links are cleared, because
// SetModule, SetSelection and SetAllComponents throw through CheckInactive while active.
void TRVXCustomDesigner::BeforeDestruction() {
    FEditorWindows->DestroyAll();
    SetActive(false);
    SetServiceProvider(nullptr);
    SetModule(nullptr);
    SetSelection(nullptr);
    SetAllComponents(nullptr);
    SetNonvisualComponentImages(nullptr);
    TComponent::BeforeDestruction();
}

// Runs after BeforeDestruction. The window manager is freed before the utilities it was given are
// released.
TRVXCustomDesigner::~TRVXCustomDesigner() {
    UnregisterCompChangeNotification(this);
    DesignerRegistry().Remove(this);
    FEditorWindows.reset();
    FEditorUtils->Release(true);
}

// Both checks throw ERVXDesigner. The setters of the design-surface links call CheckInactive, so
// those links change only while the designer is off.
void TRVXCustomDesigner::CheckActive() const {
    if (!FActive)
        throw ERVXDesigner(SDesignerMustBeActive);
}

void TRVXCustomDesigner::CheckInactive() const {
    if (FActive)
        throw ERVXDesigner(SDesignerMustBeInactive);
}

void TRVXCustomDesigner::SetServiceProvider(TRVXServiceProvider* Value) {
    if (Value == FServiceProvider)
        return;
    // The field is nulled before UnregisterMember. During that call the designer already reports
    // no provider, and a re-entrant SetServiceProvider(nullptr) stops at the equality check.
    if (FServiceProvider) {
        FServiceProvider->RemoveFreeNotification(this);
        TRVXServiceProvider* Old = FServiceProvider;
        FServiceProvider = nullptr;
        Old->Members()->UnregisterMember(this);
    }
    if (Value) {
        Value->FreeNotification(this);
        FServiceProvider = Value;
        Value->Members()->RegisterMember(this);
    }
}

void TRVXCustomDesigner::SetServiceOptions(TRVXDesignerServiceOptions Value) {
    if (Value == FServiceOptions)
        return;
    FServiceOptions = Value;
    RepaintIcons();
}

void TRVXCustomDesigner::SetSelection(TRVXDesignObjects* Value) {
    CheckInactive();
    if (Value == FSelection)
        return;
    // Selection and AllComponents must be distinct objects, and both setters check this. Passing
    // the current AllComponents object here throws SSelectionAndRootChildrenSame.
    if (Value && Value == FAllComponents)
        throw ERVXDesigner(SSelectionAndRootChildrenSame);
    // The old list loses both the notifier and the free notification, so it neither calls back nor
    // reports its destruction to this designer.
    if (FSelection) {
        FSelection->RemoveNotifier(FSelnNotifier.get());
        FSelection->RemoveFreeNotification(this);
    }
    FSelection = Value;
    if (FSelection) {
        FSelection->AddNotifier(FSelnNotifier.get());
        FSelection->FreeNotification(this);
    }
}

void TRVXCustomDesigner::SetAllComponents(TRVXDesignObjects* Value) {
    CheckInactive();
    if (Value == FAllComponents)
        return;
    if (Value && Value == FSelection)
        throw ERVXDesigner(SSelectionAndRootChildrenSame);
    if (FAllComponents)
        FAllComponents->RemoveFreeNotification(this);
    FAllComponents = Value;
    if (FAllComponents)
        FAllComponents->FreeNotification(this);
}

void TRVXCustomDesigner::SetModule(TRVXModule* Value) {
    CheckInactive();
    if (Value == FModule)
        return;
    if (FModule) {
        FModule->RemoveNotifier(FModuleNotifier.get());
        FModule->RemoveFreeNotification(this);
    }
    FModule = Value;
    // The module notifier makes later root changes deactivate the designer and reloads rebuild its
    // lists.
    if (FModule) {
        FModule->AddNotifier(FModuleNotifier.get());
        FModule->FreeNotification(this);
    }
}

void TRVXCustomDesigner::SetDesignPanel(TRVXCustomDesignPanel* Value) {
    CheckInactive();
    if (Value == FDesignPanel)
        return;
    if (FDesignPanel)
        FDesignPanel->RemoveFreeNotification(this);
    FDesignPanel = Value;
    if (FDesignPanel)
        FDesignPanel->FreeNotification(this);
}

// A menu with another owner is watched too, so it can never be left dangling.
void TRVXCustomDesigner::SetPopupMenu(TPopupMenu* Value) {
    if (Value == FPopupMenu)
        return;
    if (FPopupMenu)
        FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = Value;
    if (FPopupMenu)
        FPopupMenu->FreeNotification(this);
}

void TRVXCustomDesigner::SetNonvisualComponentImages(TImageList* Value) {
    if (Value == FNonvisualComponentImages)
        return;
    if (FNonvisualComponentImages) {
        FNonvisualComponentImages->UnRegisterChanges(FNonvisualCompImagesChangeLink.get());
        FNonvisualComponentImages->RemoveFreeNotification(this);
    }
    FNonvisualComponentImages = Value;
    if (FNonvisualComponentImages) {
        FNonvisualComponentImages->RegisterChanges(FNonvisualCompImagesChangeLink.get());
        FNonvisualComponentImages->FreeNotification(this);
    }
    // Icons are repainted on every change of list, including a change to none.
    RepaintIcons();
}

void TRVXCustomDesigner::ImagesChanged(TObject*) {
    RepaintIcons();
}

void TRVXCustomDesigner::SetExcludeRoot(bool Value) {
    if (Value == FExcludeRoot)
        return;
    FExcludeRoot = Value;
    // With an engine, the component list is rebuilt at once to include or skip the root.
    if (FEng)
        FEng->UpdateAllComponents();
}

void TRVXCustomDesigner::SetStyleElements(TStyleElements Value) {
    if (Value == FStyleElements)
        return;
    FStyleElements = Value;
    GridChanged();
}

void TRVXCustomDesigner::GridChanged() {
    if (FEng)
        FEng->GridChanged();
}

// Handles are refreshed also when the colour is unchanged.
void TRVXCustomDesigner::SetHandleColour(TColor& Field, TColor Value) {
    // Field is the colour member to overwrite, which lets one method serve each handle colour.
    Field = Value;
    if (FEng)
        FEng->UpdateAllHandles();
}

void TRVXCustomDesigner::SetShowNonvisualComponents(bool Value) {
    if (Value == FShowNonvisualComponents)
        return;
    FShowNonvisualComponents = Value;
    if (!FEng)
        return;
    // Turning the display on rebuilds every icon, and turning it off frees them rather than hiding
    // them.
    if (Value)
        FEng->RecreateIcons();
    else
        FEng->FreeAllIcons();
}

void TRVXCustomDesigner::SetShowComponentCaptions(bool Value) {
    if (Value == FShowComponentCaptions)
        return;
    FShowComponentCaptions = Value;
    UpdateIcons();
}

TFont* TRVXCustomDesigner::ComponentCaptionsFont() const {
    return FComponentCaptionsFont.get();
}

void TRVXCustomDesigner::SetComponentCaptionsFont(TFont* Value) {
    // The owned font object stays in place, and Value is only the source of the copy.
    FComponentCaptionsFont->Assign(Value);
}

void TRVXCustomDesigner::CaptionsFontChanged() {
    UpdateIcons();
}

void TRVXCustomDesigner::SetNonvisualComponentWidth(Integer Value) {
    if (Value == FNonvisualComponentWidth)
        return;
    FNonvisualComponentWidth = Value;
    UpdateIcons();
}

void TRVXCustomDesigner::SetNonvisualComponentHeight(Integer Value) {
    if (Value == FNonvisualComponentHeight)
        return;
    FNonvisualComponentHeight = Value;
    UpdateIcons();
}

void TRVXCustomDesigner::UpdateIcons() {
    if (FEng)
        FEng->UpdateIcons();
}

void TRVXCustomDesigner::RepaintIcons() {
    if (FEng)
        FEng->RepaintIcons();
}

bool TRVXCustomDesigner::IsHiddenComponent(TComponent* AComponent) {
    // A class in the hidden list starts as not shown. OnShowNonvisualComponent may flip Show
    // either way and the result is its inverse. For example, a hidden class whose handler sets
    // Show to true is reported as not hidden.
    bool Show = FHiddenClasses->IndexOf(AComponent->ClassType()) < 0;
    DoShowNonvisualComponent(AComponent, Show);
    return !Show;
}

// References the designer cannot work without switch it off before they are cleared; the
// others are only cleared.
void TRVXCustomDesigner::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Only the removal of a non-null component matters. Each link is checked with no else, and
    // SetActive(false) comes before each guarded setter, which would throw while active.
    if (Operation != opRemove || !AComponent)
        return;
    if (AComponent == FDesignPanel) {
        SetActive(false);
        SetDesignPanel(nullptr);
    }
    if (AComponent == FSelection) {
        SetActive(false);
        SetSelection(nullptr);
    }
    if (AComponent == FAllComponents) {
        SetActive(false);
        SetAllComponents(nullptr);
    }
    if (AComponent == FModule) {
        SetActive(false);
        SetModule(nullptr);
    }
    if (AComponent == FServiceProvider)
        SetServiceProvider(nullptr);
    if (AComponent == FPopupMenu)
        SetPopupMenu(nullptr);
    if (AComponent == FNonvisualComponentImages)
        SetNonvisualComponentImages(nullptr);
}
