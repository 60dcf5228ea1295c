/*
 * Keeps the trace switch and a name for each window handle. Lines are printed only while tracing
 * is on, and each is flushed so a reader on a pipe sees it at once.
 */
#include "Trace.h"

#include <cstdio>
#include <map>

namespace {
bool GTrace = false;
std::map<HWND, std::string>& Names() {
    static std::map<HWND, std::string> N;
    return N;
}
} // namespace

void EnableTrace(bool On) {
    GTrace = On;
}
bool TraceEnabled() {
    return GTrace;
}

void TraceLine(const std::string& Line) {
    if (!GTrace)
        return;
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

void NameWindow(HWND Wnd, const std::string& Name) {
    Names()[Wnd] = Name;
}

const std::string& WindowName(HWND Wnd) {
    // Handles that were never named read as "?". The string is static because it is returned by
    // reference.
    static const std::string Unknown = "?";
    auto It = Names().find(Wnd);
    return It == Names().end() ? Unknown : It->second;
}
