/*
 * Runs the program without a display for tests. It installs itself as the current backend, keeps
 * its own millisecond clock, and turns scripted mouse, wheel and key actions into input, each
 * followed by dispatching messages until idle. Time moves only through AdvanceClock or a positive
 * WaitForInput timeout. Pixels come from composing the visible top-level windows' surfaces onto a
 * desktop-colored screen.
 */
#include "Headless.h"

#include "win32/Png.h"

#include "rtl/Exceptions.h"
#include "rtl/Unicode.h"

THeadlessBackend::THeadlessBackend(TSize Screen) : FScreen(Screen) {
    InstallBackend(this);
}

THeadlessBackend::~THeadlessBackend() {
    // Uninstalls only if still current, so a backend installed later stays.
    if (CurrentBackend() == this)
        InstallBackend(nullptr);
}

void THeadlessBackend::Present(HWND, const TRegion&) {
    ++FPresentCount;
}

bool THeadlessBackend::WaitForInput(int TimeoutMs) {
    // Nothing arrives by itself; waiting for a timer lets the clock run to it.
    if (TimeoutMs > 0)
        FNow += uint64_t(TimeoutMs);
    return TimeoutMs >= 0;
}

void THeadlessBackend::RunUntilIdle() {
    DispatchPendingMessages();
}

void THeadlessBackend::AdvanceClock(uint64_t Ms) {
    // Steps the clock to each due timer and dispatches there, so timers fire at their own time:
    // timers due in 30 and 80 ms with Ms 100 stop the clock at +30 and +80, then it lands at +100.
    uint64_t Target = FNow + Ms;
    RunUntilIdle();
    for (;;) {
        int Next = MsUntilNextTimer();
        if (Next < 0 || FNow + uint64_t(Next) > Target)
            break;
        FNow += uint64_t(Next);
        RunUntilIdle();
    }
    FNow = Target;
    RunUntilIdle();
}

void THeadlessBackend::MoveTo(TPoint Screen) {
    InputMouseMove(Screen);
    RunUntilIdle();
}

void THeadlessBackend::MoveTo(HWND Wnd, TPoint Client) {
    auto Screen = ClientPointOnScreen(Wnd, Client);
    if (!Screen)
        throw EOSError("MoveTo: not a window");
    MoveTo(*Screen);
}

void THeadlessBackend::Press(TMouseButton Button) {
    InputMouseButton(Button, true, CursorPosition());
    RunUntilIdle();
}

void THeadlessBackend::Release(TMouseButton Button) {
    InputMouseButton(Button, false, CursorPosition());
    RunUntilIdle();
}

void THeadlessBackend::Click(TMouseButton Button) {
    Press(Button);
    Release(Button);
}

void THeadlessBackend::DoubleClick(TMouseButton Button) {
    Click(Button);
    // A fifth of the double-click time keeps both clicks inside it.
    AdvanceClock(DoubleClickTime() / 5);
    Click(Button);
}

void THeadlessBackend::Drag(TPoint From, TPoint To, int Steps, TMouseButton Button) {
    MoveTo(From);
    Press(Button);
    // With at least one step, integer division makes the last step land exactly on To: (0,0) to
    // (10,0) in 4 steps gives x = 2, 5, 7, 10.
    Steps = std::max(Steps, 1);
    for (int I = 1; I <= Steps; ++I)
        MoveTo({From.X + (To.X - From.X) * I / Steps, From.Y + (To.Y - From.Y) * I / Steps});
    Release(Button);
}

void THeadlessBackend::Wheel(int Notches) {
    InputWheel(Notches * WHEEL_DELTA, CursorPosition());
    RunUntilIdle();
}

void THeadlessBackend::KeyDown(UINT VirtualKey, char32_t Char) {
    InputKey(VirtualKey, true, Char);
    RunUntilIdle();
}

void THeadlessBackend::KeyUp(UINT VirtualKey) {
    InputKey(VirtualKey, false);
    RunUntilIdle();
}

void THeadlessBackend::Key(UINT VirtualKey, char32_t Char) {
    KeyDown(VirtualKey, Char);
    KeyUp(VirtualKey);
}

void THeadlessBackend::TypeText(const std::string& Text) {
    size_t Pos = 0;
    while (Pos < Text.size()) {
        char32_t C = DecodeUtf8(Text, Pos);
        // A lowercase letter uses the code of its uppercase letter as the virtual key; uppercase
        // letters wrap that key in Shift down and up.
        if (C >= U'a' && C <= U'z')
            Key(UINT(C - U'a' + 'A'), C);
        else if (C >= U'0' && C <= U'9')
            Key(UINT(C), C);
        else if (C == U' ')
            Key(VK_SPACE, C);
        else if (C >= U'A' && C <= U'Z') {
            KeyDown(VK_SHIFT);
            Key(UINT(C), C);
            KeyUp(VK_SHIFT);
        } else {
            InputChar(C);
            RunUntilIdle();
        }
    }
}

TPixelBuffer THeadlessBackend::ScreenShot() const {
    TPixelBuffer Shot;
    Shot.Resize(FScreen.cx, FScreen.cy, ColorToPixel(DesktopColor()));
    TSurface Out = Shot.Surface();
    std::vector<HWND> Tops = TopLevelWindowsInZOrder();
    // Painted from the end of the z-order list to its start, so the list's first window ends on
    // top; pixels off the screen are clipped.
    for (auto It = Tops.rbegin(); It != Tops.rend(); ++It) {
        auto Info = DescribeTopLevel(*It);
        auto S = TopLevelSurface(*It);
        if (!Info || !Info->Visible || Info->Minimized || !S)
            continue;
        const TRect R = Info->Bounds;
        for (Integer Y = 0; Y < S->Height; ++Y)
            for (Integer X = 0; X < S->Width; ++X) {
                Integer SX = R.Left + X, SY = R.Top + Y;
                if (SX >= 0 && SY >= 0 && SX < Out.Width && SY < Out.Height)
                    Out.At(SX, SY) = S->At(X, Y);
            }
    }
    return Shot;
}

COLORREF THeadlessBackend::ScreenPixel(TPoint Screen) const {
    TPixelBuffer Shot = ScreenShot();
    TSurface S = Shot.Surface();
    // Composes the whole screen for one pixel; a point off the screen gives CLR_INVALID.
    if (!S.Bounds().Contains(Screen))
        return CLR_INVALID;
    return PixelToColor(S.At(Screen.X, Screen.Y));
}

COLORREF THeadlessBackend::WindowPixel(HWND Wnd, TPoint Client) const {
    HWND Top = TopLevelWindowOf(Wnd);
    auto S = TopLevelSurface(Top);
    auto Info = DescribeTopLevel(Top);
    auto P = ClientPointOnScreen(Wnd, Client);
    if (!S || !Info || !P)
        return CLR_INVALID;
    // The client point is mapped to the screen, then made relative to the top-level window's
    // bounds to index its surface.
    TPoint B{P->X - Info->Bounds.Left, P->Y - Info->Bounds.Top};
    if (!S->Bounds().Contains(B))
        return CLR_INVALID;
    return PixelToColor(S->At(B.X, B.Y));
}

void THeadlessBackend::SaveScreenPng(const std::string& Path) const {
    TPixelBuffer Shot = ScreenShot();
    WritePng(Path, Shot.Surface());
}

void THeadlessBackend::SaveWindowPng(HWND Top, const std::string& Path) const {
    auto S = TopLevelSurface(Top);
    if (!S)
        throw EOSError("SaveWindowPng: not a top-level window");
    WritePng(Path, *S);
}
