// THintWindow: a small window that shows a hint text at a screen rectangle without taking the
// focus, kept on the screen; IsHintMsg tells which messages end a hint.
#pragma once

#include "GraphicsCanvas.h"

#include "classes/Component.h"
#include "win32/Win32Types.h"

#include <string>

class THintWindow : public TComponent {
    RVX_CLASS(THintWindow, TComponent)
public:
    explicit THintWindow(TComponent* AOwner);
    ~THintWindow() override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // The canvas the hint is measured and painted with; its font is the hint font.
    TCanvas* Canvas() const { return FCanvas; }
    const std::string& Caption() const { return FCaption; }

    // The window, created on first use; HandleAllocated tells whether it exists.
    HWND Handle();
    bool HandleAllocated() const { return FHandle != nullptr; }

    // The rectangle at (0, 0) that holds AHint wrapped to MaxWidth, with the border and margins.
    virtual TRect CalcHintRect(int MaxWidth, const std::string& AHint, void* AData);
    // Shows AHint in Rect (screen coordinates, moved back onto the screen when it sticks out),
    // above every window and without activation; also after the window was hidden.
    virtual void ActivateHint(TRect Rect, const std::string& AHint);
    // Hides the hint window.
    void ReleaseHandle();
    // Paints pending invalid areas now.
    void Update();
    // True for the messages that end a hint: key messages, mouse button messages (never moves),
    // activation changes and commands.
    virtual bool IsHintMsg(const TMsg& Msg);

protected:
    virtual void Paint();

private:
    static LRESULT WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

    HWND FHandle = nullptr;
    TCanvas* FCanvas;
    TColor FColor = clInfoBk;
    std::string FCaption;
};
