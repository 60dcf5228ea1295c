// A test suite that shares one private Xvfb display among its tests; they are skipped when no X
// server can be started (and fail under CI). Xdo runs xdotool on that display.
#pragma once

#include "TestRequirements.h"
#include "XDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

class XvfbTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { X = std::make_unique<TXvfb>(); }
    static void TearDownTestSuite() { X.reset(); }
    void SetUp() override {
        RVX_REQUIRE(X->Ok() ? "" : "end-to-end tests need an X server: " + X->Why());
    }
    // Empty when xdotool succeeded, else what failed.
    static std::string Xdo(const std::string& Args) {
        return X->Run("xdotool " + Args) == 0 ? "" : "xdotool failed: " + Args;
    }
    // Waits (a few seconds at most) until a window with this title is mapped.
    static bool WaitForWindow(const std::string& Title) {
        return X->Run("timeout 5 xdotool search --sync --onlyvisible --name '^" + Title +
                      "$' > /dev/null") == 0;
    }
    static inline std::unique_ptr<TXvfb> X;
};
