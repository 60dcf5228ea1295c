/*
 * Runs the one open popup menu as a stack of levels kept in a single static session.
 * OpenMenuSession shows the root level, gives the mouse capture to the first level window and
 * hooks the thread's message queue so keys reach the menu. Mouse messages on a level window are
 * hit-tested in screen coordinates against every level, and hooked keys become KeyDown or
 * CharTyped calls. Both paths end in Select, OpenSubMenu and Choose, which push and pop levels,
 * while CloseLevelsAbove hides the windows of popped levels. CloseMenuSession removes the hook and
 * capture, hides every level and, for a bar's drop-down, calls EndMenu.
 */
#include "MenusSession.h"

#include "GraphicsCanvas.h"
#include "MenusLayout.h"
#include "WindowPaint.h"

#include "win32/WinBase.h"
#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <algorithm>
#include <memory>

namespace {
constexpr const char* MenuWindowClass = MenuClassName;

// One shown level: the item whose sub-items it lists, their measured layout, its screen rectangle
// and the index of its selected entry in Layout.Items, -1 when none is selected.
struct TLevel {
    TMenuItem* Parent = nullptr;
    TMenuLevelLayout Layout;
    TRect Bounds; // screen
    int Selected = -1;
};

// Menu is null whenever no menu is open, and every entry point checks it. Levels[i] is shown in
// Windows[i]; Windows can be longer than Levels because the windows of closed levels stay hidden
// for reuse. Closing stops CloseMenuSession from running again inside itself, for example through
// WM_CAPTURECHANGED when it releases the capture.
struct TSession {
    TMenu* Menu = nullptr;
    HWND BarWindow = nullptr; // the window whose menu bar item this drop-down belongs to
    // The index of the bar item the drop-down hangs from, or -1 for a menu not opened from a bar.
    int BarItem = -1;
    std::vector<TLevel> Levels;
    std::vector<HWND> Windows; // one per level, kept hidden between menus
    HHOOK KeyHook = nullptr;
    bool Closing = false;
};

TSession& Session() {
    static TSession S;
    return S;
}

LRESULT MenuWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
LRESULT KeyHookProc(int Code, WPARAM WParam, LPARAM LParam);

// Returns the window for a level, creating it on first need; the window class is registered once,
// by the static initializer on the first call.
HWND LevelWindow(size_t Level) {
    TSession& S = Session();
    static const ATOM Registered = [] {
        WNDCLASSEX Class;
        Class.style = CS_SAVEBITS;
        Class.lpfnWndProc = MenuWindowProc;
        Class.hCursor = LoadCursor(nullptr, IDC_ARROW);
        Class.lpszClassName = MenuWindowClass;
        return RegisterClassEx(&Class);
    }();
    (void)Registered;
    // A slot stays null until its window is created, and becomes null again when that window is
    // destroyed (see WM_NCDESTROY), so the next call creates a fresh one.
    if (S.Windows.size() <= Level)
        S.Windows.resize(Level + 1);
    if (!S.Windows[Level])
        S.Windows[Level] =
            CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, MenuWindowClass, "",
                           WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return S.Windows[Level];
}

// A canvas on the screen for measuring text in the menu font.
TMenuLevelLayout Measure(TMenuItem* Parent) {
    // The canvas gets its handle set back to null before the screen DC is released.
    HDC DC = GetDC(nullptr);
    TOwnedPtr<TCanvas> Canvas(TCanvas::Create());
    Canvas->SetHandle(DC);
    TMenuLevelLayout Layout = LayoutMenuLevel(Parent, Canvas.get());
    Canvas->SetHandle(nullptr);
    ReleaseDC(nullptr, DC);
    return Layout;
}

// Keeps a rectangle of the given size on the screen: flips to the other side of the anchor
// when it does not fit, as menus do.
TRect PlaceOnScreen(TPoint At, TSize Size, int FlipLeftTo) {
    // Example on a 1024x768 screen: a 200x300 level asked at (900, 600) with FlipLeftTo 850
    // overflows both ways, so X becomes 850 - 200 = 650 and Y becomes 768 - 300 = 468.
    int ScreenW = GetSystemMetrics(SM_CXSCREEN), ScreenH = GetSystemMetrics(SM_CYSCREEN);
    int X = At.X, Y = At.Y;
    if (X + Size.cx > ScreenW)
        X = FlipLeftTo - Size.cx;
    if (Y + Size.cy > ScreenH)
        Y = ScreenH - Size.cy;
    // The clamp puts a level wider than the screen at X 0; Y is only raised to 0, so a level
    // taller than the screen runs off the bottom.
    X = std::clamp(X, 0, std::max(0, ScreenW - Size.cx));
    Y = std::max(Y, 0);
    return Bounds(X, Y, Size.cx, Size.cy);
}

// Pushes a new top level for Parent's sub-items and shows it in the window of the same index, so
// callers must already have closed any levels above the one it opens from.
void ShowLevel(TMenuItem* Parent, TPoint At, int FlipLeftTo) {
    TSession& S = Session();
    TLevel Level;
    Level.Parent = Parent;
    Level.Layout = Measure(Parent);
    Level.Bounds = PlaceOnScreen(At, Level.Layout.Size, FlipLeftTo);
    S.Levels.push_back(std::move(Level));
    HWND Wnd = LevelWindow(S.Levels.size() - 1);
    const TRect& B = S.Levels.back().Bounds;
    SetWindowPos(Wnd, HWND_TOPMOST, B.Left, B.Top, B.Width(), B.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    InvalidateRect(Wnd, nullptr, TRUE);
}

void Repaint(size_t Level) {
    if (Level < Session().Levels.size())
        InvalidateRect(Session().Windows[Level], nullptr, TRUE);
}

// Closes the levels above Keep (Keep itself stays).
void CloseLevelsAbove(size_t Keep) {
    TSession& S = Session();
    // With Keep 0 every level but the root is hidden and popped; their windows stay created for
    // reuse.
    while (S.Levels.size() > Keep + 1) {
        ShowWindow(S.Windows[S.Levels.size() - 1], SW_HIDE);
        S.Levels.pop_back();
    }
}

bool Selectable(TMenuItem* Item) {
    return !Item->IsLine();
}

void OpenSubMenu(size_t Level, bool SelectFirst);

// A changed selection first closes every sub-menu above Level, so only the selected item's
// sub-menu can be open. With OpenSub a sub-menu opens only when Level is the top one, that is when
// none is open yet for the current selection.
void Select(size_t Level, int Index, bool OpenSub) {
    TSession& S = Session();
    TLevel& L = S.Levels[Level];
    if (L.Selected != Index) {
        CloseLevelsAbove(Level);
        L.Selected = Index;
        Repaint(Level);
    }
    if (OpenSub && Index >= 0 && S.Levels.size() == Level + 1)
        OpenSubMenu(Level, false);
}

// The selected item of a level, or none.
TMenuItem* SelectedItem(size_t Level) {
    const TLevel& L = Session().Levels[Level];
    // Selected indexes the level's shown items in Layout.Items, not Parent's children.
    return L.Selected < 0 ? nullptr : L.Layout.Items[size_t(L.Selected)];
}

// Opens the selected item's sub-menu as the next level; no selection, a disabled item or an item
// without children opens nothing.
void OpenSubMenu(size_t Level, bool SelectFirst) {
    TSession& S = Session();
    TLevel& L = S.Levels[Level];
    TMenuItem* Item = SelectedItem(Level);
    if (!Item || Item->Count() == 0 || !Item->Enabled())
        return;
    CloseLevelsAbove(Level);
    const TRect& R = L.Layout.Rects[size_t(L.Selected)];
    // The sub-level overlaps its parent by 3 pixels and its first row starts 3 pixels above the
    // selected row; when it does not fit on the right it ends 3 pixels inside the parent's left
    // edge. Example: parent Left 100, Right 300, Top 50 and selected row Top 40 ask for (297, 87)
    // with flip edge 103.
    ShowLevel(Item, {L.Bounds.Right - 3, L.Bounds.Top + R.Top - 3}, L.Bounds.Left + 3);
    // From the keyboard the first non-separator of the new level is selected, so the arrow keys
    // act on it at once.
    if (SelectFirst) {
        TLevel& Sub = S.Levels.back();
        for (size_t I = 0; I < Sub.Layout.Items.size(); ++I)
            if (Selectable(Sub.Layout.Items[I])) {
                Select(S.Levels.size() - 1, int(I), false);
                break;
            }
    }
}

// Chooses an item: a sub-menu opens, an enabled command closes the menu and runs its Click.
void Choose(size_t Level, bool FromKeyboard) {
    TMenuItem* Item = SelectedItem(Level);
    if (!Item || !Item->Enabled() || Item->IsLine())
        return;
    if (Item->Count() > 0) {
        OpenSubMenu(Level, FromKeyboard);
        return;
    }
    // BarWindow is read before closing because CloseMenuSession clears it; for a bar's drop-down
    // the command is posted, so it is handled after the session has ended.
    HWND BarWindow = Session().BarWindow;
    CloseMenuSession();
    if (BarWindow) {
        PostMessage(BarWindow, WM_COMMAND, MAKEWPARAM(Item->Command(), 0), 0);
        return;
    }
    // Last: the click may free the menu, the item or open another menu.
    Item->Click();
}

// While a bar's drop-down is open, the bar's other items answer the mouse as if the bar were
// pressed: pointing at one with a drop-down opens that one, a press on one presses it; a press on
// the open item closes its drop-down. False when the point is not on the bar.
bool PointOnBar(TPoint Screen, bool Pressed) {
    // Moving onto the open item or onto an item without a drop-down changes nothing, and a press
    // on the open item closes the menu. Any other item closes the session and the bar window gets
    // WM_NCLBUTTONDOWN at the point, as a press on its menu.
    TSession& S = Session();
    const HWND Bar = S.BarWindow;
    const int Item = Bar ? MenuItemFromPoint(Bar, GetMenu(Bar), Screen) : -1;
    if (Item < 0)
        return false;
    if (Item == S.BarItem || (!Pressed && !GetSubMenu(GetMenu(Bar), Item))) {
        if (Pressed)
            CloseMenuSession();
        return true;
    }
    CloseMenuSession();
    SendMessage(Bar, WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(Screen.X, Screen.Y));
    return true;
}

void MoveSelection(int Step) {
    TSession& S = Session();
    size_t Level = S.Levels.size() - 1;
    TLevel& L = S.Levels[Level];
    int N = int(L.Layout.Items.size());
    int I = L.Selected;
    for (int Tries = 0; Tries < N; ++Tries) {
        // The step wraps around: with 4 items, Up from index 0 gives (0 - 1 + 4) % 4 = 3. With no
        // selection Down starts at 0 and Up at N - 1; when every item is a separator the selection
        // stays as it was.
        I = I < 0 ? (Step > 0 ? 0 : N - 1) : (I + Step + N) % N;
        if (Selectable(L.Layout.Items[size_t(I)])) {
            Select(Level, I, false);
            return;
        }
    }
}

// Left and Right beyond a bar's drop-down open the drop-down of the bar's item beside it.
void MoveAlongBar(int Step) {
    TSession& S = Session();
    const HWND Bar = S.BarWindow;
    const HMENU Menu = GetMenu(Bar);
    const int Count = GetMenuItemCount(Menu);
    for (int I = 1; I < Count; ++I) {
        const int Next = ((S.BarItem + Step * I) % Count + Count) % Count;
        RECT R;
        if (!GetSubMenu(Menu, Next) || !GetMenuItemRect(Bar, Menu, UINT(Next), &R))
            continue;
        CloseMenuSession();
        // The press lands one pixel inside the item's rectangle so the bar takes it as a press on
        // that item.
        SendMessage(Bar, WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(R.Left + 1, R.Top + 1));
        return;
    }
}

void KeyDown(UINT Key) {
    TSession& S = Session();
    // Every key acts on the highest open level.
    size_t Top = S.Levels.size() - 1;
    switch (Key) {
    case VK_DOWN:
        MoveSelection(1);
        break;
    case VK_UP:
        MoveSelection(-1);
        break;
    case VK_RIGHT: {
        TMenuItem* Item = SelectedItem(Top);
        // Right opens the selected sub-menu; on a bar's drop-down with nothing to open it moves to
        // the next bar item instead.
        if (S.BarWindow && (!Item || !Item->Count() || !Item->Enabled()))
            MoveAlongBar(1);
        else
            OpenSubMenu(Top, true);
        break;
    }
    case VK_LEFT:
        // Left closes the top sub-menu; on the root of a bar's drop-down it moves to the previous
        // bar item, and on any other root it does nothing.
        if (Top > 0)
            CloseLevelsAbove(Top - 1);
        else if (S.BarWindow)
            MoveAlongBar(-1);
        break;
    case VK_ESCAPE:
        if (Top > 0)
            CloseLevelsAbove(Top - 1);
        else
            CloseMenuSession();
        break;
    case VK_RETURN:
    case VK_SPACE:
        Choose(Top, true);
        break;
    case VK_MENU:
        CloseMenuSession();
        break;
    default:
        break;
    }
}

void CharTyped(char32_t Char) {
    TSession& S = Session();
    size_t Top = S.Levels.size() - 1;
    TLevel& L = S.Levels[Top];
    // Typed ASCII characters are folded to lowercase before they are compared with each caption's
    // accelerator; others compare as typed. The first match is selected and chosen, so a disabled
    // match is only selected.
    char32_t Wanted = Char < 0x80 ? char32_t(std::tolower(int(Char))) : Char;
    for (size_t I = 0; I < L.Layout.Items.size(); ++I)
        if (MenuAccelerator(L.Layout.Items[I]->Caption()) == Wanted) {
            Select(Top, int(I), false);
            Choose(Top, true);
            return;
        }
}

// The level and item under a screen point: level -1 when outside every level.
std::pair<int, int> HitTest(TPoint Screen) {
    TSession& S = Session();
    // Searched from the top level down, since a sub-level can overlap its parent and the one shown
    // above must win.
    for (int Level = int(S.Levels.size()) - 1; Level >= 0; --Level) {
        const TLevel& L = S.Levels[size_t(Level)];
        if (!L.Bounds.Contains(Screen))
            continue;
        TPoint Client{Screen.X - L.Bounds.Left, Screen.Y - L.Bounds.Top};
        for (size_t I = 0; I < L.Layout.Rects.size(); ++I)
            if (L.Layout.Rects[I].Contains(Client))
                return {Level, Selectable(L.Layout.Items[I]) ? int(I) : -1};
        return {Level, -1};
    }
    return {-1, -1};
}

// Moving over a row selects it and opens its sub-menu, and moving outside every level lets the bar
// switch drop-downs. A press outside every level closes the menu unless a left press lands on the
// bar. A release on a row chooses it, so a press, drag and release chooses too.
void Mouse(UINT Msg, TPoint Screen) {
    auto [Level, Index] = HitTest(Screen);
    switch (Msg) {
    case WM_MOUSEMOVE:
        if (Level >= 0 && Index >= 0)
            Select(size_t(Level), Index, true);
        else if (Level < 0)
            PointOnBar(Screen, false);
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (Level < 0 && !(Msg == WM_LBUTTONDOWN && PointOnBar(Screen, true)))
            CloseMenuSession();
        else if (Index >= 0)
            Select(size_t(Level), Index, true);
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (Level >= 0 && Index >= 0) {
            Select(size_t(Level), Index, false);
            Choose(size_t(Level), false);
        }
        break;
    default:
        break;
    }
}

LRESULT MenuWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    TSession& S = Session();
    // With the mouse captured by the first level window, points arrive relative to the window that
    // received them, so they are turned into screen points before HitTest.
    if (Msg >= WM_MOUSEFIRST && Msg <= WM_MOUSELAST && S.Menu) {
        POINT P{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
        ClientToScreen(Wnd, &P);
        Mouse(Msg, P);
        return 0;
    }
    switch (Msg) {
    case WM_MOUSEACTIVATE:
        // Clicking a level never activates it, so the window that owns the focus keeps it.
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        // The level is found by the window's slot; a hidden window whose slot lies past Levels
        // paints nothing.
        auto It = std::find(S.Windows.begin(), S.Windows.end(), Wnd);
        size_t Level = size_t(It - S.Windows.begin());
        TOwnedPtr<TCanvas> Canvas(TCanvas::Create());
        PaintWindowWith(Wnd, *Canvas, [&] {
            if (Level < S.Levels.size())
                PaintMenuLevel(Canvas.get(), S.Levels[Level].Layout, S.Levels[Level].Selected);
        });
        return 0;
    }
    case WM_CANCELMODE:
        CloseMenuSession();
        return 0;
    case WM_NCDESTROY:
        // Someone destroyed a menu window (all windows go at the end of a program or a test).
        CloseMenuSession();
        // The slot becomes null so LevelWindow creates a new window the next time.
        std::replace(S.Windows.begin(), S.Windows.end(), Wnd, HWND(nullptr));
        return 0;
    case WM_CAPTURECHANGED:
        // Losing the capture to any window other than the first level closes the menu; Closing
        // skips this while CloseMenuSession itself releases the capture.
        if (S.Menu && !S.Closing && reinterpret_cast<HWND>(LParam) != S.Windows.front())
            CloseMenuSession();
        return 0;
    default:
        return DefWindowProc(Wnd, Msg, WParam, LParam);
    }
}

// While a menu is open every key goes to it and to nothing else: the key is taken before the rest
// of the hook chain (the application's key pre-dispatch) could hand it to the focused control.
LRESULT KeyHookProc(int Code, WPARAM WParam, LPARAM LParam) {
    auto* M = reinterpret_cast<MSG*>(LParam);
    // A key message for the open menu is copied and turned into WM_NULL before the rest of the
    // chain sees it, so dispatching it does nothing; the copy is handled after the chain has run.
    bool ForMenu =
        Code >= 0 && M && Session().Menu && M->message >= WM_KEYFIRST && M->message <= WM_KEYLAST;
    MSG Key{};
    if (ForMenu) {
        Key = *M;
        M->message = WM_NULL;
    }
    LRESULT Result = CallNextHookEx(Session().KeyHook, Code, WParam, LParam);
    if (!ForMenu)
        return Result;
    // The key's character is taken here: the consumed key message is never translated.
    if ((Key.message == WM_KEYDOWN || Key.message == WM_SYSKEYDOWN) && Key.lPrivate >= ' ')
        CharTyped(char32_t(Key.lPrivate));
    else if (Key.message == WM_KEYDOWN || Key.message == WM_SYSKEYDOWN)
        KeyDown(UINT(Key.wParam));
    else if (Key.message == WM_CHAR || Key.message == WM_SYSCHAR)
        CharTyped(char32_t(Key.wParam));
    return Result;
}
} // namespace

// Any open menu is closed first. A root without sub-items shows nothing, and a bar's drop-down
// then ends the bar's menu mode.
void OpenMenuSession(TMenu* Menu, TMenuItem* Root, TPoint At, HWND BarWindow) {
    CloseMenuSession();
    TSession& S = Session();
    if (!Root->Count()) {
        if (BarWindow)
            EndMenu();
        return;
    }
    S.Menu = Menu;
    S.BarWindow = BarWindow;
    // At is the bottom-left corner of the bar item, so the point one pixel above it lies on that
    // item.
    S.BarItem = BarWindow ? MenuItemFromPoint(BarWindow, GetMenu(BarWindow), {At.X, At.Y - 1}) : -1;
    // The root's flip edge is At.X itself, so a root that does not fit on the right ends at the
    // anchor.
    ShowLevel(Root, At, At.X);
    // Capture and the key hook are set last, after the first level window exists.
    SetCapture(S.Windows.front());
    S.KeyHook = SetWindowsHookEx(WH_GETMESSAGE, KeyHookProc, nullptr, GetCurrentThreadId());
}

void CloseMenuSession() {
    TSession& S = Session();
    // Returns at once when nothing is open or a close is already running.
    if (!S.Menu || S.Closing)
        return;
    S.Closing = true;
    if (S.KeyHook)
        UnhookWindowsHookEx(S.KeyHook);
    S.KeyHook = nullptr;
    if (GetCapture() == S.Windows.front())
        ReleaseCapture();
    for (size_t I = 0; I < S.Levels.size(); ++I)
        ShowWindow(S.Windows[I], SW_HIDE);
    S.Levels.clear();
    S.Menu = nullptr;
    const HWND BarWindow = S.BarWindow;
    S.BarWindow = nullptr;
    S.BarItem = -1;
    // BarWindow is copied out and the whole session reset before EndMenu, so the bar sees no menu
    // open when it hears about the end.
    S.Closing = false;
    if (BarWindow)
        EndMenu();
}

TMenu* OpenMenuOf() {
    return Session().Menu;
}

void MenuItemGoing(TMenuItem* Item) {
    TSession& S = Session();
    if (!S.Menu)
        return;
    // Closes when the item is the parent of a level or one of a level's shown items, so no level
    // is left pointing at it.
    for (const TLevel& L : S.Levels)
        if (L.Parent == Item ||
            std::find(L.Layout.Items.begin(), L.Layout.Items.end(), Item) != L.Layout.Items.end()) {
            CloseMenuSession();
            return;
        }
}

void MenuChanging(TMenuItem* Item) {
    MenuItemGoing(Item);
}

std::vector<HWND> OpenMenuWindows() {
    TSession& S = Session();
    // Windows past the open levels are hidden ones kept for reuse and are left out.
    return {S.Windows.begin(), S.Windows.begin() + ptrdiff_t(S.Levels.size())};
}

TRect OpenMenuItemRect(const TMenuItem* Item) {
    for (const TLevel& L : Session().Levels)
        for (size_t I = 0; I < L.Layout.Items.size(); ++I)
            if (L.Layout.Items[I] == Item) {
                // The item's rectangle is shifted by its level's screen origin; the lowest level
                // showing it wins, and an item shown nowhere gives an empty rectangle.
                TRect R = L.Layout.Rects[I];
                return Bounds(L.Bounds.Left + R.Left, L.Bounds.Top + R.Top, R.Width(), R.Height());
            }
    return {};
}
