// The resource headers in front of binary module files: the 16-bit one for ASCII names, the
// 32-bit resource file for others, both read back by ReadResHeader.
#include "classes/MemoryStream.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string Wrapped(std::string_view Name, std::string_view Data) {
    TMemoryStream S;
    Int64 Fixup;
    S.WriteResourceHeader(Name, Fixup);
    S.WriteBuffer(Data.data(), static_cast<Int64>(Data.size()));
    S.FixupResourceHeader(Fixup);
    EXPECT_EQ(S.Position(), S.Size());
    return std::string(S.Bytes());
}

// Skips the header and answers the rest.
std::string Unwrapped(const std::string& File) {
    TMemoryStream S;
    S.WriteBuffer(File.data(), static_cast<Int64>(File.size()));
    S.SetPosition(0);
    S.ReadResHeader();
    return std::string(S.Bytes().substr(static_cast<size_t>(S.Position())));
}
} // namespace

TEST(ResourceHeader, SixteenBitHeaderForAsciiNames) {
    // The name is upper-cased; the size counts the data after the header.
    EXPECT_EQ(Wrapped("TForm1", "TPF0xy"), std::string("\xFF\x0A\x00"
                                                       "TFORM1\x00"
                                                       "\x30\x10\x06\x00\x00\x00"
                                                       "TPF0xy",
                                                       22));
    std::string Long(70, 'a');
    std::string File = Wrapped(Long, "D");
    EXPECT_EQ(File.substr(3, 65), std::string(64, 'A') + '\0'); // cut at 64 bytes
    EXPECT_EQ(Unwrapped(File), "D");
}

TEST(ResourceHeader, ThirtyTwoBitResourceFileForOtherNames) {
    std::string File = Wrapped("TFörm", "TPF0abc");
    // An empty entry, then the entry: data size, header size, type RT_RCDATA, the name in UTF-16.
    ASSERT_GE(File.size(), 64u);
    EXPECT_EQ(File.substr(0, 8), std::string("\0\0\0\0\x20\0\0\0", 8));
    EXPECT_EQ(File.substr(32, 4), std::string("\x07\0\0\0", 4));
    uint32_t HeaderSize = static_cast<uint8_t>(File[36]);
    EXPECT_EQ(HeaderSize % 4, 0u);
    EXPECT_EQ(File.substr(40, 4), std::string("\xFF\xFF\x0A\x00", 4));
    EXPECT_EQ(File.substr(44, 12), std::string("T\0F\0\xD6\0R\0M\0\0\0", 12));
    EXPECT_EQ(File.substr(32 + HeaderSize), std::string("TPF0abc\0", 8)); // padded to 4 bytes
    EXPECT_EQ(Unwrapped(File).substr(0, 7), "TPF0abc");
}

TEST(ResourceHeader, ReadAcceptsNumericNamesAndRejectsEverythingElse) {
    EXPECT_EQ(Unwrapped(std::string("\xFF\x0A\x00\xFF\x01\x00\x30\x10\x01\0\0\0X", 13)), "X");
    const std::string Bad[] = {
        "TPF0\x00\x00",                              // a bare stream without header
        std::string("\xFF\x0D\x0A\x00TFORM1\0", 11), // line breaks damaged by a text conversion
        std::string("\xFF\x0A\x00TFO", 6),           // truncated
        "",
        std::string("\0\0\0\0\x20\0\0\0", 8), // a resource file cut after its empty entry
    };
    for (const std::string& File : Bad) {
        try {
            Unwrapped(File);
            ADD_FAILURE() << "accepted: " << File;
        } catch (const EInvalidImage& E) {
            EXPECT_EQ(E.Message(), "Invalid stream format");
        }
    }
}
