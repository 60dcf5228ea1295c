// The form's main menu and icon, both kept as form files store them. A top-level form shows its
// menu as the window's menu bar; the bar's commands run the items' Click, except while designing.
#include "ComponentReference.h"
#include "Forms.h"

#include "GraphicsIcon.h"
#include "Menus.h"

#include "win32/WinUser.h"

void TCustomForm::SetIcon(TIcon* Value) {
    FIcon->Assign(Value);
}

bool TCustomForm::IsIconStored() const {
    return !FIcon->Empty();
}

void TCustomForm::SetMenu(TMainMenu* Value) {
    if (Value == FMenu)
        return;
    if (FMenu && FMenu->WindowHandle() == FHandle)
        FMenu->SetWindowHandle(nullptr);
    ReplaceReference(this, FMenu, Value);
    if (HandleAllocated())
        ApplyMenu();
}

void TCustomForm::ApplyMenu() {
    // Only top-level windows have a menu bar.
    if (FParent || FParentWindow)
        return;
    HMENU Bar = nullptr;
    if (FMenu) {
        InstallMainMenuDropDowns();
        Bar = FMenu->Handle();
        FMenu->SetWindowHandle(FHandle);
    }
    if (GetMenu(FHandle) != Bar)
        ::SetMenu(FHandle, Bar);
    if (ControlCount() > 0)
        Realign();
}

void TCustomForm::SetClientHeight(Integer Value) {
    if (ComponentState().Contains(csReading))
        FLoadedClientHeight = Value;
    inherited::SetClientHeight(Value);
}

void TCustomForm::Loaded() {
    inherited::Loaded();
    // The menu came after the client height in the file: the bar is taken from the height now.
    if (FMenu && FLoadedClientHeight >= 0)
        inherited::SetClientHeight(FLoadedClientHeight);
    FLoadedClientHeight = -1;
}

bool TCustomForm::MenuMessage(TMessage& Message) {
    const bool Designing = ComponentState().Contains(csDesigning);
    switch (Message.Msg) {
    case CM_MENUCHANGED:
        if (HandleAllocated())
            ApplyMenu();
        return true;
    case WM_COMMAND:
        // A menu's command has no control window; while designing, commands run nothing.
        if (Message.LParam || HIWORD(Message.WParam) != 0 || !FMenu)
            return false;
        if (!Designing)
            FMenu->DispatchCommand(LOWORD(Message.WParam));
        return true;
    case WM_INITMENUPOPUP:
        if (FMenu && !Designing)
            FMenu->DispatchPopup(reinterpret_cast<HMENU>(Message.WParam));
        return true;
    case WM_NCLBUTTONDOWN:
        // The bar is shown while designing, but opens nothing.
        return Designing && Message.WParam == WPARAM(HTMENU);
    default:
        return false;
    }
}
