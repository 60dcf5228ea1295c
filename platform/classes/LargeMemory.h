// Memory for big buffers: stream contents and converted form text. Blocks from 1 MiB up come
// straight from the system, aligned for huge pages and asking for them, since first touching
// memory in 4 KiB pages costs a page fault each, which on some machines is the bulk of the time
// a conversion of a big form takes. Smaller blocks come from the C heap.
#pragma once

#include <cstddef>
#include <new>

// Throw std::bad_alloc when the system refuses.
void* AllocateLarge(std::size_t Size);
void FreeLarge(void* Block, std::size_t Size) noexcept;
// Keeps the first min(OldSize, NewSize) bytes; a null Block allocates.
void* ReallocateLarge(void* Block, std::size_t OldSize, std::size_t NewSize);

// The same for standard containers (std::basic_string, std::vector).
template <class T>
struct TLargeAllocator {
    using value_type = T;
    TLargeAllocator() = default;
    template <class U>
    TLargeAllocator(const TLargeAllocator<U>&) noexcept {}
    T* allocate(std::size_t Count) { return static_cast<T*>(AllocateLarge(Count * sizeof(T))); }
    void deallocate(T* Block, std::size_t Count) noexcept { FreeLarge(Block, Count * sizeof(T)); }
    template <class U>
    bool operator==(const TLargeAllocator<U>&) const noexcept {
        return true;
    }
};
