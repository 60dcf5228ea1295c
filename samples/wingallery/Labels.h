// Text and line drawings for the gallery's other child windows.
#pragma once

#include "win32/Windows.h"

ATOM RegisterLabelClass();
