/*
 * Chooses this process's backend once and keeps it in a function-local static: X11 unless
 * RVX_BACKEND is headless, and headless when no X display opens.
 */
#include "StartBackend.h"
#include "Headless.h"
#include "X11Backend.h"

#include "rtl/Exceptions.h"

#include <cstdlib>
#include <memory>
#include <string>

namespace {
std::unique_ptr<TBackend>& Started() {
    static std::unique_ptr<TBackend> B;
    return B;
}
} // namespace

TBackend& StartBackend() {
    auto& B = Started();
    if (B)
        return *B;
    const char* Env = std::getenv("RVX_BACKEND");
    std::string Wanted = Env ? Env : "";
    if (Wanted != "headless") {
        B = TX11Backend::Open();
        // Only RVX_BACKEND=x11 turns a missing display into an error.
        if (!B && Wanted == "x11")
            throw EOSError("RVX_BACKEND=x11, but no X display can be opened");
    }
    if (!B)
        B = std::make_unique<THeadlessBackend>();
    return *B;
}

bool IsHeadlessBackend() {
    return dynamic_cast<THeadlessBackend*>(CurrentBackend()) != nullptr;
}
