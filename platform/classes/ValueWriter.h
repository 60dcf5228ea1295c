// TValueWriter: writes the values of a binary component stream through a buffer; the layer the
// form writer and the text conversion share. Integers take the smallest signed width, as the
// platform writes them.
#pragma once

#include "StreamFormat.h"

#include <string>
#include <string_view>

class TValueWriter {
public:
    explicit TValueWriter(TStream& Stream, Longint BufSize = 4096);
    // Flushes what is left; a failure here is lost, so call FlushBuffer to see it.
    ~TValueWriter();
    TValueWriter(const TValueWriter&) = delete;
    TValueWriter& operator=(const TValueWriter&) = delete;

    void FlushBuffer();
    // The stream offset the next byte goes to.
    Int64 Position() const { return FFlushed + static_cast<Int64>(FBuffer.size()); }

    void WriteByte(uint8_t Value) {
        FBuffer.push_back(static_cast<char>(Value));
        if (FBuffer.size() >= FBufSize && FHolding == 0)
            FlushBuffer();
    }
    // While held, nothing reaches the stream: what was written since an offset can be taken
    // back (the writer rearranges a component's properties before they go out).
    void Hold() { ++FHolding; }
    void Release();
    // The bytes written from Offset on (held since then), removed from the output.
    std::string TakeBack(Int64 Offset);
    void Write(const void* Buffer, size_t Count);

    void WriteValue(TValueType Value) { WriteByte(Value); }
    void WriteSignature() { Write(FilerSignature, sizeof FilerSignature); }
    void WritePrefix(TFilerFlags Flags, Integer ChildPos);
    void WriteListBegin() { WriteValue(vaList); }
    void WriteListEnd() { WriteValue(vaNull); }

    void WriteInteger(Int64 Value);
    // Beyond the Int64 range only.
    void WriteQWord(uint64_t Value);
    // A short string (names, identifiers, set elements): EWriteError beyond 255 bytes.
    void WriteStr(std::string_view Value);
    // Text: ASCII as a byte string, anything else as vaUTF8String.
    void WriteString(std::string_view Utf8);
    // Bytes as they are: vaString up to 255 bytes, vaLString beyond.
    void WriteByteString(std::string_view Bytes);
    void WriteUTF8Str(std::string_view Utf8);
    void WriteWideString(std::u16string_view Units);
    void WriteFloat(Extended Value);
    void WriteSingle(float Value);
    void WriteCurrency(Int64 Scaled); // the value times 10000
    void WriteDate(double Value);
    // False, True, nil and Null (any case) get their own value types; anything else is vaIdent.
    void WriteIdent(std::string_view Ident);
    void WriteBinary(const void* Data, size_t Count);

private:
    template <class T>
    void WriteRaw(T Value) {
        Write(&Value, sizeof(T));
    }
    void WriteLength(size_t Length);

    TStream& FStream;
    size_t FBufSize;
    std::string FBuffer;
    Int64 FFlushed = 0;
    int FHolding = 0;
};
