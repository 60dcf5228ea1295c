// Cursor shapes kept by the window system.
#pragma once

#include "CursorShape.h"

TCursorShape* FindCursor(HCURSOR Cursor);
// Builds a standard shape (IDC_ value) from its drawing.
TCursorShape MakeStandardCursor(uintptr_t Id);
