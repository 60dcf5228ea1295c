/*
 * Links editor windows to their manager: each callbacks object joins the manager's listener list
 * when built and leaves it when destroyed, and the manager sends commands to every listed window
 * by walking that list in reverse. UpdateView keeps a stack of life guards on the object so that a
 * window freed during its own update is not touched afterwards. The manager's destructor detaches
 * any callbacks still listed, so they stop reaching a manager that is gone.
 */
#include "RVXInsEditorWnds.h"

TRVXEditorWindowCallbacks::TRVXEditorWindowCallbacks(TRVXEditorWindowManager* AManager)
    : FManager(AManager) {
    if (FManager)
        FManager->FEditorWndCbs.Add(this);
}

TRVXEditorWindowCallbacks::~TRVXEditorWindowCallbacks() {
    // Marks every UpdateView still running on this object, from the innermost outwards, so their
    // scope ends skip the freed object.
    for (TLifeGuard* Guard = FLifeGuards; Guard; Guard = Guard->Outer)
        Guard->Gone = true;
    if (FManager)
        FManager->FEditorWndCbs.Remove(this);
}

TRVXEditorUtils* TRVXEditorWindowCallbacks::EditorUtils() const {
    return FManager ? FManager->EditorUtils() : nullptr;
}

bool TRVXEditorWindowCallbacks::StayOnTop() const {
    return FManager && FManager->StayOnTop();
}

void TRVXEditorWindowCallbacks::Command(TRVXEditorWndCommand ACommand) {
    OnCommand(this, ACommand);
}

void TRVXEditorWindowCallbacks::UpdateView() {
    if (FState.Contains(ewsMarkingModified))
        return;
    // ewsUpdatingView is removed again also when the window raises, unless the window freed
    // this object meanwhile.
    struct TUpdateEnd {
        TRVXEditorWindowCallbacks* Self;
        TLifeGuard Guard;
        explicit TUpdateEnd(TRVXEditorWindowCallbacks* ASelf)
            : Self(ASelf), Guard{false, ASelf->FLifeGuards} {
            Self->FLifeGuards = &Guard;
            Self->FState.Include(ewsUpdatingView);
        }
        TUpdateEnd(const TUpdateEnd&) = delete;
        TUpdateEnd& operator=(const TUpdateEnd&) = delete;
        ~TUpdateEnd() {
            // The object was destroyed during the command, so Self must not be used.
            if (Guard.Gone)
                return;
            Self->FLifeGuards = Guard.Outer;
            // Only the outermost update clears the flag; while an outer guard is still listed,
            // ewsUpdatingView stays.
            if (!Self->FLifeGuards)
                Self->FState.Exclude(ewsUpdatingView);
        }
    } UpdateEnd(this);
    Command(ewcUpdateView);
}

void TRVXEditorWindowCallbacks::DestroyWindow() {
    // A second call returns here, so ewcDestroyWindow is sent at most once per object.
    if (FState.Contains(ewsDestroying))
        return;
    FState.Include(ewsDestroying);
    Command(ewcDestroyWindow);
}

TRVXEditorWindowManager::TRVXEditorWindowManager(TComponent* AParentComp,
                                                 TRVXEditorUtils* AEditorUtils)
    : FParentComp(AParentComp), FEditorUtils(AEditorUtils ? AEditorUtils->AddRef() : nullptr) {}

TRVXEditorWindowManager::~TRVXEditorWindowManager() {
    DestroyAll();
    // Callbacks still listed after DestroyAll get FManager nulled, so their later destructor and
    // their EditorUtils and StayOnTop queries skip the manager.
    for (TRVXEditorWindowCallbacks* Callbacks : FEditorWndCbs.Items())
        Callbacks->FManager = nullptr;
    FEditorWndCbs.Clear();
    if (FEditorUtils)
        FEditorUtils->Release(false);
}

void TRVXEditorWindowManager::SetStayOnTop(bool Value) {
    if (Value == FStayOnTop)
        return;
    FStayOnTop = Value;
    Broadcast([](TRVXEditorWindowCallbacks* C) { C->Command(ewcUpdateStayOnTop); });
}

TRVXEditorWindowCallbacks* TRVXEditorWindowManager::CreateCallbacks() {
    return TRVXEditorWindowCallbacks::Create(this);
}

template <class F>
void TRVXEditorWindowManager::Broadcast(F&& Send) {
    FEditorWndCbs.ForEachReverse(Send);
}

void TRVXEditorWindowManager::UpdateAll() {
    Broadcast([](TRVXEditorWindowCallbacks* C) { C->UpdateView(); });
}

void TRVXEditorWindowManager::ShowAll() {
    Broadcast([](TRVXEditorWindowCallbacks* C) { C->Command(ewcShowWindow); });
}

void TRVXEditorWindowManager::HideAll() {
    Broadcast([](TRVXEditorWindowCallbacks* C) { C->Command(ewcHideWindow); });
}

void TRVXEditorWindowManager::DestroyAll() {
    Broadcast([](TRVXEditorWindowCallbacks* C) { C->DestroyWindow(); });
}
