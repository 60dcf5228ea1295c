// The text buffer keeps every byte appended while it grows, from its first small block past the
// size where its memory comes straight from the system, whichever way the bytes arrive.
#include "classes/TextBuffer.h"

#include <gtest/gtest.h>

#include <charconv>
#include <string>

TEST(TextBuffer, KeepsEveryAppendWhileGrowingPastTheLargeBlockSize) {
    TTextBuffer Buffer(16);
    std::string Expected;
    for (int Line = 0; Expected.size() < (size_t{3} << 20); ++Line) {
        const size_t Indent = static_cast<size_t>(Line % 7) * 2;
        Buffer.AppendFill(Indent, ' ');
        Expected.append(Indent, ' ');
        Buffer.Append("Left = ");
        Expected += "Left = ";
        char* At = Buffer.Room(24);
        char* End = std::to_chars(At, At + 24, Line).ptr;
        Buffer.Commit(End);
        Expected += std::to_string(Line);
        Buffer.Append('\r');
        Buffer.Append('\n');
        Expected += "\r\n";
    }
    ASSERT_EQ(Buffer.Size(), Expected.size());
    EXPECT_TRUE(Buffer.View() == Expected);
}

TEST(TextBuffer, OneAppendBiggerThanTheRoomLeft) {
    TTextBuffer Buffer(0);
    const std::string Big(5'000'000, 'x');
    Buffer.Append('<');
    Buffer.Append(Big);
    Buffer.Append('>');
    EXPECT_EQ(Buffer.Size(), Big.size() + 2);
    EXPECT_TRUE(Buffer.View() == "<" + Big + ">");
    EXPECT_TRUE(TTextBuffer(0).View().empty());
}
