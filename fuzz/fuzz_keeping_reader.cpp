// Any bytes as a component stream read by the keeping reader (placeholders on) into a form of
// small components: the read succeeds or raises the platform's exceptions, never crashes, hangs
// or leaks, and binds no handler of the file to a placeholder. What it read is written back (the
// placeholders, kept properties and images included), and that reads again and writes the same
// bytes.
#include "FuzzClasses.h"

#include "classes/MemoryStream.h"
#include "classes/Placeholder.h"
#include "classes/Reader.h"
#include "classes/StreamFormat.h"
#include "classes/Writer.h"
#include "rtl/Exceptions.h"

#include <cstdlib>

namespace {

void ReadKeeping(std::string_view Bytes, TFuzzForm* Root) {
    TMemoryStream In;
    In.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    In.SetPosition(0);
    TReader Reader(In, 4096);
    Reader.SetKeepUnknown(true);
    Reader.ReadRootComponent(Root);
}

std::string WriteCapturing(TFuzzForm* Root) {
    TMemoryStream Out;
    {
        TWriter Writer(Out, 4096);
        Writer.SetCaptureBaseline(true);
        Writer.WriteDescendent(Root, nullptr);
    }
    return std::string(Out.Bytes());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    RegisterFuzzClasses();
    TOwnedPtr<TFuzzForm> Root(TFuzzForm::Create(nullptr));
    try {
        ReadKeeping(std::string_view(reinterpret_cast<const char*>(Data), Size), Root.get());
    } catch (const Exception&) {
        return 0; // only a malformed stream fails, with the platform's clear error
    }
    const std::string First = WriteCapturing(Root.get());
    TOwnedPtr<TFuzzForm> Again(TFuzzForm::Create(nullptr));
    ReadKeeping(First, Again.get());
    if (WriteCapturing(Again.get()) != First)
        std::abort();
    return 0;
}
