// TStream: the platform's byte stream with a position, plus the resource header that wraps a
// binary component stream in module files.
#pragma once

#include "rtl/Object.h"
#include "rtl/Types.h"

#include <cstdint>
#include <string_view>

using Longint = int32_t;

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
    RVX_CLASS(TStream, TObject)
public:
    TStream() = default;

    // Transfers up to Count bytes and answers how many moved (0 at the end or on failure).
    virtual Longint Read(void* Buffer, Longint Count) = 0;
    virtual Longint Write(const void* Buffer, Longint Count) = 0;
    // Answers the new position.
    virtual Int64 Seek(Int64 Offset, TSeekOrigin Origin) = 0;

    Int64 Position() { return Seek(0, soCurrent); }
    void SetPosition(Int64 Value) { Seek(Value, soBeginning); }
    virtual Int64 Size();
    virtual void SetSize(Int64 NewSize) = 0;

    // All or nothing: EReadError "Stream read error" / EWriteError "Stream write error" on a short
    // transfer.
    void ReadBuffer(void* Buffer, Int64 Count);
    void WriteBuffer(const void* Buffer, Int64 Count);
    // Copies Count bytes from Source's position (0: all of Source, from its start) and answers the
    // number copied.
    Int64 CopyFrom(TStream& Source, Int64 Count);

    // The resource header of module files. The name is upper-cased here, so callers may pass any
    // case. A name whose bytes are all ASCII gets the 16-bit header (byte $FF, type 10, the name
    // cut at 64 bytes and a zero byte, flags $1030, data size); any other name gets the 32-bit
    // resource file layout with the name in UTF-16. FixupInfo is the position of the header, for
    // FixupResourceHeader to patch the data size once the data is written.
    void WriteResourceHeader(std::string_view Name, Int64& FixupInfo);
    void FixupResourceHeader(Int64 FixupInfo);
    // Skips either header at the position; EInvalidImage "Invalid stream format" when none is
    // there.
    void ReadResHeader();
};
