// The clipboard stream of a list of components, and the name replacement that lets pasted
// components take free names while references among them follow.
#include "AtExit.h"
#include "ModuleMessages.h"
#include "ModulePrivate.h"

#include "classes/Placeholder.h"

void TRVXModule::ClipboardSave(TStream& AStream, TList* AComponents) {
    RequireRoot();
    TWriter Writer(AStream, 1024);
    Writer.SetWriteReadFlags(false);
    FPrivate->BeginWrite(&Writer);
    TAtExit End([this] { FPrivate->EndWrite(); });
    Writer.SetRoot(FPrivate->FRoot);
    if (AComponents)
        for (void* Item : *AComponents) {
            Writer.WriteSignature();
            Writer.WriteComponent(static_cast<TComponent*>(Item));
        }
    Writer.WriteListEnd();
}

void TRVXModule::ClipboardLoad(TStream& AStream, TComponent* AParent,
                               const TReadComponentsProc& AProc) {
    RequireRoot();
    FPrivate->FReaderNameReplaces = std::make_unique<TNameReplaces>();
    TAtExit DropReplaces([this] { FPrivate->FReaderNameReplaces.reset(); });
    TReader Reader(AStream, 1024);
    {
        TComponent* Previous = FPrivate->BeginRead(FPrivate->FRoot, &Reader);
        TAtExit End([this, Previous] { FPrivate->EndRead(Previous); });
        Reader.ReadComponents(FPrivate->FRoot, AParent, AProc);
    }
    FPrivate->EndKeepingPaste(Reader);
}

// A taken name gives way to a class-based one; the pair is kept for the references.
void TRVXModulePrivate::ReaderSetName(TReader*, TComponent* Component, std::string& Name) {
    if (!FReaderNameReplaces || Name.empty() || FModule.IsUniqueCompName(Name))
        return;
    IComponentPlaceholder* Placeholder = AsPlaceholder(Component);
    TRVXString NewName = FModule.GetUniqueCompName(Placeholder ? Placeholder->OriginalClassName()
                                                               : Component->ClassName());
    FReaderNameReplaces->Add(Name, NewName);
    Name = NewName;
}

void TRVXModulePrivate::ReaderReferenceName(TReader*, std::string& Name) {
    if (!FReaderNameReplaces)
        return;
    int Index = FReaderNameReplaces->IndexOf(Name);
    if (Index >= 0)
        Name = FReaderNameReplaces->DestName(Index);
}
