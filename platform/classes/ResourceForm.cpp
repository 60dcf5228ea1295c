// Format detection and the conversions of resource-wrapped binary streams.
#include "StreamFormat.h"

#include "MemoryStream.h"
#include "ValueReader.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr char Utf8Bom[] = "\xEF\xBB\xBF";
constexpr size_t ProbeSize = 64;

// Skips leading bytes up to space, control characters included, then compares case-insensitively
// by setting bit 0x20 on each input byte. The keyword must be followed by a byte up to space, so "
// OBJECT Form1" matches, while "objects" and a bare "object" at the end of the probe do not.
bool StartsWithKeyword(std::string_view Text) {
    size_t I = 0;
    while (I < Text.size() && static_cast<unsigned char>(Text[I]) <= ' ')
        ++I;
    for (std::string_view Keyword : {"object", "inherited", "inline"}) {
        if (Text.size() - I < Keyword.size() + 1)
            continue;
        bool Same = true;
        for (size_t K = 0; K < Keyword.size() && Same; ++K)
            Same = (Text[I + K] | 0x20) == Keyword[K];
        if (Same && static_cast<unsigned char>(Text[I + Keyword.size()]) <= ' ')
            return true;
    }
    return false;
}

// Four zero bytes, then 32 little-endian: the empty first entry of a 32-bit resource file, with
// data size 0 and header size 32.
bool IsResourceFile32(std::string_view Head) {
    static constexpr char EmptyEntry[8] = {0, 0, 0, 0, 0x20, 0, 0, 0};
    return Head.size() >= 8 && std::memcmp(Head.data(), EmptyEntry, 8) == 0;
}
} // namespace

TStreamOriginalFormat TestStreamFormat(TStream& Stream) {
    Int64 Start = Stream.Position();
    char Buffer[ProbeSize];
    Longint Got = 0;
    // Read may return fewer bytes than asked for; the loop fills up to 64 bytes and stops at 0, so
    // a short stream is probed with what it has, and an empty one gives sofUnknown.
    for (Longint N; Got < static_cast<Longint>(ProbeSize) &&
                    (N = Stream.Read(Buffer + Got, static_cast<Longint>(ProbeSize) - Got)) > 0;)
        Got += N;
    Stream.SetPosition(Start);
    std::string_view Head(Buffer, static_cast<size_t>(Got));
    if (Head.starts_with('\xFF') || Head.starts_with(std::string_view(FilerSignature, 4)) ||
        IsResourceFile32(Head))
        return sofBinary;
    if (Head.starts_with(Utf8Bom))
        return StartsWithKeyword(Head.substr(3)) ? sofUTF8Text : sofUnknown;
    return StartsWithKeyword(Head) ? sofText : sofUnknown;
}

void ObjectResourceToText(TStream& Input, TStream& Output) {
    Input.ReadResHeader();
    ObjectBinaryToText(Input, Output);
}

void ObjectTextToResource(TStream& Input, TStream& Output) {
    TMemoryStream Binary;
    ObjectTextToBinary(Input, Binary);
    Binary.SetPosition(0);
    std::string ClassName;
    {
        // The class name comes from the binary form just produced: signature, prefix flags, then
        // the root's class name, which names the resource header.
        TValueReader Reader(Binary);
        Reader.ReadSignature();
        TFilerFlags Flags;
        Integer ChildPos;
        Reader.ReadPrefix(Flags, ChildPos);
        ClassName = Reader.ReadStr();
    }
    Int64 Fixup;
    Output.WriteResourceHeader(ClassName, Fixup);
    // The whole memory block goes out regardless of Binary's position after the reads;
    // FixupResourceHeader then patches the data size.
    Output.WriteBuffer(Binary.Memory(), Binary.Size());
    Output.FixupResourceHeader(Fixup);
}
