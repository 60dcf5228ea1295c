// A headless screen per test, a window class whose procedure records messages, and helpers.
#pragma once

#include "backend/Headless.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TLoggedMessage {
    HWND Wnd;
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
};

class WinTest : public ::testing::Test {
public:
    // Called for each message before the default handling; return true to consume it.
    static std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT&)> Handler;

protected:
    void SetUp() override;
    void TearDown() override;

    // A window of the recording class ("RvxTestWindow"; "RvxTestDbl" has CS_DBLCLKS).
    HWND MakeTop(TRect Screen, DWORD Style = WS_POPUP | WS_VISIBLE, bool DoubleClicks = false);
    HWND MakeChild(HWND Parent, TRect Client, DWORD Style = WS_CHILD | WS_VISIBLE,
                   bool DoubleClicks = false);

    // Messages seen by the recording procedure, optionally only those in Interesting.
    std::vector<TLoggedMessage> Logged(const std::vector<UINT>& Interesting = {}) const;
    std::vector<UINT> LoggedIds(const std::vector<UINT>& Interesting) const;
    std::vector<std::pair<HWND, UINT>> LoggedPairs(const std::vector<UINT>& Interesting) const;
    void ClearLog();

    std::unique_ptr<THeadlessBackend> Screen;
};

inline constexpr COLORREF TestBackground = RGB(10, 20, 30);

// A test handler: each window paints its client area in the colour stored in its user data.
bool PaintInUserColour(HWND W, UINT Msg, WPARAM, LPARAM, LRESULT&);
