// A headless screen per test and a plain top-level window to draw on.
#pragma once

#include "backend/Headless.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <memory>

// Each test gets a fresh headless backend in Screen, and MakeWindow makes popup windows of one
// shared window class.
class GraphicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen = std::make_unique<THeadlessBackend>();
        // The static flag outlives every fixture, so the class is registered only on the first
        // SetUp of the process.
        static bool Registered = false;
        if (!Registered) {
            Registered = true;
            WNDCLASSEX C;
            C.lpfnWndProc = DefWindowProc;
            C.hbrBackground = CreateSolidBrush(RGB(200, 200, 200));
            C.lpszClassName = "RvxGraphicsTestWindow";
            RegisterClassEx(&C);
        }
    }
    void TearDown() override {
        // Every top-level window is destroyed before the backend goes, so no window carries over
        // into the next test.
        for (HWND W : TopLevelWindowsInZOrder())
            DestroyWindow(W);
        // This drains the messages caused by destroying the windows while the backend still
        // exists.
        Screen->RunUntilIdle();
        Screen.reset();
    }
    HWND MakeWindow(TRect R) {
        HWND W = CreateWindowEx(0, "RvxGraphicsTestWindow", "", WS_POPUP | WS_VISIBLE, R.Left,
                                R.Top, R.Width(), R.Height(), nullptr, nullptr, nullptr, nullptr);
        // Running until idle lets the messages from creating and showing the window settle before
        // the test uses it.
        Screen->RunUntilIdle();
        return W;
    }

    std::unique_ptr<THeadlessBackend> Screen;
};
