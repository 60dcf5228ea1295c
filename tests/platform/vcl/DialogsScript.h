// Helpers for driving dialogs through a modal script: the active window as the form class a step
// expects, and a script whose last gesture must have closed the dialog.
#pragma once

#include "ModalScript.h"

#include "win32/WinUser.h"

#include <gtest/gtest.h>

using TStep = std::function<void()>;

// The control of the active window, as the class the test expects.
template <class F>
F* ActiveForm() {
    return dynamic_cast<F*>(FindControl(GetActiveWindow()));
}

// The steps, then one that fails: it only runs when the dialog is still open after the last one.
inline std::vector<TStep> ThenClosed(std::vector<TStep> Steps) {
    Steps.push_back([] { ADD_FAILURE() << "the script ended with the dialog still open"; });
    return Steps;
}
