// A utilities implementation that records its use, and an editor window that answers the
// manager's commands the way real editor windows do.
#pragma once

#include "editors/RVXInsEditorWnds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Stores the selection as plain pointers and counts MarkModified calls. It writes true through
// Freed from its destructor, so tests can tell the moment the last release frees it.
class TRecordingUtils : public TRVXEditorUtils {
    RVX_CLASS(TRecordingUtils, TRVXEditorUtils)
public:
    using TRVXEditorUtils::SetObjects;
    explicit TRecordingUtils(bool* AFreed = nullptr) : Freed(AFreed) {}
    ~TRecordingUtils() override {
        if (Freed)
            *Freed = true;
    }
    void GetObjects(TList* AResult) override {
        for (void* Object : Selection)
            AResult->Add(Object);
    }
    // Replaces the whole selection rather than appending; duplicates and order are kept.
    void SetObjects(TList* AObjects) override {
        Selection.clear();
        for (void* Object : *AObjects)
            Selection.push_back(Object);
    }
    void MarkModified() override { ++Modified; }
    std::vector<void*> Selection;
    int Modified = 0;
    bool* Freed;
};

// Owns its callbacks object and frees itself (and with it the callbacks) on ewcDestroyWindow.
class TEditorWindow : public TObject {
    RVX_CLASS(TEditorWindow, TObject)
public:
    TEditorWindow(TRVXEditorWindowManager* AManager, std::string AName,
                  std::vector<std::string>* ALog)
        : Callbacks(AManager->CreateCallbacks()), Name(std::move(AName)), Log(ALog) {
        // Routes every command for these callbacks to this window's Command, with the callbacks as
        // sender.
        Callbacks->OnCommand = MakeEvent<&TEditorWindow::Command>(this);
    }
    ~TEditorWindow() override { Callbacks->Free(); }

    void Command(TObject* Sender, TRVXEditorWndCommand ACommand) {
        // Indexed directly by the command value, so this list must keep the order of the command
        // enumeration.
        static const char* const Names[] = {"Update", "Hide", "Show", "Destroy", "StayOnTop"};
        Log->push_back(Name + " " + Names[ACommand]);
        EXPECT_EQ(Sender, Callbacks);
        // React runs before any self-free, so a test handler can still inspect the window and its
        // callbacks.
        if (React)
            React(ACommand);
        if (ACommand == ewcDestroyWindow && FreeOnDestroy)
            Free();
    }

    TRVXEditorWindowCallbacks* Callbacks;
    std::string Name;
    std::vector<std::string>* Log;
    std::function<void(TRVXEditorWndCommand)> React;
    // Cleared by tests that need a window to outlive its destroy command, for example to check its
    // callbacks' state afterwards.
    bool FreeOnDestroy = true;
};
