/*
 * Implements the buffered writer of binary component streams. Each value is a type byte and its
 * payload, appended to FBuffer. The buffer goes to the stream once it reaches FBufSize, unless a
 * Hold is active. Between Hold and Release, bytes stay in the buffer, so TakeBack can cut off
 * everything written since an offset. FFlushed plus the buffer size gives the stream offset that
 * Position reports.
 */
#include "ValueWriter.h"

#include "Extended80.h"
#include "rtl/Exceptions.h"
#include "rtl/StrUtils.h"
#include "rtl/Unicode.h"

#include <algorithm>
#include <limits>
#include <utility>

TValueWriter::TValueWriter(TStream& Stream, Longint BufSize)
    : FStream(Stream), FBufSize(static_cast<size_t>(std::max<Longint>(BufSize, 16))) {
    FFlushed = Stream.Position();
    FBuffer.reserve(FBufSize);
}

TValueWriter::~TValueWriter() {
    try {
        FlushBuffer();
    } catch (...) {
        // Destructors must not throw; FlushBuffer reports failures to callers that ask.
    }
}

void TValueWriter::FlushBuffer() {
    if (FBuffer.empty())
        return;
    std::string Pending;
    // The pending bytes are swapped out and the buffer's capacity reserved again before the stream
    // write.
    Pending.swap(FBuffer);
    FBuffer.reserve(FBufSize);
    FStream.WriteBuffer(Pending.data(), static_cast<Int64>(Pending.size()));
    FFlushed += static_cast<Int64>(Pending.size());
}

void TValueWriter::Write(const void* Buffer, size_t Count) {
    FBuffer.append(static_cast<const char*>(Buffer), Count);
    // While held, the buffer grows past FBufSize, so the bytes TakeBack needs are never flushed.
    if (FBuffer.size() >= FBufSize && FHolding == 0)
        FlushBuffer();
}

void TValueWriter::Release() {
    // Only the release that ends the last hold flushes a buffer that grew too big.
    if (--FHolding == 0 && FBuffer.size() >= FBufSize)
        FlushBuffer();
}

std::string TValueWriter::TakeBack(Int64 Offset) {
    // Only offsets inside the unflushed buffer can be taken back; holding since Offset keeps them
    // there.
    if (Offset < FFlushed || Offset > Position())
        throw EWriteError("Stream write error");
    size_t From = static_cast<size_t>(Offset - FFlushed);
    std::string Result = FBuffer.substr(From);
    FBuffer.resize(From);
    return Result;
}

void TValueWriter::WritePrefix(TFilerFlags Flags, Integer ChildPos) {
    if (Flags.Empty())
        return;
    // The high nibble 0xF0 is how the reader tells a prefix from the length byte of a class name.
    WriteByte(static_cast<uint8_t>(0xF0 | Flags.Bits()));
    if (Flags.Contains(ffChildPos))
        WriteInteger(ChildPos);
}

void TValueWriter::WriteInteger(Int64 Value) {
    // For example, 200 is above the int8 maximum of 127, so it goes as vaInt16; -128 stays vaInt8.
    if (Value >= std::numeric_limits<int8_t>::min() &&
        Value <= std::numeric_limits<int8_t>::max()) {
        WriteValue(vaInt8);
        WriteRaw(static_cast<int8_t>(Value));
    } else if (Value >= std::numeric_limits<int16_t>::min() &&
               Value <= std::numeric_limits<int16_t>::max()) {
        WriteValue(vaInt16);
        WriteRaw(static_cast<int16_t>(Value));
    } else if (Value >= std::numeric_limits<int32_t>::min() &&
               Value <= std::numeric_limits<int32_t>::max()) {
        WriteValue(vaInt32);
        WriteRaw(static_cast<int32_t>(Value));
    } else {
        WriteValue(vaInt64);
        WriteRaw(static_cast<int64_t>(Value));
    }
}

void TValueWriter::WriteQWord(uint64_t Value) {
    WriteValue(vaQWord);
    WriteRaw(Value);
}

void TValueWriter::WriteStr(std::string_view Value) {
    if (Value.size() > 255)
        throw EWriteError("Name too long for the binary form: " + std::string(Value.substr(0, 64)) +
                          "...");
    WriteByte(static_cast<uint8_t>(Value.size()));
    Write(Value.data(), Value.size());
}

void TValueWriter::WriteLength(size_t Length) {
    if (Length > std::numeric_limits<uint32_t>::max())
        throw EWriteError("Value too long for the binary form");
    WriteRaw(static_cast<uint32_t>(Length));
}

void TValueWriter::WriteString(std::string_view Utf8) {
    if (IsAsciiText(Utf8))
        WriteByteString(Utf8);
    else
        WriteUTF8Str(Utf8);
}

void TValueWriter::WriteByteString(std::string_view Bytes) {
    if (Bytes.size() <= 255) {
        WriteValue(vaString);
        WriteStr(Bytes);
        return;
    }
    WriteValue(vaLString);
    WriteLength(Bytes.size());
    Write(Bytes.data(), Bytes.size());
}

void TValueWriter::WriteUTF8Str(std::string_view Utf8) {
    WriteValue(vaUTF8String);
    WriteLength(Utf8.size());
    Write(Utf8.data(), Utf8.size());
}

void TValueWriter::WriteWideString(std::u16string_view Units) {
    WriteValue(vaWString);
    // The length counts UTF-16 units, so the payload is twice that many bytes.
    WriteLength(Units.size());
    Write(Units.data(), Units.size() * 2);
}

void TValueWriter::WriteFloat(Extended Value) {
    char Bytes[ExtendedSize];
    ExtendedToBytes(Value, Bytes);
    WriteValue(vaExtended);
    Write(Bytes, ExtendedSize);
}

void TValueWriter::WriteSingle(float Value) {
    WriteValue(vaSingle);
    WriteRaw(Value);
}

void TValueWriter::WriteCurrency(Int64 Scaled) {
    WriteValue(vaCurrency);
    WriteRaw(static_cast<int64_t>(Scaled));
}

void TValueWriter::WriteDate(double Value) {
    WriteValue(vaDate);
    WriteRaw(Value);
}

void TValueWriter::WriteIdent(std::string_view Ident) {
    static constexpr std::pair<std::string_view, TValueType> Special[] = {
        {"False", vaFalse}, {"True", vaTrue}, {"nil", vaNil}, {"Null", vaNull}};
    // The longest special name, "False", has 5 bytes, so longer identifiers skip the comparisons.
    if (Ident.size() <= 5)
        for (auto [Name, Type] : Special)
            if (SameText(Ident, Name)) {
                WriteValue(Type);
                return;
            }
    WriteValue(vaIdent);
    WriteStr(Ident);
}

void TValueWriter::WriteBinary(const void* Data, size_t Count) {
    WriteValue(vaBinary);
    WriteLength(Count);
    Write(Data, Count);
}
