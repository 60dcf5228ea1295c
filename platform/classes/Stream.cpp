/*
 * Derives TStream's general operations from Read, Write and Seek: Size by seeking, all-or-nothing
 * buffer transfers split into chunks a 32-bit count can hold, and CopyFrom through a bounded
 * buffer.
 */
#include "Stream.h"

#include "rtl/Exceptions.h"

#include <algorithm>
#include <vector>

namespace {
constexpr Longint MaxChunk = 1 << 30;
constexpr Int64 CopyBufferSize = 1 << 16;
} // namespace

Int64 TStream::Size() {
    // The caller's position is restored after measuring.
    Int64 Saved = Seek(0, soCurrent);
    Int64 End = Seek(0, soEnd);
    Seek(Saved, soBeginning);
    return End;
}

void TStream::ReadBuffer(void* Buffer, Int64 Count) {
    auto* Dest = static_cast<uint8_t*>(Buffer);
    while (Count > 0) {
        // Partial reads just continue; a result of 0 or less before Count is reached is an error.
        Longint Got = Read(Dest, static_cast<Longint>(std::min<Int64>(Count, MaxChunk)));
        if (Got <= 0)
            throw EReadError("Stream read error");
        Dest += Got;
        Count -= Got;
    }
}

void TStream::WriteBuffer(const void* Buffer, Int64 Count) {
    const auto* Source = static_cast<const uint8_t*>(Buffer);
    while (Count > 0) {
        Longint Put = Write(Source, static_cast<Longint>(std::min<Int64>(Count, MaxChunk)));
        if (Put <= 0)
            throw EWriteError("Stream write error");
        Source += Put;
        Count -= Put;
    }
}

Int64 TStream::CopyFrom(TStream& Source, Int64 Count) {
    if (Count == 0) {
        Source.SetPosition(0);
        Count = Source.Size();
    }
    // The buffer holds at most 64 KiB, and less when fewer bytes are copied.
    std::vector<uint8_t> Buffer(static_cast<size_t>(std::min(Count, CopyBufferSize)));
    Int64 Left = Count;
    while (Left > 0) {
        Int64 Chunk = std::min<Int64>(Left, static_cast<Int64>(Buffer.size()));
        Source.ReadBuffer(Buffer.data(), Chunk);
        WriteBuffer(Buffer.data(), Chunk);
        Left -= Chunk;
    }
    return Count;
}
