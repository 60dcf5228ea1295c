// PNG files of pixel surfaces.
#pragma once

#include "Surface.h"

#include <string>

// Writes the surface as an RGB PNG; raises EOSError when the file cannot be written.
void WritePng(const std::string& Path, const TSurface& Surface);
// Reads an RGB(A) PNG into Buffer; raises EOSError on a missing or malformed file.
void ReadPng(const std::string& Path, TPixelBuffer& Buffer);
