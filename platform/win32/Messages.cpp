// The message queue: sending, posting, retrieving, translating and dispatching messages.
#include "Backend.h"
#include "CaptionButtons.h"
#include "Menu.h"
#include "MoveSize.h"
#include "ScrollBars.h"
#include "WinBase.h"
#include "WindowImpl.h"

#include "rtl/Exceptions.h"
#include "rtl/StrUtils.h"

namespace {
// Counts how deeply window procedure calls are nested while it lives; each call through
// CallWindowProc and each timer callback in DispatchMessage holds one.
struct TDispatchGuard {
    TDispatchGuard() { ++WinState().DispatchDepth; }
    ~TDispatchGuard() { --WinState().DispatchDepth; }
};

// Maps upper-cased names to ids, so registering the same name in another case returns the same id.
std::map<std::string, UINT>& Atoms() {
    static std::map<std::string, UINT> Table;
    return Table;
}
// Indexed by id minus FirstAtom; each name is kept as first registered, with its own case.
std::vector<std::string>& AtomNames() {
    static std::vector<std::string> Names;
    return Names;
}

constexpr UINT FirstAtom = 0xC000;
constexpr UINT LastAtom = 0xFFFF;

bool InRange(UINT Msg, UINT Min, UINT Max) {
    // Both bounds zero means no filter, as GetMessage and PeekMessage take it.
    return (Min == 0 && Max == 0) || (Msg >= Min && Msg <= Max);
}

// A message for a child of the filter window also matches; a null filter takes every message,
// including those posted with no window.
bool MatchesWindow(HWND Filter, HWND Wnd) {
    if (!Filter)
        return true;
    return Wnd == Filter || IsChild(Filter, Wnd);
}

void TrackKeyState(const MSG& M) {
    auto& K = WinState().KeyState;
    // Bit 0x80 marks the key as down; bit 0x01 flips only when a key that was up is pressed, so
    // auto-repeated key-downs leave it alone. Example: two separate presses take the toggle from 0
    // to 1 and back to 0.
    auto Press = [&](UINT Vk, bool Down) {
        if (Down && !(K[Vk] & 0x80))
            K[Vk] ^= 0x01;
        K[Vk] = static_cast<BYTE>(Down ? (K[Vk] | 0x80) : (K[Vk] & ~0x80));
    };
    switch (M.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Press(static_cast<UINT>(M.wParam & 0xFF), true);
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        Press(static_cast<UINT>(M.wParam & 0xFF), false);
        break;
    default:
        // Client mouse messages carry the button state in wParam, so each one sets or clears all
        // three buttons.
        if (M.message >= WM_MOUSEMOVE && M.message <= WM_MBUTTONDBLCLK) {
            Press(VK_LBUTTON, M.wParam & MK_LBUTTON);
            Press(VK_RBUTTON, M.wParam & MK_RBUTTON);
            Press(VK_MBUTTON, M.wParam & MK_MBUTTON);
        }
    }
}

// One message for the filter, or none. Order: posted and input, quit, paint, timer.
bool FetchMessage(MSG* Out, HWND Filter, UINT Min, UINT Max, bool Remove) {
    auto& S = WinState();
    FreeGraveyard();
    // Polls the backend without waiting so input that has already arrived is queued before the
    // search.
    if (auto* B = CurrentBackend())
        B->WaitForInput(0);
    // The first queued message in range for the filter wins, so posted and input messages keep
    // their order.
    for (auto It = S.Queue.begin(); It != S.Queue.end(); ++It) {
        if (!InRange(It->message, Min, Max) || !MatchesWindow(Filter, It->hwnd))
            continue;
        *Out = *It;
        if (Remove)
            S.Queue.erase(It);
        return true;
    }
    // Quit is reported only when nothing matching is queued, and peeking without PM_REMOVE leaves
    // it set.
    if (S.QuitPosted) {
        *Out = MSG{nullptr, WM_QUIT, WPARAM(S.QuitCode), 0, DWORD(NowMs()), S.CursorPos};
        if (Remove)
            S.QuitPosted = false;
        return true;
    }
    // WM_PAINT is made up from NextWindowToPaint rather than queued and is not removed here; it
    // keeps coming until the window is validated.
    if (InRange(WM_PAINT, Min, Max))
        if (TWnd* W = NextWindowToPaint())
            if (MatchesWindow(Filter, W->Handle)) {
                *Out = MSG{W->Handle, WM_PAINT, 0, 0, DWORD(NowMs()), S.CursorPos};
                return true;
            }
    if (InRange(WM_TIMER, Min, Max))
        if (auto T = DueTimerMessage(Filter, Remove)) {
            *Out = *T;
            return true;
        }
    return false;
}

// Only removed messages update the key state, last message time and position and run the hooks, so
// peeking has none of these effects.
bool Retrieve(MSG* Msg, HWND Filter, UINT Min, UINT Max, bool Remove) {
    if (!FetchMessage(Msg, Filter, Min, Max, Remove))
        return false;
    if (Remove) {
        TrackKeyState(*Msg);
        WinState().LastMessageTime = Msg->time;
        WinState().LastMessagePos = Msg->pt;
        RunGetMessageHooks(*Msg);
    }
    return true;
}
} // namespace

UINT RegisterAtomName(const char* Name) {
    if (!Name || !*Name)
        return 0;
    std::string Key = UpperCase(Name);
    auto& T = Atoms();
    auto It = T.find(Key);
    if (It != T.end())
        return It->second;
    // Ids follow the number of names stored: the third distinct name gets FirstAtom + 2, and once
    // the range is used up 0 is returned without storing the name.
    UINT Id = FirstAtom + UINT(T.size());
    if (Id > LastAtom)
        return 0;
    T[Key] = Id;
    AtomNames().push_back(Name);
    return Id;
}

const std::string* AtomName(UINT Atom) {
    if (Atom < FirstAtom || Atom - FirstAtom >= AtomNames().size())
        return nullptr;
    return &AtomNames()[Atom - FirstAtom];
}

UINT RegisterWindowMessage(const char* Name) {
    UINT Id = RegisterAtomName(Name);
    if (!Id)
        SetLastError(ERROR_INVALID_PARAMETER);
    return Id;
}

uint64_t NowMs() {
    return Backend().Now();
}
DWORD GetTickCount() {
    return static_cast<DWORD>(NowMs());
}
DWORD GetMessageTime() {
    return WinState().LastMessageTime;
}

LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (!Proc)
        return 0;
    TDispatchGuard Guard;
    return Proc(Wnd, Msg, WParam, LParam);
}

LRESULT SendTo(TWnd& W, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return CallWindowProc(W.Proc, W.Handle, Msg, WParam, LParam);
}

LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TWnd* W = CheckWnd(Wnd);
    return W ? SendTo(*W, Msg, WParam, LParam) : 0;
}

void PostTo(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    auto& S = WinState();
    // Posted messages get time 0 when no backend is present.
    DWORD Time = CurrentBackend() ? DWORD(NowMs()) : 0;
    S.Queue.push_back(MSG{Wnd, Msg, WParam, LParam, Time, S.CursorPos});
}

BOOL PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    // A null window is allowed and queues a message addressed to no window.
    if (Wnd && !CheckWnd(Wnd))
        return FALSE;
    PostTo(Wnd, Msg, WParam, LParam);
    return TRUE;
}

void PostQuitMessage(int ExitCode) {
    WinState().QuitPosted = true;
    WinState().QuitCode = ExitCode;
}

BOOL PeekMessage(MSG* Msg, HWND Wnd, UINT FilterMin, UINT FilterMax, UINT RemoveFlags) {
    if (!Msg)
        return FALSE;
    if (Retrieve(Msg, Wnd, FilterMin, FilterMax, RemoveFlags & PM_REMOVE))
        return TRUE;
    PresentAll();
    return FALSE;
}

BOOL GetMessage(MSG* Msg, HWND Wnd, UINT FilterMin, UINT FilterMax) {
    if (!Msg)
        return -1;
    for (;;) {
        if (Retrieve(Msg, Wnd, FilterMin, FilterMax, true))
            return Msg->message != WM_QUIT;
        PresentAll();
        int Timeout = MsUntilNextTimer();
        // When nothing arrives and MsUntilNextTimer gave a negative wait, the loop throws instead
        // of waiting with nothing able to wake it.
        if (!Backend().WaitForInput(Timeout) && Timeout < 0)
            throw EOSError("GetMessage would wait forever: no input, timer or message can arrive");
    }
}

BOOL WaitMessage() {
    MSG M;
    if (FetchMessage(&M, nullptr, 0, 0, false))
        return TRUE;
    PresentAll();
    return Backend().WaitForInput(MsUntilNextTimer()) ? TRUE : FALSE;
}

BOOL TranslateMessage(const MSG* Msg) {
    // lPrivate carries the character of a key-down; without it nothing is translated.
    if (!Msg || !Msg->lPrivate)
        return FALSE;
    if (Msg->message != WM_KEYDOWN && Msg->message != WM_SYSKEYDOWN)
        return FALSE;
    UINT CharMsg = Msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    auto& S = WinState();
    // Pushed to the front so the character is the next message retrieved, ahead of anything
    // already queued.
    S.Queue.push_front(
        MSG{Msg->hwnd, CharMsg, WPARAM(Msg->lPrivate), Msg->lParam, Msg->time, Msg->pt});
    return TRUE;
}

LRESULT DispatchMessage(const MSG* Msg) {
    if (!Msg)
        return 0;
    // Each tracker sees the message in turn and the first that takes it ends dispatch, so the
    // window procedure never gets it.
    if (ScrollBarTrackingTakes(*Msg) || MenuBarTrackingTakes(*Msg) ||
        CaptionButtonTrackingTakes(*Msg) || MoveSizeTrackingTakes(*Msg))
        return 0;
    // A timer message with a callback in lParam goes to that callback, with the message time as
    // its last argument, not to the window.
    if (Msg->message == WM_TIMER && Msg->lParam) {
        auto Proc = reinterpret_cast<TIMERPROC>(Msg->lParam);
        TDispatchGuard Guard;
        Proc(Msg->hwnd, WM_TIMER, Msg->wParam, Msg->time);
        return 0;
    }
    TWnd* W = FindWnd(Msg->hwnd);
    if (!W)
        return 0;
    if (Msg->message != WM_PAINT)
        return SendTo(*W, Msg->message, Msg->wParam, Msg->lParam);
    HWND H = W->Handle;
    W->BeginPaintSeen = false;
    // The window is looked up again after the call, since its procedure may have destroyed it.
    LRESULT R = SendTo(*W, WM_PAINT, 0, 0);
    // A window procedure that never paints would otherwise get WM_PAINT forever.
    if ((W = FindWnd(H)) && !W->BeginPaintSeen)
        ValidateRect(H, nullptr);
    return R;
}
