/*
 * Bodies of the designer's companion objects, each holding its designer pointer and turning the
 * one event it receives into a designer call. Selection changes resync the engine, a root change
 * deactivates the designer, a reload rebuilds the component list before the icons, and the editor
 * utilities act only through LiveDesigner.
 */
#include "DesignerCompanions.h"

#include "engine/Engine.h"

void TSelnNotifier::Changed(TRVXDesignObjects*) {
    if (FDesigner->Engine())
        FDesigner->Engine()->SyncEngineSelection();
}

void TModuleNotifier::RootChange(TRVXModule*) {
    FDesigner->SetActive(false);
}

// The icons of what was read were made as their components arrived, before their positions.
void TModuleNotifier::RootReloaded(TRVXModule*) {
    FDesigner->UpdateAllComponentsCollection();
    FDesigner->UpdateIcons();
}

void TCompCaptionsFont::Changed() {
    TFont::Changed();
    if (FDesigner)
        FDesigner->CaptionsFontChanged();
}

TRVXCustomDesigner* TEditorUtils::LiveDesigner() const {
    // Null when reset or inactive, so every method below then does nothing.
    return !IsReset() && FDesigner->Active() ? FDesigner : nullptr;
}

void TEditorUtils::GetObjects(TList* AResult) {
    if (TRVXCustomDesigner* Designer = LiveDesigner())
        Designer->Selection()->GetItems(AResult);
}

void TEditorUtils::SetObjects(TList* AObjects) {
    if (TRVXCustomDesigner* Designer = LiveDesigner())
        Designer->Selection()->SetItems(AObjects);
}

void TEditorUtils::MarkModified() {
    if (TRVXCustomDesigner* Designer = LiveDesigner())
        Designer->Engine()->Modified();
}

TRVXString TEditorUtils::GetUniqueCompName(TComponent* AComp) {
    if (TRVXCustomDesigner* Designer = LiveDesigner()) {
        TRVXString Name = Designer->Module()->GetUniqueCompName(AComp->ClassName());
        // An empty name from the module falls through to the base algorithm, as does the
        // no-designer case.
        if (!Name.empty())
            return Name;
    }
    return TRVXEditorUtils::GetUniqueCompName(AComp);
}
