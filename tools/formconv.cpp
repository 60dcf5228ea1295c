// formconv: converts form files between the text form, the binary form and the binary form behind
// a resource header, and tells which of them a file holds.
//
//   formconv --to text|binary|resource IN OUT     (IN or OUT may be "-": standard input/output)
//   formconv --detect IN                          prints text, binary, resource or unknown
//
// Exit status: 0 done, 1 the conversion failed (the message names the line and column of a text
// error or the byte offset of a binary one), 2 wrong usage. OUT is replaced only by a complete
// result, keeping its mode (and, for a link, written through to the file it points at).
#include "classes/AtomicFile.h"
#include "classes/MemoryStream.h"
#include "classes/StreamFormat.h"
#include "rtl/Exceptions.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {
constexpr const char* Usage = "usage: formconv --to text|binary|resource IN OUT\n"
                              "       formconv --detect IN\n"
                              "IN or OUT may be - for standard input or output.\n";

enum class TFormKind { Unknown, Text, Binary, Resource };

class EUsage : public std::exception {};

void ReadAll(const std::string& FileName, TMemoryStream& Input) {
    if (FileName != "-") {
        Input.LoadFromFile(FileName);
        return;
    }
    char Buffer[1 << 16];
    size_t Got;
    while ((Got = std::fread(Buffer, 1, sizeof Buffer, stdin)) > 0)
        Input.WriteBuffer(Buffer, static_cast<Int64>(Got));
    if (std::ferror(stdin))
        throw EReadError("Cannot read standard input");
    Input.SetPosition(0);
}

TFormKind Detect(TMemoryStream& Input) {
    switch (TestStreamFormat(Input)) {
    case sofText:
    case sofUTF8Text:
        return TFormKind::Text;
    case sofBinary:
        return Input.Bytes().starts_with(std::string_view(FilerSignature, 4)) ? TFormKind::Binary
                                                                              : TFormKind::Resource;
    default:
        return TFormKind::Unknown;
    }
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
TStream& BinaryOf(TMemoryStream& Input, TMemoryStream& Scratch, const std::string& FileName) {
    switch (Detect(Input)) {
    case TFormKind::Text:
        ObjectTextToBinary(Input, Scratch);
        Scratch.SetPosition(0);
        return Scratch;
    case TFormKind::Resource:
        Input.ReadResHeader();
        return Input;
    case TFormKind::Binary:
        return Input;
    default:
        throw EReadError(FileName + " is neither a text form nor a binary one");
    }
}

void Convert(const std::string& Target, TMemoryStream& Input, const std::string& InName,
             TStream& Output) {
    TMemoryStream Scratch;
    TStream& Binary = BinaryOf(Input, Scratch, InName);
    if (Target == "text") {
        ObjectBinaryToText(Binary, Output);
    } else if (Target == "binary") {
        // A binary input is read through once, so that a damaged stream is refused, not copied.
        Int64 Start = Binary.Position();
        if (&Binary == &Input) {
            TMemoryStream Text;
            ObjectBinaryToText(Binary, Text);
            Binary.SetPosition(Start);
        }
        Output.CopyFrom(Binary, Binary.Size() - Start);
    } else {
        TMemoryStream Text;
        ObjectBinaryToText(Binary, Text);
        Text.SetPosition(0);
        ObjectTextToResource(Text, Output);
    }
}

int Run(int Argc, char** Argv) {
    std::string Command = Argc > 1 ? Argv[1] : "";
    if (Command == "--detect" && Argc == 3) {
        TMemoryStream Input;
        ReadAll(Argv[2], Input);
        std::cout << KindName(Detect(Input)) << '\n';
        return 0;
    }
    std::string Target = Argc > 2 ? Argv[2] : "";
    if (Command != "--to" || Argc != 5 ||
        (Target != "text" && Target != "binary" && Target != "resource"))
        throw EUsage();
    std::string InName = Argv[3];
    std::string OutName = Argv[4];
    TMemoryStream Input;
    ReadAll(InName, Input);
    TMemoryStream Result;
    Convert(Target, Input, InName, Result);
    if (OutName == "-") {
        std::cout.write(static_cast<const char*>(Result.Memory()), Result.Size());
        std::cout.flush();
        if (!std::cout)
            throw EWriteError("Cannot write standard output");
        return 0;
    }
    ReplaceFileAtomically(OutName, [&](TStream& Output) { Result.SaveToStream(Output); });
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
