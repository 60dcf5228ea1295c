#include "Application.h"

#include "win32/WinUser.h"

TApplication* Application = TApplication::Create(nullptr);

// The key pre-dispatch runs inside the get-message hook chain, so every loop that takes messages
// from the queue (ours, or a test driver's) gives controls their CN_ notifications; a consumed key
// message becomes WM_NULL and is not translated or dispatched.
static HHOOK KeyHookHandle = nullptr;

static LRESULT KeyPreDispatchHook(int Code, WPARAM WParam, LPARAM LParam) {
    LRESULT R = CallNextHookEx(KeyHookHandle, Code, WParam, LParam);
    if (Code == HC_ACTION && WParam == PM_REMOVE && LParam && Application) {
        auto* Msg = reinterpret_cast<MSG*>(LParam);
        if (Application->IsKeyMsg(*Msg))
            Msg->message = WM_NULL;
    }
    return R;
}

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {
    FKeyHook = SetWindowsHookEx(WH_GETMESSAGE, KeyPreDispatchHook, nullptr, 0);
    KeyHookHandle = FKeyHook;
}

TApplication::~TApplication() {
    if (FKeyHook)
        UnhookWindowsHookEx(FKeyHook);
    KeyHookHandle = nullptr;
}

void TApplication::AdoptForm(TCustomForm* Form) {
    if (!FMainForm) {
        FMainForm = Form;
        FreeNotification(Form);
    }
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FMainForm)
        FMainForm = nullptr;
}

bool TApplication::IsKeyMsg(MSG& Msg) {
    switch (Msg.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        break;
    default:
        return false;
    }
    // The window holding the capture (a drag) hears keys first; else the nearest control of
    // the key's window.
    HWND Wnd = GetCapture();
    if (!Wnd) {
        Wnd = Msg.hwnd;
        while (Wnd && !FindControl(Wnd))
            Wnd = GetParent(Wnd);
    }
    if (!Wnd)
        return false;
    return SendMessage(Wnd, CN_BASE + Msg.message, Msg.wParam, Msg.lParam) != 0;
}

bool TApplication::ProcessMessage(MSG& Msg) {
    if (!PeekMessage(&Msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (Msg.message == WM_QUIT) {
        FTerminated = true;
        return true;
    }
    if (Msg.message == WM_NULL)
        return true;
    TranslateMessage(&Msg);
    DispatchMessage(&Msg);
    return true;
}

void TApplication::ProcessMessages() {
    MSG Msg;
    while (ProcessMessage(Msg)) {
    }
}

void TApplication::HandleMessage() {
    if (!HandleMessageOrWait())
        Terminate();
}

bool TApplication::HandleMessageOrWait() {
    MSG Msg;
    if (ProcessMessage(Msg))
        return true;
    bool Done = true;
    OnIdle(this, Done);
    return !Done || WaitMessage();
}

void TApplication::Run() {
    FTerminated = false;
    // Made visible, not shown: showing would raise the main form again over a form that its
    // first activation brought up.
    if (FMainForm)
        FMainForm->SetVisible(true);
    while (!FTerminated)
        HandleMessage();
    // A quit this run asked for but never took from the queue would end the next run at once.
    MSG Msg;
    PeekMessage(&Msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
}

void TApplication::Terminate() {
    if (!FTerminated)
        PostQuitMessage(0);
    FTerminated = true;
}

void TApplication::HandleException(TObject* Sender, const std::exception& E) {
    if (OnException.Assigned()) {
        OnException(Sender, E);
        return;
    }
    ShowException(E);
}
