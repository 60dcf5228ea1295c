/*
 * Implements the buffered reader of binary component streams. Bytes come from the stream into a
 * buffer that Refill compacts and grows, and every read goes through Need, so BytesLeft bounds
 * each request before any stream call. Typed reads take the one-byte value type first and then its
 * payload. On a bad type or value the offset steps back over that type byte, so the error names
 * where the value starts. SkipValue walks any value recursively, with a depth limit; Seek resets
 * that depth.
 */
#include "ValueReader.h"

#include "Extended80.h"
#include "rtl/Exceptions.h"
#include "rtl/Format.h"
#include "rtl/Unicode.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the binary form is little-endian");

TValueReader::TValueReader(TStream& Stream, Longint BufSize)
    : FStream(Stream), FBuffer(static_cast<size_t>(std::max<Longint>(BufSize, 16))) {
    FBufferStart = Stream.Position();
    FStreamSize = Stream.Size();
}

// When FCur equals FEnd, the stream already stands at Position(), because it was last read up to
// the buffer's end.
TValueReader::~TValueReader() {
    if (FCur == FEnd)
        return;
    try {
        FStream.Seek(Position(), soBeginning);
    } catch (...) {
        // The stream cannot go back; the bytes read ahead are lost to its next reader.
    }
}

void TValueReader::Refill(size_t Count) {
    // FStreamSize is taken once, at construction, so a length near the stream's end fails here
    // before any read.
    if (static_cast<Int64>(Count) > BytesLeft())
        Error("Stream read error");
    size_t Left = FEnd - FCur;
    // Unread bytes move to the front before reading. For example, with FCur 4090 and FEnd 4096,
    // the six bytes move, FBufferStart grows by 4090, and up to 4090 more bytes are read after
    // them.
    if (FCur > 0) {
        std::memmove(FBuffer.data(), FBuffer.data() + FCur, Left);
        FBufferStart += static_cast<Int64>(FCur);
        FCur = 0;
        FEnd = Left;
    }
    if (Count > FBuffer.size())
        FBuffer.resize(Count);
    // The loop fills as much room as it has, so it may read beyond Count. Each call is capped at 1
    // GiB to fit the Longint count.
    while (FEnd < Count) {
        size_t Room = std::min<size_t>(FBuffer.size() - FEnd, 1u << 30);
        Longint Got = FStream.Read(FBuffer.data() + FEnd, static_cast<Longint>(Room));
        if (Got <= 0)
            Error("Stream read error");
        FEnd += static_cast<size_t>(Got);
    }
}

void TValueReader::Seek(Int64 Offset) {
    FDepth = 0;
    // The end of the buffer counts as inside it, so seeking to the current fill point keeps the
    // buffered bytes.
    if (Offset >= FBufferStart && Offset <= FBufferStart + static_cast<Int64>(FEnd)) {
        FCur = static_cast<size_t>(Offset - FBufferStart);
        return;
    }
    FStream.Seek(Offset, soBeginning);
    FBufferStart = Offset;
    FCur = 0;
    FEnd = 0;
}

void TValueReader::Read(void* Buffer, size_t Count) {
    std::memcpy(Buffer, Take(Count), Count);
}

void TValueReader::Error(std::string_view Message) const {
    throw EReadError(std::string(Message) + " (at byte offset " + std::to_string(Position()) + ")");
}

void TValueReader::InvalidValueType() {
    --FCur;
    Error("Invalid value type " + std::to_string(FBuffer[FCur]));
}

TValueType TValueReader::NextValue() {
    TValueType Type = ReadValue();
    --FCur;
    return Type;
}

void TValueReader::CheckValue(TValueType Expected) {
    if (ReadValue() != Expected) {
        --FCur;
        Error("Invalid property value");
    }
}

void TValueReader::ReadSignature() {
    if (std::memcmp(Take(4), FilerSignature, 4) != 0) {
        FCur -= 4;
        Error("Invalid stream format");
    }
}

void TValueReader::ReadPrefix(TFilerFlags& Flags, Integer& ChildPos) {
    Flags = {};
    ChildPos = 0;
    // Peeks without consuming: a byte whose high nibble is not 0xF is already the class name, not
    // a prefix.
    Need(1);
    if ((FBuffer[FCur] & 0xF0) != 0xF0)
        return;
    Flags = TFilerFlags::FromBits(ReadByte() & 0x07);
    if (Flags.Contains(ffChildPos))
        ChildPos = ReadInteger();
}

Int64 TValueReader::ReadIntegerOf(TValueType Type) {
    switch (Type) {
    case vaInt8:
        return ReadRaw<int8_t>();
    case vaInt16:
        return ReadRaw<int16_t>();
    case vaInt32:
        return ReadRaw<int32_t>();
    case vaInt64:
        return ReadRaw<int64_t>();
    default:
        // The type byte was read just before, so stepping back makes the error point at it.
        --FCur;
        Error("Invalid property value");
    }
}

Integer TValueReader::ReadInteger() {
    TValueType Type = ReadValue();
    // Only types up to 32 bits are accepted here, so the Integer cast cannot lose bits.
    if (Type == vaInt64) {
        --FCur;
        Error("Invalid property value");
    }
    return static_cast<Integer>(ReadIntegerOf(Type));
}

Int64 TValueReader::ReadInt64() {
    return ReadIntegerOf(ReadValue());
}

Extended TValueReader::ReadFloat() {
    switch (TValueType Type = ReadValue()) {
    case vaExtended: {
        const uint8_t* Bytes = Take(ExtendedSize);
        if (!IsCanonicalExtended(Bytes))
            Error("Invalid floating-point value");
        return ExtendedFromBytes(Bytes);
    }
    case vaSingle:
        return ReadRaw<float>();
    case vaDate:
        return ReadRaw<double>();
    case vaCurrency:
        return static_cast<Extended>(ReadRaw<int64_t>()) / CurrencyScale;
    // Integer types become floats; any other type fails in ReadIntegerOf.
    default:
        return static_cast<Extended>(ReadIntegerOf(Type));
    }
}

float TValueReader::ReadSingle() {
    CheckValue(vaSingle);
    return ReadRaw<float>();
}

Int64 TValueReader::ReadCurrency() {
    CheckValue(vaCurrency);
    return ReadRaw<int64_t>();
}

double TValueReader::ReadDate() {
    CheckValue(vaDate);
    return ReadRaw<double>();
}

uint32_t TValueReader::ReadLength(size_t UnitSize) {
    uint32_t Length = ReadRaw<uint32_t>();
    // The product is done in Int64, so a 4-byte length times 2 cannot overflow. For example, 65536
    // units of 2 need 131072 bytes left.
    if (static_cast<Int64>(Length) * static_cast<Int64>(UnitSize) > BytesLeft()) {
        FCur -= 4;
        Error("Length " + std::to_string(Length) + " is beyond the end of the stream");
    }
    return Length;
}

std::string TValueReader::ReadString() {
    switch (ReadValue()) {
    case vaString:
        return ReadStr();
    case vaLString:
    case vaUTF8String: {
        uint32_t Length = ReadLength();
        return {reinterpret_cast<const char*>(Take(Length)), Length};
    }
    case vaWString:
    case vaUString: {
        uint32_t Length = ReadLength(2);
        std::u16string Units(Length, u'\0');
        // The bytes go straight into the UTF-16 units, which the little-endian assertion makes
        // correct.
        Read(Units.data(), size_t{Length} * 2);
        return Utf16ToUtf8(Units);
    }
    default:
        --FCur;
        Error("Invalid property value");
    }
}

std::string TValueReader::ReadIdent() {
    switch (ReadValue()) {
    case vaIdent:
        return ReadStr();
    case vaFalse:
        return "False";
    case vaTrue:
        return "True";
    case vaNil:
        return "nil";
    case vaNull:
        return "Null";
    default:
        --FCur;
        Error("Invalid property value");
    }
}

void TValueReader::SkipValue() {
    // An error thrown from a nested level leaves FDepth raised; the next Seek clears it.
    if (++FDepth > MaxStreamNesting)
        Error(Format("Values nested more than %d deep", {static_cast<Integer>(MaxStreamNesting)}));
    switch (TValueType Type = ReadValue()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
        break;
    case vaList:
        while (!EndOfList())
            SkipValue();
        ReadListEnd();
        break;
    case vaInt8:
        Take(1);
        break;
    case vaInt16:
        Take(2);
        break;
    case vaInt32:
    case vaSingle:
        Take(4);
        break;
    case vaInt64:
    case vaCurrency:
    case vaDate:
    case vaQWord:
        Take(8);
        break;
    case vaExtended:
        Take(ExtendedSize);
        break;
    case vaString:
    case vaIdent:
        ReadStrView();
        break;
    case vaBinary:
    case vaLString:
    case vaUTF8String:
        Take(ReadLength());
        break;
    case vaWString:
    case vaUString:
        Take(size_t{ReadLength(2)} * 2);
        break;
    case vaSet:
        // A set is a run of short names ended by an empty one.
        while (!ReadStrView().empty()) {
        }
        break;
    case vaCollection:
        while (!EndOfList()) {
            // Each item may start with an index of any integer width, and then holds a list of
            // name and value pairs.
            if (NextValue() != vaList)
                ReadIntegerOf(ReadValue());
            CheckValue(vaList);
            while (!EndOfList()) {
                ReadStrView();
                SkipValue();
            }
            ReadListEnd();
        }
        ReadListEnd();
        break;
    default:
        Error("Invalid value type " + std::to_string(static_cast<int>(Type)));
    }
    --FDepth;
}
