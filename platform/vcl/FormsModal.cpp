// Modal forms: ShowModal runs the message loop until the form has a ModalResult; the closing step
// (CloseModal) may keep it open.
#include "Application.h"
#include "DragDrop.h"
#include "Forms.h"
#include "ModalLoop.h"

#include "win32/WinUser.h"

#include <optional>

TModalResult TCustomForm::ShowModal() {
    if (FVisible || !FEnabled || FFormState.Contains(fsModal) || FFormStyle == fsMDIChild)
        throw EInvalidOperation("Cannot make a visible window modal");
    // A drag or a held button of another window must not go on under the modal form.
    CancelDrag();
    if (HWND Capture = GetCapture()) {
        SendMessage(Capture, WM_CANCELMODE, 0, 0);
        ReleaseCapture();
    }
    FFormState.Include(fsModal);
    FModalResult = mrNone;
    std::optional<TModalWindowScope> Scope;
    auto Leave = [&] {
        FFormState.Exclude(fsModal);
        if (FVisible)
            Hide();
        Scope.reset(); // after hiding, so the activation goes back to the window that had it
    };
    try {
        Scope.emplace(Handle());
        Show();
        bool Ended = RunModalLoop([this] {
            if (FModalResult != mrNone)
                CloseModal();
            return FModalResult != mrNone;
        });
        if (!Ended)
            FModalResult = mrCancel;
    } catch (...) {
        Leave();
        throw;
    }
    Leave();
    return FModalResult;
}

void TCustomForm::CloseModal() {
    try {
        TCloseAction Action = caNone;
        if (CloseQuery()) {
            Action = caHide;
            DoClose(Action);
        }
        if (Action == caNone)
            FModalResult = mrNone;
        else if (Action == caFree)
            Release();
    } catch (const std::exception& E) {
        FModalResult = mrNone;
        Application->HandleException(this, E);
    }
}
