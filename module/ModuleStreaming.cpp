// Saving the root to and loading it from files and streams, and the reader and writer sessions
// (levels, state, hooks) that the clipboard shares.
#include "AtExit.h"
#include "ModuleMessages.h"
#include "ModulePrivate.h"
#include "ModuleStreamMessages.h"

#include "classes/AtomicFile.h"
#include "classes/FileStream.h"
#include "classes/MemoryStream.h"

// Text and unknown formats are written as binary first and then converted. Every other format is
// written in a resource header wrapper.
void TRVXModule::SaveToStream(TStream& AStream, TStreamOriginalFormat AFormat) {
    RequireRoot();
    if (AFormat == sofUnknown || AFormat == sofText) {
        TMemoryStream Binary;
        FPrivate->WriteRoot(Binary);
        Binary.SetPosition(0);
        ObjectBinaryToText(Binary, AStream);
        return;
    }
    // The header names the root's real class, even when the body uses ModuleName.
    Int64 FixupInfo = 0;
    // The header goes out before the body's size is known; FixupResourceHeader patches it
    // afterwards using FixupInfo.
    AStream.WriteResourceHeader(FPrivate->FRoot->ClassType()->OwnClassName(), FixupInfo);
    FPrivate->WriteRoot(AStream);
    AStream.FixupResourceHeader(FixupInfo);
}

// BeginWrite undoes its own work if it throws, so End is set up only after it succeeds. From then
// on, EndWrite runs even when WriteDescendent throws.
void TRVXModulePrivate::WriteRoot(TStream& AStream, bool ACaptureBaseline) {
    TWriter Writer(AStream, 4096);
    Writer.SetCaptureBaseline(ACaptureBaseline);
    BeginWrite(&Writer);
    TAtExit End([this] { EndWrite(); });
    Writer.WriteDescendent(FRoot, nullptr);
}

void TRVXModule::LoadFromStream(TStream& AStream) {
    RequireRoot();
    // Everything that can reject the stream runs before the root is touched.
    TMemoryStream Binary;
    TStream* Source = &AStream;
    TStreamOriginalFormat Format = TestStreamFormat(AStream);
    if (Format == sofText || Format == sofUTF8Text) {
        // Our own text saves carry a byte-order mark when a string needs more than ASCII.
        ObjectTextToBinary(AStream, Binary);
        Binary.SetPosition(0);
        Source = &Binary;
    } else {
        AStream.ReadResHeader();
    }
    // Handler records and frame entries point at the components just destroyed, so they are
    // cleared before reading.
    FPrivate->FRoot->DestroyComponents();
    FPrivate->ClearEventHandlers();
    FPrivate->ClearFramesMap();
    FPrivate->ReadRoot(*Source);
    DoRootReloaded();
}

// The inner scope makes EndRead run before EndKeepingRead. That way the baseline-capturing
// WriteRoot runs with msReading cleared and the read level back where it was.
void TRVXModulePrivate::ReadRoot(TStream& AStream) {
    TReader Reader(AStream, 4096);
    // An image of an earlier load with placeholders on is not this file's.
    SetStreamImage(FRoot, nullptr);
    {
        TComponent* Previous = BeginRead(FRoot, &Reader);
        TAtExit End([this, Previous] { EndRead(Previous); });
        Reader.ReadRootComponent(FRoot);
    }
    EndKeepingRead(Reader);
}

// A save that fails half-way (a full disk) leaves the last good file.
void TRVXModule::SaveToFile(const TRVXString& AFileName, TStreamOriginalFormat AFormat) {
    RequireRoot();
    ReplaceFileAtomically(AFileName, [&](TStream& File) { SaveToStream(File, AFormat); });
}

void TRVXModule::LoadFromFile(const TRVXString& AFileName) {
    TFileStream File(AFileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(File);
}

int TRVXModule::ReadLevel() const {
    return FPrivate->FReadLevel;
}

int TRVXModule::WriteLevel() const {
    return FPrivate->FWriteLevel;
}

// Reads nest, for example a paste during another read. Only the outermost read sets msReading, and
// the previous event owner is returned so EndRead can restore it. The traits see the level before
// it is raised.
TComponent* TRVXModulePrivate::BeginRead(TComponent* AEventOwner, TReader* AReader) {
    if (FReadLevel == 0)
        FState.Include(msReading);
    TComponent* Previous = FReadingEventOwner;
    FReadingEventOwner = AEventOwner;
    AReader->OnSetName = MakeEvent<&TRVXModulePrivate::ReaderSetName>(this);
    AReader->OnReferenceName = MakeEvent<&TRVXModulePrivate::ReaderReferenceName>(this);
    AReader->OnError = MakeEvent<&TRVXModulePrivate::ReaderError>(this);
    AReader->OnFindComponentInstance =
        MakeEvent<&TRVXModulePrivate::ReaderFindComponentInstance>(this);
    AReader->OnFindComponentClass = MakeEvent<&TRVXModulePrivate::ReaderFindComponentClass>(this);
    AReader->OnCreateComponent = MakeEvent<&TRVXModulePrivate::ReaderCreateComponent>(this);
    AReader->SetKeepUnknown(FPlaceholders);
    FTraits->BeforeRead(FReadLevel, AReader);
    ++FReadLevel;
    return Previous;
}

// Mirrors BeginRead: the level is lowered before AfterRead, and msReading is cleared only when the
// outermost read ends.
void TRVXModulePrivate::EndRead(TComponent* APreviousEventOwner) {
    --FReadLevel;
    FTraits->AfterRead(FReadLevel);
    FReadingEventOwner = APreviousEventOwner;
    if (FReadLevel == 0)
        FState.Exclude(msReading);
}

// The module name replaces the root's class name only at the outermost write, and only when
// ModuleName is set. On a throw, the traits and state are undone here before the level is raised,
// because the caller's EndWrite is not yet armed.
void TRVXModulePrivate::BeginWrite(TWriter* AWriter) {
    if (FWriteLevel == 0)
        FState.Include(msWriting);
    AWriter->OnFindAncestor = MakeEvent<&TRVXModulePrivate::WriterFindAncestor>(this);
    try {
        FTraits->BeforeWrite(FWriteLevel, AWriter);
        if (FWriteLevel == 0 && !FModuleName.empty())
            FTraits->ReplaceClassName(FRoot->ClassType(), FModuleName);
    } catch (...) {
        FTraits->AfterWrite(FWriteLevel);
        if (FWriteLevel == 0)
            FState.Exclude(msWriting);
        throw;
    }
    ++FWriteLevel;
}

// At the outermost end, the swap empties FAncestoredComps before the flags are reset, so the next
// write starts with an empty list.
void TRVXModulePrivate::EndWrite() {
    --FWriteLevel;
    FTraits->AfterWrite(FWriteLevel);
    if (FWriteLevel != 0)
        return;
    std::vector<TComponent*> Ancestored;
    Ancestored.swap(FAncestoredComps);
    for (TComponent* Component : Ancestored)
        Component->SetAncestor(false);
    FState.Exclude(msWriting);
}

void TRVXModulePrivate::ReaderError(TReader*, const std::string& Message, bool& Handled) {
    FModule.OnLoadError(&FModule, Message, Handled);
}

void TRVXModulePrivate::ReaderFindComponentInstance(TReader*, const std::string& Name,
                                                    TComponent*& Instance) {
    FModule.OnGetLoadingCompRef(&FModule, Name, Instance);
}

// Every class name resolves to the marker class. The name is kept in FCreateCompClassName for the
// ReaderCreateComponent call that follows.
void TRVXModulePrivate::ReaderFindComponentClass(TReader*, const std::string& ClassName,
                                                 TClass& Class) {
    Class = TReaderUnknownMark::StaticClass();
    FCreateCompClassName = ClassName;
}

// An unknown class may be a frame module the host can load; otherwise the load fails here.
void TRVXModulePrivate::ReaderCreateComponent(TReader* Reader, TClass Class,
                                              TComponent*& Component) {
    // Components with a resolved class are left to the reader. An unknown class tries the frame
    // module first, then a placeholder when KeepUnknown is on, and otherwise fails. If
    // QueryFrameBase answers true with no frame, it falls through to the placeholder step.
    if (Class != TReaderUnknownMark::StaticClass())
        return;
    TComponent* Frame = nullptr;
    if (QueryFrameBase(FCreateCompClassName, Reader->Owner(), Frame) && Frame)
        Component = Frame;
    if (!Component && Reader->KeepUnknown())
        Component = Reader->CreatePlaceholder(FCreateCompClassName);
    if (!Component)
        throw EClassNotFound(SRVXClassNotFound, {FCreateCompClassName});
}
