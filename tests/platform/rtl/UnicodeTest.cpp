/*
 * Checks the UTF-8, raw-byte and UTF-16 conversions and the per-character Unicode queries against
 * fixed cases, every code point and seeded random bytes. The helpers Decoded and Encoded wrap
 * DecodeUtf8, which advances a caller-owned position, and AppendUtf8, which appends to a
 * caller-owned string, so the cases can compare whole strings. The raw-byte tests rely on
 * DecodeUtf8OrRaw and AppendUtf8 being inverse for any byte sequence. The case-mapping and
 * classification tests pin single-character results, including values beyond the BMP and raw-byte
 * values.
 */
#include "rtl/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Decodes the whole text by calling DecodeUtf8 until Pos reaches the end, so each call must move
// Pos forward by at least one byte or the loop never stops.
std::u32string Decoded(std::string_view Text) {
    std::u32string Out;
    for (size_t Pos = 0; Pos < Text.size();)
        Out += DecodeUtf8(Text, Pos);
    return Out;
}

// Gives the bytes of one character as a fresh string, so a test can compare them with a literal.
std::string Encoded(char32_t C) {
    std::string Out;
    AppendUtf8(Out, C);
    return Out;
}

// Plain decoding turns each malformed byte into the code point with the same number, so a stray
// byte and the well-formed character with that value decode alike; the raw test below separates
// them.
TEST(UnicodeTest, DecodesWellFormedAndKeepsEveryMalformedByte) {
    // The case "\xE2\xC3\xA4" shows resynchronisation: the cut lead byte is taken alone and the
    // following well-formed sequence still decodes as one character.
    const std::vector<std::pair<std::string, std::u32string>> Cases = {
        {"", U""},
        {"aZ~\x7F", U"aZ~\x7F"},
        {"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80", U"ä€😀"},
        {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"\xED\xA0\x80", {char32_t{0xD800}}}, // an encoded surrogate is read as one
        // Malformed: each byte stands for itself and decoding goes on after it.
        {"\x80", U"\x80"},
        {"a\xE9z", U"a\xE9z"},
        {"\xC0\xAF", U"\xC0\xAF"},                 // overlong '/'
        {"\xE0\x80\x80", U"\xE0\x80\x80"},         // overlong NUL
        {"\xF4\x90\x80\x80", U"\xF4\x90\x80\x80"}, // above U+10FFFF
        {"\xE2\x82", U"\xE2\x82"},                 // cut at the end
        {"\xE2\x82"
         "A",
         U"\xE2\x82"
         "A"},                             // cut by an ASCII byte
        {"\xE2\xC3\xA4", U"\xE2\xE4"},     // cut by the next character
        {"\xF8\xFF\xFE", U"\xF8\xFF\xFE"}, // never lead bytes
    };
    // On failure the input bytes are printed after the message.
    for (const auto& [Text, Expected] : Cases)
        EXPECT_EQ(Decoded(Text), Expected) << Text;
}

// A malformed byte gives RawByteBase plus its value and advances one byte, while a well-formed
// sequence gives the plain code point: 0xE9 alone yields RawByteBase + 0xE9 with Pos 1, and C3 A9
// yields 0xE9 with Pos 2.
TEST(UnicodeTest, RawDecodingTellsMalformedBytesApart) {
    size_t Pos = 0;
    EXPECT_EQ(DecodeUtf8OrRaw("\xE9", Pos), RawByteBase + 0xE9);
    EXPECT_EQ(Pos, 1u);
    Pos = 0;
    EXPECT_EQ(DecodeUtf8OrRaw("\xC3\xA9", Pos), char32_t{0xE9});
    EXPECT_EQ(Pos, 2u);
    // Only RawByteBase + 0xFF is asserted to be raw; both the largest code point and the first
    // value above it are not.
    EXPECT_TRUE(IsRawByte(RawByteBase + 0xFF));
    EXPECT_FALSE(IsRawByte(0x10FFFF));
    EXPECT_FALSE(IsRawByte(0x110000));
    // AppendUtf8 writes a raw-byte value back as the single byte it came from, which the random
    // round-trip test depends on.
    EXPECT_EQ(Encoded(RawByteBase + 0xE9), "\xE9");
}

// The loop includes the surrogate range, which must encode and decode back like any other value;
// the size check pins the 1 to 4 byte boundaries at 0x80, 0x800 and 0x10000.
TEST(UnicodeTest, EveryCodePointEncodesAndDecodesBack) {
    for (char32_t C = 0; C <= 0x10FFFF; ++C) {
        const std::string Text = Encoded(C);
        size_t Pos = 0;
        ASSERT_EQ(DecodeUtf8(Text, Pos), C);
        ASSERT_EQ(Pos, Text.size());
        ASSERT_EQ(Text.size(), C < 0x80 ? 1u : C < 0x800 ? 2u : C < 0x10000 ? 3u : 4u);
    }
    // Any value above 0x10FFFF that is not a raw byte, up to the largest char32_t, encodes as the
    // same three bytes.
    EXPECT_EQ(Encoded(0x110000), "\xEF\xBF\xBD");
    EXPECT_EQ(Encoded(0xFFFFFFFF), "\xEF\xBF\xBD");
}

TEST(UnicodeTest, RawDecodingOfAnyBytesWritesBackTheSameBytes) {
    // The fixed seed 7 makes the 20000 cases repeatable; lengths run from 0 to 11 bytes.
    std::mt19937 Random(7);
    std::uniform_int_distribution<int> Byte(0, 255);
    for (int I = 0; I < 20000; ++I) {
        std::string Text(static_cast<size_t>(Byte(Random) % 12), '\0');
        for (char& C : Text)
            C = static_cast<char>(Byte(Random) < 128 ? 0x80 + Byte(Random) % 0x48 : Byte(Random));
        std::string Out;
        // Decoding with raw bytes kept and encoding again must reproduce the input exactly.
        for (size_t Pos = 0; Pos < Text.size();)
            AppendUtf8(Out, DecodeUtf8OrRaw(Text, Pos));
        ASSERT_EQ(Out, Text);
        const std::u32string Chars = Decoded(Text);
        // UTF-16 length is one unit per decoded character plus one more for each above 0xFFFF,
        // since those need a surrogate pair; for example, one four-byte character followed by a
        // stray byte gives 2 characters, 1 pair and 3 units.
        const auto Pairs =
            std::count_if(Chars.begin(), Chars.end(), [](char32_t C) { return C > 0xFFFF; });
        ASSERT_EQ(Utf8ToUtf16(Text).size(), Chars.size() + static_cast<size_t>(Pairs));
    }
}

TEST(UnicodeTest, Utf16ConversionCarriesSurrogatesAndMalformedBytes) {
    EXPECT_EQ(Utf8ToUtf16("aä€😀"), u"aä€😀");
    EXPECT_EQ(Utf16ToUtf8(u"aä€😀"), "aä€😀");
    // Malformed bytes become UTF-16 units equal to the byte value, so 8-bit text reads as its byte
    // values.
    EXPECT_EQ(Utf8ToUtf16("Tama\xF1o"), u"Tamaño"); // raw 8-bit text reads as its byte values
    EXPECT_EQ(Utf8ToUtf16("\xE2\x82"), u"\u00E2\u0082");
    // Each unpaired or misordered surrogate must survive UTF-16 to UTF-8 and back; it is written
    // in its own three-byte form (asserted below) and decoded back as one value.
    const std::vector<std::u16string> Tricky = {
        {char16_t{0xD800}},                                           // high surrogate alone
        {char16_t{0xDC00}, u'x'},                                     // low surrogate alone
        {char16_t{0xDC00}, char16_t{0xD800}},                         // pair in the wrong order
        {u'a', char16_t{0xD83D}, char16_t{0xD83D}, char16_t{0xDE00}}, // high, then a real pair
        {char16_t{0xFFFF}, char16_t{0}},
    };
    for (const std::u16string& Text : Tricky)
        EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(Text)), Text);
    EXPECT_EQ(Utf16ToUtf8(std::u16string{char16_t{0xD800}}), "\xED\xA0\x80");
}

// Utf8CharCount counts each malformed byte as one character, so the cut sequence before "A" counts
// as 3; Utf8Prefix keeps the first N characters, the whole text when N is larger and nothing for
// 0.
TEST(UnicodeTest, CharacterCountAndPrefix) {
    EXPECT_EQ(Utf8CharCount(""), 0u);
    EXPECT_EQ(Utf8CharCount("aä€😀"), 4u);
    EXPECT_EQ(Utf8CharCount("\xE2\x82"
                            "A"),
              3u);
    EXPECT_EQ(Utf8Prefix("aä€😀", 3), "aä€");
    EXPECT_EQ(Utf8Prefix("aä", 5), "aä");
    EXPECT_EQ(Utf8Prefix("aä", 0), "");
}

// Each row gives a character with its expected simple fold, upper and lower mapping; characters
// with no one-character mapping, and raw-byte values, must come back unchanged.
TEST(UnicodeTest, SimpleCaseMappings) {
    struct TCase {
        char32_t C, Fold, Upper, Lower;
    };
    const TCase Cases[] = {
        {U'A', U'a', U'A', U'a'},
        {U'z', U'z', U'Z', U'z'},
        {U'1', U'1', U'1', U'1'},
        {U'Ä', U'ä', U'Ä', U'ä'},
        {U'ÿ', U'ÿ', U'Ÿ', U'ÿ'},
        {U'µ', U'μ', U'Μ', U'µ'},
        {U'ß', U'ß', U'ß', U'ß'}, // no one-character upper case
        {U'ẞ', U'ß', U'ẞ', U'ß'},
        {U'ſ', U's', U'S', U'ſ'},
        {U'İ', U'İ', U'İ', U'i'}, // folds only in Turkish rules
        {U'ı', U'ı', U'I', U'ı'},
        {U'K', U'k', U'K', U'k'}, // Kelvin sign
        {U'Σ', U'σ', U'Σ', U'σ'},
        {U'ς', U'σ', U'Σ', U'ς'},
        {U'ǅ', U'ǆ', U'Ǆ', U'ǆ'}, // title case
        {U'ā', U'ā', U'Ā', U'ā'}, // alternating pairs of Latin Extended-A
        {U'Ā', U'ā', U'Ā', U'ā'},
        {U'ᾳ', U'ᾳ', U'ᾼ', U'ᾳ'},
        {U'ᾼ', U'ᾳ', U'ᾼ', U'ᾳ'},
        {U'ꭰ', U'Ꭰ', U'Ꭰ', U'ꭰ'}, // Cherokee folds to upper case
        {U'Ж', U'ж', U'Ж', U'ж'},
        {U'𐐀', U'𐐨', U'𐐀', U'𐐨'},             // Deseret, beyond the BMP
        {U'𞤀', U'𞤢', U'𞤀', U'𞤢'}, // Adlam
        {U'中', U'中', U'中', U'中'},
        {0x10FFFF, 0x10FFFF, 0x10FFFF, 0x10FFFF},
        {RawByteBase + 0xC9, RawByteBase + 0xC9, RawByteBase + 0xC9, RawByteBase + 0xC9},
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(FoldCaseChar(Case.C), Case.Fold) << std::hex << uint32_t(Case.C);
        EXPECT_EQ(UpperCaseChar(Case.C), Case.Upper) << std::hex << uint32_t(Case.C);
        EXPECT_EQ(LowerCaseChar(Case.C), Case.Lower) << std::hex << uint32_t(Case.C);
    }
}

// Over every code point, the fold stays within 0x10FFFF and folding a second time changes nothing,
// for example ſ to s and s to s.
TEST(UnicodeTest, FoldingIsIdempotentEverywhere) {
    for (char32_t C = 0; C <= 0x10FFFF; ++C) {
        const char32_t Folded = FoldCaseChar(C);
        ASSERT_LE(Folded, char32_t{0x10FFFF});
        ASSERT_EQ(FoldCaseChar(Folded), Folded) << std::hex << uint32_t(C);
    }
}

// Letters include ª, º and letters of other scripts; digits, marks such as 0x301, superscripts,
// number forms and emoji are not letters.
TEST(UnicodeTest, LettersAndDigits) {
    for (char32_t C : std::u32string_view(U"azAZªºñßЖ中ー𝐀𞤢"))
        EXPECT_TRUE(IsLetterChar(C)) << std::hex << uint32_t(C);
    for (char32_t C : {U'0', U'_', U'@', U'[', U'`', U'{', U'²', U'Ⅻ', char32_t{0x301}, U'😀'})
        EXPECT_FALSE(IsLetterChar(C)) << std::hex << uint32_t(C);
    // Decimal digits of other scripts count as digits; superscripts, fractions, number forms and
    // the raw byte for '1' do not.
    for (char32_t C : {U'0', U'9', U'٣', U'९', U'𝟎'})
        EXPECT_TRUE(IsDigitChar(C)) << std::hex << uint32_t(C);
    for (char32_t C : {U'a', U'/', U':', U'²', U'½', U'Ⅻ', char32_t{RawByteBase + '1'}})
        EXPECT_FALSE(IsDigitChar(C)) << std::hex << uint32_t(C);
}

// True for empty text and up to 0x7F; one byte of 0x80 or above anywhere makes it false.
TEST(UnicodeTest, AsciiText) {
    EXPECT_TRUE(IsAsciiText(""));
    EXPECT_TRUE(IsAsciiText("Button1 \x7F"));
    EXPECT_FALSE(IsAsciiText("Börse"));
    EXPECT_FALSE(IsAsciiText(std::string(100, 'a') + "\x80"));
}

} // namespace
