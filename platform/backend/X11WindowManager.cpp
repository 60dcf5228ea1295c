/*
 * Describes this program's top-level windows to a window manager through window properties and
 * client messages sent to the root, and reads the manager's own root properties to learn whether
 * one that follows EWMH runs and what it offers. DescribeToWindowManager writes the fixed facts
 * once. UpdateForWindowManager compares the wanted owner, size limits and maximised state with the
 * copies kept in TX11Window and writes only what differs, then stores the new values there.
 * ShowAsWanted and TrackWindowManagerMinimizing keep Mapped and Iconified in step with both the
 * program's wishes and what the manager does by itself.
 */
#include "X11WindowManager.h"

#include "win32/Win32Messages.h"

#include <X11/Xatom.h>

#include <cctype>
#include <cstring>
#include <unistd.h>

namespace {
// With only_if_exists False the atom is created when the server lacks it, so a name always yields
// an atom.
Atom Intern(TX11Connection& X, const char* Name) {
    return XInternAtom(X.Dpy, Name, False);
}

// A 32-bit property's items (Xlib hands them over as longs).
std::vector<long> LongsOf(TX11Connection& X, Window W, Atom Property, Atom Type) {
    Atom Actual;
    int Format;
    unsigned long Count, After;
    unsigned char* Data = nullptr;
    std::vector<long> Out;
    if (XGetWindowProperty(X.Dpy, W, Property, 0, 4096, False, Type, &Actual, &Format, &Count,
                           &After, &Data) == Success &&
        Data && Format == 32)
        Out.assign(reinterpret_cast<long*>(Data), reinterpret_cast<long*>(Data) + Count);
    if (Data)
        XFree(Data);
    return Out;
}

void SetLongs(TX11Connection& X, Window W, const char* Property, Atom Type,
              const std::vector<long>& Items) {
    XChangeProperty(X.Dpy, W, Intern(X, Property), Type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Items.data()), int(Items.size()));
}

// Kinds not listed here are announced as normal windows.
const char* TypeName(TTopLevelKind Kind) {
    switch (Kind) {
    case TTopLevelKind::Dialog:
        return "_NET_WM_WINDOW_TYPE_DIALOG";
    case TTopLevelKind::Menu:
        return "_NET_WM_WINDOW_TYPE_POPUP_MENU";
    case TTopLevelKind::DropDown:
        return "_NET_WM_WINDOW_TYPE_COMBO";
    case TTopLevelKind::Tooltip:
        return "_NET_WM_WINDOW_TYPE_TOOLTIP";
    default:
        return "_NET_WM_WINDOW_TYPE_NORMAL";
    }
}

// Returns the file name of the running executable, e.g. "/usr/bin/tool" gives "tool". readlink
// does not terminate the path, so one byte is kept free for the zero; an unreadable link gives a
// fixed name instead.
std::string ProgramName() {
    char Path[4096];
    ssize_t N = readlink("/proc/self/exe", Path, sizeof(Path) - 1);
    if (N <= 0)
        return "rvx";
    Path[N] = 0;
    const char* Slash = std::strrchr(Path, '/');
    return Slash ? Slash + 1 : Path;
}

// _NET_WM_MOVERESIZE directions for the WMSZ_ edges (index), moving last.
constexpr long MoveResizeDirection[] = {8, 7, 3, 1, 0, 2, 5, 6, 4};

// The manager selects SubstructureRedirect on the root, so a message sent there with that mask
// reaches it; W is the window the message is about.
void SendToRoot(TX11Connection& X, Window W, Atom Type, const long (&Data)[5]) {
    XEvent E{};
    E.xclient.type = ClientMessage;
    E.xclient.window = W;
    E.xclient.message_type = Type;
    E.xclient.format = 32;
    for (int I = 0; I < 5; ++I)
        E.xclient.data.l[I] = Data[I];
    XSendEvent(X.Dpy, X.Root, False, SubstructureRedirectMask | SubstructureNotifyMask, &E);
}
} // namespace

// Reads the check window named on the root, then requires that window to name itself in the same
// property.
bool WindowManagerSupports(TX11Connection& X, const char* Hint) {
    auto Check = LongsOf(X, X.Root, Intern(X, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW);
    if (Check.empty())
        return false;
    // The check window names itself: a stale property of a manager that is gone does not.
    auto Self = LongsOf(X, Window(Check[0]), Intern(X, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW);
    if (Self.empty() || Self[0] != Check[0])
        return false;
    if (!Hint)
        return true;
    // Hint is compared by atom id, so interning a name nobody has used yet just finds no match.
    const long Wanted = long(Intern(X, Hint));
    for (long A : LongsOf(X, X.Root, Intern(X, "_NET_SUPPORTED"), XA_ATOM))
        if (A == Wanted)
            return true;
    return false;
}

// The executable name, computed once, is the instance, and the same name with its first letter in
// upper case is the class, e.g. "tool" and "Tool".
void DescribeToWindowManager(TX11Connection& X, const TX11Window& W, const TTopLevelInfo& Info) {
    static const std::string Name = ProgramName();
    std::string Class = Name;
    Class[0] = char(std::toupper(static_cast<unsigned char>(Class[0])));
    XClassHint Hint{const_cast<char*>(Name.c_str()), const_cast<char*>(Class.c_str())};
    XSetClassHint(X.Dpy, W.Id, &Hint);
    SetLongs(X, W.Id, "_NET_WM_PID", XA_CARDINAL, {long(getpid())});
    // _NET_WM_ICON holds width, then height, then the pixels, each as one long.
    std::vector<long> Icon{ApplicationIconSize, ApplicationIconSize};
    for (uint32_t P : ApplicationIconPixels())
        Icon.push_back(long(P));
    SetLongs(X, W.Id, "_NET_WM_ICON", XA_CARDINAL, Icon);
    SetLongs(X, W.Id, "_NET_WM_WINDOW_TYPE", XA_ATOM, {long(Intern(X, TypeName(Info.Kind)))});
    // NormalState here is replaced by IconicState in ShowAsWanted when a window is first shown
    // minimised.
    XWMHints Wm{};
    Wm.flags = InputHint | StateHint;
    Wm.input = True;
    Wm.initial_state = NormalState;
    XSetWMHints(X.Dpy, W.Id, &Wm);
}

// The owner counts only when it is another of this program's known windows; each hint is written
// only when it differs from the copy in W.
void UpdateForWindowManager(TX11Connection& X, HWND Top, TX11Window& W, const TTopLevelInfo& Info) {
    Window Transient = 0;
    if (auto It = X.Windows.find(Info.Owner); It != X.Windows.end() && Info.Owner != Top)
        Transient = It->second.Id;
    if (Transient != W.Transient) {
        if (Transient)
            XSetTransientForHint(X.Dpy, W.Id, Transient);
        else
            XDeleteProperty(X.Dpy, W.Id, XA_WM_TRANSIENT_FOR);
        W.Transient = Transient;
    }
    // The hints also carry the position from Info.Bounds, but are sent only when the size limits
    // change.
    const TSizeLimits L = TopLevelSizeLimits(Top);
    if (L.Min != W.MinSize || L.Max != W.MaxSize) {
        XSizeHints Size{};
        Size.flags = PPosition | USPosition | PMinSize | PMaxSize;
        Size.x = Info.Bounds.Left;
        Size.y = Info.Bounds.Top;
        Size.min_width = L.Min.cx;
        Size.min_height = L.Min.cy;
        Size.max_width = L.Max.cx;
        Size.max_height = L.Max.cy;
        XSetWMNormalHints(X.Dpy, W.Id, &Size);
        W.MinSize = L.Min;
        W.MaxSize = L.Max;
    }
    // For a shown window the message asks the manager to add (1) or remove (0) both maximised
    // states, with source 1 for a normal application; a window not yet shown gets the property,
    // which the manager reads when the window is mapped.
    if (Info.Maximized != W.Maximized) {
        const Atom Vert = Intern(X, "_NET_WM_STATE_MAXIMIZED_VERT"),
                   Horz = Intern(X, "_NET_WM_STATE_MAXIMIZED_HORZ");
        if (W.Mapped) // a shown window's state is changed through the manager
            SendToRoot(X, W.Id, Intern(X, "_NET_WM_STATE"),
                       {Info.Maximized ? 1 : 0, long(Vert), long(Horz), 1, 0});
        else if (Info.Maximized)
            SetLongs(X, W.Id, "_NET_WM_STATE", XA_ATOM, {long(Vert), long(Horz)});
        else
            XDeleteProperty(X.Dpy, W.Id, Intern(X, "_NET_WM_STATE"));
        W.Maximized = Info.Maximized;
    }
}

// Edge indexes MoveResizeDirection, so only 0 to 8 are accepted; Button1 is sent as the button
// held.
bool AskWindowManagerToMoveResize(TX11Connection& X, const TX11Window& W, int Edge, TPoint At) {
    // A window the manager has not taken in yet (it has given it no WM_STATE) is moved here.
    if (Edge < 0 || Edge > 8 || !W.Mapped || !WindowManagerState(X, W.Id) ||
        !WindowManagerSupports(X, "_NET_WM_MOVERESIZE"))
        return false;
    // The press gave this program the pointer; the manager needs it.
    XUngrabPointer(X.Dpy, CurrentTime);
    X.Grabbed = false;
    SendToRoot(X, W.Id, Intern(X, "_NET_WM_MOVERESIZE"),
               {At.X, At.Y, MoveResizeDirection[Edge], Button1, 1});
    // Flushed now so that the manager can take the pointer while the button is still held.
    XFlush(X.Dpy);
    return true;
}

// WM_STATE has WM_STATE as its type; its first item is the state.
std::optional<long> WindowManagerState(TX11Connection& X, Window Id) {
    const Atom State = Intern(X, "WM_STATE");
    auto Items = LongsOf(X, Id, State, State);
    if (Items.empty())
        return std::nullopt;
    return Items[0];
}

// A minimised window goes to the icon only when a conforming manager runs; without one it ends up
// in the last branch and is withdrawn. For example, Visible and Minimized with no manager give
// Show false and Iconify false, so a mapped window is unmapped.
void ShowAsWanted(TX11Connection& X, TX11Window& W, const TTopLevelInfo& Info) {
    const bool Show = Info.Visible && !Info.Minimized;
    const bool Iconify = Info.Visible && Info.Minimized && WindowManagerSupports(X);
    if (Show && (!W.Mapped || W.Iconified)) {
        XMapRaised(X.Dpy, W.Id);
        W.Mapped = true;
        W.Iconified = false;
    } else if (Iconify && !W.Iconified) {
        // A window never mapped is given IconicState as its initial state, so the manager starts
        // it as an icon; a shown one is asked to iconify. Mapped stays true in both cases, which
        // is how TrackWindowManagerMinimizing tells these from unmaps done by this program.
        if (!W.Mapped) {
            XWMHints Wm{};
            Wm.flags = InputHint | StateHint;
            Wm.input = True;
            Wm.initial_state = IconicState;
            XSetWMHints(X.Dpy, W.Id, &Wm);
            XMapWindow(X.Dpy, W.Id);
        } else {
            XIconifyWindow(X.Dpy, W.Id, X.ScreenNo);
        }
        W.Mapped = true;
        W.Iconified = true;
    } else if (!Show && !Iconify && W.Mapped) {
        // Withdrawing, rather than just unmapping, also tells the manager to stop managing the
        // window.
        XWithdrawWindow(X.Dpy, W.Id, X.ScreenNo);
        W.Mapped = false;
        W.Iconified = false;
    }
}

// ShowAsWanted sets Iconified before it maps or iconifies, so the map or unmap that follows is not
// reported back as a change made by the manager. A missing WM_STATE never equals IconicState.
void TrackWindowManagerMinimizing(TX11Connection& X, HWND Top, TX11Window& W, bool Mapped) {
    if (!W.Mapped)
        return; // unmapped by this program: nothing to learn
    if (!Mapped && !W.Iconified && WindowManagerState(X, W.Id) == IconicState) {
        W.Iconified = true;
        InputTopLevelMinimized(Top, true);
    } else if (Mapped && W.Iconified) {
        W.Iconified = false;
        InputTopLevelMinimized(Top, false);
    }
}
