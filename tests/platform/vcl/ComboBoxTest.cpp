// TComboBox driven through the headless backend: the drop-down list by mouse and keys, both
// editing styles, and a corpus form's combo read and saved back.
#include "GridFormText.h"
#include "StockControlsFixture.h"

#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsComboBox.h"
#include "vcl/StdCtrlsComboDropDown.h"

#include "win32/WinUser.h"

namespace {

// Logs OnSelect into the same list as OnChange, to see their order.
struct TSelectLog : TObject {
    // Set by AddCombo to point at Counter.Events, so OnSelect entries land in the same list as
    // OnChange's and their order can be checked.
    std::vector<std::string>* Events = nullptr;
    void Selected(TObject*) { Events->push_back("Select"); }
};

class ComboScenario : public StockScenario {
protected:
    // The four items put two entries starting with B at indices 1 and 3, which the letter-search
    // cases rely on.
    TComboBox* AddCombo(TComboBoxStyle Style) {
        auto* Combo = Add<TComboBox>("Combo", {10, 10, 130, 31});
        Combo->SetStyle(Style);
        Combo->Items()->SetText("Apple\nBanana\nCherry\nBlueberry\n");
        // As the expected lists show, the counter's event logs the sender's name, "Combo".
        Combo->OnChange = Counter.Event();
        Selects.Events = &Counter.Events;
        Combo->OnSelect = MakeEvent<&TSelectLog::Selected>(&Selects);
        return Combo;
    }
    // Clicks item Index of the open list.
    void ClickItem(TComboBox* Combo, Integer Index) {
        TComboDropDown* List = Combo->DropDownList();
        ASSERT_TRUE(List && List->Visible());
        // Row y = 1-pixel border + Index × ItemHeight + 4. For example, Index 2 with 16-pixel rows
        // gives y = 37, inside that row's pixels 33 to 48.
        Display.MoveTo(List->Handle(), {10, 1 + Index * Combo->ItemHeight() + 4});
        Display.Click();
    }
    bool ListShown(TComboBox* Combo) {
        // DroppedDown alone isn't enough; the list's window must actually be visible.
        return Combo->DroppedDown() && IsWindowVisible(Combo->DropDownList()->Handle());
    }
    TSelectLog Selects;
};

} // namespace

TEST_F(ComboScenario, ListDropsOnClickAndAClickOnAnItemChoosesIt) {
    auto* Combo = AddCombo(csDropDownList);
    ClickAt(Combo, {20, 10});
    EXPECT_TRUE(Combo->Focused());
    ASSERT_TRUE(ListShown(Combo));
    // The list opens right under the combo, as wide as it.
    TRect ListRect;
    GetWindowRect(Combo->DropDownList()->Handle(), &ListRect);
    EXPECT_EQ(ListRect.Left, Combo->ClientToScreen({0, 0}).X);
    EXPECT_EQ(ListRect.Top, Combo->ClientToScreen({0, Combo->Height()}).Y);
    EXPECT_EQ(ListRect.Width(), Combo->Width());

    ClickItem(Combo, 2);
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->ItemIndex(), 2);
    EXPECT_EQ(Combo->Text(), "Cherry");
    // OnChange is logged before OnSelect.
    EXPECT_EQ(Counter.Events, (std::vector<std::string>{"Combo", "Select"}));
}

TEST_F(ComboScenario, PressDragAndReleaseOverAnItemChoosesIt) {
    auto* Combo = AddCombo(csDropDownList);
    Display.MoveTo(Combo->ClientToScreen({20, 10}));
    Display.Press();
    ASSERT_TRUE(ListShown(Combo));
    // Releasing on the combo itself keeps the list open.
    Display.Release();
    EXPECT_TRUE(ListShown(Combo));
    // y = 1 + 16 + 4 = 21 falls in row 1, Banana.
    Display.MoveTo(Combo->DropDownList()->Handle(), {10, 1 + 16 + 4});
    Display.Press();
    Display.Release();
    EXPECT_EQ(Combo->ItemIndex(), 1);

    // In combo coordinates the list starts at y = 21, so 21 + 48 + 5 = 74 is 53 pixels into the
    // list. After the 1-pixel border that is 52 / 16, which is row 3, Blueberry.
    Display.Drag(Combo->ClientToScreen({20, 10}), Combo->ClientToScreen({20, 21 + 3 * 16 + 5}));
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->Text(), "Blueberry");
}

TEST_F(ComboScenario, AClickOutsideOrLosingTheFocusClosesWithoutChoosing) {
    auto* Combo = AddCombo(csDropDownList);
    auto* Other = Add<TButton>("Other", {200, 10, 280, 35});
    Combo->SetItemIndex(0);
    ClickAt(Combo, {20, 10});
    ASSERT_TRUE(Combo->DroppedDown());
    ClickAt(Form, {300, 200});
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->ItemIndex(), 0);
    // Closing without a choice runs neither OnChange nor OnSelect.
    EXPECT_TRUE(Counter.Events.empty());

    ClickAt(Combo, {20, 10});
    ASSERT_TRUE(Combo->DroppedDown());
    Other->SetFocus();
    Display.RunUntilIdle();
    EXPECT_FALSE(ListShown(Combo));
    EXPECT_EQ(Combo->ItemIndex(), 0);
}

TEST_F(ComboScenario, KeysMoveThroughTheItemsOpenOrClosed) {
    auto* Combo = AddCombo(csDropDownList);
    Combo->SetFocus();
    Display.RunUntilIdle();
    struct TCase {
        UINT Key;
        char32_t Char;
        Integer Index;
        const char* Why;
    };
    // From Home at 0, 'b' finds Banana (1), then Blueberry (3), then wraps back to Banana. 'z'
    // matches nothing.
    const TCase Cases[] = {
        {VK_DOWN, 0, 0, "Down from nothing chooses the first"},
        {VK_DOWN, 0, 1, "Down steps"},
        {VK_END, 0, 3, "End goes to the last"},
        {VK_DOWN, 0, 3, "Down stops at the last"},
        {VK_UP, 0, 2, "Up steps back"},
        {VK_HOME, 0, 0, "Home goes to the first"},
        {'B', U'b', 1, "a letter finds the next item starting with it"},
        {'B', U'b', 3, "and the one after on the next press"},
        {'B', U'b', 1, "wrapping round"},
        {'Z', U'z', 1, "no item: nothing changes"},
    };
    for (const TCase& Case : Cases) {
        Display.Key(Case.Key, Case.Char);
        EXPECT_EQ(Combo->ItemIndex(), Case.Index) << Case.Why;
        EXPECT_FALSE(Combo->DroppedDown()) << Case.Why;
    }
    // Every change by a key ran OnChange and OnSelect once.
    EXPECT_EQ(Counter.Events.size(), 2u * 8);

    // Open: the keys move the highlight only; Enter chooses it, Escape drops it.
    Display.KeyDown(VK_MENU);
    // Alt+Down opens the list with the highlight on the current item, 1.
    Display.Key(VK_DOWN);
    Display.KeyUp(VK_MENU);
    ASSERT_TRUE(Combo->DroppedDown());
    EXPECT_EQ(Combo->DropDownList()->HotIndex(), 1);
    Display.Key(VK_DOWN);
    Display.Key(VK_DOWN);
    // Two Downs moved only the highlight, to 3; the chosen index stays 1 until Enter.
    EXPECT_EQ(Combo->ItemIndex(), 1);
    Display.Key(VK_ESCAPE);
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->ItemIndex(), 1);

    Display.Key(VK_F1 + 3); // F4
    ASSERT_TRUE(Combo->DroppedDown());
    // F4 reopens with the highlight on item 1, so Up moves it to 0 and Enter chooses 0.
    Display.Key(VK_UP);
    Display.Key(VK_RETURN);
    EXPECT_FALSE(Combo->DroppedDown());
    EXPECT_EQ(Combo->ItemIndex(), 0);
}

TEST_F(ComboScenario, EnterAndEscapeOfAnOpenListStayAwayFromTheFormsButtons) {
    auto* Combo = AddCombo(csDropDownList);
    auto* Ok = Add<TButton>("Ok", {200, 10, 280, 35});
    auto* Cancel = Add<TButton>("Cancel", {200, 40, 280, 65});
    Ok->SetDefault(true);
    Cancel->SetCancel(true);
    TEventCounter Buttons;
    Ok->OnClick = Buttons.Event();
    Cancel->OnClick = Buttons.Event();
    // Enter and Escape both go to the open list here, so neither the default nor the cancel button
    // may see them.
    ClickAt(Combo, {20, 10});
    Display.Key(VK_DOWN);
    Display.Key(VK_RETURN);
    ClickAt(Combo, {20, 10});
    Display.Key(VK_ESCAPE);
    EXPECT_TRUE(Buttons.Events.empty());
    // Closed, Enter is the form's again.
    Display.Key(VK_RETURN);
    EXPECT_EQ(Buttons.Events, std::vector<std::string>{"Ok"});
}

TEST_F(ComboScenario, DropDownStyleEditsItsTextAndTheButtonOpensTheList) {
    auto* Combo = AddCombo(csDropDown);
    ClickAt(Combo, {20, 10});
    EXPECT_FALSE(Combo->DroppedDown()) << "the text part edits";
    // Typing "banana" makes six text changes, and the full word matches Banana regardless of case.
    // The backspace makes a seventh change, and "banan" matches no item.
    Display.TypeText("banana");
    EXPECT_EQ(Combo->Text(), "banana");
    EXPECT_EQ(Combo->ItemIndex(), 1) << "typed text equal to an item picks it";
    Display.Key(VK_BACK);
    EXPECT_EQ(Combo->ItemIndex(), -1);
    EXPECT_EQ(Counter.Events.size(), 7u) << "OnChange for each typed change, no OnSelect";

    const TRect Button = Combo->ButtonRect();
    // Clicks 3 pixels inside the top-left corner of the drop-down button, rather than in the text
    // part, which doesn't open the list.
    ClickAt(Combo, {Button.Left + 3, Button.Top + 3});
    ASSERT_TRUE(Combo->DroppedDown());
    ClickItem(Combo, 3);
    EXPECT_EQ(Combo->Text(), "Blueberry");
    EXPECT_EQ(Combo->SelText(), "Blueberry") << "a chosen item's text is selected";
    EXPECT_EQ(Counter.Events.back(), "Select");
}

TEST_F(ComboScenario, ItemIndexFromCodeRunsNoEventAndFollowsTheItems) {
    auto* Combo = AddCombo(csDropDownList);
    Combo->SetItemIndex(3);
    EXPECT_EQ(Combo->Text(), "Blueberry");
    // Index 7 is past the four items, so the selection is cleared rather than kept.
    Combo->SetItemIndex(7);
    EXPECT_EQ(Combo->ItemIndex(), -1);
    EXPECT_EQ(Combo->Text(), "");
    Combo->SetItemIndex(3);
    // Deleting the selected item clears the selection.
    Combo->Items()->Delete(3);
    EXPECT_EQ(Combo->ItemIndex(), -1);
    EXPECT_TRUE(Counter.Events.empty());
    // An empty list opens and closes without harm.
    Combo->Items()->Clear();
    // With no items, opening, pressing Down and pressing Enter must leave the index at -1.
    ClickAt(Combo, {20, 10});
    Display.Key(VK_DOWN);
    Display.Key(VK_RETURN);
    EXPECT_EQ(Combo->ItemIndex(), -1);
}

TEST_F(ComboScenario, OpenListShowsTheHighlightedItem) {
    auto* Combo = AddCombo(csDropDownList);
    Combo->SetItemIndex(1);
    ClickAt(Combo, {20, 10});
    HWND List = Combo->DropDownList()->Handle();
    // Row 1 covers y 17 to 32 (1-pixel border plus 16), so y = 19 is inside it; row 0 at y = 3
    // must show the plain window colour.
    EXPECT_EQ(Display.WindowPixel(List, {3, 1 + 16 + 2}), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(Display.WindowPixel(List, {3, 1 + 2}), GetSysColor(COLOR_WINDOW));
    // Moving over another item moves the highlight.
    Display.MoveTo(List, {10, 1 + 2 * 16 + 4});
    Display.RunUntilIdle();
    EXPECT_EQ(Display.WindowPixel(List, {3, 1 + 2 * 16 + 2}), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(Display.WindowPixel(List, {3, 1 + 16 + 2}), GetSysColor(COLOR_WINDOW));
}

TEST_F(ComboScenario, LongListsScrollToTheHighlight) {
    auto* Combo = AddCombo(csDropDownList);
    for (int I = 0; I < 20; ++I)
        Combo->Items()->Add("Item " + std::to_string(I));
    Combo->SetDropDownCount(5);
    ClickAt(Combo, {20, 10});
    TRect ListRect;
    GetWindowRect(Combo->DropDownList()->Handle(), &ListRect);
    // Five rows of 16 pixels plus a 1-pixel border at the top and at the bottom.
    EXPECT_EQ(ListRect.Height(), 5 * 16 + 2);
    for (int I = 0; I < 10; ++I)
        Display.Key(VK_DOWN);
    // The first Down from no selection goes to 0, so ten presses reach 9. A top index of 5 makes
    // row 9 the last of the five visible rows.
    EXPECT_EQ(Combo->DropDownList()->HotIndex(), 9);
    EXPECT_EQ(Combo->DropDownList()->TopIndex(), 5);
    Display.Key(VK_RETURN);
    // The four fruits take indices 0 to 3, so "Item k" sits at 4 + k, and index 9 is "Item 5".
    EXPECT_EQ(Combo->Text(), "Item 5");
}

TEST_F(ComboScenario, CorpusComboReadsAndSavesBack) {
    // From a real form file: the index comes before the items it points into.
    LoadText(R"(object Form: TForm
  Left = 0
  Top = 0
  object CbSine: TComboBox
    Left = 224
    Top = 47
    Width = 59
    Height = 21
    Style = csDropDownList
    ItemHeight = 13
    ItemIndex = 1
    TabOrder = 4
    Text = '2'
    Items.Strings = (
      '1'
      '2'
      '3')
  end
  object Url: TComboBox
    Left = 8
    Top = 80
    Width = 200
    Height = 21
    DropDownCount = 16
    Sorted = True
    TabOrder = 5
    Text = 'https://www.google.com'
    Items.Strings = (
      'https://www.google.com'
      'https://a.example')
  end
end
)");
    auto* Sine = dynamic_cast<TComboBox*>(Form->FindComponent("CbSine"));
    auto* Url = dynamic_cast<TComboBox*>(Form->FindComponent("Url"));
    ASSERT_TRUE(Sine && Url);
    EXPECT_EQ(Sine->Style(), csDropDownList);
    // ItemIndex is read before Items.Strings, yet it still points at '2' once the items arrive.
    EXPECT_EQ(Sine->ItemIndex(), 1);
    EXPECT_EQ(Sine->Text(), "2");
    EXPECT_EQ(Sine->ItemHeight(), 13);
    EXPECT_EQ(Url->Items()->Strings(0), "https://a.example") << "sorted";
    EXPECT_EQ(Url->DropDownCount(), 16);

    const std::string Saved = SaveAsText(Form);
    // "      '3')" checks that the item list is written with its closing bracket on the last item
    // at the same indentation.
    for (const char* Line :
         {"Style = csDropDownList", "ItemHeight = 13", "ItemIndex = 1", "Text = '2'",
          "DropDownCount = 16", "Sorted = True", "Text = 'https://www.google.com'", "      '3')"})
        EXPECT_NE(Saved.find(Line), std::string::npos) << Line;
    EXPECT_EQ(Saved.find("AutoComplete"), std::string::npos) << "defaults stay out";
    Form->DestroyComponents();
    LoadText(Saved);
    // Reading the saved text back and saving again must give identical text.
    EXPECT_EQ(SaveAsText(Form), Saved);
}
