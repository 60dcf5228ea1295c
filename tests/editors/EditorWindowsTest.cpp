// The editor window manager: broadcasts from the last window to the first, windows that close
// during a broadcast, the callbacks' state rules, and the manager's destruction.
#include "EditorsTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct EditorWindowsTest : ::testing::Test {
    void SetUp() override {
        Utils->AddRef(); // the designer's own reference
    }
    void TearDown() override {
        Manager.reset();
        Utils->Release(true);
    }
    TEditorWindow* Open(const std::string& AName) {
        return TEditorWindow::Create(Manager.get(), AName, &Log);
    }
    std::vector<std::string> Log;
    bool UtilsFreed = false;
    TRecordingUtils* Utils = TRecordingUtils::Create(&UtilsFreed);
    TOwnedPtr<TComponent> Designer{TComponent::Create(nullptr)};
    TOwnedPtr<TRVXEditorWindowManager> Manager{
        TRVXEditorWindowManager::Create(Designer.get(), Utils)};
};

TEST_F(EditorWindowsTest, BroadcastsReachEveryWindowLastFirst) {
    Manager->UpdateAll(); // no windows: nothing
    EXPECT_TRUE(Log.empty());
    TEditorWindow* A = Open("A");
    Open("B");
    EXPECT_EQ(A->Callbacks->Manager(), Manager.get());
    EXPECT_EQ(A->Callbacks->EditorUtils(), Utils);
    EXPECT_EQ(Manager->ParentComp(), Designer.get());
    Manager->UpdateAll();
    Manager->HideAll();
    Manager->ShowAll();
    EXPECT_EQ(Log, (std::vector<std::string>{"B Update", "A Update", "B Hide", "A Hide", "B Show",
                                             "A Show"}));
}

TEST_F(EditorWindowsTest, StayOnTopIsSentOnlyWhenItChanges) {
    TEditorWindow* A = Open("A");
    Manager->SetStayOnTop(false);
    EXPECT_TRUE(Log.empty());
    A->React = [&](TRVXEditorWndCommand) {
        Log.push_back(A->Callbacks->StayOnTop() ? "on top" : "not on top");
    };
    Manager->SetStayOnTop(true);
    Manager->SetStayOnTop(true);
    EXPECT_EQ(Log, (std::vector<std::string>{"A StayOnTop", "on top"}));
    A->React = nullptr;
}

TEST_F(EditorWindowsTest, WindowsThatCloseDuringDestroyAllLeaveTheOthersToBeDestroyed) {
    Open("A");
    TEditorWindow* B = Open("B");
    B->FreeOnDestroy = false; // keeps its window open for now
    Open("C");
    Manager->DestroyAll();
    EXPECT_EQ(Log, (std::vector<std::string>{"C Destroy", "B Destroy", "A Destroy"}));
    // At most one destroy command per window.
    Log.clear();
    Manager->DestroyAll();
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(B->Callbacks->State().Contains(ewsDestroying));
    B->Free();
}

TEST_F(EditorWindowsTest, AWindowThatClosesAnotherDoesNotDisturbTheWalk) {
    Open("A");
    TEditorWindow* B = Open("B");
    TEditorWindow* C = Open("C");
    // A window without a handler hears nothing.
    TOwnedPtr<TRVXEditorWindowCallbacks> Silent(Manager->CreateCallbacks());
    // C, handling the update, closes B before B is reached; A still gets its update.
    C->React = [&](TRVXEditorWndCommand Command) {
        if (Command == ewcUpdateView)
            FreeAndNil(B);
    };
    Manager->UpdateAll();
    EXPECT_EQ(Log, (std::vector<std::string>{"C Update", "A Update"}));
}

TEST_F(EditorWindowsTest, UpdateViewStateRules) {
    TEditorWindow* A = Open("A");
    A->React = [&](TRVXEditorWndCommand) {
        EXPECT_TRUE(A->Callbacks->State().Contains(ewsUpdatingView));
        throw Exception("redraw failed");
    };
    EXPECT_THROW(Manager->UpdateAll(), Exception);
    EXPECT_FALSE(A->Callbacks->State().Contains(ewsUpdatingView));

    // While the window marks a modification itself, the update that follows is not sent.
    A->React = nullptr;
    Log.clear();
    A->Callbacks->IncludeState(ewsMarkingModified);
    Manager->UpdateAll();
    EXPECT_TRUE(Log.empty());
    A->Callbacks->ExcludeState(ewsMarkingModified);

    // A window that closes while it updates.
    A->React = [&](TRVXEditorWndCommand) {
        A->Free();
    };
    Manager->UpdateAll();
    EXPECT_EQ(Log, (std::vector<std::string>{"A Update"}));
}

TEST_F(EditorWindowsTest, TheManagerDestroysWindowsDetachesTheRestAndReleasesTheUtilities) {
    Open("A");
    TEditorWindow* B = Open("B");
    B->FreeOnDestroy = false;
    TRVXEditorWindowCallbacks* Loose = Manager->CreateCallbacks(); // window without a handler
    Manager.reset();
    EXPECT_EQ(Log, (std::vector<std::string>{"B Destroy", "A Destroy"}));
    EXPECT_EQ(B->Callbacks->Manager(), nullptr);
    EXPECT_EQ(B->Callbacks->EditorUtils(), nullptr);
    EXPECT_FALSE(B->Callbacks->StayOnTop());
    B->Free();
    Loose->Free();
    // The manager's reference is gone; the designer's own release frees the utilities.
    EXPECT_FALSE(UtilsFreed);
    Utils->Release(true);
    EXPECT_TRUE(UtilsFreed);
    Utils = TRecordingUtils::Create(); // for TearDown's release
    Utils->AddRef();
}

} // namespace
