/*
 * Checks Format, which fills a format string from a list of TVarRec arguments, by comparing its
 * output with expected text. Each test builds a table of {result, expected} pairs and hands it to
 * ExpectAll. Every Format call therefore runs while the table is being built, so an exception from
 * any one of them ends the test before any comparison. The tests cover message-style formats,
 * integer and floating-point conversions, argument indexes with width, precision and '*', and
 * characters and strings. They also cover the EConvertError raised for bad formats or mismatched
 * arguments, and a random run that accepts either bounded text or that error.
 */
#include "rtl/Format.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using TCases = std::vector<std::pair<std::string, std::string>>; // {result, expected}

// Uses EXPECT_EQ rather than an assertion, so one wrong row still lets the remaining rows be
// checked; the streamed index points at the failing row of the table.
void ExpectAll(const TCases& Cases) {
    for (size_t I = 0; I < Cases.size(); ++I)
        EXPECT_EQ(Cases[I].first, Cases[I].second) << "case " << I;
}

// Covers formats of the kind used in designer messages: %s and %d, hex after a literal '$',
// doubled quotes passed through as plain text, a char given to %s, and "%%" for a literal percent
// sign.
TEST(FormatTest, MessagesAndTracesOfTheDesigner) {
    ExpectAll({
        {Format("%s: %s", {"Button1", "TButton"}), "Button1: TButton"},
        {Format("%d x %d", {75, 25}), "75 x 25"},
        {Format("%d, %d", {-3, 7}), "-3, 7"},
        {Format("%s%d", {"Button", 12}), "Button12"},
        {Format("Class %s not found", {"TFoo"}), "Class TFoo not found"},
        {Format("OnKeyDown: (Key: $%x)", {0x41}), "OnKeyDown: (Key: $41)"},
        {Format("OnKeyUp: (Key: %x)", {27}), "OnKeyUp: (Key: 1B)"},
        {Format("%.8X", {0xABC}), "00000ABC"},
        {Format("''%s'' is not a valid component name", {"1a"}),
         "''1a'' is not a valid component name"},
        {Format("List index out of bounds (%d)", {-1}), "List index out of bounds (-1)"},
        {Format("OnKeyPress: (Key: \"%s\")", {'a'}), "OnKeyPress: (Key: \"a\")"},
        {Format("Some text: %s", {"Panel1"}), "Some text: Panel1"},
        {Format("no conversions", {}), "no conversions"},
        {Format("100%%", {}), "100%"},
    });
}

// Precision on %d is a minimum digit count placed after the sign, so -12 with %.5d gives "-00012".
// Width pads with spaces on the left, or on the right with '-', and never cuts. %u and %x read a
// 32-bit argument as its unsigned 32-bit pattern, while an int64_t -1 shows all 64 bits.
// Upper-case conversion letters act like lower-case ones, and %p writes sixteen hex digits.
TEST(FormatTest, Integers) {
    ExpectAll({
        {Format("%d", {0}), "0"},
        {Format("%d", {std::numeric_limits<int64_t>::min()}), "-9223372036854775808"},
        {Format("%d", {std::numeric_limits<int64_t>::max()}), "9223372036854775807"},
        {Format("%.5d", {-12}), "-00012"},
        {Format("%.0d", {0}), "0"},
        {Format("%5d|%-5d|", {42, 42}), "   42|42   |"},
        {Format("%2d", {12345}), "12345"},
        {Format("%u", {-1}), "4294967295"},
        {Format("%u", {int64_t{-1}}), "18446744073709551615"},
        {Format("%u", {4000000000u}), "4000000000"},
        // %x and %X both write upper case; a 32-bit argument shows its 32-bit pattern.
        {Format("%x %X", {0xabcdef, 0xabcdef}), "ABCDEF ABCDEF"},
        {Format("%x", {-1}), "FFFFFFFF"},
        {Format("%x", {int64_t{-1}}), "FFFFFFFFFFFFFFFF"},
        {Format("%.8X", {int64_t{0x1234ABCDEF}}), "1234ABCDEF"},
        {Format("%D %U %X", {-1, 1u, 255}), "-1 1 FF"},
        {Format("%p", {reinterpret_cast<const void*>(0x1234)}), "0000000000001234"},
    });
}

// "%n:" picks the argument at zero-based index n, and the next unindexed conversion takes the
// argument after it, so "%1:s %s" over a, b, c gives "b c". A '*' consumes the next argument as
// the width or precision before the value. For %s, precision cuts the string to that many
// characters. Arguments left over are ignored.
TEST(FormatTest, IndexWidthPrecisionAndStar) {
    ExpectAll({
        {Format("%1:s %0:s", {"a", "b"}), "b a"},
        {Format("%1:s %s", {"a", "b", "c"}), "b c"}, // later conversions go on after the index
        {Format("%0:s%0:s", {"x"}), "xx"},
        {Format("%*d", {5, 42}), "   42"},
        {Format("%-*s|", {4, "ab"}), "ab  |"},
        {Format("%.*f", {1, 2.25}), "2.3"},
        {Format("%1:-4s|", {"a", "b"}), "b   |"},
        {Format("%.3s", {"abcdef"}), "abc"},
        {Format("%.0s|", {"abc"}), "|"},
        {Format("%s", {"a", "unused"}), "a"},
        // Width and precision count characters, not bytes.
        {Format("%.2s", {"äöü"}), "äö"},
        {Format("%4s", {"äö"}), "  äö"},
    });
    // A literal width of 65535 still yields exactly that many characters, while 65536 raises
    // EConvertError in the mismatch test, so 65535 is the largest width accepted.
    EXPECT_EQ(Format("%65535d", {1}).size(), 65535u);
}

// %s takes std::string, string_view slices and char16_t or char32_t code points, writing each as
// UTF-8; %c accepts a char, an int code or a char32_t, and its width pads on the left.
TEST(FormatTest, CharactersAndStrings) {
    const std::string Text = "text";
    ExpectAll({
        {Format("%s", {Text}), "text"},
        {Format("%s", {std::string_view(Text).substr(1, 2)}), "ex"},
        {Format("%s", {u'é'}), "é"},
        {Format("%s", {U'😀'}), "😀"},
        {Format("%c%c%c", {'A', 66, U'€'}), "AB€"},
        {Format("%3c", {'x'}), "  x"},
    });
}

// %e precision counts significant digits, 15 by default, and the exponent has a sign and at least
// three digits; 9.96 with %.1e rounds to 10 and gives "1E+001". %f defaults to two decimals and
// carries into the integer part (999.9999 gives "1000.000"). A negative value that rounds to zero
// loses its sign. %g writes at most 15 significant digits and switches to exponent form from 1E15
// and below 0.0001. %n adds comma thousands separators, %m adds a dollar sign and parenthesises
// negatives, and NaN prints without a sign.
TEST(FormatTest, FloatingPoint) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    ExpectAll({
        {Format("%e", {1234.5}), "1.23450000000000E+003"},
        {Format("%.3e", {-0.000123456}), "-1.23E-004"},
        {Format("%e", {0.0}), "0.00000000000000E+000"},
        {Format("%.1e", {9.96}), "1E+001"},
        {Format("%e", {1e300}), "1.00000000000000E+300"},
        {Format("%f", {1234.5}), "1234.50"},
        {Format("%.0f", {0.5}), "1"},
        // Halves round away from zero, on the digits of the binary value.
        {Format("%.2f %.0f %.0f", {0.125, 2.5, -2.5}), "0.13 3 -3"},
        {Format("%.2f", {2.675}), "2.67"},
        {Format("%.2f", {-0.001}), "0.00"},
        {Format("%.3f", {999.9999}), "1000.000"},
        {Format("%.2f", {0.005}), "0.01"},
        {Format("%.2f", {0.0005}), "0.00"},
        {Format("%f", {1e20}), "1E20"},
        {Format("%g", {1234.5}), "1234.5"},
        {Format("%g", {1e20}), "1E20"},
        {Format("%g", {1e15}), "1E15"},
        {Format("%g", {999999999999999.0}), "999999999999999"},
        {Format("%g", {0.0001}), "0.0001"},
        {Format("%g", {0.00001}), "1E-5"},
        {Format("%g", {1.0 / 3}), "0.333333333333333"},
        {Format("%g", {0.1 + 0.2}), "0.3"},
        {Format("%g", {-1.5e-7}), "-1.5E-7"},
        {Format("%g", {0.0}), "0"},
        {Format("%.3g", {1234.5}), "1.23E3"},
        {Format("%.18g", {1.0L / 3}), "0.333333333333333333"},
        {Format("%n", {1234567.891}), "1,234,567.89"},
        {Format("%n", {-1234.5}), "-1,234.50"},
        {Format("%.0n", {999.5}), "1,000"},
        {Format("%n", {12.3}), "12.30"},
        {Format("%m", {1234.5}), "$1,234.50"},
        {Format("%m", {-1234.5}), "($1,234.50)"},
        {Format("%.0m", {0.0}), "$0"},
        {Format("%f %e %g %g", {NaN, Inf, -Inf, -NaN}), "NAN INF -INF NAN"},
        {Format("%8.1f|%-8.1f|", {-2.25, 2.25}), "    -2.3|2.3     |"},
    });
}

TEST(FormatTest, MismatchesAndBadFormatsRaiseConvertError) {
    // Fails the case if Format returns normally; when EConvertError is raised, its message must
    // quote the whole format string.
    const auto Raises = [](std::string_view Fmt, std::initializer_list<TVarRec> Args) {
        try {
            Format(Fmt, Args);
            ADD_FAILURE() << "no exception for " << Fmt;
        } catch (const EConvertError& E) {
            EXPECT_EQ(E.Message(),
                      "Format '" + std::string(Fmt) + "' invalid or incompatible with argument");
        }
    };
    // The cases cover wrong argument kinds (a bool for %x or %s, an int for %f or %p) and too few
    // arguments. They also cover a %c code that is negative or past 0x10FFFF, an unknown letter,
    // and a format ending at '%' or at a width. Further cases are an empty precision, '-' after
    // the width, an index that is out of range or empty, a '*' argument that is not a non-negative
    // integer, and widths past the limit, including one too large for 64 bits.
    Raises("%d", {"x"});
    Raises("%s", {1});
    Raises("%d", {});
    Raises("%s and %s", {"a"});
    Raises("%f", {1});
    Raises("%d", {1.5});
    Raises("%x", {true});
    Raises("%s", {true});
    Raises("%p", {1});
    Raises("%c", {1.5});
    Raises("%c", {-1});
    Raises("%c", {0x110000});
    Raises("%k", {1});
    Raises("trailing %", {});
    Raises("%5", {1});
    Raises("%.d", {1});
    Raises("%5-d", {1});
    Raises("%2:d", {1, 2});
    Raises("%:d", {1});
    Raises("%*d", {"x", 1});
    Raises("%*d", {-1, 1});
    Raises("%65536d", {1});
    Raises("%.*d", {100000, 1});
    Raises("%99999999999999999999d", {1});
}

// Builds formats of zero to nine characters from the alphabet, where '%' appears four times so
// that conversions are frequent, and runs each against a fixed mixed argument list. Each run must
// return text under 4 × 65536 bytes or raise EConvertError; any other exception fails the test.
// The fixed seed makes the sequence repeatable.
TEST(FormatTest, RandomFormatsEitherFormatOrRaiseConvertError) {
    const std::string_view Alphabet = "%%%%*-.:0123456789sdxXufegnmpcz ";
    std::mt19937 Random(11);
    const int Pointee = 0;
    for (int I = 0; I < 30000; ++I) {
        std::string Fmt(Random() % 10, ' ');
        for (char& C : Fmt)
            C = Alphabet[Random() % Alphabet.size()];
        try {
            const std::string Text = Format(Fmt, {3, "äb", 2.5, int64_t{-7}, 'c', &Pointee, 1});
            ASSERT_LT(Text.size(), 4u * 65536u) << Fmt;
        } catch (const EConvertError&) {
        }
    }
}

} // namespace
