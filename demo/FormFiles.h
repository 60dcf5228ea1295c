// The demo's form files, compiled into the program as text, and reading one into its form.
#pragma once

#include "classes/Component.h"

#include <string_view>

// The text of each form file (generated at build time from demo/*.dfm).
std::string_view FormText_d_RVXDesigner0();
std::string_view FormText_d_RVXDesigner1();

// Reads a text form file into Root: its properties, its components and their handlers, bound by
// the published names of Root's class.
void ReadFormFile(TComponent* Root, std::string_view Text);
