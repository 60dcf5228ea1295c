// Cut, copy and paste through the registered clipboard format, the tests a menu asks, garbage
// under the format, alignment commands, and the designer's context menu.
#include "DesignerFixture.h"

#include "classes/MemoryStream.h"
#include "designer/engine/Engine.h"

#include "vcl/ComCtrlsUpDown.h"
#include "vcl/MenusSession.h"

#include <cstring>

namespace {
// Every test here starts with the designer already active on Form, because SetUp runs the base
// setup and then Activate.
class ClipboardAndMenu : public DesignerScenario {
protected:
    void SetUp() override {
        DesignerScenario::SetUp();
        Activate();
    }
    // Puts raw bytes on the clipboard under the designer's own format, emptying it first so that a
    // paste sees only this block. Once SetClipboardData succeeds, the system owns the block, so it
    // is never freed here.
    void PutOnClipboard(const std::string& Bytes) {
        HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, Bytes.size());
        if (!Bytes.empty()) { // an empty block has no memory to lock
            std::memcpy(GlobalLock(Block), Bytes.data(), Bytes.size());
            GlobalUnlock(Block);
        }
        OpenClipboard(nullptr);
        EmptyClipboard();
        SetClipboardData(Designer->ClipboardFormatWord(), Block);
        CloseClipboard();
    }
};

// Button2 sits at {16, 200, 96, 225}, and the expected copy at {24, 208, 104, 233} is the same
// rectangle moved by 8 on both axes.
TEST_F(ClipboardAndMenu, CopyAndPasteLandOneGridStepAwayAndAreSelected) {
    // Nothing is selected yet, so there is nothing to copy.
    EXPECT_FALSE(Designer->CanCopyToClipboard());
    // A click on an empty spot of the form selects the root itself, which cannot be copied.
    ClickAt(Form, {300, 250});
    EXPECT_FALSE(Designer->CanCopyToClipboard()) << "only the root";
    ClickOn(Button2);
    EXPECT_TRUE(Designer->CanCopyToClipboard());
    Designer->CopyToClipboard();
    EXPECT_TRUE(Designer->CanPasteFromClipboard());
    Designer->PasteFromClipboard();
    // The copy takes the next free name: Button1 and Button2 already exist, so it becomes Button3.
    auto* Copy = dynamic_cast<TButton*>(Form->FindComponent("Button3"));
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->Parent(), Form);
    EXPECT_EQ(Copy->BoundsRect(), (TRect{24, 208, 104, 233}));
    // The paste replaces the selection with what it created, so Button2 is no longer selected.
    EXPECT_EQ(SelectionLines(), TLines{"Button3: TButton"});
    // A second paste of the same clipboard moves one step further: 16 + 2 × 8 = 32.
    Designer->PasteFromClipboard();
    auto* Second = dynamic_cast<TButton*>(Form->FindComponent("Button4"));
    ASSERT_NE(Second, nullptr);
    EXPECT_EQ(Second->Left(), 32) << "each copy one more step away";
}

// Because both are pasted together, the new UpDown must point at the new button (Button3), not at
// the original Button2.
TEST_F(ClipboardAndMenu, AButtonAndItsUpDownStayAssociatedWhenPastedTogether) {
    auto* Up = TUpDown::Create(Form);
    Up->SetName("UpDown1");
    Up->SetParent(Form);
    Up->SetAssociate(Button2);
    Display.RunUntilIdle();
    ClickOn(Button2);
    // Shift adds the UpDown to the selection instead of replacing Button2.
    ClickOn(Up, {ssShift});
    Display.Key('C', 0); // Ctrl is not held: nothing
    // Ctrl stays held across both keys, so they act as Ctrl+C and then Ctrl+V.
    HoldKeys({ssCtrl});
    Display.Key('C');
    Display.Key('V');
    ReleaseKeys({ssCtrl});
    auto* PastedUp = dynamic_cast<TUpDown*>(Form->FindComponent("UpDown2"));
    ASSERT_NE(PastedUp, nullptr);
    EXPECT_EQ(PastedUp->Associate(), Form->FindComponent("Button3"));
    EXPECT_EQ(SelectionLines(), (TLines{"Button3: TButton", "UpDown2: TUpDown"}));
}

// Panel1 is selected, so its child Button1's locks count when asking about the panel. An empty
// lock set clears the earlier locks.
TEST_F(ClipboardAndMenu, LocksDecideWhatMayBeCopiedCutAndPastedInto) {
    ClickOn(Panel1);
    Designer->LockComponent(Button1, {lmNoCopy});
    EXPECT_FALSE(Designer->CanCopyToClipboard()) << "a child's lock blocks the container";
    Designer->LockComponent(Button1, {lmNoDelete});
    EXPECT_TRUE(Designer->CanCopyToClipboard());
    // lmNoDelete on the child blocks cut, which deletes, but not copy.
    EXPECT_FALSE(Designer->CanCutToClipboard());
    Designer->LockComponent(Button1, {});
    Designer->CopyToClipboard();
    // With Panel1 still selected, a paste would go into Panel1, and lmNoInsertIn forbids that.
    Designer->LockComponent(Panel1, {lmNoInsertIn});
    EXPECT_FALSE(Designer->CanPasteFromClipboard()) << "the panel is the target";
    // The cut removes Panel1 together with Button1 and Edit1, so the scenario's pointers to them
    // are cleared to keep them from dangling.
    Designer->CutToClipboard();
    EXPECT_EQ(Form->FindComponent("Panel1"), nullptr);
    Panel1 = nullptr;
    Button1 = nullptr;
    Edit1 = nullptr;
    // The names are free again, so the pasted panel and its children get their old names back.
    Designer->PasteFromClipboard();
    EXPECT_NE(Form->FindComponent("Panel1"), nullptr);
    EXPECT_NE(Form->FindComponent("Button1"), nullptr) << "the children come back with it";
}

// Three bad payloads go under the format: unrelated text, the first half of a real copy, and an
// empty block. Each must raise an Exception with a message and leave the form's component count as
// it was.
TEST_F(ClipboardAndMenu, GarbageUnderOurFormatIsAClearErrorAndChangesNothing) {
    ClickOn(Button2);
    Designer->CopyToClipboard();
    OpenClipboard(nullptr);
    HGLOBAL Good = GetClipboardData(Designer->ClipboardFormatWord());
    // The bytes are copied out while the block is locked, before the clipboard is closed.
    std::string Stream(static_cast<const char*>(GlobalLock(Good)), GlobalSize(Good));
    GlobalUnlock(Good);
    CloseClipboard();
    const std::string Bad[] = {"garbage", Stream.substr(0, Stream.size() / 2), std::string()};
    for (const std::string& Bytes : Bad) {
        PutOnClipboard(Bytes);
        // The count is taken after the bad bytes are placed and before the paste, so only the
        // paste itself can change it.
        const int Count = Form->ComponentCount();
        bool Raised = false;
        try {
            Designer->PasteFromClipboard();
        } catch (const Exception& E) {
            Raised = !E.Message().empty();
        }
        // The size names the failing case: 7 for the text, half the stream, or 0.
        EXPECT_TRUE(Raised) << Bytes.size();
        EXPECT_EQ(Form->ComponentCount(), Count);
    }
}

TEST_F(ClipboardAndMenu, AlignmentCommandsMoveTheSelection) {
    // Left edges 10, 25 and 40 align to 10.
    Button2->SetBounds(10, 200, 30, 20);
    // With AutoSize off, the label keeps the 30×20 bounds given to it.
    Label1->SetAutoSize(false);
    Label1->SetBounds(25, 240, 30, 20);
    auto* Third = TButton::Create(Form);
    Third->SetName("Third");
    Third->SetParent(Form);
    Third->SetBounds(40, 280, 30, 20);
    Display.RunUntilIdle();
    // SetOne replaces the selection and Add appends to it, so Button2 comes first.
    Selection->SetOne(Button2);
    Selection->Add(Label1);
    Selection->Add(Third);
    // atNoChanges leaves the tops at 200, 240 and 280.
    Designer->AlignSelected(atLeftTop, atNoChanges);
    EXPECT_EQ(Label1->Left(), 10);
    EXPECT_EQ(Third->Left(), 10);
    // Distribution by Top: 200, 240, 280 stay; then 0, 7, 10 gives 0, 5, 10.
    Button2->SetLeft(0);
    Label1->SetLeft(7);
    Third->SetLeft(10);
    // All three are 30 wide, so spacing them equally puts the middle left edge halfway between 0
    // and 10.
    Designer->AlignSelected(atSpaceEqually, atNoChanges);
    EXPECT_EQ(Label1->Left(), 5);
    Designer->AlignSelected(atCenterInWindow, atNoChanges);
    // 15 is half of Button2's width of 30.
    EXPECT_EQ(Button2->Left(), Form->Width() / 2 - 15);
    Button2->SetBounds(12, 20, 30, 20);
    Selection->SetOne(Button2);
    // Both 12 and 20 end at 16 after the snap.
    Designer->AlignSelectedToGrid();
    EXPECT_EQ(Button2->BoundsRect().TopLeft(), (TPoint{16, 16}));
    // Z-order: the last selected ends up on top.
    Selection->SetOne(Label1);
    Selection->Add(Button2);
    Designer->BringSelectedToFront();
    // The last entry in the parent's control list is the one on top.
    EXPECT_EQ(Form->Controls(Form->ControlCount() - 1), Button2);
}

TEST_F(ClipboardAndMenu, TheDefaultMenuOffersTheClipboardAndSelectAll) {
    // With the clipboard emptied, Paste has nothing to offer and must show as off.
    OpenClipboard(nullptr);
    EmptyClipboard();
    CloseClipboard();
    Display.MoveTo(Form->ClientToScreen({300, 250}));
    Display.Click(TMouseButton::Right);
    // Each item's caption gets " (off)" when it is disabled, so one list checks both captions and
    // states.
    std::vector<std::string> Captions;
    TPopupMenu* Menu = nullptr;
    // The temporary menu belongs to the designer; its items are designer items.
    for (TComponent* C : Designer->ComponentList())
        if (auto* Item = dynamic_cast<TMenuItem*>(C)) {
            Captions.push_back(Item->Caption() + (Item->Enabled() ? "" : " (off)"));
            // Each item reports its popup, so the menu is found through its items.
            if (auto* Parent = dynamic_cast<TPopupMenu*>(Item->GetParentMenu()))
                Menu = Parent;
        }
    EXPECT_EQ(Captions, (TLines{"Cut (off)", "Copy (off)", "Paste (off)", "-", "Select all"}));
    ASSERT_NE(Menu, nullptr);
    EXPECT_TRUE(Menu->IsOpen());
    // The open popup is closed and the display run idle, so the menu is gone before teardown.
    Menu->CloseMenu();
    Display.RunUntilIdle();
}
} // namespace

namespace {
// With placeholders on (a host that opens any form), paste reads through the keeping reader: the
// copies join the form beside the originals, which stay as they were.
TEST_F(ClipboardAndMenu, PasteWithPlaceholdersOnAddsTheCopiesBesideTheOriginals) {
    Module->SetPlaceholders(true);
    auto* Up = TUpDown::Create(Form);
    Up->SetName("UpDown1");
    Up->SetParent(Form);
    Up->SetAssociate(Button2);
    Display.RunUntilIdle();
    // The original's bounds are kept to show that the paste leaves Button2 where it was.
    const TRect Bounds = Button2->BoundsRect();
    ClickOn(Button2);
    ClickOn(Up, {ssShift});
    HoldKeys({ssCtrl});
    Display.Key('C');
    Display.Key('V');
    ReleaseKeys({ssCtrl});
    EXPECT_EQ(SelectionLines(), (TLines{"Button3: TButton", "UpDown2: TUpDown"}));
    EXPECT_EQ(Form->FindComponent("Button2"), Button2);
    EXPECT_EQ(Button2->BoundsRect(), Bounds);
    EXPECT_EQ(Up->Associate(), Button2);
    auto* PastedUp = dynamic_cast<TUpDown*>(Form->FindComponent("UpDown2"));
    ASSERT_NE(PastedUp, nullptr);
    EXPECT_EQ(PastedUp->Associate(), Form->FindComponent("Button3"));
    // After the paste, the module must hold no kept parts.
    EXPECT_TRUE(Module->KeptParts().empty());
    // Saved, the form has the originals, the copies and its own properties.
    TMemoryStream Stream;
    // The form is saved as text so that its object headers and property lines can be searched as
    // plain strings.
    Module->SaveToStream(Stream, sofText);
    const std::string Saved(static_cast<const char*>(Stream.Memory()), Stream.Size());
    for (const char* Line :
         {"object UpDown1: TUpDown", "object Button2: TButton", "object UpDown2: TUpDown",
          "Associate = Button3", "Associate = Button2", "  Width = "})
        EXPECT_NE(Saved.find(Line), std::string::npos) << Line << "\n" << Saved;
    // The copy's place is where the paste put it, one grid step from the original.
    TControl* Copy = dynamic_cast<TControl*>(Form->FindComponent("Button3"));
    ASSERT_NE(Copy, nullptr);
    EXPECT_NE(Copy->Left(), Bounds.Left);
    // The header followed by a 4-space-indented Left line shows that the saved Left is the copy's
    // live position.
    EXPECT_NE(Saved.find("object Button3: TButton\r\n    Left = " + std::to_string(Copy->Left())),
              std::string::npos);
}
} // namespace
