/*
 * Hands out blocks below 1 MiB from malloc and larger ones from anonymous mmap, aligned to 2 MiB
 * and advised for huge pages. The size alone decides which allocator a block came from, and a
 * mapping's length is the size rounded up to 2 MiB, so FreeLarge and ReallocateLarge must be given
 * the size the block was allocated with.
 */
#include "LargeMemory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>

namespace {
constexpr std::size_t LargeBlock = std::size_t{1} << 20;
constexpr std::size_t HugePage = std::size_t{2} << 20;

bool IsLarge(std::size_t Size) {
    return Size >= LargeBlock;
}

std::size_t MappedSize(std::size_t Size) {
    // Rounds up to a multiple of 2 MiB: 3 MiB maps 4 MiB.
    return (Size + HugePage - 1) / HugePage * HugePage;
}
} // namespace

void* AllocateLarge(std::size_t Size) {
    if (!IsLarge(Size)) {
        // At least one byte, so a null result from malloc(0) is never taken for failure.
        void* Block = std::malloc(std::max<std::size_t>(Size, 1));
        if (!Block)
            throw std::bad_alloc();
        return Block;
    }
    // Map a huge page more than needed and keep the aligned middle.
    const std::size_t Mapped = MappedSize(Size);
    // One extra huge page guarantees that an aligned start followed by Mapped bytes lies inside
    // the mapping.
    void* Raw = mmap(nullptr, Mapped + HugePage, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto Start = reinterpret_cast<std::uintptr_t>(Raw);
    const std::uintptr_t Aligned = (Start + HugePage - 1) / HugePage * HugePage;
    if (Aligned > Start)
        munmap(Raw, Aligned - Start);
    // The tail left is the extra page minus what was cut at the front: a start 1 MiB past a
    // boundary trims 1 MiB on each side; an aligned start trims the whole extra page at the end.
    if (const std::size_t Tail = Start + HugePage - Aligned)
        munmap(reinterpret_cast<void*>(Aligned + Mapped), Tail);
    void* Block = reinterpret_cast<void*>(Aligned);
    madvise(Block, Mapped, MADV_HUGEPAGE); // a hint: without huge pages it still works
    return Block;
}

void FreeLarge(void* Block, std::size_t Size) noexcept {
    if (!Block)
        return;
    if (IsLarge(Size))
        munmap(Block, MappedSize(Size));
    else
        std::free(Block);
}

void* ReallocateLarge(void* Block, std::size_t OldSize, std::size_t NewSize) {
    if (!Block)
        return AllocateLarge(NewSize);
    if (!IsLarge(OldSize) && !IsLarge(NewSize)) {
        void* Grown = std::realloc(Block, std::max<std::size_t>(NewSize, 1));
        if (!Grown)
            throw std::bad_alloc();
        return Grown;
    }
    // When both sizes round to the same mapping, the block already fits and is returned unchanged.
    if (IsLarge(OldSize) && IsLarge(NewSize) && MappedSize(OldSize) == MappedSize(NewSize))
        return Block;
    // Crossing the 1 MiB line or changing the mapping size always allocates anew and copies.
    void* Moved = AllocateLarge(NewSize);
    std::memcpy(Moved, Block, std::min(OldSize, NewSize));
    FreeLarge(Block, OldSize);
    return Moved;
}
