#include "Headless.h"

#include "win32/Png.h"

#include "rtl/Exceptions.h"
#include "rtl/Unicode.h"

THeadlessBackend::THeadlessBackend(TSize Screen) : FScreen(Screen) {
    InstallBackend(this);
}

THeadlessBackend::~THeadlessBackend() {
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
    MSG M;
    while (PeekMessage(&M, nullptr, 0, 0, PM_REMOVE)) {
        if (M.message == WM_QUIT) {
            PostQuitMessage(int(M.wParam)); // keep it for the program's own loop
            break;
        }
        TranslateMessage(&M);
        DispatchMessage(&M);
    }
}

void THeadlessBackend::AdvanceClock(uint64_t Ms) {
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
    if (!ClientToScreen(Wnd, &Client))
        throw EOSError("MoveTo: not a window");
    MoveTo(Client);
}

void THeadlessBackend::Press(TMouseButton Button) {
    POINT P;
    GetCursorPos(&P);
    InputMouseButton(Button, true, P);
    RunUntilIdle();
}

void THeadlessBackend::Release(TMouseButton Button) {
    POINT P;
    GetCursorPos(&P);
    InputMouseButton(Button, false, P);
    RunUntilIdle();
}

void THeadlessBackend::Click(TMouseButton Button) {
    Press(Button);
    Release(Button);
}

void THeadlessBackend::DoubleClick(TMouseButton Button) {
    Click(Button);
    AdvanceClock(GetDoubleClickTime() / 5);
    Click(Button);
}

void THeadlessBackend::Drag(TPoint From, TPoint To, int Steps, TMouseButton Button) {
    MoveTo(From);
    Press(Button);
    Steps = std::max(Steps, 1);
    for (int I = 1; I <= Steps; ++I)
        MoveTo({From.X + (To.X - From.X) * I / Steps, From.Y + (To.Y - From.Y) * I / Steps});
    Release(Button);
}

void THeadlessBackend::Wheel(int Notches) {
    POINT P;
    GetCursorPos(&P);
    InputWheel(Notches * WHEEL_DELTA, P);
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
    Shot.Resize(FScreen.cx, FScreen.cy, ColorToPixel(GetSysColor(COLOR_BACKGROUND)));
    TSurface Out = Shot.Surface();
    std::vector<HWND> Tops = TopLevelWindowsInZOrder();
    for (auto It = Tops.rbegin(); It != Tops.rend(); ++It) {
        if (!IsWindowVisible(*It) || IsIconic(*It))
            continue;
        auto S = TopLevelSurface(*It);
        RECT R;
        GetWindowRect(*It, &R);
        if (!S)
            continue;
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
    if (!S.Bounds().Contains(Screen))
        return CLR_INVALID;
    return PixelToColor(S.At(Screen.X, Screen.Y));
}

COLORREF THeadlessBackend::WindowPixel(HWND Wnd, TPoint Client) const {
    HWND Top = GetAncestor(Wnd, GA_ROOT);
    auto S = TopLevelSurface(Top);
    if (!S)
        return CLR_INVALID;
    POINT P = Client;
    ClientToScreen(Wnd, &P);
    RECT R;
    GetWindowRect(Top, &R);
    TPoint B{P.X - R.Left, P.Y - R.Top};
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
