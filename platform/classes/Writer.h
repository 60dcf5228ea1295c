// TWriter: writes components into the binary component stream, storing only what differs from
// the declared defaults or from an ancestor, with references and method names relative to the
// lookup root.
#pragma once

#include "Filer.h"
#include "StreamImage.h"
#include "ValueWriter.h"

#include "rtl/Method.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCollection;

// Called for every component written, the root included, with the writer's current ancestor;
// the handler may give the component an ancestor (it is then flagged inherited).
using TFindAncestorEvent =
    TEvent<TWriter*, TComponent*, const std::string&, TComponent*&, TComponent*&>;

class TWriter : public TFiler {
public:
    TWriter(TStream& Stream, Longint BufSize);
    // Flushes the buffer, also after a failed write.
    ~TWriter() override;

    // Sets the lookup root too.
    void SetRoot(TComponent* Value) override;
    TComponent* RootAncestor() const { return FRootAncestor; }
    void SetRootAncestor(TComponent* Value) { FRootAncestor = Value; }

    // The signature and Root with everything it owns, compared with Ancestor (none: with the
    // declared defaults).
    void WriteDescendent(TComponent* ARoot, TComponent* AAncestor);
    void WriteRootComponent(TComponent* ARoot) { WriteDescendent(ARoot, nullptr); }
    // One component with its children, relative to the current root.
    void WriteComponent(TComponent* Component);
    // What TComponent::WriteState calls: prefix, class, name, properties, children.
    void WriteData(TComponent* Instance);
    // Published properties in declaration order, then the defined ones.
    void WriteProperties(TPersistent* Instance);
    void WriteCollection(TCollection* Value);

    void WriteSignature() { FValues.WriteSignature(); }
    void WriteListBegin() { FValues.WriteListBegin(); }
    void WriteListEnd() { FValues.WriteListEnd(); }
    void WriteInteger(Int64 Value) { FValues.WriteInteger(Value); }
    void WriteBoolean(bool Value) { FValues.WriteValue(Value ? vaTrue : vaFalse); }
    void WriteString(std::string_view Value) { FValues.WriteString(Value); }
    void WriteChar(char16_t Value);
    void WriteIdent(std::string_view Ident) { FValues.WriteIdent(Ident); }
    void WriteFloat(Extended Value) { FValues.WriteFloat(Value); }
    void WriteSingle(float Value) { FValues.WriteSingle(Value); }
    void WriteCurrency(Extended Value);
    void WriteDate(double Value) { FValues.WriteDate(Value); }
    void WriteValue(TValueType Value) { FValues.WriteValue(Value); }
    // Raw bytes, as they are.
    void Write(const void* Buffer, size_t Count) { FValues.Write(Buffer, Count); }
    void FlushBuffer() { FValues.FlushBuffer(); }
    Int64 Position() const { return FValues.Position(); }

    void DefineProperty(const std::string& Name, const TReaderProc& ReadData,
                        const TWriterProc& WriteData, bool HasData) override;
    void DefineBinaryProperty(const std::string& Name, const TStreamProc& ReadData,
                              const TStreamProc& WriteData, bool HasData) override;

    // Components read by a keeping reader carry their stream image: the writer then writes their
    // flags, name and unchanged properties as read, and their children in the order read. When
    // capturing, what it writes of an image's properties becomes that image's baseline (the
    // reference that tells changed properties from unchanged ones) unless it has one already;
    // a host captures right after a keeping read.
    void SetCaptureBaseline(bool Value) { FCaptureBaseline = Value; }
    // Whether an image's flags (inherited, inline, child position) are written as read; off for
    // copies of components taken out of their form (the clipboard), which are new where they go.
    void SetWriteReadFlags(bool Value) { FWriteReadFlags = Value; }

    TFindAncestorEvent OnFindAncestor;

private:
    void WriteImageProperties(TComponent* Instance, TStreamImage& Image);
    // The children in the order they were read, those added since after their predecessor.
    std::vector<TComponent*> ChildrenInReadOrder(TComponent* Instance, const TStreamImage& Image);
    void WritePropName(std::string_view Name);
    void WriteChildren(TComponent* Instance);
    void WriteProperty(TPersistent* Instance, PPropInfo PropInfo);
    void WriteOrdProp(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor);
    void WriteInt64Prop(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor);
    void WriteFloatProp(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor);
    void WriteStrProp(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor);
    void WriteMethodProp(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor);
    void WriteObjectProp(TPersistent* Instance, PPropInfo PropInfo, TPersistent* Ancestor);
    void WriteSetValue(PTypeInfo SetType, uint64_t Bits);
    void WriteFloatValue(PTypeInfo FloatType, Extended Value);
    // The ancestor properties of Instance are compared with: none when unrelated classes.
    TPersistent* PropertyAncestor(TPersistent* Instance) const;
    std::string ReferenceName(TComponent* Component) const;
    bool SameReference(TComponent* Value, TComponent* AncestorValue) const;
    bool CollectionsEqual(TCollection* A, TCollection* B);

    TValueWriter FValues;
    TComponent* FRootAncestor = nullptr;
    std::string FPropPath;
    // Children of the ancestor of the component being written, and where the next is expected.
    struct TAncestorChildren;
    TAncestorChildren* FAncestorList = nullptr;
    size_t FAncestorPos = 0;
    Integer FChildPos = 0;
    bool FCaptureBaseline = false;
    bool FWriteReadFlags = true;
};
