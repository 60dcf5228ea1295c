// The hand-made vectors of the shared corpus: exact bytes per value kind, as the independent peer
// wrote them, and the binary-only inputs it could or could not read.
#include "StreamFormatSupport.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <map>

namespace {
const std::filesystem::path Vectors = SharedDir / "corpus" / "vectors";

std::string Vector(const std::string& Name) {
    return ReadFileBytes(Vectors / Name);
}

bool Contains(const std::string& Haystack, std::string_view Needle) {
    return Haystack.find(Needle) != std::string::npos;
}
} // namespace

// Our binary equals the peer's for every text vector, except where we store what Delphi stores:
// typed numbers keep their type, Null is the null value (the peer: an identifier), and text that
// needs codes from 128 up is UTF-8 text with every code kept (the peer writes UTF-16 and drops
// codes beyond U+FFFF).
TEST(StreamFormatVectors, TextToBinaryMatchesThePeer) {
    RVX_REQUIRE_SHARED_FOLDER();
    const std::map<std::string, std::vector<std::string_view>> Differences = {
        {"03-float-suffixes",
         {std::string_view("\x0F\x00\x00\xC0\x3F", 5),
          std::string_view("\x10\x98\x3A\0\0\0\0\0\0", 9),
          std::string_view("\x11\0\0\0\0\0\0\xF8\x3F", 9)}},
        {"08-idents-bools-nil", {std::string_view("\x09NullValue\x00\x07", 12)}},
        {"05-nonascii", {std::string_view("\x14\x05\0\0\0caf\xC3\xA9", 10)}},
        {"17-char-codes", {std::string_view("\x14\x04\0\0\0\xF0\x9F\x98\x80", 9)}},
    };
    int Compared = 0;
    for (const auto& Entry : std::filesystem::directory_iterator(Vectors)) {
        std::string File = Entry.path().filename().string();
        if (!File.ends_with(".txt") || File.ends_with(".out.txt") || File.ends_with(".err.txt") ||
            File.find('.') != File.rfind('.') || !std::isdigit(File[0]))
            continue;
        std::string Stem = File.substr(0, File.size() - 4);
        if (!std::filesystem::exists(Vectors / (Stem + ".bin")))
            continue;
        SCOPED_TRACE(Stem);
        std::string Ours = TextToBinary(Vector(File));
        auto Known = Differences.find(Stem);
        if (Known == Differences.end())
            EXPECT_EQ(Ours, Vector(Stem + ".bin"));
        else
            for (std::string_view Bytes : Known->second)
                EXPECT_TRUE(Contains(Ours, Bytes));
        // And the text we write reads back into the same binary.
        EXPECT_EQ(TextToBinary(BinaryToText(Ours)), Ours);
        ++Compared;
    }
    EXPECT_EQ(Compared, 17);
}

TEST(StreamFormatVectors, ResourceVectorsMatchThePeer) {
    RVX_REQUIRE_SHARED_FOLDER();
    for (std::string Stem : {"13-nested", "14-inherited-inline"}) {
        SCOPED_TRACE(Stem);
        EXPECT_EQ(TextToResource(Vector(Stem + ".txt")), Vector(Stem + ".res"));
        EXPECT_EQ(ResourceToText(Vector(Stem + ".res")), BinaryToText(Vector(Stem + ".bin")));
    }
}

// Inputs the peer rejects: the order index of a collection item is read (Delphi writes it);
// the others fail with the place of the fault.
TEST(StreamFormatVectors, TextThePeerRejects) {
    RVX_REQUIRE_SHARED_FOLDER();
    std::string Binary = TextToBinary(Vector("91-collection-item-index.txt"));
    EXPECT_TRUE(Contains(BinaryToText(Binary), "    item [3]\r\n"));
    const std::pair<const char*, const char*> Rejected[] = {
        {"92-empty-name-colon.txt", "Identifier expected (line 1, column 8)"},
        {"93-negative-hex.txt", "Invalid property value (line 2, column 12)"},
        {"94-hex-char-code.txt", "Character code expected (line 2, column 13)"},
    };
    for (auto [File, Message] : Rejected) {
        try {
            TextToBinary(Vector(File));
            ADD_FAILURE() << File << " accepted";
        } catch (const EParserError& E) {
            EXPECT_EQ(E.Message(), Message);
        }
    }
}

// Binary-only inputs: every value type converts to text and back to the same bytes.
TEST(StreamFormatVectors, BinaryOnlyInputsRoundTrip) {
    RVX_REQUIRE_SHARED_FOLDER();
    const std::pair<const char*, const char*> Cases[] = {
        {"40-bin-vaSingle.in.bin", "  P = 1.5s\r\n"},
        {"41-bin-vaCurrency.in.bin", "  P = 1.5c\r\n"},
        {"42-bin-vaDate.in.bin", "  P = 1.5d\r\n"},
        {"43-bin-vaNull.in.bin", "  P = Null\r\n"},
        {"44-bin-vaQWord.in.bin", "  P = 18446744073709551615\r\n"},
        {"45-bin-collection-order-index.in.bin", "    item [3]\r\n      W = 1\r\n    end>\r\n"},
        {"31-bin-extended-special.in.bin", "  ExtHuge = 1.22062534387663406544E4000\r\n"},
        {"30-bin-strings-ints.in.bin", "  UTF8Str = 'caf'#233'!'\r\n  UTF8Zh = #20013#25991\r\n"},
    };
    for (auto [File, Line] : Cases) {
        SCOPED_TRACE(File);
        std::string Binary = Vector(File);
        std::string Text = BinaryToText(Binary);
        EXPECT_TRUE(Contains(Text, Line)) << Text;
        if (std::string_view(File).starts_with("4")) {
            EXPECT_EQ(TextToBinary(Text), Binary);
        }
    }
    // Raw bytes of an 8-bit string stay raw between quotes.
    EXPECT_TRUE(Contains(BinaryToText(Vector("30-bin-strings-ints.in.bin")),
                         "  StrBytes = #1'a'#127'\x80\xFF'\r\n"));
}

TEST(StreamFormatVectors, DamagedBinaryInputs) {
    RVX_REQUIRE_SHARED_FOLDER();
    EXPECT_EQ(ResourceToText(Vector("32-bin-resource-numeric-id.in.bin")),
              "object Form1: TForm1\r\n  P = 1\r\nend\r\n");
    EXPECT_EQ(BinaryToText(Vector("33-bin-trailing-bytes.in.bin")),
              "object Form1: TForm1\r\n  P = 1\r\nend\r\n");
    const std::pair<const char*, const char*> Rejected[] = {
        {"46-bin-no-signature.in.bin", "Invalid stream format (at byte offset 0)"},
        {"47-bin-truncated.in.bin", "Stream read error (at byte offset 20)"},
    };
    for (auto [File, Message] : Rejected) {
        try {
            BinaryToText(Vector(File));
            ADD_FAILURE() << File << " accepted";
        } catch (const EReadError& E) {
            EXPECT_EQ(E.Message(), Message);
        }
    }
}
