// Start-up selection of the backend: X11 when a display is there, headless otherwise or when
// RVX_BACKEND=headless asks for it (RVX_BACKEND=x11 insists on a display).
#pragma once

#include "win32/Backend.h"

// Starts and installs the backend for this process (once; later calls return the same one).
TBackend& StartBackend();
// True when the running backend is the headless one.
bool IsHeadlessBackend();
