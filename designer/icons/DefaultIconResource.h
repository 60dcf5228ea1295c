// The default picture of a non-visual component's icon: a 24 x 24 bitmap resource of the
// program, registered on first use.
#pragma once

inline constexpr const char* DefaultIconResourceName = "RVXDSGNONVISIBLE";

void EnsureDefaultIconResource();
