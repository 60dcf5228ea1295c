// The window system's own state: windows, classes, the queue, timers, focus and input state.
#pragma once

#include "ChildIndex.h"
#include "Region.h"
#include "Surface.h"
#include "WinUser.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct TWndClass {
    std::string Name;
    UINT Style = 0;
    WNDPROC Proc = nullptr;
    HINSTANCE Instance = nullptr;
    HCURSOR Cursor = nullptr;
    HBRUSH Background = nullptr;
};

// Pixels and pending damage of a top-level window. Damage is presented as its bounding box, so
// only that is kept.
struct TTopLevelState {
    TPixelBuffer Buffer;
    TRect Damage;
};

struct TWnd {
    HWND Handle = nullptr;
    std::shared_ptr<TWndClass> Class;
    WNDPROC Proc = nullptr;
    LONG_PTR UserData = 0;
    LONG_PTR Id = 0;
    HINSTANCE Instance = nullptr;
    DWORD Style = 0;
    DWORD ExStyle = 0;
    std::string Text;
    TWnd* Parent = nullptr;
    TWnd* Owner = nullptr;
    std::vector<TWnd*> Children; // the first one is on top
    TRect Rect;                  // in the parent's client coordinates, or the screen's
    TRegion Update;              // client coordinates
    bool EraseBackground = false;
    bool FrameDirty = false;
    bool BeginPaintSeen = false; // set by BeginPaint while a WM_PAINT is dispatched
    bool Destroyed = false;
    std::array<SCROLLINFO, 2> Scroll{};
    std::array<UINT, 2> ScrollDisabled{};       // ESB_DISABLE_* arrows per bar
    HMENU Menu = nullptr;                       // the menu bar of a top-level window
    std::optional<TRect> NormalRect;            // where a maximised window is restored to
    std::unique_ptr<TTopLevelState> Top;        // only for top-level windows
    mutable std::unique_ptr<TChildIndex> Index; // made for windows with many children
    mutable uint32_t IndexSlot = UINT32_MAX;    // where the parent's index files this window

    bool IsTopLevel() const { return Parent == nullptr; }
    bool HasStyle(DWORD S) const { return (Style & S) == S; }
};

struct TTimer {
    HWND Wnd = nullptr;
    UINT_PTR Id = 0;
    UINT Elapse = 0;
    TIMERPROC Proc = nullptr;
    uint64_t Due = 0;
    uint64_t Order = 0; // ties on Due fire in the order the timers were set
};

struct THookEntry {
    HHOOK Handle = nullptr;
    HOOKPROC Proc = nullptr;
    bool Removed = false;
};

struct TClickMemory {
    UINT DownMessage = 0;
    HWND Wnd = nullptr;
    uint64_t Time = 0;
    TPoint Pos;
    bool WasDouble = false;
};

// Window handles are numbered from FirstHandle in steps of HandleStep, never reused.
inline constexpr uintptr_t FirstHandle = 0x10000, HandleStep = 4;
// Where a window handle stands in TWinState::Windows.
inline size_t HandleNumber(HWND Wnd) {
    return (reinterpret_cast<uintptr_t>(Wnd) - FirstHandle) / HandleStep;
}

struct TWinState {
    // The live windows by handle number (none where a window was destroyed), so a handle is
    // looked up without hashing.
    std::vector<std::unique_ptr<TWnd>> Windows;
    std::vector<std::unique_ptr<TWnd>> Graveyard; // destroyed, freed when no message is in flight
    std::map<std::string, std::shared_ptr<TWndClass>> Classes; // by upper-case name
    std::vector<TWnd*> TopLevels;                              // the first one is on top
    std::deque<MSG> Queue;
    std::set<uintptr_t> Dirty; // windows with something to paint, by creation order
    bool QuitPosted = false;
    int QuitCode = 0;
    std::vector<TTimer> Timers;
    uint64_t TimerOrder = 0;
    std::vector<THookEntry> Hooks; // the newest first
    uintptr_t NextHook = 0x100;
    int HookDepth = 0;
    HWND Focus = nullptr;
    HWND Active = nullptr;
    HWND Capture = nullptr;
    TPoint CursorPos;
    std::optional<TRect> CursorClip;
    HCURSOR Cursor = nullptr;
    int CursorShowCount = 0;
    std::array<BYTE, 256> KeyState{};      // as of the last message retrieved
    std::array<BYTE, 256> AsyncKeyState{}; // as of now
    TClickMemory LastClick;
    DWORD LastMessageTime = 0;
    TPoint LastMessagePos;   // the pointer when the last message retrieved was posted
    uint64_t Generation = 1; // bumped on every change of window geometry or visibility
    int DispatchDepth = 0;
};

TWinState& WinState();

// Handle lookups. Check* also sets the last error when the handle is not a live window.
TWnd* FindWnd(HWND Wnd);
// The sibling list W is in: its parent's children, or the top-level windows.
std::vector<TWnd*>& SiblingsOf(const TWnd& W);
TWnd* CheckWnd(HWND Wnd);
void GeometryChanged();
void FreeGraveyard();
void EnsureTopLevelBuffer(TWnd& W);
TWnd* WindowFromScreenPoint(TPoint Screen, LRESULT* Hit);
LRESULT DefaultHitTest(const TWnd& W, TPoint WindowPoint);

// Non-client metrics: the client area's offset inside the window and its size.
TRect ClientAreaIn(const TWnd& W); // client rectangle relative to the window's top-left
TRect CaptionRect(const TWnd& W);  // relative to the window's top-left; empty without a caption
void PaintNonClient(TWnd& W);

// Coordinates. "Buffer" coordinates are those of the top-level window's pixel buffer.
TWnd* TopLevelOf(TWnd* W);
TPoint WindowScreenOrigin(const TWnd& W);
TPoint ClientScreenOrigin(const TWnd& W);
TPoint WindowBufferOrigin(const TWnd& W);
TPoint ClientBufferOrigin(const TWnd& W);
TRect ClientRectOf(const TWnd& W); // (0, 0, width, height)
bool IsVisibleChain(const TWnd& W);
// Appends the visible children of Parent whose rectangle meets Near (client coordinates), in no
// particular order; among many children only the ones near are visited.
void ChildrenMeeting(const TWnd& Parent, const TRect& Near, std::vector<TWnd*>& Out);
// Takes out of R (parent client coordinates) what the visible siblings above Child cover.
void SubtractSiblingsAbove(TRegion& R, const TWnd& Child);
bool IsEnabledChain(const TWnd& W);
// Pixels of the top-level's buffer a window may paint: its client or whole window area, inside
// every ancestor, below siblings above it, optionally without its children; only the part inside
// Within (buffer coordinates) when given, which spares looking at windows elsewhere.
TRegion VisibleRegion(const TWnd& W, bool Client, bool ClipChildren, const TRect* Within = nullptr);

// Painting bookkeeping.
void InvalidateWindow(TWnd& W, const TRegion* ClientArea, bool Erase, bool AllChildren);
void InvalidateParentArea(TWnd& W); // what W covers now, in its parent (or screen area)
void MarkDirty(TWnd& W);
void AddDamage(TWnd& Top, const TRect& BufferRect);
void PresentAll();
TWnd* NextWindowToPaint();

// Messages.
UINT RegisterAtomName(const char* Name); // shared by window messages and clipboard formats
const std::string* AtomName(UINT Atom);
uint64_t NowMs();
std::optional<MSG> DueTimerMessage(HWND Filter, bool Remove);
void RunGetMessageHooks(MSG& Msg);
LRESULT SendTo(TWnd& W, UINT Msg, WPARAM WParam, LPARAM LParam);
void PostTo(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

// Focus and capture bookkeeping when a window goes away or is hidden.
void ForgetWindow(TWnd& W);
// Moves focus and capture out of a window that is hidden or disabled, and the activation out of
// one that is hidden.
void LeaveSubtree(TWnd& W, bool Disabled);
// Whether hiding W moves the focus or the activation out of it (LeaveSubtree has work to do).
bool HidingMovesFocus(const TWnd& W);
void ActivateTopLevel(TWnd* Top, WORD How);

// The display's window manager took over the pointer while this button was held (it moves or
// sizes a window): its release will not be seen, so the button counts as up.
void ForgetButtonHeldByDisplay(UINT VirtualKey);

// Cursor.
HCURSOR StandardCursor(uintptr_t Id);
void ApplyCursorClip(TPoint& P);
