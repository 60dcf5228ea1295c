/*
 * Checks the string utilities: case-insensitive comparison and folding over UTF-8, ordinal
 * comparison, case mapping, trimming and quoting, and conversions between text and integers,
 * booleans and floating-point values. The shared Texts list is compared pair by pair, so SameText,
 * CompareText, StartsText and FoldCase are shown to agree. The conversion tests pair each accepted
 * text with its value and each rejected text with EConvertError or an untouched output. A random
 * round trip checks that FloatToStr text reads back to the same bits.
 */
#include "rtl/StrUtils.h"
#include "rtl/Exceptions.h"
#include "rtl/Types.h"
#include "rtl/Unicode.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The tests compare only the sign of a comparison result, so any negative or positive magnitude
// passes.
int Sign(int Value) {
    return (Value > 0) - (Value < 0);
}

// Texts that pull the case-insensitive paths apart: ASCII, letters whose folded form has another
// byte length (Kelvin sign, long s), final sigma, malformed bytes next to their Latin-1 twins.
const std::vector<std::string> Texts = {
    "",       "a",       "A",       "b",      "_",         "ab",      "abc",   "ABD",
    "Button", "BUTTON1", "button1", "Straße", "STRASSE",   "strasse", "Börse", "BÖRSE",
    "börse",  "K",       "k",       "ſ",      "S",         "ΣΑΣ",     "σας",   "σασ",
    "\xE9",   "é",       "É",       "\xC9",   "a\xE2\x82", "a\xE2",   "ꭰ",   "Ꭰ",
    "𐐀",      "𐐨",       "İ",       "i",      "\xFF",      "ÿ",
};

// Each case is also run with the operands swapped, which must give the opposite sign. Folding is
// character by character: "K" matches "k", "ſ" matches "S" and final σ matches Σ, but ß does not
// expand to "ss", and İ does not match plain i. Bytes that are not valid UTF-8 sort after letters.
TEST(StrUtilsTest, CompareTextOrdersWithoutRegardToCase) {
    const struct {
        const char* A;
        const char* B;
        int Order;
    } Cases[] = {
        {"abc", "ABC", 0},
        {"a", "b", -1},
        {"B", "a", 1},
        {"ab", "abc", -1},
        {"", "", 0},
        {"", "a", -1},
        {"_", "a", 1}, // letters compare as upper case, so "_" sorts after them
        {"a_", "AB", 1},
        {"Äpfel", "äpfel", 0},
        {"K", "kelvin", -1},
        {"K", "k", 0},
        {"ſ", "S", 0},
        {"straße", "STRASSE", 1}, // simple folding keeps ß
        {"ΣΑΣ", "σας", 0},
        {"İ", "i", 1},
        {"\xE9", "é", 1}, // raw after letters
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(Sign(CompareText(Case.A, Case.B)), Case.Order) << Case.A << " / " << Case.B;
        EXPECT_EQ(Sign(CompareText(Case.B, Case.A)), -Case.Order) << Case.B << " / " << Case.A;
    }
}

// For every ordered pair from Texts, the three predicates must answer as comparing FoldCase keys
// does, so FoldCase can serve as a lookup key for names matched with SameText.
TEST(StrUtilsTest, FoldCaseIsTheKeyOfSameText) {
    for (const std::string& A : Texts) {
        for (const std::string& B : Texts) {
            const bool Same = SameText(A, B);
            EXPECT_EQ(Same, FoldCase(A) == FoldCase(B)) << A << " / " << B;
            EXPECT_EQ(Same, CompareText(A, B) == 0) << A << " / " << B;
            EXPECT_EQ(Same, StartsText(A, B) && StartsText(B, A)) << A << " / " << B;
            // On valid UTF-8 the folded bytes sort as CompareText does, but for the few ASCII
            // characters between the upper- and lower-case letters.
            const char* Skip = "\xE9\xC9\xE2\xFF[\\]^_`";
            // Pairs containing a malformed byte or one of those ASCII characters are left out of
            // this ordering check only; the equality checks above still cover them.
            if (A.find_first_of(Skip) == std::string::npos &&
                B.find_first_of(Skip) == std::string::npos) {
                EXPECT_EQ(Sign(CompareText(A, B)), Sign(CompareStr(FoldCase(A), FoldCase(B))))
                    << A << " / " << B;
            }
        }
    }
}

TEST(StrUtilsTest, SameTextAndStartsText) {
    EXPECT_TRUE(SameText("FindComponent", "findcomponent"));
    EXPECT_FALSE(SameText("Button1", "Button2"));
    EXPECT_FALSE(SameText("Button", "Button1"));
    EXPECT_TRUE(SameText("Börsenindex", "BÖRSENINDEX"));
    EXPECT_TRUE(SameText("KELVIN", "Kelvin"));
    EXPECT_TRUE(StartsText("on", "OnClick"));
    EXPECT_TRUE(StartsText("", "x"));
    EXPECT_TRUE(StartsText("K", "kelvin"));
    EXPECT_FALSE(StartsText("OnClick", "On"));
    EXPECT_FALSE(StartsText("Ox", "OnClick"));
}

// UpperCase keeps ß unexpanded, maps the lower-case digraph to its upper form and maps dotless ı
// to I. LowerCase maps İ to plain i.
TEST(StrUtilsTest, CaseMapping) {
    EXPECT_EQ(FoldCase("Börsenindex"), "börsenindex");
    EXPECT_EQ(FoldCase("KELVIN"), "kelvin"); // shorter than the text
    EXPECT_EQ(UpperCase("tForm1"), "TFORM1");
    EXPECT_EQ(UpperCase("straße ǆ ı"), "STRAßE Ǆ I");
    EXPECT_EQ(LowerCase("İSTANBUL Ǆ"), "istanbul ǆ");
    // Malformed bytes are kept exactly, not re-encoded.
    EXPECT_EQ(UpperCase("a\xE9z"), "A\xE9Z");
    EXPECT_EQ(LowerCase("A\xC9Z"), "a\xC9z");
    EXPECT_EQ(FoldCase("A\xC9Z\xE2\x82"), "a\xC9z\xE2\x82");
}

// Compares bytes without folding, so upper-case ASCII sorts before lower-case, bytes from 0x80 up
// sort after all ASCII, and a prefix sorts first.
TEST(StrUtilsTest, CompareStrIsOrdinal) {
    EXPECT_EQ(CompareStr("a", "a"), 0);
    EXPECT_EQ(CompareStr("a", "B"), 1);
    EXPECT_EQ(CompareStr("T", "t"), -1);
    EXPECT_EQ(CompareStr("\xC3", "a"), 1); // bytes compare unsigned
    EXPECT_EQ(CompareStr("ab", "abc"), -1);
}

// Trim removes whitespace and control characters such as \x01 from both ends, leaving inner spaces
// and multibyte letters. QuotedStr wraps the text in single quotes and doubles each quote inside
// it.
TEST(StrUtilsTest, TrimAndQuote) {
    EXPECT_EQ(Trim(" \t\r\nab c \x01"), "ab c");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("äö "), "äö");
    EXPECT_EQ(TrimLeft("  a  "), "a  ");
    EXPECT_EQ(TrimRight("  a  "), "  a");
    EXPECT_EQ(QuotedStr("It's"), "'It''s'");
    EXPECT_EQ(QuotedStr(""), "''");
}

// IntToHex pads with zeros to the digit count and treats a count of zero or less as no padding. It
// always writes at least one digit and shows a negative value as its 64-bit pattern.
TEST(StrUtilsTest, IntegerText) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(IntToHex(255, 4), "00FF");
    EXPECT_EQ(IntToHex(0xABC, 0), "ABC");
    EXPECT_EQ(IntToHex(0, 0), "0");
    EXPECT_EQ(IntToHex(-1, 8), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(IntToHex(1, -5), "1");
}

// Accepted forms are leading spaces, one sign, decimal digits with leading zeros, and hex after
// '$' or "0x"/"0X". Hex is read as a 32-bit pattern, so $FFFFFFFF is -1 and $80000000 is the
// minimum, while decimal text must fit int32_t as written.
TEST(StrUtilsTest, TextToInteger) {
    const struct {
        const char* Text;
        int32_t Value;
    } Valid[] = {
        {"0", 0},
        {"-12", -12},
        {"+7", 7},
        {"  42", 42},
        {"007", 7},
        {"$FF", 255},
        {"$ff", 255},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-$10", -16},
        {"2147483647", MaxInt},
        {"-2147483648", -MaxInt - 1},
        {"$FFFFFFFF", -1},
        {"$80000000", -MaxInt - 1},
    };
    for (const auto& Case : Valid) {
        int32_t Value = 0;
        EXPECT_TRUE(TryStrToInt(Case.Text, Value)) << Case.Text;
        EXPECT_EQ(Value, Case.Value) << Case.Text;
        EXPECT_EQ(StrToInt(Case.Text), Case.Value) << Case.Text;
        // StrToInt64 reads '$' hex as a 64-bit value, so $FFFFFFFF becomes 4294967295 there and
        // the expected value is cast through uint32_t. The "0x" cases are all positive, so they
        // need no such cast.
        EXPECT_EQ(StrToInt64(Case.Text),
                  Case.Text[0] == '$' ? int64_t(uint32_t(Case.Value)) : int64_t(Case.Value));
    }
    // The rejected texts include trailing spaces, doubled or mixed signs, a sign after '$', a bare
    // prefix, one past either int32_t bound, and 2^32 in hex. They also include decimal points,
    // exponents, binary prefixes and non-ASCII bytes. A failure leaves the output unchanged, and
    // StrToIntDef returns its default.
    for (const char* Text :
         {"",    " ",        "abc", "12a", "1 ",  "- 1",        "--1",         "+-1",
          "-+1", "$",        "0x",  "$G",  "$-1", "2147483648", "-2147483649", "$100000000",
          "1.5", "\xD9\xA3", "1e3", "0b1"}) {
        int32_t Value = 123;
        EXPECT_FALSE(TryStrToInt(Text, Value)) << Text;
        EXPECT_EQ(Value, 123) << Text;
        EXPECT_EQ(StrToIntDef(Text, -5), -5) << Text;
    }
    try {
        StrToInt("12a");
        ADD_FAILURE();
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "'12a' is not a valid integer value");
    }
    // StrToInt64 covers the whole int64_t range and a full 64-bit hex pattern, and raises for one
    // past the top in decimal or in hex.
    EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
    EXPECT_THROW(StrToInt64("$10000000000000000"), EConvertError);
}

// A boolean text is either an integer, where any non-zero value is true (even beyond 64 bits) and
// any run of zeros is false, or True or False in any case. Spaces and abbreviations are refused.
// BoolToStr writes -1 or 0 unless asked for words.
TEST(StrUtilsTest, TextToBoolean) {
    const struct {
        const char* Text;
        bool Value;
    } Valid[] = {
        {"0", false},
        {"1", true},
        {"-1", true},
        {"2", true},
        {"00", false},
        {"$0", false},
        {"True", true},
        {"TRUE", true},
        {"true", true},
        {"False", false},
        {"fALSE", false},
        {"99999999999999999999", true}, // an integer beyond 64 bits is still not zero
        {"00000000000000000000000000", false},
    };
    for (const auto& Case : Valid) {
        bool Value = !Case.Value;
        EXPECT_TRUE(TryStrToBool(Case.Text, Value)) << Case.Text;
        EXPECT_EQ(Value, Case.Value) << Case.Text;
        EXPECT_EQ(StrToBool(Case.Text), Case.Value) << Case.Text;
    }
    for (const char* Text : {"", "yes", "T", "Truex", " True", "1.5", "99999999999999999999x"}) {
        bool Value = false;
        EXPECT_FALSE(TryStrToBool(Text, Value)) << Text;
        EXPECT_THROW(StrToBool(Text), EConvertError) << Text;
    }
    try {
        StrToBool("yes");
        ADD_FAILURE();
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "'yes' is not a valid boolean value");
    }
    EXPECT_EQ(BoolToStr(true), "-1");
    EXPECT_EQ(BoolToStr(false), "0");
    EXPECT_EQ(BoolToStr(true, true), "True");
    EXPECT_EQ(BoolToStr(false, true), "False");
}

// FloatToStr writes up to 15 significant digits when that reads back to the same double, and
// otherwise as many as needed: 0.1 + 0.2 needs seventeen and 1/3 needs sixteen. Negative zero
// prints as "0". Exponent form starts at 1E15 and below 0.0001, as with %g.
TEST(StrUtilsTest, FloatToStrWritesFifteenDigitsOrWhatReadingBackNeeds) {
    const double Inf = std::numeric_limits<double>::infinity();
    const struct {
        double Value;
        const char* Text;
    } Cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.5, "1.5"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {100.0, "100"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1e20, "1E20"},
        {0.0001, "0.0001"},
        {1e-5, "1E-5"},
        {1.7976931348623157e308, "1.7976931348623157E308"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {Inf, "INF"},
        {-Inf, "-INF"},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(FloatToStr(Case.Value), Case.Text);
}

TEST(StrUtilsTest, FloatTextReadsBackExactly) {
    std::mt19937_64 Random(20240613);
    for (int I = 0; I < 20000; ++I) {
        // Random 64-bit patterns reinterpreted as doubles cover normal and subnormal values across
        // the whole exponent range; infinities and NaNs are skipped, and every finite value must
        // read back bit for bit.
        const double Value = std::bit_cast<double>(Random());
        if (!std::isfinite(Value))
            continue;
        const std::string Text = FloatToStr(Value);
        ASSERT_EQ(std::bit_cast<uint64_t>(StrToFloat(Text)), std::bit_cast<uint64_t>(Value))
            << Text;
    }
    // Where fifteen digits are enough, FloatToStr is Format's %g.
    for (int I = -2000; I <= 2000; ++I) {
        // For example, I = 8 gives 1.008; each value must print exactly as Format's %g prints it.
        const double Value = I / 8.0 + I * 1e-3;
        EXPECT_EQ(FloatToStr(Value), Format("%g", {Value}));
    }
}

// StrToFloat accepts surrounding spaces, one sign, a missing integer or fraction part, an
// exponent, and INF or NAN. It refuses a comma separator, trailing text, hex, an exponent out of
// range, doubled signs and inner spaces, each with an EConvertError quoting the input.
TEST(StrUtilsTest, TextToFloat) {
    const struct {
        const char* Text;
        double Value;
    } Valid[] = {
        {"1.5", 1.5},   {" 2.5 ", 2.5}, {"-3", -3.0}, {"+4", 4.0},    {"1e3", 1000.0},
        {"1E-3", 1e-3}, {".5", 0.5},    {"5.", 5.0},  {"1E20", 1e20},
    };
    for (const auto& Case : Valid)
        EXPECT_EQ(StrToFloat(Case.Text), Case.Value) << Case.Text;
    EXPECT_TRUE(std::isinf(StrToFloat("-INF")));
    EXPECT_TRUE(std::isnan(StrToFloat("NAN")));
    for (const char* Text : {"", " ", "abc", "1,5", "1.5x", "0x10", "1e999", "++1", "+-1", "1 2"})
        EXPECT_THROW(StrToFloat(Text), EConvertError) << Text;
    try {
        StrToFloat("abc");
        ADD_FAILURE();
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "'abc' is not a valid floating point value");
    }
}

} // namespace
