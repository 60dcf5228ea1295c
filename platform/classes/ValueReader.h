// TValueReader: reads the values of a binary component stream through a buffer, so that a value
// costs a few inline instructions instead of a virtual stream call per byte. It is the layer the
// form reader and the text conversion share. Every failure raises EReadError naming the byte
// offset in the stream, and no declared length is trusted beyond the bytes the stream still has.
#pragma once

#include "StreamFormat.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class TValueReader {
public:
    explicit TValueReader(TStream& Stream, Longint BufSize = 4096);
    // Leaves the stream just after the last byte consumed.
    ~TValueReader();
    TValueReader(const TValueReader&) = delete;
    TValueReader& operator=(const TValueReader&) = delete;

    // The stream offset of the next byte.
    Int64 Position() const { return FBufferStart + static_cast<Int64>(FCur); }
    Int64 BytesLeft() const { return FStreamSize - Position(); }
    // Goes back (or forward) to an offset read before: within the buffer it costs nothing.
    void Seek(Int64 Offset);

    uint8_t ReadByte() {
        Need(1);
        return FBuffer[FCur++];
    }
    // Count contiguous bytes, valid until the next read.
    const uint8_t* Take(size_t Count) {
        Need(Count);
        const uint8_t* P = FBuffer.data() + FCur;
        FCur += Count;
        return P;
    }
    void Read(void* Buffer, size_t Count);

    TValueType ReadValue() {
        const uint8_t Type = ReadByte();
        if (Type > MaxValueType)
            InvalidValueType();
        return static_cast<TValueType>(Type);
    }
    TValueType NextValue();
    bool EndOfList() {
        Need(1);
        return FBuffer[FCur] == 0;
    }
    void ReadListEnd() { CheckValue(vaNull); }
    void CheckValue(TValueType Expected);
    void ReadSignature();
    void ReadPrefix(TFilerFlags& Flags, Integer& ChildPos);

    // A short string: length byte and bytes (names, identifiers, set elements).
    std::string_view ReadStrView() {
        const uint8_t Length = ReadByte();
        return {reinterpret_cast<const char*>(Take(Length)), Length};
    }
    std::string ReadStr() { return std::string(ReadStrView()); }
    // The integer of the given integer value type (vaInt8, vaInt16, vaInt32, vaInt64).
    Int64 ReadIntegerOf(TValueType Type);
    // Value type and value.
    Int64 ReadInt64();
    Integer ReadInteger();
    Extended ReadFloat();
    float ReadSingle();
    Int64 ReadCurrency(); // scaled by 10000, as stored
    double ReadDate();
    // Any string kind, as UTF-8 (byte strings as they are).
    std::string ReadString();
    // vaIdent, or the names of vaFalse, vaTrue, vaNil and vaNull.
    std::string ReadIdent();
    // The 4-byte length of a long value, checked against the bytes left for units of UnitSize.
    uint32_t ReadLength(size_t UnitSize = 1);
    void SkipValue();

    [[noreturn]] void Error(std::string_view Message) const;

private:
    void Need(size_t Count) {
        if (FEnd - FCur < Count)
            Refill(Count);
    }
    void Refill(size_t Count);
    // Steps back over the type byte just read and names it.
    [[noreturn]] void InvalidValueType();
    template <class T>
    T ReadRaw() {
        T Value;
        std::memcpy(&Value, Take(sizeof(T)), sizeof(T));
        return Value;
    }

    TStream& FStream;
    std::vector<uint8_t> FBuffer;
    size_t FCur = 0;
    size_t FEnd = 0;
    Int64 FBufferStart = 0;
    Int64 FStreamSize = 0;
    size_t FDepth = 0;
};
