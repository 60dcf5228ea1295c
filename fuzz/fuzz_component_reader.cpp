// Any bytes as a component stream read by TReader into a form of small components that publish
// every kind of property: the read either succeeds or raises the platform's exceptions, never
// crashes, hangs or leaks; with the first byte odd, every reader error is handled and skipped. What
// a read leaves in the form is written back and must read again.
#include "FuzzClasses.h"

#include "classes/MemoryStream.h"
#include "classes/Reader.h"
#include "classes/StreamFormat.h"
#include "classes/Writer.h"
#include "rtl/Exceptions.h"

namespace {

struct THandleAll : TObject {
    void Error(TReader*, const std::string&, bool& Handled) { Handled = true; }
};

void Read(const std::string_view Bytes, TFuzzForm* Root, bool HandleErrors) {
    TMemoryStream In;
    In.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    In.SetPosition(0);
    THandleAll Handler;
    TReader Reader(In, 4096);
    if (HandleErrors)
        Reader.OnError = MakeEvent<&THandleAll::Error>(&Handler);
    Reader.ReadRootComponent(Root);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    RegisterFuzzClasses();
    if (Size == 0)
        return 0;
    const bool HandleErrors = Data[0] & 1;
    TOwnedPtr<TFuzzForm> Root(TFuzzForm::Create(nullptr));
    try {
        Read(std::string_view(reinterpret_cast<const char*>(Data) + 1, Size - 1), Root.get(),
             HandleErrors);
    } catch (const Exception&) {
        return 0; // bad input gets the platform's clear error
    }
    TMemoryStream Written;
    {
        TWriter Writer(Written, 4096);
        Writer.WriteDescendent(Root.get(), nullptr);
    }
    TOwnedPtr<TFuzzForm> Again(TFuzzForm::Create(nullptr));
    Read(Written.Bytes(), Again.get(), false);
    return 0;
}
