/*
 * Keeps the stream's bytes in one block from AllocateLarge: FSize bytes of content inside
 * FCapacity bytes of room, with FPosition free to lie past the end. Writes grow the block through
 * Reserve and SetCapacity and zero-fill any gap a seek past the end left; reads stop at FSize. The
 * block is always freed or reallocated with FCapacity, the size it was allocated with, as
 * LargeMemory needs.
 */
#include "MemoryStream.h"

#include "FileStream.h"
#include "LargeMemory.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {
// The first write reserves at least 4 KiB.
constexpr size_t MinGrowth = 4096;
} // namespace

TMemoryStream::~TMemoryStream() {
    FreeLarge(FMemory, FCapacity);
}

Longint TMemoryStream::Read(void* Buffer, Longint Count) {
    // A position at or past the end reads nothing.
    if (Count <= 0 || FPosition >= FSize)
        return 0;
    size_t N = std::min(static_cast<size_t>(Count), FSize - FPosition);
    std::memcpy(Buffer, FMemory + FPosition, N);
    FPosition += N;
    return static_cast<Longint>(N);
}

Longint TMemoryStream::Write(const void* Buffer, Longint Count) {
    if (Count <= 0)
        return 0;
    size_t End = FPosition + static_cast<size_t>(Count);
    if (End > FCapacity)
        Reserve(End);
    // Fills the gap a seek past the end left: size 10, position 20, writing 5 bytes zeroes 10..19
    // and leaves size 25.
    if (FPosition > FSize)
        std::memset(FMemory + FSize, 0, FPosition - FSize);
    std::memcpy(FMemory + FPosition, Buffer, static_cast<size_t>(Count));
    FPosition = End;
    FSize = std::max(FSize, End);
    return Count;
}

Int64 TMemoryStream::Seek(Int64 Offset, TSeekOrigin Origin) {
    Int64 Base = Origin == soBeginning ? 0
                 : Origin == soCurrent ? static_cast<Int64>(FPosition)
                                       : static_cast<Int64>(FSize);
    Int64 Target = Base + Offset;
    // Negative targets clamp to 0; targets past the end are kept and grow nothing until a write.
    if (Target < 0)
        Target = 0;
    FPosition = static_cast<size_t>(Target);
    return Target;
}

void TMemoryStream::SetSize(Int64 NewSize) {
    if (NewSize < 0)
        throw EStreamError("Stream size cannot be negative");
    size_t N = static_cast<size_t>(NewSize);
    if (N > FCapacity)
        SetCapacity(NewSize);
    if (N > FSize)
        std::memset(FMemory + FSize, 0, N - FSize);
    FSize = N;
    FPosition = std::min(FPosition, FSize);
}

void TMemoryStream::SetCapacity(Int64 NewCapacity) {
    // Capacity never drops below FSize, so content is never cut; SetCapacity(0) on a non-empty
    // stream keeps the block.
    size_t N = static_cast<size_t>(std::max<Int64>(NewCapacity, static_cast<Int64>(FSize)));
    if (N == FCapacity)
        return;
    if (N == 0) {
        FreeLarge(FMemory, FCapacity);
        FMemory = nullptr;
        FCapacity = 0;
        return;
    }
    try {
        FMemory = static_cast<char*>(ReallocateLarge(FMemory, FCapacity, N));
    } catch (const std::bad_alloc&) {
        // On failure the old block and FCapacity are left as they were, since ReallocateLarge
        // throws before freeing anything.
        throw EOutOfMemory("Out of memory");
    }
    FCapacity = N;
}

void TMemoryStream::Reserve(size_t MinCapacity) {
    // Growth by half: capacity 8192 needing 8200 grows to max(8200, 12288, 4096) = 12288.
    size_t Grown = FCapacity + FCapacity / 2;
    SetCapacity(static_cast<Int64>(std::max({MinCapacity, Grown, MinGrowth})));
}

void TMemoryStream::Clear() {
    FSize = 0;
    FPosition = 0;
    SetCapacity(0);
}

void TMemoryStream::LoadFromStream(TStream& Stream) {
    Stream.SetPosition(0);
    Int64 N = Stream.Size();
    // Read straight into the room, not over zeros first: a big file costs one copy.
    FSize = 0;
    FPosition = 0;
    // N of 0 frees the block through the zero-capacity branch.
    SetCapacity(N);
    if (N > 0)
        Stream.ReadBuffer(FMemory, N);
    FSize = static_cast<size_t>(N);
}

void TMemoryStream::LoadFromFile(std::string_view FileName) {
    // Holds a deny-write lock while the file is read.
    TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(File);
}

void TMemoryStream::SaveToStream(TStream& Stream) {
    if (FSize > 0)
        Stream.WriteBuffer(FMemory, static_cast<Int64>(FSize));
}

void TMemoryStream::SaveToFile(std::string_view FileName) {
    TFileStream File(FileName, fmCreate);
    SaveToStream(File);
}
