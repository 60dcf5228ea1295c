// The operations that raise the designer's events: services first where the options allow,
// wheel steps, the change broadcast between designers, and the editor utilities.
#include "DesignerFixture.h"

#include "designer/engine/Engine.h"

namespace {
// Opens the protected dispatch operations to the tests.
class TOpenDesigner : public TRVXDesigner {
    RVX_CLASS(TOpenDesigner, TRVXDesigner)
public:
    using TRVXCustomDesigner::DoChange;
    using TRVXCustomDesigner::DoComponentInserting;
    using TRVXCustomDesigner::DoDragOver;
    using TRVXCustomDesigner::DoGetImageIndex;
    using TRVXCustomDesigner::DoMouseWheel;
    using TRVXDesigner::TRVXDesigner;
};

// Handlers that log each call into Lines. The wheel handlers report Handled from HandleSteps,
// Inserting cancels by clearing the class, DragOver logs the Accept value it was offered, and
// ImageIndex forces index 3.
class TEventLog : public TObject {
    RVX_CLASS(TEventLog, TObject)
public:
    TLines Lines;
    bool HandleSteps = true;
    void WheelUp(TObject*, TShiftState, TPoint, bool& Handled) {
        Lines.push_back("up");
        Handled = HandleSteps;
    }
    void WheelDown(TObject*, TShiftState, TPoint, bool& Handled) {
        Lines.push_back("down");
        Handled = HandleSteps;
    }
    void Change(TObject*) { Lines.push_back("change"); }
    void Inserting(TObject*, TComponentClass& Class) {
        Lines.push_back(std::string("inserting ") + (Class ? Class->ClassName() : "none"));
        // Clearing the class is how the event cancels the insertion; the caller sees nullptr.
        Class = nullptr;
    }
    void DragOver(TObject*, TObject*, Integer, Integer, TDragState, bool& Accept) {
        Lines.push_back(std::string("drag over ") + (Accept ? "accepted" : "refused"));
    }
    void ImageIndex(TObject*, TComponentClass, Integer& Index) {
        Lines.push_back("image index");
        Index = 3;
    }
};

class TBroadcastListener : public TObject {
    RVX_CLASS(TBroadcastListener, TObject)
public:
    int* Count = nullptr;
    // The counter is reached through a pointer, so the test can read it after the listener is
    // unregistered.
    void Heard(TObject*, TList*) { ++*Count; }
};

class DesignerDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        // D has no owner, so TearDown frees it.
        D = TOpenDesigner::Create(nullptr);
        D->OnMouseWheelUp = MakeEvent<&TEventLog::WheelUp>(&Log);
        D->OnMouseWheelDown = MakeEvent<&TEventLog::WheelDown>(&Log);
    }
    void TearDown() override { D->Free(); }
    TOpenDesigner* D = nullptr;
    TEventLog Log;
};

// Each case gives one delta, the expected step events and the remainder kept for the next delta. A
// step is 120: 200 gives one up and leaves 80, and the next -200 makes 80 − 200 = −120, one down
// with nothing left.
TEST_F(DesignerDispatch, WheelDeltasTurnIntoWholeSteps) {
    struct TStep {
        int Delta;
        TLines Steps;
        int Left;
    };
    const TStep Steps[] = {{60, {}, 60},      {60, {"up"}, 0},     {-240, {"down", "down"}, 0},
                           {200, {"up"}, 80}, {-200, {"down"}, 0}, {-119, {}, -119},
                           {-1, {"down"}, 0}, {119, {}, 119}};
    for (const TStep& Step : Steps) {
        Log.Lines.clear();
        // DoMouseWheel returns true only when at least one step fired.
        EXPECT_EQ(D->DoMouseWheel({}, Step.Delta, {0, 0}), !Step.Steps.empty()) << Step.Delta;
        EXPECT_EQ(Log.Lines, Step.Steps) << Step.Delta;
        // Small moves add up across calls: −119 fires nothing, then −1 completes a step.
        EXPECT_EQ(D->WheelAccumulator(), Step.Left) << Step.Delta;
    }
}

TEST_F(DesignerDispatch, DragOverRefusesWithoutAHandlerAndProposesAcceptanceWithOne) {
    bool Accept = true;
    // With no OnDragOver handler, Accept ends false whatever it started as.
    D->DoDragOver(nullptr, 1, 2, dsDragMove, Accept);
    EXPECT_FALSE(Accept);
    D->OnDragOver = MakeEvent<&TEventLog::DragOver>(&Log);
    Accept = false;
    // With a handler, Accept is set to true before the handler runs, so the handler logs
    // "accepted" although the caller passed false.
    D->DoDragOver(nullptr, 1, 2, dsDragMove, Accept);
    EXPECT_TRUE(Accept);
    EXPECT_EQ(Log.Lines, TLines{"drag over accepted"});
}

TEST_F(DesignerDispatch, AnInactiveDesignerChangesWithoutBroadcast) {
    D->OnChange = MakeEvent<&TEventLog::Change>(&Log);
    int Broadcasts = 0;
    TBroadcastListener Listener;
    Listener.Count = &Broadcasts;
    // The listener is registered only around DoChange, so any broadcast during the call would be
    // counted.
    RegisterCompChangeNotification(&Listener, MakeEvent<&TBroadcastListener::Heard>(&Listener));
    D->DoChange();
    UnregisterCompChangeNotification(&Listener);
    EXPECT_EQ(Log.Lines, TLines{"change"});
    EXPECT_EQ(Broadcasts, 0);
}

class TInsertService : public IRVXCompInsService {
    RVX_CLASS(TInsertService, IRVXCompInsService)
public:
    int Calls = 0;
    void Inserting(TObject*, TComponentClass& AClass) override {
        ++Calls;
        // The service swaps the empty class for TButton, which the event then sees.
        AClass = TButton::StaticClass();
    }
    void Inserted(TRVXCustomDesigner*) override {}
};

class TImageService : public IRVXCompImageService {
    RVX_CLASS(TImageService, IRVXCompImageService)
public:
    TImageList* Replacement = nullptr;
    void GetCompImageParams(TObject*, TComponentClass, TImageList*& AList,
                            Integer& AIndex) override {
        // The list is replaced only when Replacement is set, but the index is always set to 1.
        AList = Replacement ? Replacement : AList;
        AIndex = 1;
    }
};

TEST_F(DesignerDispatch, ServicesRunBeforeTheEventsOnlyWhenTheOptionsAllow) {
    auto* Provider = TRVXServiceProvider::Create(nullptr);
    TInsertService Inserts;
    TImageService Images;
    Provider->Services()->RegisterService(&Inserts);
    Provider->Services()->RegisterService(&Images);
    D->SetServiceProvider(Provider);
    D->OnComponentInserting = MakeEvent<&TEventLog::Inserting>(&Log);
    D->OnGetImageIndex = MakeEvent<&TEventLog::ImageIndex>(&Log);
    auto* Own = TImageList::Create(nullptr);
    auto* Other = TImageList::Create(nullptr);
    D->SetNonvisualComponentImages(Own);

    TComponentClass Class = nullptr;
    // The service turns nullptr into TButton, and the event, running after it, cancels back to
    // nullptr.
    D->DoComponentInserting(Class);
    EXPECT_EQ(Inserts.Calls, 1);
    EXPECT_EQ(Log.Lines, TLines{"inserting TButton"}); // the event runs after, and may cancel
    EXPECT_EQ(Class, nullptr);

    TImageList* List = nullptr;
    Integer Index = 0;
    // List starts null and comes back as the designer's own list. The service keeps that list, so
    // the event is asked and overrides the index.
    D->DoGetImageIndex(TTimer::StaticClass(), List, Index);
    EXPECT_EQ(List, Own);
    EXPECT_EQ(Index, 3); // service said 1, the event 3
    Images.Replacement = Other;
    Log.Lines.clear();
    // Once the service hands over another list, its index 1 stands and the event is skipped.
    D->DoGetImageIndex(TTimer::StaticClass(), List, Index);
    EXPECT_EQ(List, Other);
    EXPECT_EQ(Index, 1);
    EXPECT_EQ(Log.Lines, TLines{}); // another list: the event is not asked

    // With no service options the services are skipped: Calls stays 1, the designer's own list
    // returns, and the event sees the nullptr class left from before.
    D->SetServiceOptions({});
    Log.Lines.clear();
    D->DoGetImageIndex(TTimer::StaticClass(), List, Index);
    D->DoComponentInserting(Class);
    EXPECT_EQ(Inserts.Calls, 1);
    EXPECT_EQ(List, Own);
    EXPECT_EQ(Log.Lines, (TLines{"image index", "inserting none"}));

    // The provider is detached before it is freed, and the image list is cleared before Own is
    // freed.
    D->SetServiceProvider(nullptr);
    Provider->Free();
    D->SetNonvisualComponentImages(nullptr);
    Own->Free();
    Other->Free();
}

using DesignerBroadcast = DesignerScenario;

class TCommandLog : public TObject {
    RVX_CLASS(TCommandLog, TObject)
public:
    int Updates = 0;
    // Only ewcUpdateView commands are counted.
    void Command(TObject*, TRVXEditorWndCommand ACommand) {
        if (ACommand == ewcUpdateView)
            ++Updates;
    }
};

// A designer refreshes what it shows when another designer reports changed components under its
// root, and never reacts to its own reports.
TEST_F(DesignerBroadcast, ChangesUnderTheRootOfAnotherDesignerRefreshIt) {
    Activate();
    auto* Host2 = TForm::Create(nullptr);
    auto* Module2 = TRVXModule::Create(Host2);
    auto* Selection2 = TRVXDesignObjects::Create(Host2);
    auto* Second = TRVXDesigner::Create(Host2);
    // Root2 has no owner and is freed at the end, after Host2.
    auto* Root2 = TForm::Create(nullptr);
    Root2->SetBounds(520, 400, 200, 150);
    auto* Inner = TButton::Create(Root2);
    Inner->SetParent(Root2);
    Root2->Show();
    Module2->SetRoot(Root2);
    Second->SetModule(Module2);
    Second->SetSelection(Selection2);
    Second->SetActive(true);
    TCommandLog Log;
    // The callbacks belong to the second designer's editor windows, so Log counts that designer's
    // view refreshes.
    TRVXEditorWindowCallbacks* Window = Second->EditorWindows()->CreateCallbacks();
    Window->OnCommand = MakeEvent<&TCommandLog::Command>(&Log);

    // Button1 is under the first root only, so the second designer must not refresh.
    Designer->SetComponentPosition(Button1, 20, 12); // under the first root only
    EXPECT_EQ(Log.Updates, 0);
    TList Changed;
    Changed.Add(Inner);
    // The report comes from the first designer but names Inner, which is under the second root, so
    // the second designer refreshes once.
    NotifyCompsChanged(Designer, &Changed);
    EXPECT_EQ(Log.Updates, 1);
    Second->SetComponentPosition(Inner, 5, 5); // its own modification, heard once
    EXPECT_EQ(Log.Updates, 2);

    // The callbacks are freed before Host2, which owns the second designer.
    Window->Free();
    Host2->Free();
    Root2->Free();
}

TEST_F(DesignerBroadcast, EditorUtilitiesFollowTheDesignerAndOutliveIt) {
    Activate();
    // AddRef keeps the utilities alive after the designer is freed.
    TRVXEditorUtils* Utils = Designer->EditorWindows()->EditorUtils()->AddRef();
    // SetObjects sets both the designer's selection list and the engine's selection.
    Utils->SetObjects({Button2});
    EXPECT_EQ(SelectionLines(), TLines{"Button2: TButton"});
    EXPECT_EQ(EngineSelectionLines(), TLines{"Button2: TButton"});
    TList Objects;
    Utils->GetObjects(&Objects);
    EXPECT_EQ(Objects.Count(), 1);
    auto* NewButton = TButton::Create(Form);
    // Button1 and Button2 exist, so the new button would be named Button3.
    EXPECT_EQ(Utils->GetUniqueCompName(NewButton), "Button3");
    NewButton->Free();

    FreeAndNil(Designer);
    // Once the designer is gone, the utilities are reset: GetObjects returns nothing and
    // SetObjects leaves the selection list alone.
    EXPECT_TRUE(Utils->IsReset());
    TList After;
    Utils->GetObjects(&After);
    EXPECT_EQ(After.Count(), 0);
    Utils->SetObjects({Button1});
    EXPECT_EQ(SelectionLines(), TLines{"Button2: TButton"});
    Utils->MarkModified();
    auto* Named = TButton::Create(Form);
    // A unique name is still given after the reset: Button3 again.
    EXPECT_EQ(Utils->GetUniqueCompName(Named), "Button3");
    Named->Free();
    // Drops the reference taken by AddRef.
    Utils->Release(false);
}
} // namespace
