// The operations that raise the designer's events, each consulting its service first where the
// ServiceOptions allow, and the change broadcast to other designers and modules.
#include "RVXDsgDesigner.h"

#include "engine/Engine.h"
#include "selection/SelCtrls.h"

#include "vcl/Application.h"

#include <cstdlib>

namespace {
// The first service of class T when the option allows it; none otherwise.
template <class T>
T* FindService(TRVXServiceProvider* AProvider, TRVXDesignerServiceOptions AOptions,
               TRVXDesignerServiceOption AOption) {
    TObject* Service = nullptr;
    // The option is tested first, so a disabled service is never looked up.
    if (!AOptions.Contains(AOption) || !FindProviderService(AProvider, T::StaticClass(), Service))
        return nullptr;
    return static_cast<T*>(Service);
}
} // namespace

void TRVXCustomDesigner::DoChange() {
    // The broadcast list holds the root followed by what CollectComponents finds under it. It is
    // sent with this designer as sender, which CompsChanged uses to skip itself. OnChange fires
    // even without an engine.
    if (FEng) {
        TList Changed;
        Changed.Add(FEng->Root());
        FEng->CollectComponents(FEng->Root(), Changed, false);
        NotifyCompsChanged(this, &Changed);
    }
    OnChange(this);
}

// Another designer changed components: refresh what this one shows of them.
void TRVXCustomDesigner::CompsChanged(TObject* Sender, TList* AChangedComps) {
    if (Sender == this || !FEng || !AChangedComps)
        return;
    TComponent* Root = FEng->Root();
    // Each changed component's owner chain is walked upward. The first chain that reaches this
    // root triggers one full refresh and ends the scan. A button owned by the root form refreshes;
    // one owned by another form does not.
    for (void* Item : *AChangedComps) {
        auto* Changed = static_cast<TComponent*>(Item);
        for (TComponent* C = Changed; C; C = C->Owner()) {
            if (C != Root)
                continue;
            FEng->UpdateAllHandles();
            FEng->UpdateIcons();
            FEditorWindows->UpdateAll();
            return;
        }
    }
}

void TRVXCustomDesigner::DoComponentInserting(TComponentClass& AComponentClass) {
    // The service sees the class first and may replace it, then the event sees the result.
    if (auto* Service = FindService<IRVXCompInsService>(FServiceProvider, FServiceOptions,
                                                        dsoUseCompInsertionService))
        Service->Inserting(this, AComponentClass);
    OnComponentInserting(this, AComponentClass);
}

void TRVXCustomDesigner::DoComponentInserted() {
    if (auto* Service = FindService<IRVXCompInsService>(FServiceProvider, FServiceOptions,
                                                        dsoUseCompInsertionService))
        Service->Inserted(this);
    OnComponentInserted(this);
}

void TRVXCustomDesigner::DoNotification(TPersistent* AnObject, TOperation Operation) {
    OnNotification(this, AnObject, Operation);
}

TOwnedPtr<TList> TRVXCustomDesigner::DesignerNotifiers() const {
    // The list returned is always owned and is empty without a provider, so callers iterate in
    // either case.
    if (!FServiceProvider)
        return TOwnedPtr<TList>(TList::Create());
    return FServiceProvider->Notifiers()->GetList(IRVXDesignerNotifier::StaticClass());
}

void TRVXCustomDesigner::DoFocus() {
    TOwnedPtr<TList> Notifiers = DesignerNotifiers();
    for (void* Item : *Notifiers)
        static_cast<IRVXDesignerNotifier*>(Item)->Focus(this);
}

void TRVXCustomDesigner::DoComponentHint(TComponent* AComponent, TRVXString& AHint) {
    OnComponentHint(this, AComponent, AHint);
}

void TRVXCustomDesigner::DoDesignFormClose(TCloseAction& Action) {
    OnDesignFormClose(this, Action);
}

void TRVXCustomDesigner::DoKeyDown(Word& Key, TShiftState Shift) {
    OnKeyDown(this, Key, Shift);
}

void TRVXCustomDesigner::DoKeyPress(char16_t& Key) {
    OnKeyPress(this, Key);
}

void TRVXCustomDesigner::DoKeyUp(Word& Key, TShiftState Shift) {
    OnKeyUp(this, Key, Shift);
}

void TRVXCustomDesigner::DoDblClick() {
    // The service is called only with an engine and a non-empty selection, and it is given the
    // selection's default component. OnDblClick fires regardless.
    if (auto* Service = FindService<IRVXObjEditService>(FServiceProvider, FServiceOptions,
                                                        dsoUseObjEditService))
        if (FEng && FEng->SelCtrls()->GetCount() > 0)
            Service->DblClicked(this, FEng->SelCtrls()->GetDefComp());
    OnDblClick(this);
}

void TRVXCustomDesigner::DoClick() {
    OnClick(this);
}

bool TRVXCustomDesigner::DoGetTransparence(TControl* AControl) {
    bool Transparent = false;
    OnGetTransparence(this, AControl, Transparent);
    return Transparent;
}

void TRVXCustomDesigner::DoGetImageIndex(TComponentClass AComponentClass, TImageList*& AImages,
                                         Integer& AImageIndex) {
    // The defaults are the designer's image list and index -1. OnGetImageIndex runs only while the
    // list is still the designer's, so an index from a service that switched lists stands.
    AImages = FNonvisualComponentImages;
    AImageIndex = -1;
    if (auto* Service = FindService<IRVXCompImageService>(FServiceProvider, FServiceOptions,
                                                          dsoUseCompImageService))
        Service->GetCompImageParams(this, AComponentClass, AImages, AImageIndex);
    if (AImages == FNonvisualComponentImages)
        OnGetImageIndex(this, AComponentClass, AImageIndex);
}

void TRVXCustomDesigner::DoShowNonvisualComponent(TComponent* AComponent, bool& AShow) {
    OnShowNonvisualComponent(this, AComponent, AShow);
}

TPopupMenu* TRVXCustomDesigner::GetPopupMenu() {
    return FPopupMenu;
}

void TRVXCustomDesigner::DoContextPopup(TPoint MousePos, bool& Handled) {
    OnContextPopup(this, MousePos, Handled);
}

void TRVXCustomDesigner::DoMouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    OnMouseDown(this, Button, Shift, X, Y);
}

void TRVXCustomDesigner::DoMouseMove(TShiftState Shift, Integer X, Integer Y) {
    OnMouseMove(this, Shift, X, Y);
}

void TRVXCustomDesigner::DoMouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    OnMouseUp(this, Button, Shift, X, Y);
}

// Deltas not handled by OnMouseWheel add up; every whole notch (120) becomes one wheel-up or
// wheel-down step.
bool TRVXCustomDesigner::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    bool Handled = false;
    OnMouseWheel(this, Shift, WheelDelta, MousePos, Handled);
    if (Handled)
        return true;
    // Trace for -250: magnitude 250 gives a down step and leaves -130, then 130 gives another down
    // step and leaves -10. Result: two down steps with -10 carried over. Only the last step's
    // Handled is returned.
    FWheelAccumulator += WheelDelta;
    while (std::abs(FWheelAccumulator) >= 120) {
        const bool Down = FWheelAccumulator < 0;
        FWheelAccumulator = std::abs(FWheelAccumulator) - 120;
        if (Down) {
            if (FWheelAccumulator != 0)
                FWheelAccumulator = -FWheelAccumulator;
            Handled = DoMouseWheelDown(Shift, MousePos);
        } else {
            Handled = DoMouseWheelUp(Shift, MousePos);
        }
    }
    return Handled;
}

bool TRVXCustomDesigner::DoMouseWheelDown(TShiftState Shift, TPoint MousePos) {
    bool Handled = false;
    OnMouseWheelDown(this, Shift, MousePos, Handled);
    return Handled;
}

bool TRVXCustomDesigner::DoMouseWheelUp(TShiftState Shift, TPoint MousePos) {
    bool Handled = false;
    OnMouseWheelUp(this, Shift, MousePos, Handled);
    return Handled;
}

void TRVXCustomDesigner::DoDragOver(TObject* Source, Integer X, Integer Y, TDragState State,
                                    bool& Accept) {
    // Accept starts true only when a handler exists, so without OnDragOver nothing is accepted.
    // The handler may still set it to false.
    Accept = OnDragOver.Assigned();
    if (Accept)
        OnDragOver(this, Source, X, Y, State, Accept);
}
