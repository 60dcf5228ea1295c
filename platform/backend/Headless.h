// A backend without a display: a virtual screen and clock, and input injected by calls that
// produce exactly the messages a person's input would. Tests drive the program through it.
#pragma once

#include "win32/Backend.h"
#include "win32/Win32Messages.h"

#include <string>

class THeadlessBackend : public TBackend {
public:
    static constexpr TSize DefaultScreen{1280, 1024};

    explicit THeadlessBackend(TSize Screen = DefaultScreen);
    ~THeadlessBackend() override;

    TSize ScreenSize() override { return FScreen; }
    void SetScreenSize(TSize Screen) { FScreen = Screen; }
    uint64_t Now() override { return FNow; }
    void Present(HWND Top, const TRegion& Damage) override;
    bool WaitForInput(int TimeoutMs) override;

    // The clock moves only when asked: timers fall due in order as it passes them.
    void AdvanceClock(uint64_t Ms);
    // Dispatches every pending message, paints included; due timers fire, later ones wait.
    void RunUntilIdle();

    // Input. Each call delivers its input, then runs the message loop until idle.
    void MoveTo(TPoint Screen);
    void MoveTo(HWND Wnd, TPoint Client);
    void Press(TMouseButton Button = TMouseButton::Left);
    void Release(TMouseButton Button = TMouseButton::Left);
    void Click(TMouseButton Button = TMouseButton::Left);
    // Two clicks within the double-click time at the same place.
    void DoubleClick(TMouseButton Button = TMouseButton::Left);
    // Press at From, move in Steps steps to To, release there.
    void Drag(TPoint From, TPoint To, int Steps = 4, TMouseButton Button = TMouseButton::Left);
    void Wheel(int Notches);
    void KeyDown(UINT VirtualKey, char32_t Char = 0);
    void KeyUp(UINT VirtualKey);
    // Press and release a key (with its character), as a person types it.
    void Key(UINT VirtualKey, char32_t Char = 0);
    // Types UTF-8 text: a key per ASCII letter, digit and space, characters for the rest.
    void TypeText(const std::string& Text);

    // Pixels: the screen as composed from the visible top-level windows, or one window's.
    TPixelBuffer ScreenShot() const;
    COLORREF ScreenPixel(TPoint Screen) const;
    // A window's pixel at a client point (from its top-level window's buffer).
    COLORREF WindowPixel(HWND Wnd, TPoint Client) const;
    void SaveScreenPng(const std::string& Path) const;
    void SaveWindowPng(HWND Top, const std::string& Path) const;

    int PresentCount() const { return FPresentCount; }

private:
    TSize FScreen;
    uint64_t FNow = 1000;
    int FPresentCount = 0;
};
