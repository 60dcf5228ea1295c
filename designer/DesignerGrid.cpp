// The grid settings and the hidden-classes list: both tell the engine when a change needs the
// design surface redone.
#include "RVXDsgDesigner.h"

#include "engine/Engine.h"

#include <algorithm>

TRVXDesignerGridSize TRVXDesignerGrid::Clamp(int Value) {
    // For example, 1 becomes 2 and 50 becomes 32.
    return TRVXDesignerGridSize(std::clamp(Value, 2, 32));
}

void TRVXDesignerGrid::Assign(TPersistent* Source) {
    // A grid source is copied field by field without Changed, so no redraw follows. Any other
    // source goes to the base Assign.
    auto* Grid = dynamic_cast<TRVXDesignerGrid*>(Source);
    if (!Grid) {
        TPersistent::Assign(Source);
        return;
    }
    FVisible = Grid->FVisible;
    FYStep = Grid->FYStep;
    FXStep = Grid->FXStep;
    FColor = Grid->FColor;
}

void TRVXDesignerGrid::Changed() {
    if (FDesigner)
        FDesigner->GridChanged();
}

void TRVXDesignerGrid::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    FVisible = Value;
    Changed();
}

void TRVXDesignerGrid::SetXStep(TRVXDesignerGridSize Value) {
    if (Value == FXStep)
        return;
    FXStep = Clamp(Value);
    Changed();
}

void TRVXDesignerGrid::SetYStep(TRVXDesignerGridSize Value) {
    if (Value == FYStep)
        return;
    FYStep = Clamp(Value);
    Changed();
}

void TRVXDesignerGrid::SetColor(TColor Value) {
    if (Value == FColor)
        return;
    FColor = Value;
    Changed();
}

void TRVXDesignerGrid::Publish(TPublisher<TRVXDesignerGrid>& P) {
    P.Property("XStep", &TRVXDesignerGrid::XStep, &TRVXDesignerGrid::SetXStep)
        .Default(TRVXDesignerGridSize(8));
    P.Property("YStep", &TRVXDesignerGrid::YStep, &TRVXDesignerGrid::SetYStep)
        .Default(TRVXDesignerGridSize(8));
    P.Property("Visible", &TRVXDesignerGrid::Visible, &TRVXDesignerGrid::SetVisible).Default(true);
    P.Property("Color", &TRVXDesignerGrid::Color, &TRVXDesignerGrid::SetColor).Default(clBlack);
}

int TRVXDesignerHiddenClasses::Add(TComponentClass AClass) {
    // Adding a class already listed returns its index and raises no change.
    const int Index = IndexOf(AClass);
    if (Index >= 0)
        return Index;
    FItems.Add(AClass);
    Change();
    return FItems.Count() - 1;
}

int TRVXDesignerHiddenClasses::IndexOf(TComponentClass AClass) const {
    return FItems.IndexOf(AClass);
}

void TRVXDesignerHiddenClasses::Delete(int AI) {
    FItems.Delete(AI);
    Change();
}

void TRVXDesignerHiddenClasses::Remove(TComponentClass AClass) {
    const int Index = IndexOf(AClass);
    if (Index < 0)
        return;
    Delete(Index);
    Change();
}

void TRVXDesignerHiddenClasses::GetClasses(TList* AResult) const {
    AResult->Clear();
    for (void* Item : FItems)
        AResult->Add(Item);
}

void TRVXDesignerHiddenClasses::SetClasses(TList* AClasses) {
    // While updating, Clear and each Add only set FChanged, so icons are recreated at most once,
    // in EndUpdate. The catch restores the count if Add throws.
    BeginUpdate();
    try {
        Clear();
        if (AClasses)
            for (void* Item : *AClasses)
                Add(static_cast<TComponentClass>(Item));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TRVXDesignerHiddenClasses::Clear() {
    FItems.Clear();
    Change();
}

void TRVXDesignerHiddenClasses::EndUpdate() {
    // The count never drops below zero, and an EndUpdate at zero with a pending change still
    // flushes it.
    if (FUpdateCount > 0)
        --FUpdateCount;
    if (FUpdateCount == 0 && FChanged) {
        FChanged = false;
        ClassesChanged();
    }
}

void TRVXDesignerHiddenClasses::Change() {
    if (FUpdateCount > 0)
        FChanged = true;
    else
        ClassesChanged();
}

void TRVXDesignerHiddenClasses::ClassesChanged() {
    // Icons are rebuilt only with an engine and with nonvisual components shown.
    if (FDesigner && FDesigner->Engine() && FDesigner->ShowNonvisualComponents())
        FDesigner->Engine()->RecreateIcons();
}
