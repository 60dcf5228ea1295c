// One line per message of interest on standard output, when tracing is on.
#pragma once

#include "win32/Windows.h"

#include <string>

void EnableTrace(bool On);
bool TraceEnabled();
void TraceLine(const std::string& Line);
// The name a window was registered under for the trace ("canvas", "gallery1" ...).
void NameWindow(HWND Wnd, const std::string& Name);
const std::string& WindowName(HWND Wnd);
