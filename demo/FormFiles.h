// The demo's form files, compiled into the program as text (read with ReadComponentText).
#pragma once

#include <string_view>

// The text of each form file (generated at build time from demo/*.dfm).
std::string_view FormText_d_RVXDesigner0();
std::string_view FormText_d_RVXDesigner1();
