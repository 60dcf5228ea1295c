// Big buffers from the system and small ones from the heap keep their bytes across every change
// of size, in both directions and across the threshold between them.
#include "classes/LargeMemory.h"
#include "classes/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr size_t MiB = size_t{1} << 20;

void Fill(char* Block, size_t Size, char Seed) {
    for (size_t I = 0; I < Size; ++I)
        Block[I] = static_cast<char>(Seed + I * 7);
}

bool Holds(const char* Block, size_t Size, char Seed) {
    for (size_t I = 0; I < Size; ++I)
        if (Block[I] != static_cast<char>(Seed + I * 7))
            return false;
    return true;
}
} // namespace

TEST(LargeMemory, ReallocationKeepsTheBytesThatFit) {
    // Sizes in turn: small, across the threshold, within one huge page, past it, back down.
    const std::vector<size_t> Sizes = {100,         MiB - 1, MiB,  3 * MiB / 2, 2 * MiB,
                                       5 * MiB + 3, 3 * MiB, 4096, 7 * MiB,     10};
    size_t Size = 10;
    auto* Block = static_cast<char*>(AllocateLarge(Size));
    Fill(Block, Size, 3);
    for (size_t NewSize : Sizes) {
        SCOPED_TRACE(NewSize);
        Block = static_cast<char*>(ReallocateLarge(Block, Size, NewSize));
        EXPECT_TRUE(Holds(Block, std::min(Size, NewSize), 3));
        Size = NewSize;
        Fill(Block, Size, 3); // all of it is writable
    }
    FreeLarge(Block, Size);
}

TEST(LargeMemory, ContainersAndStreamsUseIt) {
    std::basic_string<char, std::char_traits<char>, TLargeAllocator<char>> Text;
    for (int I = 0; I < 300000; ++I)
        Text += "line of text\r\n";
    EXPECT_EQ(Text.size(), 300000u * 14);
    EXPECT_EQ(Text.substr(Text.size() - 14), "line of text\r\n");

    TMemoryStream Stream;
    std::string Bytes(3 * MiB + 5, '\0');
    Fill(Bytes.data(), Bytes.size(), 9);
    Stream.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    Stream.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    EXPECT_EQ(Stream.Bytes().substr(Bytes.size()), Bytes);
    Stream.SetSize(10);
    EXPECT_TRUE(Holds(static_cast<const char*>(Stream.Memory()), 10, 9));
    Stream.SetCapacity(10);
    EXPECT_TRUE(Holds(static_cast<const char*>(Stream.Memory()), 10, 9));
}
