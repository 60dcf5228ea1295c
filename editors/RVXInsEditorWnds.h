// The editor windows of one designer: a manager that lists the open windows and sends them
// commands (update, show, hide, destroy, stay on top), and the per-window callbacks object that
// links one window to the manager. Windows own their callbacks objects; the manager only lists
// them.
#pragma once

#include "RVXInsEditorUtils.h"

#include "objects/ListenerList.h"

#include "rtl/Method.h"
#include "rtl/Set.h"

class TRVXEditorWindowManager;

RVX_ENUM(TRVXEditorWndCommand, ewcUpdateView, ewcHideWindow, ewcShowWindow, ewcDestroyWindow,
         ewcUpdateStayOnTop)
RVX_ENUM(TRVXEditorWndStateItem, ewsMarkingModified, ewsUpdatingView, ewsDestroying)
using TRVXEditorWndState = TSet<TRVXEditorWndStateItem>;

using TRVXEditorWndOnCommand = TEvent<TObject*, TRVXEditorWndCommand>;
RVX_EVENT_TYPE(TRVXEditorWndOnCommand, "Sender: TObject; ACommand: TRVXEditorWndCommand")

class TRVXEditorWindowCallbacks : public TObject {
    RVX_CLASS(TRVXEditorWindowCallbacks, TObject)
public:
    // Joins AManager's list; leaves it again when destroyed.
    explicit TRVXEditorWindowCallbacks(TRVXEditorWindowManager* AManager);
    ~TRVXEditorWindowCallbacks() override;

    // None once the manager has gone.
    TRVXEditorWindowManager* Manager() const { return FManager; }
    TRVXEditorUtils* EditorUtils() const;
    TRVXEditorWndState State() const { return FState; }
    bool StayOnTop() const;
    // A window that reports a modification itself includes ewsMarkingModified meanwhile, so the
    // update that follows does not redraw it.
    void IncludeState(TRVXEditorWndStateItem Item) { FState.Include(Item); }
    void ExcludeState(TRVXEditorWndStateItem Item) { FState.Exclude(Item); }

    // How the window answers the manager's commands.
    TRVXEditorWndOnCommand OnCommand;

private:
    friend class TRVXEditorWindowManager;
    void Command(TRVXEditorWndCommand ACommand);
    void UpdateView();
    void DestroyWindow(); // at most once

    // Tells the running updates of this object that it was freed under them.
    struct TLifeGuard {
        bool Gone;
        TLifeGuard* Outer;
    };

    TRVXEditorWindowManager* FManager;
    TRVXEditorWndState FState;
    TLifeGuard* FLifeGuards = nullptr;
};

class TRVXEditorWindowManager : public TObject {
    RVX_CLASS(TRVXEditorWindowManager, TObject)
public:
    // Takes a counted reference on AEditorUtils when one is given.
    TRVXEditorWindowManager(TComponent* AParentComp, TRVXEditorUtils* AEditorUtils);
    // Destroys all windows, detaches the callbacks objects still listed, releases the utilities.
    ~TRVXEditorWindowManager() override;

    TComponent* ParentComp() const { return FParentComp; }
    TRVXEditorUtils* EditorUtils() const { return FEditorUtils; }
    bool StayOnTop() const { return FStayOnTop; }
    void SetStayOnTop(bool Value);

    // A callbacks object for a new window, listed by this manager; the window frees it.
    TRVXEditorWindowCallbacks* CreateCallbacks();

    // Broadcasts walk the windows from the last to the first; a window that closes, or closes
    // another, while it handles a command does not disturb the walk.
    void UpdateAll();
    void ShowAll();
    void HideAll();
    void DestroyAll();

private:
    friend class TRVXEditorWindowCallbacks;
    template <class F>
    void Broadcast(F&& Send);

    TListenerList<TRVXEditorWindowCallbacks> FEditorWndCbs;
    TComponent* FParentComp;
    TRVXEditorUtils* FEditorUtils = nullptr;
    bool FStayOnTop = false;
};
