// Frames placed on the root: the map of frames to the modules they were designed in, the host
// queries that supply frame modules and new frames, and the writer hook that stores a frame as
// its differences from its frame module.
#include "ModuleMessages.h"
#include "ModulePrivate.h"
#include "ModuleStreamMessages.h"

#include <algorithm>

// One shared dummy ancestor is created on the first call, has no owner, and is kept by the static
// pointer. The writer uses it when no frame module supplies a real ancestor.
TWriterDummyAncestor* WriterDummyAncestor() {
    static TOwnedPtr<TWriterDummyAncestor> Dummy(TWriterDummyAncestor::Create(nullptr));
    return Dummy.get();
}

TRVXString TRVXModule::GetFrameModuleName(TComponent* AFrame) const {
    // A linear scan in which the first entry for the frame wins.
    for (const auto& Item : FPrivate->FFramesMap)
        if (Item->Frame == AFrame)
            return Item->ModuleName;
    // The class's own name: while a write replaces class names, other frames of the class must
    // not see the replacement.
    return AFrame->ClassType()->OwnClassName();
}

void TRVXModule::SetFrameModuleName(TComponent* AFrame, const TRVXString& AValue) {
    // Comparing with the current name, including the class-name fallback, avoids an entry equal to
    // what the lookup already returns. Remove followed by Add keeps at most one entry per frame.
    if (AValue == GetFrameModuleName(AFrame))
        return;
    FPrivate->RemoveFrameOf(AFrame);
    FPrivate->AddFrame(AFrame, AValue);
}

void TRVXModulePrivate::AddFrame(TComponent* AFrame, const TRVXString& AModuleName) {
    // An empty module name fails the assertion unless it already equals the current name.
    RVX_ASSERT(!AModuleName.empty(), SRVXFrameMapNameEmpty, SRVXModuleUnit);
    FFramesMap.push_back(std::make_unique<TFrameMapItem>(AFrame, AModuleName));
    WatchIfNeeded(AFrame);
}

bool TRVXModulePrivate::HasFrameEntry(TComponent* AComponent) const {
    return std::any_of(FFramesMap.begin(), FFramesMap.end(),
                       [&](const auto& Item) { return Item->Frame == AComponent; });
}

TComponent* TRVXModule::InsertFrame(const TRVXString& AFrameModuleName) {
    RequireRoot();
    RVX_ASSERT(!AFrameModuleName.empty(), SRVXFrameModuleNameEmpty, SRVXModuleUnit);
    TComponent* Frame = nullptr;
    // The host must report the query as handled and also supply a frame; otherwise the module name
    // counts as not found.
    if (FPrivate->QueryFrameBase(AFrameModuleName, FPrivate->FRoot, Frame) && Frame)
        return Frame;
    throw ERVXModule(SRVXFrameModuleNotFound, {AFrameModuleName});
}

bool TRVXModulePrivate::QueryFrameModule(const TRVXString& AName, TRVXModule*& AModule) {
    // The context lives only for this call. The host fills in the result fields, which are read
    // back. A handled query may still leave the module null.
    auto Context = std::make_unique<TRVXModuleFrameContext>();
    Context->FOwnedModule = &FModule;
    Context->FQueryKind = fqkGetModule;
    Context->FFrameModuleName = AName;
    FModule.OnQueryFrameData(&FModule, AName, fqkGetModule, Context.get());
    AModule = Context->FResultFrameModule;
    return Context->FHandled;
}

bool TRVXModulePrivate::QueryFrameBase(const TRVXString& AName, TComponent* AOwner,
                                       TComponent*& AFrame) {
    auto Context = std::make_unique<TRVXModuleFrameContext>();
    Context->FOwnedModule = &FModule;
    Context->FQueryKind = fqkLoadBase;
    Context->FFrameModuleName = AName;
    Context->FFrameOwner = AOwner;
    FModule.OnQueryFrameData(&FModule, AName, fqkLoadBase, Context.get());
    AFrame = Context->FResultFrame;
    return Context->FHandled;
}

// The root is written without an ancestor. For an inline frame with no ancestor yet, the host is
// asked for the frame module, and that module's root becomes the ancestor. The frame's class must
// inherit from it, and if no module is found the dummy is used. The stream then carries the module
// name in place of the class name.
void TRVXModulePrivate::WriterFindAncestor(TWriter*, TComponent* Component, const std::string&,
                                           TComponent*& Ancestor, TComponent*& RootAncestor) {
    if (Component == FRoot)
        return;
    if (Component->ComponentState().Contains(csInline)) {
        TRVXString ModuleName = FModule.GetFrameModuleName(Component);
        if (!Ancestor) {
            TRVXModule* FrameModule = nullptr;
            TComponent* Base = nullptr;
            if (QueryFrameModule(ModuleName, FrameModule) && FrameModule)
                Base = FrameModule->Root();
            if (Base && !Component->InheritsFrom(Base->ClassType()))
                throw ERVXModule(SRVXFrameNotInherits, {Component->Name(), ModuleName});
            Ancestor = RootAncestor = Base ? Base : WriterDummyAncestor();
        }
        FTraits->ReplaceClassName(Component->ClassType(), ModuleName);
    }
    // Only components owned by an inline frame go further.
    TComponent* Owner = Component->Owner();
    if (!Owner || !Owner->ComponentState().Contains(csInline))
        return;
    // Nested frames not yet flagged as ancestors are flagged and recorded in FAncestoredComps. A
    // dummy ancestor then makes every component inside a frame get written against an ancestor.
    if (Component->ComponentState().Contains(csInline) &&
        !Component->ComponentState().Contains(csAncestor)) {
        FAncestoredComps.push_back(Component);
        Component->SetAncestor(true);
    }
    if (!Ancestor)
        Ancestor = RootAncestor = WriterDummyAncestor();
}
