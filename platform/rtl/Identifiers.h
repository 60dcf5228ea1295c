// Identifier rules of names (components, classes, methods).
#pragma once

#include <string_view>

// A letter or underscore, then letters, digits or underscores; letters may be any Unicode letter
// (general categories L*), digits any decimal digit (Nd). Combining marks and malformed bytes are
// not allowed.
// With AllowDots, dots may separate such identifiers ("Form1.Button1").
bool IsValidIdent(std::string_view Ident, bool AllowDots = false);
