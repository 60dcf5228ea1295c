/*
 * Runs the popup list for a combo box. Show creates the window once, resets the scroll and
 * highlight state and takes the mouse capture. The window procedure turns mouse, wheel and scroll
 * messages into calls on the object, and those calls end in the combo's CloseUp. Items, item
 * height, font and colours are all read from the combo at the moment they are used, so nothing is
 * copied. FVisible, FOpeningPress and FScrollBarPressed decide whether losing the capture or a
 * button release closes the list.
 */
#include "StdCtrlsComboDropDown.h"

#include "StdCtrlsComboBox.h"
#include "WindowPaint.h"
#include "WindowScrollBars.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

#include <algorithm>

namespace {
constexpr const char* DropDownWindowClass = ComboListClassName;
}

TComboDropDown::TComboDropDown(TCustomComboBox* Combo)
    : FCombo(Combo), FCanvas(TCanvas::Create()) {}

// The window's user data is cleared before it is destroyed, so messages sent during destruction
// find no object and cannot reach CloseUp or write FHandle.
TComboDropDown::~TComboDropDown() {
    if (FHandle) {
        SetWindowLongPtr(FHandle, GWLP_USERDATA, 0);
        DestroyWindow(FHandle);
    }
    FCanvas->Free();
}

Integer TComboDropDown::ItemCount() const {
    return FCombo->Items()->Count();
}

Integer TComboDropDown::ItemHeight() const {
    return std::max(1, FCombo->ItemHeight());
}

void TComboDropDown::Show(const TRect& Bounds, Integer Rows, Integer Hot) {
    if (!FHandle) {
        // The window class is registered only once, the first time any list is shown.
        static const ATOM Registered = [] {
            WNDCLASSEX Class;
            Class.style = CS_SAVEBITS;
            Class.lpfnWndProc = &TComboDropDown::WindowProc;
            Class.hCursor = LoadCursor(nullptr, IDC_ARROW);
            Class.lpszClassName = DropDownWindowClass;
            return RegisterClassEx(&Class);
        }();
        (void)Registered;
        FHandle = CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE,
                                 DropDownWindowClass, "", WS_POPUP | WS_BORDER, 0, 0, 0, 0, nullptr,
                                 nullptr, nullptr, nullptr);
        // Messages sent while CreateWindowEx runs arrive before this pointer is stored, so
        // WindowProc sees no object for them.
        SetWindowLongPtr(FHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    FRows = std::max(1, Rows);
    FTopIndex = 0;
    // The highlight is reset to -1 here so that SetHotIndex cannot skip the call as unchanged, and
    // it scrolls from the top. For example, Hot 12 with 8 rows gives TopIndex 5.
    FHotIndex = -1;
    FScrollBarPressed = false;
    SetHotIndex(Hot);
    UpdateScrollBar();
    FVisible = true;
    // This is true when the list was dropped by a press that is still held. The release of that
    // press then does not close the list.
    FOpeningPress = GetKeyState(VK_LBUTTON) < 0;
    SetWindowPos(FHandle, HWND_TOPMOST, Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height(),
                 SWP_SHOWWINDOW | SWP_NOACTIVATE);
    InvalidateRect(FHandle, nullptr, TRUE);
    // The capture is taken last, once the list is marked visible, so every later mouse message
    // comes here even when the pointer is outside.
    SetCapture(FHandle);
}

void TComboDropDown::Hide() {
    if (!FVisible)
        return;
    // Cleared first: losing the capture below must not close the list a second time.
    FVisible = false;
    if (GetCapture() == FHandle)
        ReleaseCapture();
    ShowWindow(FHandle, SW_HIDE);
}

void TComboDropDown::SetHotIndex(Integer Value) {
    // An empty list always gives -1, and any other value is clamped to the range -1 to Count-1.
    Value = ItemCount() == 0 ? -1 : std::clamp(Value, -1, ItemCount() - 1);
    if (Value == FHotIndex)
        return;
    FHotIndex = Value;
    // The highlight is scrolled into view. With TopIndex 0 and 8 rows, item 9 gives TopIndex 2,
    // and item 1 while TopIndex is 4 gives TopIndex 1.
    if (Value >= 0) {
        if (Value < FTopIndex)
            FTopIndex = Value;
        else if (Value >= FTopIndex + FRows)
            FTopIndex = Value - FRows + 1;
    }
    if (FHandle) {
        SetScrollPos(FHandle, SB_VERT, FTopIndex, TRUE);
        InvalidateRect(FHandle, nullptr, TRUE);
    }
}

void TComboDropDown::SetTopIndex(Integer Value) {
    // The last page is the furthest the list scrolls. With 20 items and 8 rows, TopIndex stays
    // between 0 and 12.
    Value = std::clamp(Value, 0, std::max(0, ItemCount() - FRows));
    if (Value == FTopIndex)
        return;
    FTopIndex = Value;
    if (FHandle) {
        SetScrollPos(FHandle, SB_VERT, FTopIndex, TRUE);
        InvalidateRect(FHandle, nullptr, TRUE);
    }
}

void TComboDropDown::UpdateScrollBar() {
    // The bar is asked for only when there are more items than rows. Its range runs to Count-Rows
    // and its page is one screen of rows.
    SetWindowScrollBar(FHandle, SB_VERT, ItemCount() > FRows, 0, std::max(0, ItemCount() - FRows),
                       FRows, FTopIndex);
}

bool TComboDropDown::PressOnScrollBar(TPoint Client) {
    POINT Screen = Client;
    ClientToScreen(FHandle, &Screen);
    const LPARAM At = MAKELPARAM(Screen.X, Screen.Y);
    // The list holds the capture, so presses on its non-client bar arrive as client messages. The
    // bar is found by a hit test in screen coordinates, which is what WM_NCHITTEST expects.
    if (SendMessage(FHandle, WM_NCHITTEST, 0, At) != HTVSCROLL)
        return false;
    // This is set before the default handling takes the mouse to track the bar. Otherwise
    // WM_CAPTURECHANGED would close the list.
    FScrollBarPressed = true;
    DefWindowProc(FHandle, WM_NCLBUTTONDOWN, HTVSCROLL, At);
    return true;
}

void TComboDropDown::Scroll(WPARAM Request) {
    if (LOWORD(Request) == SB_ENDSCROLL) {
        // The bar let the mouse go: the list holds it again while it shows.
        FScrollBarPressed = false;
        if (FVisible)
            SetCapture(FHandle);
        return;
    }
    // Every other request (lines, pages, thumb) becomes a new TopIndex, which SetTopIndex clamps.
    SetTopIndex(ScrollRequestTarget(FHandle, SB_VERT, Request, FTopIndex, FRows, true));
}

Integer TComboDropDown::ItemAt(TPoint Client) const {
    TRect R;
    GetClientRect(FHandle, &R);
    if (!R.Contains(Client))
        return -1;
    // Rows are ItemHeight pixels tall. At height 16, y 40 is row 2, so the item is TopIndex+2.
    // Rows past the last item, or below the shown rows, give -1.
    const Integer Index = FTopIndex + Client.Y / ItemHeight();
    return Index < ItemCount() && Index < FTopIndex + FRows ? Index : -1;
}

void TComboDropDown::MouseMove(TPoint Client) {
    if (const Integer Index = ItemAt(Client); Index >= 0)
        SetHotIndex(Index);
}

void TComboDropDown::ButtonDown(TPoint Client) {
    if (PressOnScrollBar(Client))
        return;
    TRect R;
    GetClientRect(FHandle, &R);
    // A press outside the list closes it without choosing. A press inside does nothing, because
    // choosing waits for the release.
    if (!R.Contains(Client))
        FCombo->CloseUp(false);
}

void TComboDropDown::ButtonUp(TPoint Client) {
    const bool Opening = FOpeningPress;
    FOpeningPress = false;
    const Integer Index = ItemAt(Client);
    // A release over an item chooses that item. This also covers a drag from the combo's button
    // down onto the list.
    if (Index >= 0) {
        SetHotIndex(Index);
        FCombo->CloseUp(true);
    } else if (!Opening) {
        TRect R;
        GetClientRect(FHandle, &R);
        if (!R.Contains(Client))
            FCombo->CloseUp(false);
    }
}

void TComboDropDown::Paint() {
    TRect R;
    GetClientRect(FHandle, &R);
    FCanvas->Font()->Assign(FCombo->Font());
    FCanvas->Brush()->SetStyle(bsSolid);
    FCanvas->Brush()->SetColor(FCombo->Color());
    FCanvas->FillRect(R);
    const Integer Height = ItemHeight();
    // The background is filled first. Then each shown row is filled, and the highlighted row gets
    // the highlight colours.
    for (Integer Row = 0; Row < FRows && FTopIndex + Row < ItemCount(); ++Row) {
        const Integer Index = FTopIndex + Row;
        TRect Item{R.Left, R.Top + Row * Height, R.Right, R.Top + (Row + 1) * Height};
        const bool Hot = Index == FHotIndex;
        FCanvas->Brush()->SetStyle(bsSolid);
        FCanvas->Brush()->SetColor(Hot ? clHighlight : FCombo->Color());
        FCanvas->FillRect(Item);
        FCanvas->Font()->SetColor(Hot ? clHighlightText : FCombo->Font()->Color());
        // A clear brush draws the text over the row's own fill, 2 pixels in from the left.
        FCanvas->Brush()->SetStyle(bsClear);
        TRect Text{Item.Left + 2, Item.Top, Item.Right, Item.Bottom};
        FCanvas->DrawText(FCombo->Items()->Strings(Index), Text,
                          DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    }
}

LRESULT TComboDropDown::WindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    auto* Self = reinterpret_cast<TComboDropDown*>(GetWindowLongPtr(Wnd, GWLP_USERDATA));
    const TPoint Client{GET_X_LPARAM(LParam), GET_Y_LPARAM(LParam)};
    switch (Msg) {
    // A click on the list never activates it, so the focus stays with the combo, which steers the
    // list by keys.
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:
        // Returning 1 tells the system the background is erased, since Paint fills the whole
        // client area itself.
        return 1;
    case WM_NCDESTROY:
        // The window was destroyed by the system rather than by the destructor, so the handle is
        // forgotten.
        if (Self)
            Self->FHandle = nullptr;
        break;
    case WM_MOUSEMOVE:
        if (Self)
            Self->MouseMove(Client);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
        if (Self)
            Self->ButtonDown(Client);
        return 0;
    case WM_LBUTTONUP:
        if (Self)
            Self->ButtonUp(Client);
        return 0;
    case WM_MOUSEWHEEL:
        if (Self)
            Self->SetTopIndex(Self->FTopIndex - GET_WHEEL_DELTA_WPARAM(WParam) / WHEEL_DELTA * 3);
        return 0;
    case WM_VSCROLL:
        if (Self)
            Self->Scroll(WParam);
        return 0;
    case WM_CAPTURECHANGED:
        // LParam is the window that takes the capture. When another window takes it while the list
        // shows, and the scroll bar is not tracking, the list closes without choosing.
        if (Self && Self->FVisible && !Self->FScrollBarPressed &&
            reinterpret_cast<HWND>(LParam) != Wnd)
            Self->FCombo->CloseUp(false);
        break;
    case WM_PAINT:
        if (Self) {
            PaintWindowWith(Wnd, *Self->FCanvas, [Self] { Self->Paint(); });
            return 0;
        }
        break;
    default:
        break;
    }
    return DefWindowProc(Wnd, Msg, WParam, LParam);
}
