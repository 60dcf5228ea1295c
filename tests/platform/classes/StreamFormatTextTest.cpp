// The text form as Delphi lays it out, what the binary form stores for it, and the errors of both
// directions on malformed input.
#include "StreamFormatSupport.h"
#include "classes/FloatText.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {
// Puts a CR before each LF, turning the LF-only literals into the CR LF lines the converter
// writes; text that already has CR LF would get a second CR.
std::string Crlf(std::string_view Text) {
    std::string Out;
    for (char C : Text) {
        if (C == '\n')
            Out += '\r';
        Out += C;
    }
    return Out;
}

bool Contains(const std::string& Haystack, std::string_view Needle) {
    return Haystack.find(Needle) != std::string::npos;
}

// Every layout rule in one form; it must come back unchanged.
const char* const LayoutForm = R"(inherited Form1: TForm1
  Caption = 'Don'#39't'#13#10'stop'
  Hint = 
    '0123456789012345678901234567890123456789012345678901234567890123' +
    '456'
  Exact64 = '0123456789012345678901234567890123456789012345678901234567890123'
  Wide = 'caf'#233' '#20013#25991
  Raw = 'ma'#241'ana'
  Scale = 1.500000000000000000
  Small = 0.007812500000000000
  Huge = 8.291432057990202E248
  Negative = -0.500000000000000000
  Born = 34700d
  Stamp = 37774.9583333333d
  Price = 25000.5c
  Ratio = 0.150000005960464s
  Big = 4294967296
  Items.Strings = (
    'one'
    
      '0123456789012345678901234567890123456789012345678901234567890123' +
      'x')
  Empty = ()
  Anchors = [akLeft, akTop]
  None = []
  Glyph.Data = {0102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F}
  Icon.Data = {
    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
    20}
  Nothing = {}
  Columns = <
    item
      Width = 50
    end
    item
      Sub = <>
    end>
  OnClick = Button1Click
  PopupMenu = Form2.PopupMenu1
  Ref = nil
  Value = Null
  object TMenuItem
  end
  inherited Button1: TButton [2]
    Visible = False
  end
  inline Frame1: TFrame1
  end
end
)";
} // namespace

TEST(StreamFormatText, DelphiLayoutComesBackUnchanged) {
    // The text is made CR LF first because BinaryToText writes CR LF line ends and the comparison
    // is exact.
    std::string Text = Crlf(LayoutForm);
    std::string Binary = TextToBinary(Text);
    EXPECT_EQ(BinaryToText(Binary), Text);
    // What the binary form holds for some of them.
    const std::string_view Stored[] = {
        std::string_view("\xF1\x06TForm1\x05"
                         "Form1",
                         14), // inherited root
        std::string_view("\xF3\x02\x02\x07TButton\x07"
                         "Button1",
                         19), // child position
        std::string_view("\xF4\x07TFrame1\x06"
                         "Frame1",
                         15),                                                       // inline
        std::string_view("\x14\x0C\0\0\0caf\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87", 17), // UTF-8 text
        std::string_view("\x14\x07\0\0\0ma\xC3\xB1"
                         "ana",
                         12), // #241 is a character
        std::string_view("\x05"
                         "Value\x00",
                         7),                                 // Null
        std::string_view("\x13\0\0\0\0\x01\0\0\0", 9),       // Int64
        std::string_view("\x10\x08\xC6\xE6\x0E\0\0\0\0", 9), // currency 25000.5
    };
    for (std::string_view Bytes : Stored)
        EXPECT_TRUE(Contains(Binary, Bytes)) << testing::PrintToString(std::string(Bytes));
}

TEST(StreamFormatText, RawBytesOfOldFilesComeBackAsTheyAre) {
    // A code-page file: the bytes between quotes are kept, not decoded, and written back raw.
    std::string Text = "object A: TLabel\r\n  Caption = 'ma\xF1"
                       "ana'#13'x'\r\nend\r\n";
    std::string Binary = TextToBinary(Text);
    // The raw byte between the quotes stays a single byte, and the #13 joins it in the same stored
    // string.
    EXPECT_TRUE(Contains(Binary, std::string_view("\x06\x08ma\xF1"
                                                  "ana\rx",
                                                  10)));
    EXPECT_EQ(BinaryToText(Binary), Text);
}

// Only a name outside ASCII makes the text start with a byte order mark; a non-ASCII value is
// written as a # code and needs no mark.
TEST(StreamFormatText, ByteOrderMarkOnlyForNonAsciiNames) {
    std::string Named = TextToBinary("object Börse: TLabel\nend\n");
    EXPECT_EQ(BinaryToText(Named), "\xEF\xBB\xBFobject Börse: TLabel\r\nend\r\n");
    EXPECT_EQ(TextToBinary(BinaryToText(Named)), Named); // the mark is skipped on reading
    std::string Wide = TextToBinary("object A: TLabel\n  Caption = #20013\nend\n");
    EXPECT_FALSE(BinaryToText(Wide).starts_with("\xEF\xBB\xBF"));
}

TEST(StreamFormatText, TextSyntaxVariants) {
    // Concatenation over lines, hexadecimal numbers, case-insensitive keywords, blanks in sets,
    // and the short forms Delphi never writes: all read into the same values.
    std::string Loose = TextToBinary("OBJECT A: T\n P = 'a' +\n #13 + 'b'\n H = $FF\n"
                                     " B = TRUE\n S = [ x , y ]\n F = 1.5E-5\n C = <\n ITEM\n "
                                     "END>\nEND");
    std::string Tidy = TextToBinary("object A: T\n P = 'a'#13'b'\n H = 255\n B = True\n"
                                    " S = [x, y]\n F = 0.000015\n C = <\n item\n end>\nend");
    // Both inputs must give byte-for-byte the same binary, so each loose form stores exactly the
    // value of its tidy counterpart.
    EXPECT_EQ(Loose, Tidy);
}

TEST(StreamFormatText, FloatNotations) {
    struct Case {
        Extended Value;
        const char* Fixed;
        const char* Shortest;
    };
    const Case Cases[] = {
        {1.5L, "1.500000000000000000", "1.5"},
        {0.75L, "0.750000000000000000", "0.75"},
        {-0.0L, "-0.000000000000000000", "-0"},
        {1e20L, "1E20", "1E20"},
        {0.00001L, "0.000010000000000000", "0.00001"},
        {0.000001L, "0.000001000000000000", "1E-6"},
        // Values that 16 (or 15) digits do not pin down keep the digits they need.
        {static_cast<Extended>(0.15f), "0.15000000596046447754", "0.15000000596046447754"},
        {1.0L / 3, "0.33333333333333333334", "0.33333333333333333334"},
        {1e-30L, "1E-30", "1E-30"},
    };
    // In the general form with 15 digits, 0.00001 keeps its plain digits but 0.000001 turns into
    // 1E-6, while 1e20 is written with an exponent in both forms.
    for (const Case& C : Cases) {
        std::string Fixed, Shortest;
        AppendFixedFloat(Fixed, C.Value);
        AppendGeneralFloat(Shortest, C.Value, 15);
        EXPECT_EQ(Fixed, C.Fixed);
        EXPECT_EQ(Shortest, C.Shortest);
        Extended Back = 0;
        // Every fixed form, the 0.15f and 1/3 cases included, must read back as the identical
        // Extended.
        ASSERT_TRUE(ParseFloatText(Fixed, Back));
        EXPECT_EQ(Back, C.Value) << Fixed;
    }
}

TEST(StreamFormatText, DetectsTheFormat) {
    const std::pair<std::string, TStreamOriginalFormat> Cases[] = {
        {"object Form1: TForm1\r\nend", sofText},
        {"\r\n  Inherited Form1: TForm1", sofText},
        {"inline F: TFrame", sofText},
        {"\xEF\xBB\xBFobject A: T", sofUTF8Text},
        {"TPF0\x06TForm1", sofBinary},
        {"\xFF\x0A\x00TFORM1", sofBinary},
        {std::string("\0\0\0\0\x20\0\0\0", 8), sofBinary},
        {"objective", sofUnknown},
        {"hello", sofUnknown},
        {"", sofUnknown},
    };
    for (const auto& [Bytes, Expected] : Cases) {
        TMemoryStream S;
        S.WriteBuffer("xx", 2);
        S.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
        S.SetPosition(2);
        // Detection starts at the stream's position, after the two x bytes, and must leave it
        // there; "objective" is unknown because the keyword has to stand alone, and an empty rest
        // is unknown too.
        EXPECT_EQ(TestStreamFormat(S), Expected) << Bytes;
        EXPECT_EQ(S.Position(), 2);
    }
}

TEST(StreamFormatText, MalformedTextNamesLineAndColumn) {
    const std::pair<const char*, const char*> Cases[] = {
        {"object A: T\n  P = 'abc\nend", "Unterminated string (line 2, column 7)"},
        {"object A: T\n  P = 12x\nend", "Invalid number (line 2, column 7)"},
        {"object A: T\n  P = 99999999999999999999\nend", "Integer out of range (line 2, column 7)"},
        {"object A: T\n  P = #1114112\nend", "Invalid character code (line 2, column 7)"},
        {"object A: T\n  P = {0A1}\nend", "Invalid binary value (line 2, column 10)"},
        {"object A: T\n  P = {0A", "Unterminated binary value (line 2, column 10)"},
        {"object A: T\n  P = 1\n", "'end' expected (line 3, column 1)"},
        {"object A: T\nend\nend", "End of text expected after the root object (line 3, column 1)"},
        {"object A: T\n  P 1\nend", "'=' expected (line 2, column 5)"},
        {"object A: T\n  P = (1 2\nend", "')' expected (line 3, column 4)"},
        {"object A: T\n  P = <\n  x\n  end>\nend", "'item' expected (line 3, column 3)"},
        {"object A: T\n  P = ]\nend", "Invalid property value (line 2, column 7)"},
        {"object A: T [x]\nend", "Number expected (line 1, column 14)"},
        {"thing A: T\nend", "'object' expected (line 1, column 1)"},
        {"object A: T\n  P = 1e99999\nend", "Number out of range (line 2, column 7)"},

        {"", "'object' expected (line 1, column 1)"},
    };
    for (auto [Text, Message] : Cases) {
        try {
            TextToBinary(Text);
            ADD_FAILURE() << "accepted: " << Text;
        } catch (const EParserError& E) {
            EXPECT_EQ(E.Message(), Message) << Text;
        }
    }
}

TEST(StreamFormatText, OverlongClassNameIsRefused) {
    // Its length byte would read as the flags byte.
    try {
        // A name of 240 bytes is one over the limit, and the error points at the line after the
        // name.
        TextToBinary("object " + std::string(240, 'T') + "\nend");
        ADD_FAILURE() << "accepted";
    } catch (const EParserError& E) {
        EXPECT_EQ(E.Message(), "Class name longer than 239 bytes (line 2, column 1)");
    }
}

TEST(StreamFormatText, MalformedBinaryNamesTheByteOffset) {
    // Head ends right after the root's name and is 8 bytes long, so Head alone fails at offset 8,
    // and every offset counts from the first byte of the signature.
    const std::string Head("TPF0\x01T\x01"
                           "A",
                           8);
    const std::pair<std::string, const char*> Cases[] = {
        {"TPFX", "Invalid stream format (at byte offset 0)"},
        {Head, "Stream read error (at byte offset 8)"},
        {Head + std::string("\x01P\x30", 3), "Invalid value type 48 (at byte offset 10)"},
        {Head + std::string("\x01P\x0C\xF0\xFF\xFF\xFF", 7),
         "Length 4294967280 is beyond the end of the stream (at byte offset 11)"},
        {Head + std::string("\x01P\x12\x00\x00\x00\x80", 7),
         "Length 2147483648 is beyond the end of the stream (at byte offset 11)"},
        {Head + std::string("\x01P\x0E\x02\x05\x07", 6),
         "Invalid property value (at byte offset 13)"},
        {Head + std::string("\x00\x01", 2), "Stream read error (at byte offset 10)"},
        // Bytes no text gives back: a pseudo-denormal float, names that are no identifiers.
        {Head + std::string("\x01P\x05\0\0\0\0\0\0\0\x80\0\0", 13),
         "Invalid floating-point value (at byte offset 21)"},
        {Head + std::string("\x02P ", 3), "Invalid name 'P ' (at byte offset 11)"},
        {Head + std::string("\x03"
                            "end\x02\x01",
                            6),
         "Reserved word 'end' as a name (at byte offset 12)"},
        {Head + std::string("\x01P\x07\x04true", 8),
         "Reserved word 'true' as a name (at byte offset 16)"},
    };
    // Only EReadError is caught, so an exception of any other type escapes and fails the test.
    for (const auto& [Bytes, Message] : Cases) {
        try {
            BinaryToText(Bytes);
            ADD_FAILURE() << "accepted: " << testing::PrintToString(Bytes);
        } catch (const EReadError& E) {
            EXPECT_EQ(E.Message(), Message) << testing::PrintToString(Bytes);
        }
    }
}

// Values that once changed on their way through the text form.
TEST(StreamFormatText, ValuesSurviveTheTextForm) {
    const char* const Forms[] = {
        "object A: T\r\n  Born = -0d\r\nend\r\n",
        "object A: T\r\n  Price = 802807583612725.0192c\r\nend\r\n",
        "object A: T\r\n  Price = -922337203685477.5808c\r\nend\r\n",
        "object A: T\r\n  Big = 5.3255926290448384E16\r\nend\r\n",
        "object A: T\r\n  Items = (\r\n    Null\r\n    1)\r\n  Value = Null\r\nend\r\n",
    };
    // Each form must come back as the same text, and its binary must survive a second trip through
    // the text form unchanged.
    for (const char* Text : Forms) {
        std::string Binary = TextToBinary(Text);
        EXPECT_EQ(BinaryToText(Binary), Text);
        EXPECT_EQ(TextToBinary(BinaryToText(Binary)), Binary);
    }
}

// Indentation grows with the depth: lists nested as deep as allowed, around many small values,
// would make a text hundreds of times the stream's size.
TEST(StreamFormatText, DeeplyIndentedTextStaysWithinABudget) {
    // Depth stays under the nesting limit, so the error expected here is the size budget's.
    const size_t Depth = MaxStreamNesting - 2, Values = 20000;
    std::string Binary = std::string("TPF0\x01T\x01"
                                     "A\x01P",
                                     10) +
                         std::string(Depth, '\x01'); // vaList
    // Twenty thousand two-byte values sit at the innermost level, and in text each one is indented
    // by the full depth.
    for (size_t I = 0; I < Values; ++I)
        Binary += std::string("\x02\x07", 2); // vaInt8 7
    Binary += std::string(Depth + 2, '\0');   // the lists' ends, the properties', the children's
    try {
        std::string Text = BinaryToText(Binary);
        ADD_FAILURE() << "converted to " << Text.size() << " bytes";
    } catch (const EReadError& E) {
        EXPECT_NE(E.Message().find("The text would be more than 64 times the size of the stream"),
                  std::string::npos)
            << E.Message();
    }
    // The same values less deep convert.
    std::string Shallow = std::string("TPF0\x01T\x01"
                                      "A\x01P\x01",
                                      11);
    for (size_t I = 0; I < Values; ++I)
        Shallow += std::string("\x02\x07", 2);
    Shallow += std::string(3, '\0');
    // Inside a single list the same values stay within the budget and make the round trip
    // unchanged.
    EXPECT_EQ(TextToBinary(BinaryToText(Shallow)), Shallow);
}

// A hundred thousand open parentheses, nested lists or nested objects must each end in an
// exception instead of exhausting the stack.
TEST(StreamFormatText, DeepNestingIsRefusedNotOverflowed) {
    const size_t Depth = 100000;
    std::string Text = "object A: T\n  P = " + std::string(Depth, '(');
    EXPECT_THROW(TextToBinary(Text), EParserError);
    std::string Binary = std::string("TPF0\x01T\x01"
                                     "A\x01P",
                                     10) +
                         std::string(Depth, '\x01');
    EXPECT_THROW(BinaryToText(Binary), EReadError);
    std::string Objects = "TPF0";
    for (size_t I = 0; I < Depth; ++I)
        Objects += std::string("\x01T\x00\x00", 4);
    EXPECT_THROW(BinaryToText(Objects), EReadError);
}
