#include "X11Backend.h"
#include "X11Connection.h"
#include "X11Input.h"
#include "X11WindowManager.h"

#include "win32/Win32Messages.h"

#include <X11/Xatom.h>
#include <X11/keysym.h>

#include <chrono>
#include <poll.h>

namespace {
// Requests on windows that are gone or not yet viewable fail harmlessly; never abort.
int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

struct TMotifHints {
    unsigned long Flags, Functions, Decorations;
    long Mode;
    unsigned long State;
};

unsigned char ReverseBits(unsigned char B) {
    B = static_cast<unsigned char>((B & 0xF0) >> 4 | (B & 0x0F) << 4);
    B = static_cast<unsigned char>((B & 0xCC) >> 2 | (B & 0x33) << 2);
    return static_cast<unsigned char>((B & 0xAA) >> 1 | (B & 0x55) << 1);
}

} // namespace

TX11Connection::TX11Connection(Display* D) : Dpy(D) {
    XSetErrorHandler(IgnoreXErrors);
    ScreenNo = DefaultScreen(D);
    Root = RootWindow(D, ScreenNo);
    Vis = DefaultVisual(D, ScreenNo);
    Depth = DefaultDepth(D, ScreenNo);
    Gc = XCreateGC(D, Root, 0, nullptr);
    Helper = XCreateSimpleWindow(D, Root, -10, -10, 1, 1, 0, 0, 0);
    XSelectInput(D, Helper, PropertyChangeMask);
    WmProtocols = XInternAtom(D, "WM_PROTOCOLS", False);
    WmDeleteWindow = XInternAtom(D, "WM_DELETE_WINDOW", False);
    Clipboard = XInternAtom(D, "CLIPBOARD", False);
    Targets = XInternAtom(D, "TARGETS", False);
    Utf8String = XInternAtom(D, "UTF8_STRING", False);
    MotifHints = XInternAtom(D, "_MOTIF_WM_HINTS", False);
    Transfer = XInternAtom(D, "RVX_TRANSFER", False);
    NetWmName = XInternAtom(D, "_NET_WM_NAME", False);
    Incr = XInternAtom(D, "INCR", False);
    Im = OpenInputMethod(D);
}

TX11Connection::~TX11Connection() {
    for (auto& [H, W] : Windows) {
        if (W.Ic)
            XDestroyIC(W.Ic);
        XDestroyWindow(Dpy, W.Id);
    }
    if (Im)
        XCloseIM(Im);
    for (auto& [H, C] : Cursors)
        XFreeCursor(Dpy, C);
    XDestroyWindow(Dpy, Helper);
    XFreeGC(Dpy, Gc);
    XCloseDisplay(Dpy);
}

HWND TX11Connection::FindTop(Window Id) const {
    for (auto& [H, W] : Windows)
        if (W.Id == Id)
            return H;
    return nullptr;
}

Cursor TX11Connection::XCursorFor(HCURSOR Shape) {
    auto It = Cursors.find(Shape);
    if (It != Cursors.end())
        return It->second;
    const TCursorShape* S = CursorShapeOf(Shape);
    if (!S)
        return 0;
    // X bitmaps hold the leftmost pixel in the lowest bit; the masks hold it in the highest.
    char Source[128], Mask[128];
    for (size_t I = 0; I < 128; ++I) {
        auto Xor = S->Xor[I], And = S->And[I];
        Source[I] = char(ReverseBits(Xor));
        // Visible where And is 0, or where inverting (And 1, Xor 1) is asked: shown white.
        Mask[I] = char(ReverseBits(static_cast<unsigned char>(~And | Xor)));
    }
    Pixmap SP = XCreateBitmapFromData(Dpy, Root, Source, CursorSize, CursorSize);
    Pixmap MP = XCreateBitmapFromData(Dpy, Root, Mask, CursorSize, CursorSize);
    XColor White{}, Black{};
    White.red = White.green = White.blue = 0xFFFF;
    White.flags = Black.flags = DoRed | DoGreen | DoBlue;
    Cursor C =
        XCreatePixmapCursor(Dpy, SP, MP, &White, &Black, unsigned(S->HotX), unsigned(S->HotY));
    XFreePixmap(Dpy, SP);
    XFreePixmap(Dpy, MP);
    Cursors[Shape] = C;
    return C;
}

void TX11Connection::PutPixels(HWND Top, const TRect& Area) {
    auto It = Windows.find(Top);
    auto S = TopLevelSurface(Top);
    if (It == Windows.end() || !S || !It->second.Mapped)
        return;
    TRect R = IntersectRects(Area, S->Bounds());
    if (R.IsEmpty())
        return;
    XImage* Img =
        XCreateImage(Dpy, Vis, unsigned(Depth), ZPixmap, 0, reinterpret_cast<char*>(S->Row0),
                     unsigned(S->Width), unsigned(S->Height), 32, int(S->Stride * 4));
    if (!Img)
        return;
    XPutImage(Dpy, It->second.Id, Gc, Img, R.Left, R.Top, R.Left, R.Top, unsigned(R.Width()),
              unsigned(R.Height()));
    Img->data = nullptr; // the pixels belong to the window system
    XDestroyImage(Img);
}

bool TX11Connection::WaitForEvent(int TimeoutMs) {
    XFlush(Dpy);
    if (XPending(Dpy))
        return true;
    pollfd P{ConnectionNumber(Dpy), POLLIN, 0};
    return poll(&P, 1, TimeoutMs) > 0 && XPending(Dpy);
}

// A pointer event says where its window is. A press right after a window manager moved the
// window can come before the manager's word of the move: the window system learns the place
// from the press, so the press lands where the user sees it.
void TX11Connection::FollowEventWindow(HWND Top, Window Id, TPoint Origin) {
    auto It = Windows.find(Top);
    if (It == Windows.end() || It->second.Id != Id || It->second.Known.TopLeft() == Origin)
        return;
    TRect& Known = It->second.Known;
    Known = Bounds(Origin.X, Origin.Y, Known.Width(), Known.Height());
    InputTopLevelMoved(Top, Known);
}

void TX11Connection::Dispatch(XEvent& E) {
    HWND Top = FindTop(E.xany.window);
    switch (E.type) {
    case Expose:
        if (Top)
            PutPixels(Top, Bounds(E.xexpose.x, E.xexpose.y, E.xexpose.width, E.xexpose.height));
        break;
    case ConfigureNotify:
        if (Top) {
            int X = 0, Y = 0;
            Window Child;
            XTranslateCoordinates(Dpy, E.xconfigure.window, Root, 0, 0, &X, &Y, &Child);
            TRect R = Bounds(X, Y, E.xconfigure.width, E.xconfigure.height);
            Windows[Top].Known = R;
            InputTopLevelMoved(Top, R);
        }
        break;
    case MotionNotify: {
        TPoint P{E.xmotion.x_root, E.xmotion.y_root};
        InputMouseMove(P);
        TPoint Now = CursorPosition();
        if (Now != P) // confined: keep the real pointer inside too
            XWarpPointer(Dpy, 0, Root, 0, 0, 0, 0, Now.X, Now.Y);
        break;
    }
    case LeaveNotify:
        // Off our windows no motion arrives: the window system learns where the pointer went
        // from the leave, so the window it left hears that the mouse is gone.
        if (E.xcrossing.mode == NotifyNormal)
            InputMouseMove({E.xcrossing.x_root, E.xcrossing.y_root});
        break;
    case ButtonPress:
    case ButtonRelease: {
        FollowEventWindow(Top, E.xbutton.window,
                          {E.xbutton.x_root - E.xbutton.x, E.xbutton.y_root - E.xbutton.y});
        TPoint P{E.xbutton.x_root, E.xbutton.y_root};
        bool Down = E.type == ButtonPress;
        unsigned B = E.xbutton.button;
        if (B == Button4 || B == Button5) {
            if (Down)
                InputWheel(B == Button4 ? WHEEL_DELTA : -WHEEL_DELTA, P);
        } else if (B >= Button1 && B <= Button3) {
            TMouseButton Which = B == Button1   ? TMouseButton::Left
                                 : B == Button2 ? TMouseButton::Middle
                                                : TMouseButton::Right;
            InputMouseButton(Which, Down, P);
        }
        break;
    }
    case KeyPress:
    case KeyRelease:
        DispatchKey(E.xkey, Top);
        break;
    case FocusIn:
    case FocusOut:
        // Grabs (a window manager moving a window) lend the focus for a while only.
        if (auto It = Windows.find(Top);
            It != Windows.end() && E.xfocus.mode != NotifyGrab && E.xfocus.mode != NotifyUngrab) {
            for (auto& [H, Other] : Windows)
                if (E.type == FocusIn)
                    Other.Focused = false;
            It->second.Focused = E.type == FocusIn;
            if (It->second.Ic) {
                if (E.type == FocusIn)
                    XSetICFocus(It->second.Ic);
                else
                    XUnsetICFocus(It->second.Ic);
            }
        }
        break;
    case MappingNotify:
        // A keyboard layout changed (or a key was given a new character): read keys by it.
        XRefreshKeyboardMapping(&E.xmapping);
        break;
    case MapNotify:
    case UnmapNotify:
        if (auto It = Windows.find(Top); It != Windows.end())
            TrackWindowManagerMinimizing(*this, Top, It->second, E.type == MapNotify);
        break;
    case ClientMessage:
        if (Top && Atom(E.xclient.data.l[0]) == WmDeleteWindow)
            InputCloseRequest(Top);
        break;
    case SelectionRequest:
        AnswerSelectionRequest(E.xselectionrequest);
        break;
    case SelectionClear:
        if (E.xselectionclear.selection == Clipboard)
            ClipboardLost();
        break;
    default:
        break;
    }
}

std::unique_ptr<TX11Backend> TX11Backend::Open() {
    Display* D = XOpenDisplay(nullptr);
    if (!D)
        return nullptr;
    return std::unique_ptr<TX11Backend>(new TX11Backend(std::make_unique<TX11Connection>(D)));
}

TX11Backend::TX11Backend(std::unique_ptr<TX11Connection> Connection) : FX(std::move(Connection)) {
    InstallBackend(this);
}

TX11Backend::~TX11Backend() {
    if (CurrentBackend() == this)
        InstallBackend(nullptr);
}

TSize TX11Backend::ScreenSize() {
    return {DisplayWidth(FX->Dpy, FX->ScreenNo), DisplayHeight(FX->Dpy, FX->ScreenNo)};
}

uint64_t TX11Backend::Now() {
    using namespace std::chrono;
    return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void TX11Backend::TopLevelCreated(HWND Top) {
    auto Info = DescribeTopLevel(Top);
    if (!Info)
        return;
    TRect R = Info->Bounds;
    XSetWindowAttributes A{};
    // Menus, hints and drop-down lists are placed by us, not by a window manager.
    A.override_redirect = Info->Kind == TTopLevelKind::Menu ||
                          Info->Kind == TTopLevelKind::Tooltip ||
                          Info->Kind == TTopLevelKind::DropDown;
    A.event_mask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask |
                   KeyPressMask | KeyReleaseMask | StructureNotifyMask | LeaveWindowMask |
                   FocusChangeMask;
    A.background_pixmap = None;
    Window W = XCreateWindow(FX->Dpy, FX->Root, R.Left, R.Top, unsigned(std::max(R.Width(), 1)),
                             unsigned(std::max(R.Height(), 1)), 0, FX->Depth, InputOutput, FX->Vis,
                             CWOverrideRedirect | CWEventMask | CWBackPixmap, &A);
    XSetWMProtocols(FX->Dpy, W, &FX->WmDeleteWindow, 1);
    // Our own frame and caption are drawn in the window; the manager adds none.
    TMotifHints Hints{2, 0, 0, 0, 0};
    XChangeProperty(FX->Dpy, W, FX->MotifHints, FX->MotifHints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&Hints), 5);
    if (FX->CurrentCursor)
        XDefineCursor(FX->Dpy, W, FX->XCursorFor(FX->CurrentCursor));
    TX11Window& Made = FX->Windows[Top];
    Made.Id = W;
    Made.Known = R;
    Made.Ic = CreateInputContext(*FX, W);
    DescribeToWindowManager(*FX, Made, *Info);
    TopLevelChanged(Top);
}

void TX11Backend::TopLevelChanged(HWND Top) {
    auto It = FX->Windows.find(Top);
    if (It == FX->Windows.end())
        return;
    TX11Window& W = It->second;
    auto Info = DescribeTopLevel(Top);
    if (!Info)
        return;
    // The manager hears of a change of state before the size that comes with it: it keeps the
    // size from before maximising to restore.
    if (Info->Visible)
        UpdateForWindowManager(*FX, Top, W, *Info);
    TRect R = Info->Bounds;
    if (R != W.Known && R.Width() > 0 && R.Height() > 0) {
        XMoveResizeWindow(FX->Dpy, W.Id, R.Left, R.Top, unsigned(R.Width()), unsigned(R.Height()));
        W.Known = R;
    }
    const std::string& Title = Info->Title;
    if (Title != W.Title) {
        XStoreName(FX->Dpy, W.Id, Title.c_str());
        XChangeProperty(FX->Dpy, W.Id, FX->NetWmName, FX->Utf8String, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(Title.data()), int(Title.size()));
        W.Title = Title;
    }
    ShowAsWanted(*FX, W, *Info);
    // Raised when it becomes the top window and focused while it is active without the focus,
    // not on every change: a window manager moving the window is not disturbed.
    const bool Show = Info->Visible && !Info->Minimized;
    auto Order = TopLevelWindowsInZOrder();
    const bool OnTop = Show && !Order.empty() && Order.front() == Top;
    if (OnTop && !W.OnTop) {
        XRaiseWindow(FX->Dpy, W.Id);
        for (auto& [H, Other] : FX->Windows)
            Other.OnTop = false;
    }
    W.OnTop = OnTop;
    if (Show && Info->Active && !W.Focused)
        XSetInputFocus(FX->Dpy, W.Id, RevertToParent, CurrentTime);
    XFlush(FX->Dpy);
}

void TX11Backend::TopLevelDestroyed(HWND Top) {
    auto It = FX->Windows.find(Top);
    if (It == FX->Windows.end())
        return;
    XDestroyWindow(FX->Dpy, It->second.Id);
    FX->Windows.erase(It);
    XFlush(FX->Dpy);
}

void TX11Backend::Present(HWND Top, const TRegion& Damage) {
    for (const TRect& R : Damage.Rects())
        FX->PutPixels(Top, R);
    XFlush(FX->Dpy);
}

void TX11Backend::Flush() {
    XSync(FX->Dpy, False);
}

void TX11Backend::CursorShapeChanged(HCURSOR Shape) {
    FX->CurrentCursor = Shape;
    Cursor C = Shape ? FX->XCursorFor(Shape) : 0;
    for (auto& [H, W] : FX->Windows)
        XDefineCursor(FX->Dpy, W.Id, C);
    XFlush(FX->Dpy);
}

void TX11Backend::CursorWarped(TPoint Screen) {
    XWarpPointer(FX->Dpy, 0, FX->Root, 0, 0, 0, 0, Screen.X, Screen.Y);
    XFlush(FX->Dpy);
}

void TX11Backend::CaptureChanged(HWND Top) {
    auto It = FX->Windows.find(Top);
    if (It != FX->Windows.end() && It->second.Mapped) {
        XGrabPointer(FX->Dpy, It->second.Id, True,
                     ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                     GrabModeAsync, None, None, CurrentTime);
        FX->Grabbed = true;
    } else if (FX->Grabbed) {
        XUngrabPointer(FX->Dpy, CurrentTime);
        FX->Grabbed = false;
    }
    XFlush(FX->Dpy);
}

namespace {
bool IsUserInput(const XEvent& E) {
    switch (E.type) {
    case ButtonPress:
    case ButtonRelease:
    case KeyPress:
    case KeyRelease:
    case MotionNotify:
        return true;
    default:
        return false;
    }
}
} // namespace

// Input is taken from the display one event at a time, as the program asks for messages: the
// cursor position and the keys' state the program reads while it handles a press are those of
// the press, not of moves a fast sender queued behind it. Consecutive moves are taken together.
bool TX11Backend::WaitForInput(int TimeoutMs) {
    if (!FX->WaitForEvent(TimeoutMs))
        return true;
    while (XPending(FX->Dpy)) {
        XEvent E;
        XNextEvent(FX->Dpy, &E);
        // The input method takes the keys of compose sequences and dead keys.
        if (XFilterEvent(&E, None))
            continue;
        FX->Dispatch(E);
        if (!IsUserInput(E))
            continue;
        XEvent Next;
        if (E.type != MotionNotify || !XPending(FX->Dpy))
            break;
        XPeekEvent(FX->Dpy, &Next);
        if (Next.type != MotionNotify)
            break;
    }
    return true;
}

bool TX11Backend::BeginMoveResize(HWND Top, int Edge, TPoint Screen) {
    auto It = FX->Windows.find(Top);
    return It != FX->Windows.end() && AskWindowManagerToMoveResize(*FX, It->second, Edge, Screen);
}
