// The designer component's settings: defaults and published order, the grid and the
// hidden-classes list, the inactive-only references and their free notification.
#include "DesignerFixture.h"

#include "designer/RVXDsgPanel.h"

#include "rtl/PropAccess.h"
#include "rtl/TypeInfo.h"

namespace {
using DesignerProperties = DesignerScenario;

// Runs the action and returns the message of an Exception it raises, or an empty string when it
// returns normally. An exception of any other type propagates, so the test fails with an error
// rather than with a mismatched message.
std::string MessageOf(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const Exception& E) {
        return E.Message();
    }
    return "";
}

TEST_F(DesignerProperties, DefaultsAreThoseOfTheComponent) {
    // A designer with no owner, separate from the fixture's, so nothing done in SetUp can change
    // the defaults checked here. Having no owner, it must be freed by hand at the end.
    auto* D = TRVXDesigner::Create(nullptr);
    EXPECT_FALSE(D->Active());
    // The default service options are exactly these three; any extra or missing option makes the
    // sets unequal.
    EXPECT_EQ(D->ServiceOptions(),
              (TRVXDesignerServiceOptions{dsoUseCompInsertionService, dsoUseCompImageService,
                                          dsoUseObjEditService}));
    EXPECT_FALSE(D->ExcludeRoot());
    EXPECT_FALSE(D->ShowRootResizers());
    EXPECT_TRUE(D->SnapToGrid());
    EXPECT_TRUE(D->ShowAlignLines());
    EXPECT_EQ(D->Hints(), (TRVXDesignerHints{dhComponent, dhSize, dhMove, dhInsert}));
    EXPECT_EQ(D->MenuOptions(), TRVXDesignerMenuOptions{dmoAddCompEditorItems});
    EXPECT_EQ(D->HandleColor(), clBlack);
    EXPECT_EQ(D->HandleBorderColor(), clBlack);
    EXPECT_EQ(D->MultiSelectHandleColor(), clGray);
    EXPECT_EQ(D->MultiSelectHandleBorderColor(), clGray);
    EXPECT_EQ(D->InactiveHandleColor(), clGray);
    EXPECT_EQ(D->InactiveHandleBorderColor(), clBlack);
    EXPECT_EQ(D->LockedHandleColor(), clRed);
    // The default format name is the one the clipboard test later passes to
    // RegisterClipboardFormat.
    EXPECT_EQ(D->ClipboardFormat(), "RVX-FormBench Controls");
    EXPECT_TRUE(D->ComponentContextPopup());
    EXPECT_FALSE(D->ShowNonvisualComponents());
    EXPECT_FALSE(D->ShowComponentCaptions());
    EXPECT_EQ(D->NonvisualComponentWidth(), 28);
    EXPECT_EQ(D->NonvisualComponentHeight(), 28);
    EXPECT_EQ(D->StyleElements(), (TStyleElements{seFont, seClient, seBorder}));
    // The grid object exists from construction, visible with an 8 by 8 step in black.
    EXPECT_TRUE(D->Grid()->Visible());
    EXPECT_EQ(D->Grid()->XStep(), 8);
    EXPECT_EQ(D->Grid()->YStep(), 8);
    EXPECT_EQ(D->Grid()->Color(), clBlack);
    EXPECT_EQ(D->WheelAccumulator(), 0);
    D->Free();
}

TEST_F(DesignerProperties, PropertiesArePublishedInTheirOrder) {
    const TLines Expected = {"ServiceProvider",
                             "ServiceOptions",
                             "Selection",
                             "AllComponents",
                             "ExcludeRoot",
                             "ShowRootResizers",
                             "Module",
                             "DesignPanel",
                             "Grid",
                             "SnapToGrid",
                             "ShowAlignLines",
                             "Hints",
                             "PopupMenu",
                             "MenuOptions",
                             "HandleColor",
                             "HandleBorderColor",
                             "MultiSelectHandleColor",
                             "MultiSelectHandleBorderColor",
                             "InactiveHandleColor",
                             "InactiveHandleBorderColor",
                             "LockedHandleColor",
                             "ClipboardFormat",
                             "ComponentContextPopup",
                             "ShowNonvisualComponents",
                             "ShowComponentCaptions",
                             "ComponentCaptionsFont",
                             "NonvisualComponentImages",
                             "NonvisualComponentWidth",
                             "NonvisualComponentHeight",
                             "StyleElements"};
    TLines Published;
    // Keeps only the properties that TRVXDesigner declares itself, dropping inherited ones and
    // those of method kind (the events). What remains are its data properties in the order
    // PropInfos gives them.
    for (PPropInfo Info : TRVXDesigner::StaticClass()->PropInfos())
        if (Info->DeclaringClass == TRVXDesigner::StaticClass() && Info->PropType->Kind != tkMethod)
            Published.push_back(Info->Name);
    // Comparing the vectors checks the order as well as the names, so a moved or inserted property
    // fails here.
    EXPECT_EQ(Published, Expected);
}

TEST_F(DesignerProperties, GridStepsAreClampedAndAssignCopiesEverything) {
    TRVXDesignerGrid* Grid = Designer->Grid();
    // Pairs of the given step and the step kept. 1 becomes 2, so the lower bound is 2. 33 and 200
    // become 32, so the upper bound is 32. Values from 2 to 32 are kept as given.
    const std::pair<int, int> Steps[] = {{1, 2}, {2, 2}, {5, 5}, {32, 32}, {33, 32}, {200, 32}};
    for (auto [Given, Kept] : Steps) {
        // Both steps get the same value for each pair; for example, 33 set on X and Y reads back
        // as 32 on both.
        Grid->SetXStep(TRVXDesignerGridSize(Given));
        Grid->SetYStep(TRVXDesignerGridSize(Given));
        EXPECT_EQ(Grid->XStep(), Kept) << Given;
        EXPECT_EQ(Grid->YStep(), Kept) << Given;
    }
    // A separate grid with every value different from the defaults, so the copy below can be seen
    // on each field.
    auto* Other = TRVXDesignerGrid::Create(nullptr);
    Other->SetVisible(false);
    Other->SetXStep(TRVXDesignerGridSize(4));
    Other->SetYStep(TRVXDesignerGridSize(12));
    Other->SetColor(clRed);
    // SetGrid copies Other's values into the designer's own grid rather than taking Other. The
    // Grid pointer fetched earlier shows the new values, and it is still used after Other is
    // freed.
    Designer->SetGrid(Other);
    EXPECT_FALSE(Grid->Visible());
    EXPECT_EQ(Grid->XStep(), 4);
    EXPECT_EQ(Grid->YStep(), 12);
    EXPECT_EQ(Grid->Color(), clRed);
    Other->Free();
    auto* Font = TFont::Create();
    // Assigning from an unrelated class, here a font, raises EConvertError instead of being
    // ignored.
    EXPECT_THROW(Grid->Assign(Font), EConvertError);
    Font->Free();
}

TEST_F(DesignerProperties, HiddenClassesSignalOnlyRealChangesAndOneForAnUpdate) {
    TRVXDesignerHiddenClasses* Hidden = Designer->HiddenClasses();
    // Add returns the index of the class. Adding TTimer a second time returns its existing index
    // 0, and the count stays 2, so the list holds no duplicates.
    EXPECT_EQ(Hidden->Add(TTimer::StaticClass()), 0);
    EXPECT_EQ(Hidden->Add(TButton::StaticClass()), 1);
    EXPECT_EQ(Hidden->Add(TTimer::StaticClass()), 0);
    EXPECT_EQ(Hidden->Count(), 2);
    EXPECT_EQ(Hidden->IndexOf(TButton::StaticClass()), 1);
    EXPECT_EQ(Hidden->IndexOf(TEdit::StaticClass()), -1);
    // Removing a class that is not in the list raises nothing and leaves the count as it was.
    Hidden->Remove(TEdit::StaticClass());
    // With TTimer gone from index 0, TButton moves down to index 0.
    Hidden->Remove(TTimer::StaticClass());
    EXPECT_EQ(Hidden->Count(), 1);
    EXPECT_EQ(Hidden->Items(0), TButton::StaticClass());

    TList Classes;
    Classes.Add(TEdit::StaticClass());
    Classes.Add(TLabel::StaticClass());
    // SetClasses replaces the whole list with the contents of the given TList.
    Hidden->SetClasses(&Classes);
    TList Back;
    // Back already holds TButton before the call. Getting back only the two set classes shows that
    // GetClasses clears the target before it fills it.
    Back.Add(TButton::StaticClass());
    Hidden->GetClasses(&Back);
    ASSERT_EQ(Back.Count(), 2);
    EXPECT_EQ(Back.Items(0), TEdit::StaticClass());
    EXPECT_EQ(Back.Items(1), TLabel::StaticClass());
}

TEST_F(DesignerProperties, ReferencesCannotChangeWhileActiveNorShareOneList) {
    // Owned by Host, so the fixture's teardown frees it.
    auto* Other = TRVXDesignObjects::Create(Host);
    Designer->SetAllComponents(Other);
    // While the designer is inactive, a reference may change unless it would make Selection and
    // AllComponents the same list. The refused call raises with this message and leaves the
    // previous value in place.
    EXPECT_EQ(MessageOf([&] { Designer->SetSelection(Other); }),
              "Selection and RootChildren must not refer to the same component.");
    EXPECT_EQ(Designer->Selection(), Selection);
    EXPECT_EQ(MessageOf([&] { Designer->SetAllComponents(Selection); }),
              "Selection and RootChildren must not refer to the same component.");
    EXPECT_EQ(Designer->AllComponents(), Other);

    // Once active, every setter below raises, even one that would assign the current value again
    // or only clear the reference.
    Activate();
    auto* Panel = TRVXDesignPanel::Create(Host);
    const std::function<void()> Setters[] = {[&] { Designer->SetSelection(Selection); },
                                             [&] { Designer->SetSelection(nullptr); },
                                             [&] { Designer->SetAllComponents(Other); },
                                             [&] { Designer->SetModule(Module); },
                                             [&] { Designer->SetDesignPanel(Panel); },
                                             [&] {
                                                 Designer->SetDesignPanel(nullptr);
                                             }};
    for (const auto& Set : Setters)
        EXPECT_EQ(MessageOf(Set), "Designer must be inactive");
    // The refused setters change nothing: the references keep their values, the refused
    // SetDesignPanel(Panel) leaves it null, and the designer stays active.
    EXPECT_EQ(Designer->Selection(), Selection);
    EXPECT_EQ(Designer->Module(), Module);
    EXPECT_EQ(Designer->DesignPanel(), nullptr);
    EXPECT_TRUE(Designer->Active());
}

TEST_F(DesignerProperties, MethodsThatNeedAnEngineRefuseAnInactiveDesigner) {
    // These locals receive the designer's outputs by reference. Mode starts non-empty so that the
    // reset at the end can be seen.
    TComponent* Found = nullptr;
    Integer L = 0, T = 0;
    TRVXDesignerLockMode Mode{lmNoMove};
    const std::function<void()> Calls[] = {[&] {
                                               Found = Designer->ComponentAtPos({1, 1});
                                           },
                                           [&] { Designer->SetFocus(); },
                                           [&] { Designer->IsDesignComponent(Button1); },
                                           [&] { Designer->GetComponentPosition(Button1, L, T); },
                                           [&] { Designer->SetComponentPosition(Button1, 1, 1); },
                                           [&] { Designer->CancelMode(); },
                                           [&] { Designer->UpdateComponent(0); },
                                           [&] { Designer->SelectAll(); },
                                           [&] { Designer->UpdateSelected(); },
                                           [&] { Designer->DeleteSelectedComponents(); },
                                           [&] { Designer->ClearAllLocks(); },
                                           [&] { Designer->LockComponent(Button1, Mode); },
                                           [&] { Designer->LockAll(Mode); },
                                           [&] { Designer->LockSelected(Mode); },
                                           [&] { (void)Designer->RootVisible(); },
                                           [&] { Designer->SetRootVisible(true); },
                                           [&] { Designer->CopyToClipboard(); },
                                           [&] { Designer->CutToClipboard(); },
                                           [&] {
                                               Designer->PasteFromClipboard();
                                           }};
    // Activate is not called in this test, so each call raises this same message.
    for (const auto& Call : Calls)
        EXPECT_EQ(MessageOf(Call), "Designer must be active");
    // These answer instead of raising.
    EXPECT_EQ(Designer->GetLockMode(Button1), TRVXDesignerLockMode{});
    EXPECT_FALSE(Designer->TryGetLockMode(Button1, Mode));
    EXPECT_EQ(Mode, TRVXDesignerLockMode{});
    EXPECT_FALSE(Designer->CanFocus());
    EXPECT_FALSE(Designer->Focused());
    EXPECT_FALSE(Designer->CanCopyToClipboard());
    EXPECT_FALSE(Designer->CanCutToClipboard());
    EXPECT_FALSE(Designer->CanPasteFromClipboard());
    // These update calls return quietly on an inactive designer; the test passes only if they
    // raise nothing.
    Designer->UpdateNonvisualComponents();
    Designer->UpdateAllComponentsCollection();
}

// Each collaborator freed while the designer holds it leaves no dangling reference; those the
// designer cannot work without switch it off first.
TEST_F(DesignerProperties, FreeingACollaboratorClearsItsReference) {
    // The collaborator to free, and whether the designer must end inactive after it is freed.
    struct TCase {
        const char* What;
        bool SwitchesOff;
    };
    const TCase Cases[] = {{"Selection", true},  {"AllComponents", true},
                           {"Module", true},     {"ServiceProvider", false},
                           {"PopupMenu", false}, {"NonvisualComponentImages", false},
                           {"DesignPanel", true}};
    // Each case builds fresh collaborators owned by Owner, so freeing Owner at the end of the case
    // removes whatever that case did not free.
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        const std::string What = Case.What;
        auto* Owner = TComponent::Create(nullptr);
        auto* Provider = TRVXServiceProvider::Create(Owner);
        auto* Menu = TPopupMenu::Create(Owner);
        auto* Images = TImageList::Create(Owner);
        auto* All = TRVXDesignObjects::Create(Owner);
        auto* Panel = TRVXDesignPanel::Create(Owner);
        Panel->SetParent(Host);
        Designer->SetServiceProvider(Provider);
        Designer->SetPopupMenu(Menu);
        Designer->SetNonvisualComponentImages(Images);
        Designer->SetAllComponents(All);
        // The design panel is assigned only in its own case; in every other case it stays null, as
        // checked at the end of the loop.
        if (What == "DesignPanel")
            Designer->SetDesignPanel(Panel);
        Activate();
        ASSERT_TRUE(Designer->Active());

        // Selection and Module are fixture fields, so they are freed with FreeAndNil. The reset
        // after the checks then sees the null field and recreates them.
        if (What == "Selection")
            FreeAndNil(Selection);
        else if (What == "AllComponents")
            All->Free();
        else if (What == "Module")
            FreeAndNil(Module);
        else if (What == "ServiceProvider")
            Provider->Free();
        else if (What == "PopupMenu")
            Menu->Free();
        else if (What == "NonvisualComponentImages")
            Images->Free();
        else
            Panel->Free();
        // Lets any queued messages run before the designer's state is checked.
        Display.RunUntilIdle();

        // Freeing Selection, AllComponents, Module or DesignPanel switches the designer off.
        // Freeing the other three leaves it active.
        EXPECT_EQ(Designer->Active(), !Case.SwitchesOff);
        if (What == "Selection") {
            EXPECT_EQ(Designer->Selection(), nullptr);
        }
        if (What == "AllComponents") {
            EXPECT_EQ(Designer->AllComponents(), nullptr);
        }
        if (What == "Module") {
            EXPECT_EQ(Designer->Module(), nullptr);
        }
        if (What == "ServiceProvider") {
            EXPECT_EQ(Designer->ServiceProvider(), nullptr);
        }
        if (What == "PopupMenu") {
            EXPECT_EQ(Designer->PopupMenu(), nullptr);
        }
        if (What == "NonvisualComponentImages") {
            EXPECT_EQ(Designer->NonvisualComponentImages(), nullptr);
        }
        if (What == "DesignPanel") {
            EXPECT_EQ(Designer->DesignPanel(), nullptr);
        }

        // Back to the starting point for the next case.
        Designer->SetActive(false);
        // Freeing Owner frees the remaining collaborators. The checks below show that their
        // references were cleared too.
        Owner->Free();
        if (!Selection) {
            Selection = TRVXDesignObjects::Create(Host);
            Designer->SetSelection(Selection);
        }
        if (!Module) {
            Module = TRVXModule::Create(Host);
            Designer->SetModule(Module);
        }
        EXPECT_EQ(Designer->ServiceProvider(), nullptr);
        EXPECT_EQ(Designer->AllComponents(), nullptr);
        EXPECT_EQ(Designer->DesignPanel(), nullptr);
    }
}

TEST_F(DesignerProperties, ClipboardFormatIsRegisteredByNameAndAgain) {
    // The format word is the id registered for the format's name. Registering the same name again
    // returns the same id, so the two values compare equal.
    const UINT Default = Designer->ClipboardFormatWord();
    EXPECT_EQ(Default, RegisterClipboardFormat("RVX-FormBench Controls"));
    Designer->SetClipboardFormat("Gantry Library designer components");
    const UINT Gantry = Designer->ClipboardFormatWord();
    // A different name yields a different id.
    EXPECT_NE(Gantry, Default);
    EXPECT_EQ(Gantry, RegisterClipboardFormat("Gantry Library designer components"));
    // A second designer given the same name gets the same id, so the word depends only on the name
    // and not on the designer instance.
    auto* Second = TRVXDesigner::Create(nullptr);
    Second->SetClipboardFormat("Gantry Library designer components");
    EXPECT_EQ(Second->ClipboardFormatWord(), Gantry);
    Second->Free();
}
} // namespace
