// Screen regions compared with reference pictures kept in the folder the test target names
// (RVX_REFERENCE_DIR: tests/demo/reference, tests/samples/reference). With
// RVX_UPDATE_REFERENCES=1 in the environment the regions are written there instead (see the
// README beside the demo's pictures).
#pragma once

#include "XDisplay.h"

#include "rtl/Types.h"

#include <filesystem>
#include <string>

// Empty when the region of the shot matches reference/Name.png: same size, and at most a few
// pixels (font rendering) differ by more than a small amount. Otherwise says what differs and
// leaves the actual picture, Name.png, in ActualFolder.
std::string CompareWithReference(const TScreenShot& Shot, const TRect& Region,
                                 const std::string& Name,
                                 const std::filesystem::path& ActualFolder);
// True when the region looks the same in both shots (within the same tolerance).
bool RegionsMatch(const TScreenShot& A, const TScreenShot& B, const TRect& Region);
