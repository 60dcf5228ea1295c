// What a form does with its frame: the size limits its Constraints give a person sizing it, the
// WindowState it follows when a person minimises, maximises or restores it, and the system menu
// its icon opens.
#include "Forms.h"
#include "Menus.h"

#include "win32/WinUser.h"

namespace {
// The system menu's items: what they say and the command they send.
struct TSystemItem {
    const char* Caption;
    WPARAM Command;
};
constexpr TSystemItem SystemItems[] = {{"&Restore", SC_RESTORE},    {"&Move", SC_MOVE},
                                       {"&Size", SC_SIZE},          {"Mi&nimize", SC_MINIMIZE},
                                       {"Ma&ximize", SC_MAXIMIZE},  {"-", 0},
                                       {"&Close\tAlt+F4", SC_CLOSE}};

void Limit(LONG& Value, Integer Constraint, bool Min) {
    if (Constraint > 0)
        Value = Min ? std::max<LONG>(Value, Constraint) : std::min<LONG>(Value, Constraint);
}
} // namespace

void TCustomForm::SystemMenuClick(TObject* Sender) {
    auto* Item = static_cast<TMenuItem*>(Sender);
    if (HandleAllocated())
        PostMessage(FHandle, WM_SYSCOMMAND, WPARAM(Item->Tag()), 0);
}

void TCustomForm::ShowSystemMenu() {
    if (!FSystemMenu) {
        FSystemMenu = TPopupMenu::Create(nullptr); // not the form's: never streamed with it
        for (const TSystemItem& S : SystemItems) {
            TMenuItem* Item = TMenuItem::Create(FSystemMenu);
            Item->SetCaption(S.Caption);
            Item->SetTag(int32_t(S.Command));
            Item->OnClick = MakeEvent<&TCustomForm::SystemMenuClick>(this);
            FSystemMenu->Items()->Add(Item);
        }
    }
    const DWORD Style = DWORD(GetWindowLongPtr(FHandle, GWL_STYLE));
    const bool Iconic = IsIconic(FHandle), Zoomed = IsZoomed(FHandle);
    const bool Sizeable = Style & WS_THICKFRAME;
    for (int I = 0; I < FSystemMenu->Items()->Count(); ++I) {
        TMenuItem* Item = FSystemMenu->Items()->Items(I);
        const WPARAM C = WPARAM(Item->Tag());
        bool Enabled = true;
        if (C == SC_RESTORE)
            Enabled = Iconic || Zoomed;
        else if (C == SC_MOVE)
            Enabled = !Iconic && !Zoomed;
        else if (C == SC_SIZE)
            Enabled = Sizeable && !Iconic && !Zoomed;
        else if (C == SC_MINIMIZE)
            Enabled = (Style & WS_MINIMIZEBOX) && !Iconic;
        else if (C == SC_MAXIMIZE)
            Enabled = (Style & WS_MAXIMIZEBOX) && !Zoomed;
        Item->SetEnabled(Enabled);
    }
    RECT R;
    GetWindowRect(FHandle, &R);
    POINT Client{0, 0};
    ::ClientToScreen(FHandle, &Client);
    // Below the icon, at the caption's bottom.
    FSystemMenu->Popup(R.Left + 3, Client.Y - (GetMenu(FHandle) ? GetSystemMetrics(SM_CYMENU) : 0));
}

bool TCustomForm::FrameMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_GETMINMAXINFO: {
        auto* I = reinterpret_cast<MINMAXINFO*>(Message.LParam);
        Limit(I->ptMinTrackSize.X, FConstraints->MinWidth(), true);
        Limit(I->ptMinTrackSize.Y, FConstraints->MinHeight(), true);
        Limit(I->ptMaxTrackSize.X, FConstraints->MaxWidth(), false);
        Limit(I->ptMaxTrackSize.Y, FConstraints->MaxHeight(), false);
        Limit(I->ptMaxSize.X, FConstraints->MaxWidth(), false);
        Limit(I->ptMaxSize.Y, FConstraints->MaxHeight(), false);
        return true;
    }
    case WM_SIZE:
        // A person (or the window manager) changed the state: the property follows.
        if (Message.WParam == SIZE_MINIMIZED)
            FWindowState = wsMinimized;
        else if (Message.WParam == SIZE_MAXIMIZED)
            FWindowState = wsMaximized;
        else if (IsWindowVisible(FHandle))
            FWindowState = wsNormal;
        return false;
    case WM_SYSCOMMAND:
        if ((Message.WParam & 0xFFF0) != SC_MOUSEMENU || ComponentState().Contains(csDesigning))
            return false;
        ShowSystemMenu();
        return true;
    default:
        return false;
    }
}
