// Message routing: every message of the design form and its designing controls reaches the
// engine before the control sees it; the engine decides which ones the control may handle.
#include "Engine.h"

#include "designer/RVXDsgPanel.h"
#include "designer/hints/EngineHint.h"
#include "designer/selection/SelCtrls.h"

#include "rtl/Format.h"
#include "vcl/DragDrop.h"
#include "vcl/Screen.h"

namespace {
// The engine's messages are named after the module instance and the thread, so that they are
// unique to this process and thread.
UINT RegisterEngineMessage(const char* Prefix) {
    // The module handle and the thread id are formatted in hexadecimal after the prefix, so each
    // module and thread registers its own message numbers.
    const auto Instance =
        static_cast<uint64_t>(reinterpret_cast<uintptr_t>(GetModuleHandle(nullptr)));
    const auto Thread = static_cast<uint64_t>(GetCurrentThreadId());
    return RegisterWindowMessage(
        Format(std::string(Prefix) + "%.8X%.8X", {Instance, Thread}).c_str());
}

bool IsArrowOrTab(WPARAM WParam) {
    const WORD Key = LOWORD(WParam);
    // Tab and the four arrow keys, VK_LEFT through VK_DOWN.
    return Key == VK_TAB || (Key >= VK_LEFT && Key <= VK_DOWN);
}
} // namespace

UINT TEngine::SizingMessage() {
    // Registered on the first call only; every later call returns the same number.
    static const UINT Msg = RegisterEngineMessage("RVX_RM_DsgnrSizing");
    return Msg;
}

UINT TEngine::CancelMessage() {
    static const UINT Msg = RegisterEngineMessage("RVX_RM_DsgnrCancel");
    return Msg;
}

UINT TEngine::SCUpdMessage() {
    static const UINT Msg = RegisterEngineMessage("RVX_RM_DsgnrSCUpd");
    return Msg;
}

// A true result keeps the message from the control. Outside draw mode, the hint sees every message
// first so that it can hide on input.
bool TEngine::IsDesignMsg(TControl* Sender, TMessage& Message) {
    if (!Sender)
        return false;
    const UINT Msg = Message.Msg;
    if (!FState.Contains(desDrawMode))
        FHint->IsHintMsg(MSG{nullptr, Msg, Message.WParam, Message.LParam});
    // This message is posted on WM_WINDOWPOSCHANGED with the control in WParam. Handles are
    // refreshed only if that control is still selected when the message arrives.
    if (Msg == SCUpdMessage()) {
        auto* Control = reinterpret_cast<TControl*>(Message.WParam);
        if (FSelCtrls->ItemOf(Control))
            UpdateControlHandles(Control);
        return false;
    }
    if (Msg == SizingMessage()) {
        // The design form takes the focus before a sizing operation starts.
        FocusForm();
        return ProcessMouse(Sender, Message);
    }
    // True when the root is a form shown inside the design panel.
    const bool RootFormInPanel =
        Sender == FRoot && FDesignPanel && dynamic_cast<TCustomForm*>(FRoot);
    switch (Msg) {
    case WM_SIZE:
        if (Sender == FRoot && FDesignPanel)
            FDesignPanel->UpdateScrollCtrl();
        return false;
    case WM_SETFOCUS:
        // Gaining focus makes the design panel the host form's focused control, then shares the
        // kill-focus path. There the selection's active state follows whether the design form
        // holds the focus.
        if (FDesignPanel)
            if (TCustomForm* Host = GetParentForm(FDesignPanel))
                Host->SetFocusedControl(FDesignPanel);
        [[fallthrough]];
    case WM_KILLFOCUS:
        FSelCtrls->SetActive(IsFormFocused());
        if (FSelCtrls->Active())
            FDesigner->DoFocus();
        return true;
    case WM_CLOSE:
        if (Sender == FRoot && dynamic_cast<TCustomForm*>(FRoot)) {
            CloseRoot();
            return true;
        }
        return false;
    case WM_CANCELMODE:
        CancelDraw();
        return false;
    case WM_SETCURSOR:
        ::SetCursor(Screen->Cursors(crArrow));
        return true;
    case WM_WINDOWPOSCHANGED:
        // Posting rather than updating at once lets the handle refresh run after the position
        // change has finished.
        if (FForm->HandleAllocated())
            PostMessage(FForm->Handle(), SCUpdMessage(), reinterpret_cast<WPARAM>(Sender), 0);
        return false;
    case WM_CONTEXTMENU:
        ShowContextMenu({GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)});
        Message.Result = 1;
        return true;
    case WM_NCHITTEST:
        // Points outside the root's client area, such as its caption and borders, report
        // HTTRANSPARENT so they fall through to the window beneath.
        if (!RootFormInPanel)
            return false;
        {
            const TPoint P{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
            const TPoint Client = FRoot->ScreenToClient(P);
            Message.Result = FRoot->ClientRect().Contains(Client) ? HTCLIENT : HTTRANSPARENT;
        }
        return true;
    case CM_DRAG:
        return RouteDrag(Message);
    case CN_KEYDOWN:
    case CN_CHAR:
    case CN_SYSKEYDOWN:
    case CN_SYSCHAR:
        // Tab and arrow notifications go back to the control. Other key notifications are offered
        // to the host form first, and a non-zero result marks them handled.
        if (IsArrowOrTab(Message.WParam) || !FDesignPanel)
            return false;
        if (TCustomForm* Host = GetParentForm(FDesignPanel)) {
            Host->Dispatch(Message);
            return Message.Result != 0;
        }
        return false;
    default:
        break;
    }
    if (Msg >= WM_NCLBUTTONDOWN && Msg <= WM_NCMBUTTONDBLCLK) {
        if (!RootFormInPanel)
            return false;
        // Presses on the in-panel root form's caption and caption buttons are swallowed; other
        // non-client areas reach the form.
        switch (Message.WParam) {
        case HTCAPTION:
        case HTSYSMENU:
        case HTMENU:
        case HTMINBUTTON:
        case HTMAXBUTTON:
        case HTCLOSE:
        case HTHELP:
            return true;
        default:
            return false;
        }
    }
    // Keyboard messages from WM_KEYFIRST through WM_UNICHAR are taken by RouteKey, which keeps
    // every one of them except WM_SYSCHAR.
    if (Msg >= WM_KEYFIRST && Msg <= WM_UNICHAR)
        return RouteKey(Sender, Message);
    if (Msg >= WM_MOUSEFIRST && Msg <= 0x20E)
        return RouteMouse(Sender, Message);
    return false;
}

// The designer's key events first; a key they leave alone becomes a keyboard command.
bool TEngine::RouteKey(TControl*, TMessage& Message) {
    switch (Message.Msg) {
    case WM_SYSCHAR:
        return false;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        // A handler that changes the key to another one does not change the command.
        Word Key = LOWORD(Message.WParam);
        FDesigner->DoKeyDown(Key, KeyDataToShiftState(Message.LParam));
        // Key is passed by reference; a handler that sets it to zero stops the command. ProcessKey
        // still gets the original message.
        if (Key != 0)
            ProcessKey(Message);
        break;
    }
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        Word Key = LOWORD(Message.WParam);
        FDesigner->DoKeyUp(Key, KeyDataToShiftState(Message.LParam));
        break;
    }
    case WM_CHAR: {
        auto Key = static_cast<char16_t>(Message.WParam);
        FDesigner->DoKeyPress(Key);
        break;
    }
    default:
        break;
    }
    return true;
}

bool TEngine::RouteDrag(TMessage& Message) {
    // The result starts at zero, so ignored drags and dock drags are refused.
    Message.Result = 0;
    auto* Rec = reinterpret_cast<TDragRec*>(Message.LParam);
    switch (Message.WParam) {
    case dmDragEnter:
    case dmDragLeave:
    case dmDragMove:
    case dmDragDrop: {
        if (!Rec || !Rec->Target || dynamic_cast<TDragDockObject*>(Rec->Source))
            break;
        const TPoint P = FDesigner->Module()->ScreenToClient(Rec->Pos);
        // A drop goes to DragDrop in module coordinates; enter, move and leave ask DoDragOver,
        // accepting unless the handler says no.
        if (Message.WParam == dmDragDrop) {
            FDesigner->DragDrop(Rec->Source, P.X, P.Y);
        } else {
            bool Accept = true;
            FDesigner->DoDragOver(Rec->Source, P.X, P.Y, static_cast<TDragState>(Message.WParam),
                                  Accept);
            Message.Result = Accept ? 1 : 0;
        }
        break;
    }
    case dmFindTarget:
        // Any drag looking for a target over the design surface is given the root.
        Message.Result = reinterpret_cast<LRESULT>(static_cast<TControl*>(FRoot));
        break;
    default:
        break;
    }
    return true;
}
