// The small objects a designer creates with itself: its listeners on the selection list and on
// the module, the font of the icon captions, and its answers to the editor utilities.
#pragma once

#include "RVXDsgDesigner.h"

// Applies every change of the designer's Selection list to the design surface while active.
class TSelnNotifier : public IRVXDsgObjsNotifier {
    RVX_CLASS(TSelnNotifier, IRVXDsgObjsNotifier)
public:
    explicit TSelnNotifier(TRVXCustomDesigner* ADesigner) : FDesigner(ADesigner) {}
    void Changed(TRVXDesignObjects* ASender) override;

private:
    TRVXCustomDesigner* FDesigner;
};

// Switches the designer off when the module's root changes, and rebuilds AllComponents when the
// root was read back.
class TModuleNotifier : public IRVXModuleNotifier {
    RVX_CLASS(TModuleNotifier, IRVXModuleNotifier)
public:
    explicit TModuleNotifier(TRVXCustomDesigner* ADesigner) : FDesigner(ADesigner) {}
    void RootChange(TRVXModule* AModule) override;
    void RootReloaded(TRVXModule* AModule) override;

private:
    TRVXCustomDesigner* FDesigner;
};

// The font of the icon captions: a change updates the icons while the designer is active.
class TCompCaptionsFont : public TFont {
    RVX_CLASS(TCompCaptionsFont, TFont)
public:
    explicit TCompCaptionsFont(TRVXCustomDesigner* ADesigner) : FDesigner(ADesigner) {}

protected:
    void Changed() override;

private:
    TRVXCustomDesigner* FDesigner;
};

// The designer's editor utilities: editor windows reach the selection through them. Once the
// designer has gone (reset), they do nothing and names come from the base algorithm.
class TEditorUtils : public TRVXEditorUtils {
    RVX_CLASS(TEditorUtils, TRVXEditorUtils)
public:
    explicit TEditorUtils(TRVXCustomDesigner* ADesigner) : FDesigner(ADesigner) {}
    using TRVXEditorUtils::SetObjects;
    void GetObjects(TList* AResult) override;
    void SetObjects(TList* AObjects) override;
    void MarkModified() override;
    TRVXString GetUniqueCompName(TComponent* AComp) override;

private:
    // The designer while it is there and active.
    TRVXCustomDesigner* LiveDesigner() const;

    TRVXCustomDesigner* FDesigner;
};
