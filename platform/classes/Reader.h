// TReader: reads components from the binary component stream into new or existing components,
// resolving component references after the last component and completing every component read
// with Loaded.
#pragma once

#include "Filer.h"
#include "StreamImage.h"
#include "ValueReader.h"

#include "rtl/Method.h"
#include "rtl/TextMap.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TCollection;

using TFindMethodEvent = TEvent<TReader*, const std::string&, void*&, bool&>;
using TSetNameEvent = TEvent<TReader*, TComponent*, std::string&>;
using TReferenceNameEvent = TEvent<TReader*, std::string&>;
using TReaderErrorEvent = TEvent<TReader*, const std::string&, bool&>;
using TFindComponentClassEvent = TEvent<TReader*, const std::string&, TClass&>;
using TCreateComponentEvent = TEvent<TReader*, TClass, TComponent*&>;
using TFindComponentInstanceEvent = TEvent<TReader*, const std::string&, TComponent*&>;
using TReadComponentsProc = std::function<void(TComponent*)>;

// Something a keeping reader could not give its component and kept as read instead.
struct TKeptPart {
    // The component's name (empty for an unnamed one) and the class name the stream gave.
    std::string Component;
    std::string ClassName;
    // The property kept as read; empty when the whole component became a placeholder.
    std::string Property;
    // Why: the error the reader met, or that the class is unknown.
    std::string Reason;
};

class TReader : public TFiler {
public:
    TReader(TStream& Stream, Longint BufSize);
    // Leaves the stream just after the last byte read.
    ~TReader() override;

    // Sets the lookup root too.
    void SetRoot(TComponent* Value) override;
    // The owner and parent of the components read next.
    TComponent* Owner() const { return FOwner; }
    void SetOwner(TComponent* Value) { FOwner = Value; }
    TComponent* Parent() const { return FParent; }
    void SetParent(TComponent* Value) { FParent = Value; }
    // The name of the property being read (for DefineProperties of classes that take any name).
    const std::string& PropName() const { return FPropName; }

    // Keeps what the reader cannot take instead of failing (off by default): every component
    // read gets its stream image (StreamImageOf); a property that no class takes, or
    // whose value does not fit, stays in the image only; a component of a class nobody resolves,
    // an inherited one whose ancestor is missing, or one whose reading fails becomes a
    // placeholder (Placeholder.h). Each is listed in KeptParts. Only a malformed stream fails.
    void SetKeepUnknown(bool Value) { FKeepUnknown = Value; }
    bool KeepUnknown() const { return FKeepUnknown; }
    const std::vector<TKeptPart>& KeptParts() const { return FKeptParts; }
    // For OnCreateComponent while keeping: a placeholder for the component whose class and name
    // were just read, of the kind its place and data ask for (a control under a windowed parent
    // other than the root, or with a size or children), owned by Owner.
    TComponent* CreatePlaceholder(const std::string& ClassName);

    // The signature and one component into ARoot (the class name in the stream is not compared;
    // a designing root keeps its own name), or into a new instance of the stream's class when
    // ARoot is none.
    TComponent* ReadRootComponent(TComponent* ARoot);
    // Entries of signature and component until the end marker, owned by AOwner, the top-level
    // ones parented by AParent; Proc sees each top-level component.
    void ReadComponents(TComponent* AOwner, TComponent* AParent, const TReadComponentsProc& Proc);
    // One component (prefix, class, name, data); into Component when given.
    TComponent* ReadComponent(TComponent* Component);
    // What TComponent::ReadState calls: properties, then children.
    void ReadData(TComponent* Instance);
    void ReadProperty(TPersistent* Instance);
    void ReadCollection(TCollection* Collection);

    void ReadSignature() { FValues.ReadSignature(); }
    TValueType NextValue() { return FValues.NextValue(); }
    TValueType ReadValue() { return FValues.ReadValue(); }
    bool EndOfList() { return FValues.EndOfList(); }
    void ReadListBegin() { FValues.CheckValue(vaList); }
    void ReadListEnd() { FValues.ReadListEnd(); }
    void CheckValue(TValueType Expected) { FValues.CheckValue(Expected); }
    void SkipValue() { FValues.SkipValue(); }
    std::string ReadIdent() { return FValues.ReadIdent(); }
    std::string ReadStr() { return FValues.ReadStr(); }
    std::string ReadString() { return FValues.ReadString(); }
    Integer ReadInteger() { return FValues.ReadInteger(); }
    Int64 ReadInt64() { return FValues.ReadInt64(); }
    bool ReadBoolean();
    char16_t ReadChar();
    Extended ReadFloat() { return FValues.ReadFloat(); }
    float ReadSingle() { return FValues.ReadSingle(); }
    Extended ReadCurrency();
    double ReadDate() { return FValues.ReadDate(); }
    // Raw bytes, as they are.
    void Read(void* Buffer, size_t Count) { FValues.Read(Buffer, Count); }
    Int64 Position() const { return FValues.Position(); }

    void DefineProperty(const std::string& Name, const TReaderProc& ReadData,
                        const TWriterProc& WriteData, bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, const TStreamProc& ReadData,
                              const TStreamProc& WriteData, bool HasData) override;

    TFindMethodEvent OnFindMethod;
    TSetNameEvent OnSetName;
    TReferenceNameEvent OnReferenceName;
    TReaderErrorEvent OnError;
    TFindComponentClassEvent OnFindComponentClass;
    TCreateComponentEvent OnCreateComponent;
    TFindComponentInstanceEvent OnFindComponentInstance;

private:
    // A component reference read before the component it names may exist.
    struct TFixup {
        TPersistent* Instance;
        PPropInfo PropInfo;
        std::string Name;
        // What the name is relative to.
        TComponent* Root;
    };
    // Counts the nesting of components and values for the length of a scope.
    class TReadScope {
    public:
        explicit TReadScope(TReader& Reader);
        ~TReadScope() { --FReader.FDepth; }
        TReadScope(const TReadScope&) = delete;
        TReadScope& operator=(const TReadScope&) = delete;

    private:
        TReader& FReader;
    };

    TComponent* CreateNamedComponent(TFilerFlags Flags, const std::string& ClassName,
                                     const std::string& Name, bool& Created);
    // Properties and children of a component just made or found; true when keeping and the
    // component must be read again as a placeholder (it was freed).
    bool ReadComponentData(TComponent* Result, TFilerFlags Flags, Integer ChildPos, bool Created);
    void NamePlaceholder(TComponent* Placeholder, const std::string& Name);
    // Whether the component about to be read would be a control: inside a component other than
    // the root, or with a size, or with children and no designer position.
    bool NextLooksLikeControl();
    void BeginImage(TComponent* Instance, TFilerFlags Flags, Integer ChildPos,
                    const std::string& ClassName, const std::string& Name);
    // One property of a component's list, its bytes kept in the image.
    void ReadKeptProperty(TComponent* Instance, TStreamImage& Image);
    // A property value that failed: the reader goes on after it.
    void SkipFailedValue(Int64 ValueStart);
    void Keep(const std::string& Component, const std::string& ClassName,
              const std::string& Property, const std::string& Reason);
    void ReadDataInner(TComponent* Instance);
    void SkipComponentRest();
    TClass FindComponentClass(const std::string& ClassName);
    // None when nothing resolves the name.
    TClass LookupComponentClass(const std::string& ClassName);
    TClass FindFieldClass(TComponent* Root, std::string_view ClassName);
    std::string UniqueRootName(TComponent* Root, const std::string& Name);
    // Gives OnError the message; true when the handler took it.
    bool Error(const std::string& Message);
    [[noreturn]] void PropertyError(const std::string& Name);
    void ReadPropPath(TPersistent* Instance);
    void ReadDefinedProperty(TPersistent* Instance, const std::string& Name);
    void ReadPropValue(TPersistent* Instance, PPropInfo PropInfo);
    void ReadOrdValue(TPersistent* Instance, PPropInfo PropInfo);
    void ReadSetValue(TPersistent* Instance, PPropInfo PropInfo);
    void ReadObjectValue(TPersistent* Instance, PPropInfo PropInfo);
    void ReadMethodValue(TPersistent* Instance, PPropInfo PropInfo);
    // The value of the current property is consumed: an error from here on needs no skipping.
    void ValueRead() { FValueEnd = Position(); }
    void DropFixupsOf(TCollection* Collection);
    void AddLoaded(TComponent* Component);
    void FixupReferences();
    void CompleteLoaded();
    void AbandonLoad();
    TComponent* ResolveReference(TComponent* Root, std::string_view Name);

    TValueReader FValues;
    TComponent* FOwner = nullptr;
    TComponent* FParent = nullptr;
    // The component whose properties are being read (named in error messages).
    TComponent* FCurrent = nullptr;
    std::string FPropName;
    Int64 FValueEnd = -1;
    bool FCanHandleExcepts = true;
    // Inside a component's data: references wait for the outermost read to end.
    bool FReadingData = false;
    size_t FDepth = 0;
    std::vector<TFixup> FFixups;
    // Components read, in stream order, each once: they are completed with Loaded at the end.
    std::vector<TComponent*> FLoaded;
    std::unordered_set<TComponent*> FLoadedSet;
    // The root given to the read: inside an inline component its classes are still found.
    TComponent* FTopRoot = nullptr;
    bool FKeepUnknown = false;
    std::vector<TKeptPart> FKeptParts;
    // The component being read is made as a placeholder (its first reading failed).
    bool FForcePlaceholder = false;
    TComponent* FLastPlaceholder = nullptr;
    std::string FPlaceholderReason;
    // Per root class: the classes of its published fields (and its ancestors').
    std::unordered_map<TClass, TTextMap<TClass>> FFieldClasses;
};

// Resolves the first part of a dotted reference ("Form2.PopupMenu1"): the forms and data
// modules of the application. The VCL layer registers its lookup; the last registered is asked
// first.
using TFindGlobalComponent = TComponent* (*)(std::string_view Name);
void RegisterFindGlobalComponentProc(TFindGlobalComponent Proc);
void UnregisterFindGlobalComponentProc(TFindGlobalComponent Proc);
TComponent* FindGlobalComponent(std::string_view Name);
