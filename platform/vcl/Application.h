// TApplication (Application): the title, the main form, the message loop with the key
// pre-dispatch (CN_ notifications to the focused control before its key message), termination,
// hint settings, and the default handling of exceptions that escape message handling.
#pragma once

#include "Forms.h"

#include <exception>

using TExceptionEvent = TEvent<TObject*, const std::exception&>;
// Done false: call again before waiting (the handler has more to do).
using TIdleEvent = TEvent<TObject*, bool&>;

class TApplication : public TComponent {
    RVX_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    void Initialize() {}
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& Value) { FTitle = Value; }
    TCustomForm* MainForm() const { return FMainForm; }
    // Creates a form owned by the application; the first one becomes the main form.
    template <class F>
    void CreateForm(F*& Reference) {
        Reference = F::Create(this);
        AdoptForm(Reference);
    }
    void AdoptForm(TCustomForm* Form);

    // The message loop: makes the main form visible, then runs until Terminate (or the main form
    // closes). Each run starts anew, so a program may run again after it ended.
    void Run();
    // Handles the messages waiting now, then returns.
    void ProcessMessages();
    // Handles one message, or runs OnIdle and waits for one; nothing that can ever arrive (a
    // headless run without input) terminates the application.
    void HandleMessage();
    // The same step for loops that end by themselves (modal loops): false instead of terminating.
    bool HandleMessageOrWait();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // The key pre-dispatch: true when the focused control took the key message's notification.
    bool IsKeyMsg(MSG& Msg);

    Integer HintPause() const { return FHintPause; }
    void SetHintPause(Integer Value) { FHintPause = Value; }
    Integer HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(Integer Value) { FHintHidePause = Value; }
    TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor Value) { FHintColor = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }

    // An exception escaped message handling: OnException when set, else ShowException.
    void HandleException(TObject* Sender, const std::exception& E);
    // The default exception dialog: shows the message in a modal window (Enter, Escape, Space or
    // a click close it) and returns when it is closed; then the program goes on.
    void ShowException(const std::exception& E);
    // The window of the exception dialog while it shows (none otherwise), and the last message.
    HWND ExceptionDialog() const;
    const std::string& LastExceptionMessage() const { return FLastExceptionMessage; }

    TExceptionEvent OnException;
    TIdleEvent OnIdle;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool ProcessMessage(MSG& Msg);

    std::string FTitle;
    TCustomForm* FMainForm = nullptr;
    bool FTerminated = false;
    Integer FHintPause = 500;
    Integer FHintHidePause = 2500;
    TColor FHintColor = clInfoBk;
    bool FShowHint = true;
    HHOOK FKeyHook = nullptr;
    std::string FLastExceptionMessage;
};

extern TApplication* Application;
