// Movable global memory blocks.
#pragma once

#include "Win32Types.h"

#include <string>

// A new block holding a copy of Bytes (the clipboard's foreign data arrives this way).
HGLOBAL GlobalFromBytes(const std::string& Bytes);
std::string GlobalToBytes(HGLOBAL Block);
bool IsGlobalBlock(HGLOBAL Block);
