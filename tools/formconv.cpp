// formconv: converts form files between the text form, the binary form and the binary form behind
// a resource header, and tells which of them a file holds.
//
//   formconv --to text|binary|resource [--floats fixed18|shortest15] IN OUT
//                                 (IN or OUT may be "-": standard input/output)
//   formconv --detect IN          prints text, binary, resource or unknown
//
// Exit status: 0 done, 1 the conversion failed (the message names the line and column of a text
// error or the byte offset of a binary one), 2 wrong usage. OUT is replaced only by a complete
// result, keeping its mode (and, for a link, written through to the file it points at).
#include "classes/AtomicFile.h"
#include "classes/FileStream.h"
#include "classes/MemoryStream.h"
#include "classes/StreamFormat.h"
#include "rtl/Exceptions.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {
constexpr const char* Usage =
    "usage: formconv --to text|binary|resource [--floats fixed18|shortest15] IN OUT\n"
    "       formconv --detect IN\n"
    "IN or OUT may be - for standard input or output. --floats chooses how the text writes\n"
    "floating-point values: 18 decimals (fixed18, the default) or the shortest form of 15\n"
    "significant digits (shortest15), as older versions wrote them.\n";

enum class TFormKind { Unknown, Text, Binary, Resource };

class EUsage : public std::exception {};

// A file stays where it is until the conversion reads it (a binary form is read through as it
// converts, never held whole); standard input is read whole.
std::unique_ptr<TStream> OpenInput(const std::string& FileName) {
    if (FileName != "-")
        return std::make_unique<TFileStream>(FileName, fmOpenRead | fmShareDenyWrite);
    auto Input = std::make_unique<TMemoryStream>();
    char Buffer[1 << 16];
    size_t Got;
    while ((Got = std::fread(Buffer, 1, sizeof Buffer, stdin)) > 0)
        Input->WriteBuffer(Buffer, static_cast<Int64>(Got));
    if (std::ferror(stdin))
        throw EReadError("Cannot read standard input");
    Input->SetPosition(0);
    return Input;
}

// Leaves the position where it was.
bool StartsWithSignature(TStream& Input) {
    const Int64 Start = Input.Position();
    char Head[sizeof FilerSignature] = {};
    const Longint Got = Input.Read(Head, sizeof Head);
    Input.SetPosition(Start);
    return Got == sizeof Head &&
           std::string_view(Head, Got) == std::string_view(FilerSignature, sizeof FilerSignature);
}

TFormKind Detect(TStream& Input) {
    switch (TestStreamFormat(Input)) {
    case sofText:
    case sofUTF8Text:
        return TFormKind::Text;
    case sofBinary:
        return StartsWithSignature(Input) ? TFormKind::Binary : TFormKind::Resource;
    default:
        return TFormKind::Unknown;
    }
}

// The parser reads a memory stream's bytes where they lie, so a text form is loaded whole first.
TStream& LoadedIfText(TFormKind Kind, TStream& Input, TMemoryStream& Loaded) {
    if (Kind != TFormKind::Text || dynamic_cast<TMemoryStream*>(&Input))
        return Input;
    Loaded.LoadFromStream(Input);
    return Loaded;
}

const char* KindName(TFormKind Kind) {
    switch (Kind) {
    case TFormKind::Text:
        return "text";
    case TFormKind::Binary:
        return "binary";
    case TFormKind::Resource:
        return "resource";
    default:
        return "unknown";
    }
}

// Leaves Input positioned at the signature of a binary stream (converting text into Scratch).
TStream& BinaryOf(TFormKind Kind, TStream& Input, TMemoryStream& Scratch) {
    switch (Kind) {
    case TFormKind::Text:
        ObjectTextToBinary(Input, Scratch);
        Scratch.SetPosition(0);
        return Scratch;
    case TFormKind::Resource:
        Input.ReadResHeader();
        return Input;
    default:
        return Input;
    }
}

struct TConversion {
    std::string Target; // text, binary or resource
    TTextFormOptions TextOptions;
};

// Each conversion writes Output once, at its end: a failure leaves it untouched.
void Convert(const TConversion& To, TStream& Source, const std::string& InName, TStream& Output) {
    const TFormKind Kind = Detect(Source);
    if (Kind == TFormKind::Unknown)
        throw EReadError(InName + " is neither a text form nor a binary one");
    TMemoryStream Loaded;
    TStream& Input = LoadedIfText(Kind, Source, Loaded);
    if (Kind == TFormKind::Text && To.Target == "binary") {
        ObjectTextToBinary(Input, Output);
        return;
    }
    TMemoryStream Scratch;
    TStream& Binary = BinaryOf(Kind, Input, Scratch);
    if (To.Target == "text") {
        ObjectBinaryToText(Binary, Output, To.TextOptions);
    } else if (To.Target == "binary") {
        // A binary input is read through once, so that a damaged stream is refused, not copied.
        const Int64 Start = Input.Position();
        TMemoryStream Text;
        ObjectBinaryToText(Input, Text);
        Input.SetPosition(Start);
        if (const Int64 Count = Input.Size() - Start; Count > 0)
            Output.CopyFrom(Input, Count);
    } else {
        TMemoryStream Text;
        ObjectBinaryToText(Binary, Text, To.TextOptions);
        Text.SetPosition(0);
        ObjectTextToResource(Text, Output);
    }
}

// --to TARGET [--floats NOTATION] IN OUT
TConversion ParseConversion(int Argc, char** Argv, std::string& InName, std::string& OutName) {
    TConversion To;
    To.Target = Argc > 2 ? Argv[2] : "";
    if (To.Target != "text" && To.Target != "binary" && To.Target != "resource")
        throw EUsage();
    int Next = 3;
    if (Argc > Next && std::string(Argv[Next]) == "--floats") {
        std::string Notation = Argc > Next + 1 ? Argv[Next + 1] : "";
        if (Notation == "fixed18")
            To.TextOptions.FloatNotation = TFloatNotation::Fixed18;
        else if (Notation == "shortest15")
            To.TextOptions.FloatNotation = TFloatNotation::Shortest15;
        else
            throw EUsage();
        Next += 2;
    }
    if (Argc != Next + 2)
        throw EUsage();
    InName = Argv[Next];
    OutName = Argv[Next + 1];
    return To;
}

int Run(int Argc, char** Argv) {
    std::string Command = Argc > 1 ? Argv[1] : "";
    if (Command == "--detect" && Argc == 3) {
        std::cout << KindName(Detect(*OpenInput(Argv[2]))) << '\n';
        return 0;
    }
    if (Command != "--to")
        throw EUsage();
    std::string InName, OutName;
    const TConversion To = ParseConversion(Argc, Argv, InName, OutName);
    const std::unique_ptr<TStream> Input = OpenInput(InName);
    if (OutName != "-") {
        ReplaceFileAtomically(OutName,
                              [&](TStream& Output) { Convert(To, *Input, InName, Output); });
        return 0;
    }
    TMemoryStream Result;
    Convert(To, *Input, InName, Result);
    std::cout.write(static_cast<const char*>(Result.Memory()), Result.Size());
    std::cout.flush();
    if (!std::cout)
        throw EWriteError("Cannot write standard output");
    return 0;
}
} // namespace

int main(int Argc, char** Argv) {
    try {
        return Run(Argc, Argv);
    } catch (const EUsage&) {
        std::cerr << Usage;
        return 2;
    } catch (const Exception& E) {
        std::cerr << "formconv: " << E.Message() << '\n';
        return 1;
    } catch (const std::exception& E) {
        std::cerr << "formconv: " << E.what() << '\n';
        return 1;
    }
}
