/*
 * Keeps the selected controls as items, in order and mapped by control. Each item owns eight
 * handle windows, taken from the spares when possible. An item's constructor and destructor add it
 * to and remove it from the lists, so Add and Delete only create and delete items. Change waits
 * until the outermost update scope ends, and the handle moves that Update queues are batched per
 * parent window between BeginDefer and EndDefer. The spare handles are freed when the outermost
 * update ends.
 */
#include "SelCtrls.h"

#include "MouseHandles.h"
#include "SpareHandles.h"
#include "designer/DesignerMessages.h"
#include "designer/engine/Engine.h"
#include "designer/icons/NonvisualControl.h"

#include "rtl/Format.h"

#include <algorithm>
#include <exception>

TDeferScope::TDeferScope(TSelCtrls& ASelCtrls)
    : FSelCtrls(ASelCtrls), FUncaught(std::uncaught_exceptions()) {
    FSelCtrls.BeginDefer();
}

TDeferScope::~TDeferScope() noexcept(false) {
    // On a normal exit an error from EndDefer propagates, but during unwinding it is swallowed.
    if (std::uncaught_exceptions() == FUncaught) {
        FSelCtrls.EndDefer();
        return;
    }
    try {
        FSelCtrls.EndDefer();
    } catch (...) {
        // The error already unwinding is the one to report.
    }
}

TSelUpdateScope::TSelUpdateScope(TSelCtrls& ASelCtrls)
    : FSelCtrls(ASelCtrls), FUncaught(std::uncaught_exceptions()) {
    FSelCtrls.BeginUpdate();
}

TSelUpdateScope::~TSelUpdateScope() noexcept(false) {
    if (std::uncaught_exceptions() == FUncaught) {
        FSelCtrls.EndUpdate();
        return;
    }
    try {
        FSelCtrls.EndUpdate();
    } catch (...) {
        // The error already unwinding is the one to report.
    }
}

TSelCtrlItem::TSelCtrlItem(TSelCtrls* AOwnerSelCtrls, TControl* AControl)
    : FSelCtrls(AOwnerSelCtrls), FControl(AControl) {
    TEngine* Engine = FSelCtrls->Engine();
    const bool IsRoot = AControl == Engine->Root();
    // The loop makes one handle for each position from ppTopLeft to ppLeft. The root always gets
    // new root handles, while any other control reuses a spare before a new handle is made.
    for (int P = ppTopLeft; P <= ppLeft; ++P) {
        const auto Pos = static_cast<TMouseHandlePos>(P);
        TSpareHandles* Spares = FSelCtrls->Spares();
        if (IsRoot)
            FPoints[P] = TRootMouseHandle::Create(Engine, Pos, this);
        else if (TSelCtrlMouseHandle* Spare = Spares ? Spares->Take(this, Pos) : nullptr)
            FPoints[P] = Spare;
        else
            FPoints[P] = TSelCtrlMouseHandle::Create(Engine, Pos, this);
    }
    Engine->CompNotifier()->AddComp(AControl);
    // AddItem runs last, once every handle exists, because it can show the control and call
    // Change.
    FSelCtrls->AddItem(this);
}

TSelCtrlItem::~TSelCtrlItem() {
    FSelCtrls->Engine()->CompNotifier()->RemoveComp(FControl);
    // The item leaves the list before its handles are handled. Selection handles go to the spares,
    // and root handles, or all handles when there are no spares, are freed.
    FSelCtrls->RemoveItem(this);
    TSpareHandles* Spares = FSelCtrls->Spares();
    for (TMouseHandleBase*& Handle : FPoints) {
        auto* Reusable = Handle->InheritsFrom(TSelCtrlMouseHandle::StaticClass())
                             ? static_cast<TSelCtrlMouseHandle*>(Handle)
                             : nullptr;
        if (Spares && Reusable) {
            Handle = nullptr;
            Spares->Keep(Reusable);
        } else {
            FreeAndNil(Handle);
        }
    }
}

void TSelCtrlItem::SetMode(TMouseHandlesMode AMode, bool AUpdate) {
    if (AMode == FMode)
        return;
    FMode = AMode;
    // The handles are placed again only when asked; otherwise only the mode is stored.
    if (AUpdate)
        for (TMouseHandleBase* Handle : FPoints)
            Handle->Update();
}

TSelCtrls::TSelCtrls(TEngine* ADEng) : FDEng(ADEng), FSpares(std::make_unique<TSpareHandles>()) {}

TSelCtrls::~TSelCtrls() {
    // FDestroying makes Change skip the mode, handle and designer updates while the items are
    // deleted.
    FDestroying = true;
    Clear();
    ClearDefers();
    FSpares->Clear();
}

TComponent* TSelCtrls::GetComp(int I) const {
    return FDEng->GetComponentOf(GetItems(I));
}

TControl* TSelCtrls::GetDefControl() const {
    // The default control is the last item added.
    return FItems.empty() ? nullptr : FItems.back()->Control();
}

TComponent* TSelCtrls::GetDefComp() const {
    TControl* Control = GetDefControl();
    return Control ? FDEng->GetComponentOf(Control) : nullptr;
}

int TSelCtrls::Add(TControl* AControl) {
    const int Index = IndexOf(AControl);
    // Selecting a control twice returns its existing index and adds no second item.
    if (Index >= 0)
        return Index;
    CheckCanSelect(AControl);
    // CheckCanSelect throws before any item is made. The new item adds itself at the end, so its
    // index is the last one.
    new TSelCtrlItem(this, AControl);
    return GetCount() - 1;
}

int TSelCtrls::IndexOf(const TControl* AControl) const {
    // The map lookup lets an unselected control skip the linear scan.
    if (!ItemOf(AControl))
        return -1;
    for (size_t I = 0; I < FItems.size(); ++I)
        if (FItems[I]->Control() == AControl)
            return static_cast<int>(I);
    return -1;
}

TSelCtrlItem* TSelCtrls::ItemOf(const TControl* AControl) const {
    auto It = FItemOfControl.find(AControl);
    return It == FItemOfControl.end() ? nullptr : It->second;
}

void TSelCtrls::Delete(int AI) {
    // Deleting the item runs its destructor, which removes it from both lists.
    delete Item(AI);
}

void TSelCtrls::Remove(TControl* AControl) {
    const int Index = IndexOf(AControl);
    if (Index >= 0)
        Delete(Index);
}

void TSelCtrls::GetControls(TList* AResult) const {
    for (TSelCtrlItem* Item : FItems)
        AResult->Add(Item->Control());
}

void TSelCtrls::GetComps(TList* AResult) const {
    for (TSelCtrlItem* Item : FItems)
        AResult->Add(FDEng->GetComponentOf(Item->Control()));
}

void TSelCtrls::ClearExcept(TControl* AControl) {
    TSelUpdateScope Update(*this);
    std::vector<TSelCtrlItem*> Doomed;
    for (TSelCtrlItem* Item : FItems)
        if (Item->Control() != AControl)
            Doomed.push_back(Item);
    if (!Doomed.empty()) {
        {
            // The doomed items' handles are hidden in one batch, and that batch ends before any
            // item is deleted.
            TDeferScope Defer(*this);
            for (TSelCtrlItem* Item : Doomed)
                Item->SetMode(imNone, true);
        }
        for (TSelCtrlItem* Item : Doomed)
            delete Item;
    }
    if (!FItems.empty()) {
        // If items remain, the only one left is AControl, so it is shown when the selection is
        // visible and it is not an icon. If nothing remains, AControl was not selected before and
        // is added now; a null AControl leaves the selection empty.
        if (FVisible && !AsIcon(AControl) && AControl->Parent())
            ShowControl(AControl);
    } else if (AControl) {
        Add(AControl);
    }
}

void TSelCtrls::ClearNotChildrensOf(TWinControl* AParent) {
    TSelUpdateScope Update(*this);
    // The loop walks backwards, so a deletion never shifts an index that has not been visited yet.
    for (int I = GetCount() - 1; I >= 0; --I)
        if (FDEng->GetDesignParent(GetItems(I)) != AParent)
            Delete(I);
}

void TSelCtrls::EndUpdate() {
    --FUpdateCount;
    // Nested updates only count down; the outermost EndUpdate is the one that acts.
    if (FUpdateCount > 0)
        return;
    struct TFreeSpares {
        TSpareHandles& Spares;
        // The spares are freed after the pending Change, even when Change throws.
        ~TFreeSpares() { Spares.Clear(); }
    } FreeSpares{*FSpares};
    if (FChanged)
        Change();
}

void TSelCtrls::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    FVisible = Value;
    UpdateModes(true);
}

void TSelCtrls::SetActive(bool Value) {
    if (Value == FActive)
        return;
    FActive = Value;
    // Being active changes only the handles' colours and state, not the modes.
    FDEng->UpdateAllHandles();
}

void TSelCtrls::SetRootWinControl(TWinControl* Value) {
    if (Value == FRootWinControl)
        return;
    FRootWinControl = Value;
    UpdateModes(true);
}

void TSelCtrls::Change() {
    if (FUpdateCount > 0) {
        FChanged = true;
        return;
    }
    FChanged = false;
    if (!FDestroying) {
        UpdateModes(false);
        FDEng->UpdateAllHandles();
        if (!FDEng->State().Contains(desDestroying))
            FDEng->SyncDesignerSelection();
    }
    // The root is repainted even while the selection is being destroyed, unless the root itself is
    // being destroyed.
    if (FDEng->Root() && !FDEng->Root()->ComponentState().Contains(csDestroying))
        FDEng->Root()->Invalidate();
}

void TSelCtrls::UpdateModes(bool AUpdateHandles) {
    TMouseHandlesMode Mode = imNone;
    // Example: a visible selection with one item is sizeable and one with three is multi-select; a
    // hidden selection is imNone.
    if (FVisible)
        Mode = FItems.size() == 1 ? imSizeable : imMultiSelect;
    // All the handle updates inside this scope go out as one batch per parent window.
    TDeferScope Defer(*this);
    for (TSelCtrlItem* Item : FItems)
        Item->SetMode(Mode, AUpdateHandles);
}

void TSelCtrls::AddItem(TSelCtrlItem* AItem) {
    FItems.push_back(AItem);
    FItemOfControl[AItem->Control()] = AItem;
    if (FVisible && AItem->Control()->Parent())
        ShowControl(AItem->Control());
    Change();
}

void TSelCtrls::RemoveItem(TSelCtrlItem* AItem) {
    std::erase(FItems, AItem);
    FItemOfControl.erase(AItem->Control());
    Change();
}

void TSelCtrls::CheckCanSelect(TControl* AControl) {
    if (!FDEng->IsDesignControl(AControl, true))
        throw ERVXDesigner(Format(SCannotSelect, {AControl ? AControl->Name() : TRVXString()}));
}

void TSelCtrls::ShowControl(TControl* AControl) {
    AControl->Show();
}

void TSelCtrls::BeginDefer() {
    // A batch still open is ended first, so defer scopes do not nest.
    ClearDefers();
}

void TSelCtrls::DeferHandlePos(HWND AWnd, HWND AParentWnd, int X, int Y, UINT AFlags) {
    // Each batch holds the windows of a single parent, so a new batch is opened for each parent
    // that is met.
    auto It = std::find_if(FDefers.begin(), FDefers.end(),
                           [AParentWnd](const TDeferItem& D) { return D.Parent == AParentWnd; });
    if (It == FDefers.end()) {
        FDefers.push_back({AParentWnd, BeginDeferWindowPos(0)});
        It = FDefers.end() - 1;
    }
    // DeferWindowPos can return a new batch handle, which is stored back. The size arguments are
    // zero because Update always passes SWP_NOSIZE.
    It->DWP = DeferWindowPos(It->DWP, AWnd, HWND_TOP, X, Y, 0, 0, AFlags);
    if (!It->DWP)
        RaiseLastOSError();
}

void TSelCtrls::EndDefer() {
    struct TClear {
        TSelCtrls& S;
        ~TClear() { S.ClearDefers(); }
    } Clear{*this};
    for (TDeferItem& Defer : FDefers) {
        if (!Defer.DWP)
            continue;
        HDWP DWP = Defer.DWP;
        // The slot is cleared before ending its batch, so a failing batch is not ended a second
        // time by ClearDefers.
        Defer.DWP = nullptr;
        if (!EndDeferWindowPos(DWP))
            RaiseLastOSError();
    }
}

// A batch left open by an error is still ended, so the window system frees it.
void TSelCtrls::ClearDefers() {
    std::vector<TDeferItem> Open;
    // The swap empties FDefers before any batch is ended, so the list is left empty.
    Open.swap(FDefers);
    for (TDeferItem& Defer : Open)
        if (Defer.DWP)
            EndDeferWindowPos(Defer.DWP);
}
