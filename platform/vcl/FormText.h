// Reading a text form file into a root component (forms and frames built from their form file).
#pragma once

#include "classes/Component.h"

#include <string_view>

// Converts the text form to the binary stream and reads it into Root: its properties, its
// components and their handlers, bound by the published names of Root's class.
void ReadComponentText(TComponent* Root, std::string_view Text);
