// TFiler: what the stream writer and reader share, the roots they work relative to and the way
// a class declares unpublished data (DefineProperty, DefineBinaryProperty).
#pragma once

#include "Stream.h"

#include "rtl/Object.h"

#include <functional>
#include <string>

class TComponent;
class TPersistent;
class TReader;
class TWriter;

using TReaderProc = std::function<void(TReader*)>;
using TWriterProc = std::function<void(TWriter*)>;
using TStreamProc = std::function<void(TStream&)>;

// Gives a variable back its value when the scope ends, also when it ends by an exception: the
// filers keep their position in the component tree in members.
template <class T>
class TRestoreOnExit {
public:
    explicit TRestoreOnExit(T& Variable) : FVariable(Variable), FSaved(Variable) {}
    TRestoreOnExit(const TRestoreOnExit&) = delete;
    TRestoreOnExit& operator=(const TRestoreOnExit&) = delete;
    ~TRestoreOnExit() { FVariable = std::move(FSaved); }

private:
    T& FVariable;
    T FSaved;
};

class TFiler : public TObject {
public:
    TFiler(TStream& Stream, Longint BufSize) : FStream(Stream), FBufSize(BufSize) {}

    // The component written or read with everything it owns, the one references and method names
    // are relative to, and (writing) the object the current one is compared with.
    TComponent* Root() const { return FRoot; }
    virtual void SetRoot(TComponent* Value) { FRoot = Value; }
    TComponent* LookupRoot() const { return FLookupRoot; }
    TPersistent* Ancestor() const { return FAncestor; }
    void SetAncestor(TPersistent* Value) { FAncestor = Value; }
    bool IgnoreChildren() const { return FIgnoreChildren; }
    void SetIgnoreChildren(bool Value) { FIgnoreChildren = Value; }

    // The writer calls WriteData when HasData says there is something to store; the reader calls
    // ReadData when the stream holds a property of that name. Either may be empty.
    virtual void DefineProperty(const std::string& Name, const TReaderProc& ReadData,
                                const TWriterProc& WriteData, bool HasData) = 0;
    virtual void DefineBinaryProperty(const std::string& Name, const TStreamProc& ReadData,
                                      const TStreamProc& WriteData, bool HasData) = 0;

protected:
    TStream& FStream;
    Longint FBufSize;
    TComponent* FRoot = nullptr;
    TComponent* FLookupRoot = nullptr;
    TPersistent* FAncestor = nullptr;
    bool FIgnoreChildren = false;
};
