// The command ids menu items are named by in WM_COMMAND: each live item has its own.
#pragma once

#include <cstdint>

uint16_t AllocateMenuCommand();
// Gives an id back (0: none was taken).
void ReleaseMenuCommand(uint16_t Command);
