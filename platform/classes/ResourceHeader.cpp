// The two resource headers a binary module file may start with: the 16-bit one ($FF, type,
// name, flags, size) and the standard 32-bit resource file (an empty entry, then the entry whose
// header holds sizes, type and name in UTF-16, version, flags and language).
#include "Stream.h"

#include "rtl/Exceptions.h"
#include "rtl/StrUtils.h"
#include "rtl/Unicode.h"

#include <string>

namespace {
constexpr uint8_t Header16Mark = 0xFF;
constexpr uint16_t RawDataType = 10;
constexpr uint16_t MemoryFlags = 0x1030;
constexpr size_t MaxName16 = 64;
constexpr uint32_t EmptyEntrySize = 32;

void PutLE(std::string& Out, uint32_t Value, int Bytes) {
    for (int I = 0; I < Bytes; ++I)
        Out.push_back(static_cast<char>((Value >> (8 * I)) & 0xFF));
}

uint32_t ReadLE(TStream& Stream, int Bytes) {
    uint8_t Raw[4] = {};
    Stream.ReadBuffer(Raw, Bytes);
    uint32_t Value = 0;
    for (int I = Bytes - 1; I >= 0; --I)
        Value = (Value << 8) | Raw[I];
    return Value;
}

void WriteLEAt(TStream& Stream, Int64 Position, uint32_t Value) {
    std::string Bytes;
    PutLE(Bytes, Value, 4);
    Stream.SetPosition(Position);
    Stream.WriteBuffer(Bytes.data(), 4);
}

[[noreturn]] void InvalidImage() {
    throw EInvalidImage("Invalid stream format");
}

std::string Header16(std::string_view Name) {
    std::string Out;
    Out.push_back(static_cast<char>(Header16Mark));
    PutLE(Out, RawDataType, 2);
    Out += UpperCase(Name.substr(0, MaxName16));
    Out.push_back('\0');
    PutLE(Out, MemoryFlags, 2);
    PutLE(Out, 0, 4);
    return Out;
}

// Type and name fields of a 32-bit entry: $FFFF + id, or a zero-terminated UTF-16 string.
std::string Header32(std::string_view Name) {
    std::string Out;
    PutLE(Out, 0, 4);
    PutLE(Out, EmptyEntrySize, 4);
    PutLE(Out, 0xFFFF, 2);
    PutLE(Out, 0, 2);
    PutLE(Out, 0xFFFF, 2);
    PutLE(Out, 0, 2);
    Out.append(16, '\0');

    std::string Entry;
    PutLE(Entry, 0, 4); // data size, patched by the fixup
    PutLE(Entry, 0, 4); // header size, set below
    PutLE(Entry, 0xFFFF, 2);
    PutLE(Entry, RawDataType, 2);
    for (char16_t Unit : Utf8ToUtf16(UpperCase(Name)))
        PutLE(Entry, Unit, 2);
    PutLE(Entry, 0, 2);
    while (Entry.size() % 4 != 0)
        Entry.push_back('\0');
    PutLE(Entry, 0, 4); // data version
    PutLE(Entry, MemoryFlags, 2);
    PutLE(Entry, 0, 2); // language
    PutLE(Entry, 0, 4); // version
    PutLE(Entry, 0, 4); // characteristics
    uint32_t HeaderSize = static_cast<uint32_t>(Entry.size());
    for (int I = 0; I < 4; ++I)
        Entry[4 + I] = static_cast<char>((HeaderSize >> (8 * I)) & 0xFF);
    return Out + Entry;
}

// Skips a zero-terminated name of the 16-bit header, or its numeric form ($FF + id).
void SkipName16(TStream& Stream) {
    uint8_t C = static_cast<uint8_t>(ReadLE(Stream, 1));
    if (C == Header16Mark) {
        ReadLE(Stream, 2);
        return;
    }
    while (C != 0)
        C = static_cast<uint8_t>(ReadLE(Stream, 1));
}

void ReadHeader16(TStream& Stream) {
    if (ReadLE(Stream, 2) != RawDataType)
        InvalidImage();
    SkipName16(Stream);
    ReadLE(Stream, 2); // flags
    ReadLE(Stream, 4); // data size
}

void ReadHeader32(TStream& Stream, Int64 Start) {
    if (ReadLE(Stream, 4) != EmptyEntrySize)
        InvalidImage();
    Int64 Entry = Start + EmptyEntrySize;
    Stream.SetPosition(Entry);
    ReadLE(Stream, 4); // data size
    uint32_t HeaderSize = ReadLE(Stream, 4);
    if (ReadLE(Stream, 2) != 0xFFFF || ReadLE(Stream, 2) != RawDataType)
        InvalidImage();
    if (HeaderSize < 24 || HeaderSize > Stream.Size() - Entry)
        InvalidImage();
    Stream.SetPosition(Entry + HeaderSize);
}
} // namespace

void TStream::WriteResourceHeader(std::string_view Name, Int64& FixupInfo) {
    FixupInfo = Position();
    std::string Header = IsAsciiText(Name) ? Header16(Name) : Header32(Name);
    WriteBuffer(Header.data(), static_cast<Int64>(Header.size()));
}

void TStream::FixupResourceHeader(Int64 FixupInfo) {
    Int64 End = Position();
    SetPosition(FixupInfo);
    if (ReadLE(*this, 1) == Header16Mark) {
        ReadLE(*this, 2);
        SkipName16(*this);
        ReadLE(*this, 2);
        Int64 SizeField = Position();
        WriteLEAt(*this, SizeField, static_cast<uint32_t>(End - SizeField - 4));
        SetPosition(End);
        return;
    }
    Int64 Entry = FixupInfo + EmptyEntrySize;
    SetPosition(Entry + 4);
    uint32_t HeaderSize = ReadLE(*this, 4);
    WriteLEAt(*this, Entry, static_cast<uint32_t>(End - Entry - HeaderSize));
    // Entries of a resource file start on 4-byte boundaries.
    SetPosition(End);
    static const char Zeros[3] = {};
    WriteBuffer(Zeros, (4 - (End - Entry) % 4) % 4);
}

void TStream::ReadResHeader() {
    Int64 Start = Position();
    try {
        uint8_t First = static_cast<uint8_t>(ReadLE(*this, 1));
        if (First == Header16Mark)
            ReadHeader16(*this);
        else if (First == 0 && ReadLE(*this, 3) == 0)
            ReadHeader32(*this, Start);
        else
            InvalidImage();
    } catch (const EReadError&) {
        InvalidImage();
    }
}
