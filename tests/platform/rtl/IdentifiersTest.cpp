/*
 * Checks IsValidIdent on a table of names, calling it once plainly and once with dots allowed. A
 * name must start with a Unicode letter or an underscore and go on with letters, digits or
 * underscores, so combining marks, emoji and raw non-UTF-8 bytes are refused. With dots allowed,
 * each dot-separated part must follow the same rule.
 */
#include "rtl/Identifiers.h"

#include <gtest/gtest.h>

namespace {

TEST(IdentifiersTest, IsValidIdent) {
    const struct {
        const char* Ident;
        bool Valid;
        bool ValidWithDots;
    } Cases[] = {
        {"Button1", true, true},
        {"_x", true, true},
        {"_", true, true},
        {"x_1_", true, true},
        {"", false, false},
        {"1a", false, false},
        {"a b", false, false},
        {"a-b", false, false},
        {"a$", false, false},
        // Names of the real form corpus and other Unicode letters and digits.
        {"Börsenindex", true, true},
        {"º", true, true},
        {"AñadirContactoButton", true, true},
        {"Ж1", true, true},
        {"中文", true, true},
        {"a٣", true, true},
        {"٣a", false, false},
        {"a\xCC\x81", false, false}, // combining mark
        {"😀", false, false},
        {"Tama\xF1o", false, false}, // a raw 8-bit byte is no letter
        // Dotted names.
        {"Form1.Button1", false, true},
        {"a._b", false, true},
        {"Ä.ö.ü", false, true},
        {".a", false, false},
        {"a.", false, false},
        {"a..b", false, false},
        {"a.1b", false, false},
        {".", false, false},
    };
    // Every row is run both ways; a name valid without dots is expected to stay valid with them,
    // since a single part is a dotted name with no dots.
    for (const auto& Case : Cases) {
        EXPECT_EQ(IsValidIdent(Case.Ident), Case.Valid) << Case.Ident;
        EXPECT_EQ(IsValidIdent(Case.Ident, true), Case.ValidWithDots) << Case.Ident;
    }
}

} // namespace
