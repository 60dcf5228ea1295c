/*
 * Owns one block from the large-block allocator: text spans FStart to FEnd, FLimit ends the
 * capacity, at least 256 bytes.
 */
#include "TextBuffer.h"

#include "LargeMemory.h"

#include <algorithm>

namespace {
constexpr size_t MinCapacity = 256;
}

TTextBuffer::TTextBuffer(size_t Capacity) {
    Capacity = std::max(Capacity, MinCapacity);
    FStart = FEnd = static_cast<char*>(AllocateLarge(Capacity));
    FLimit = FStart + Capacity;
}

TTextBuffer::~TTextBuffer() {
    FreeLarge(FStart, static_cast<size_t>(FLimit - FStart));
}

// Grows to the larger of double and exact need: capacity 256 with 200 used and a 100-byte request
// gives 512.
void TTextBuffer::Grow(size_t Count) {
    const size_t Size = this->Size();
    const size_t Capacity = static_cast<size_t>(FLimit - FStart);
    const size_t Grown = std::max(Size + Count, Capacity * 2);
    FStart = static_cast<char*>(ReallocateLarge(FStart, Capacity, Grown));
    FEnd = FStart + Size;
    FLimit = FStart + Grown;
}
