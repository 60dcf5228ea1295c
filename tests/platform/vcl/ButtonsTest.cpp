// Speed buttons and bit buttons driven through the headless backend, and read from form files.
#include "GridFormText.h"
#include "StockControlsFixture.h"

#include "vcl/ButtonsBitBtn.h"
#include "vcl/ButtonsSpeedButton.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

// The three buttons share parent and group index 1, so pushing one down raises the others; Downs
// writes their states in order as 'D' or '-'.
TEST_F(StockScenario, SpeedButtonGroupKeepsOneButtonDown) {
    TSpeedButton* Buttons[3];
    for (int I = 0; I < 3; ++I) {
        Buttons[I] = Add<TSpeedButton>(("Tool" + std::to_string(I)).c_str(),
                                       {10 + 30 * I, 10, 33 + 30 * I, 32});
        Buttons[I]->SetGroupIndex(1);
        // Counter records each click by the sender's name, which lets the expected list below name
        // the buttons.
        Buttons[I]->OnClick = Counter.Event();
    }
    auto Downs = [&] {
        std::string S;
        for (auto* B : Buttons)
            S += B->Down() ? 'D' : '-';
        return S;
    };
    ClickAt(Buttons[1], {5, 5});
    EXPECT_EQ(Downs(), "-D-");
    ClickAt(Buttons[2], {5, 5});
    EXPECT_EQ(Downs(), "--D");
    // Clicking the down button again still fires OnClick (the third "Tool2" event) but leaves it
    // down.
    ClickAt(Buttons[2], {5, 5});
    EXPECT_EQ(Downs(), "--D") << "without AllowAllUp the down button stays down";
    // Raising the only down button of a group without AllowAllUp is refused and records no click.
    Buttons[2]->SetDown(false);
    EXPECT_EQ(Downs(), "--D");
    EXPECT_EQ(Counter.Events, (std::vector<std::string>{"Tool1", "Tool2", "Tool2"}));

    // AllowAllUp is the group's: set on one, a click on another down button raises it.
    Buttons[0]->SetAllowAllUp(true);
    // AllowAllUp set on the first button is read back on the third, so all three share it.
    EXPECT_TRUE(Buttons[2]->AllowAllUp());
    ClickAt(Buttons[2], {5, 5});
    EXPECT_EQ(Downs(), "---");
    // Another parent or group is not affected.
    auto* Other = Add<TSpeedButton>("Other", {200, 10, 223, 32});
    Other->SetGroupIndex(2);
    Buttons[0]->SetDown(true);
    Other->SetDown(true);
    EXPECT_EQ(Downs(), "D--");
    EXPECT_TRUE(Other->Down());
}

// Without a group index a release inside clicks once and the state returns to bsUp with Down
// false.
TEST_F(StockScenario, SpeedButtonClicksOnlyOnReleaseInsideAndNeverStaysDownWithoutAGroup) {
    auto* Button = Add<TSpeedButton>("Speed", {10, 10, 40, 35});
    Button->OnClick = Counter.Event();
    Display.MoveTo(Button->ClientToScreen({10, 10}));
    Display.Press();
    EXPECT_EQ(Button->State(), bsDown);
    // Pressed: the face is sunken (dark shadow at the top-left).
    EXPECT_EQ(Pixel(Button, {0, 0}), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(Pixel(Button, {1, 1}), GetSysColor(COLOR_BTNSHADOW));
    Display.Release();
    EXPECT_EQ(Button->State(), bsUp);
    EXPECT_FALSE(Button->Down());
    EXPECT_EQ(Pixel(Button, {0, 0}), GetSysColor(COLOR_BTNHIGHLIGHT));
    // The drag presses inside and releases at (100, 100), outside the 30 x 25 button, so no second
    // click is counted.
    Display.Drag(Button->ClientToScreen({10, 10}), Button->ClientToScreen({100, 100}));
    EXPECT_EQ(Counter.Events.size(), 1u);
    EXPECT_EQ(Button->State(), bsUp);
}

// A flat button shows the face colour on its edge until pressed; group index 1 keeps it down after
// release.
TEST_F(StockScenario, FlatSpeedButtonShowsNoEdgeUntilPressedOrDown) {
    auto* Button = Add<TSpeedButton>("Speed", {10, 10, 40, 35});
    Button->SetFlat(true);
    Button->SetGroupIndex(1);
    Display.RunUntilIdle();
    EXPECT_EQ(Pixel(Button, {0, 0}), GetSysColor(COLOR_BTNFACE));
    Display.MoveTo(Button->ClientToScreen({10, 10}));
    Display.Press();
    EXPECT_EQ(Pixel(Button, {0, 0}), GetSysColor(COLOR_BTNSHADOW));
    Display.Release();
    EXPECT_TRUE(Button->Down());
    EXPECT_EQ(Pixel(Button, {0, 0}), GetSysColor(COLOR_BTNSHADOW)) << "down stays sunken";
    // (29, 24) is the bottom-right pixel of the 30 x 25 button; it is highlight while the top-left
    // is shadow, the sunken look.
    EXPECT_EQ(Pixel(Button, {29, 24}), GetSysColor(COLOR_BTNHIGHLIGHT));
}

TEST_F(StockScenario, CorpusSpeedButtonGlyphReadsDrawsAndSavesBack) {
    // A two-image glyph (up and disabled) of a real form file, 4 bits per pixel.
    const std::string Text = R"(object Form: TForm
  Left = 0
  Top = 0
  object btnUp: TSpeedButton
    Left = 8
    Top = 60
    Width = 25
    Height = 25
    Glyph.Data = {
      76010000424D7601000000000000760000002800000020000000100000000100
      04000000000000010000120B0000120B00001000000000000000000000000000
      8000008000000080800080000000800080008080000080808000C0C0C0000000
      FF0000FF000000FFFF00FF000000FF00FF00FFFF0000FFFFFF00666666666666
      66666666666FFF6666666666666006666666666666766F666666666666600666
      6666666666766F6666666666666006666666666666766F666666666666600666
      6666666666766F6666666666666006666666666666766F666666666666600666
      66666666FF666FFFF6666667000000007666666766666666F666666600000000
      6666666766666666F666666670000007666666667666666F6666666660000006
      666666667666666F666666666700007666666666676666F66666666666000066
      66666666676666F666666666667007666666666666766F666666666666600666
      6666666666766F666666666666666666666666666667F6666666}
    GroupIndex = 3
    Down = True
    Flat = True
    NumGlyphs = 2
  end
end
)";
    LoadText(Text);
    auto* Button = dynamic_cast<TSpeedButton*>(Form->FindComponent("btnUp"));
    ASSERT_TRUE(Button);
    // Glyph width 32 holds both 16-pixel-wide images, as NumGlyphs is 2.
    EXPECT_EQ(Button->Glyph()->Width(), 32);
    EXPECT_EQ(Button->NumGlyphs(), 2);
    EXPECT_TRUE(Button->Down());
    // The arrow's black pixels are drawn, the teal background is left out.
    const TPoint GlyphAt{(25 - 16) / 2 + 1, (25 - 16) / 2 + 1};
    int Black = 0, Teal = 0;
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 16; ++X) {
            const COLORREF P = Pixel(Button, {GlyphAt.X + X, GlyphAt.Y + Y});
            Black += P == RGB(0, 0, 0);
            Teal += P == RGB(0, 128, 128);
        }
    EXPECT_GT(Black, 20);
    // No teal pixel may appear, so the glyph's background colour is left unpainted.
    EXPECT_EQ(Teal, 0);

    // The glyph's bytes go back as they came.
    std::string Saved = SaveAsText(Form);
    // Carriage returns are dropped so the saved text can be matched against the '\n'-only source.
    std::erase(Saved, '\r');
    const size_t From = Text.find("    Glyph.Data");
    // Data runs from the Glyph.Data line's indent through the first '}', which closes the glyph
    // block since the text has no earlier brace.
    const std::string Data = Text.substr(From, Text.find('}') + 1 - From);
    EXPECT_NE(Saved.find(Data), std::string::npos) << Saved;
    for (const char* Line : {"GroupIndex = 3", "Down = True", "Flat = True", "NumGlyphs = 2"})
        EXPECT_NE(Saved.find(Line), std::string::npos) << Line;
}

// Each kind sets caption, modal result and the Default and Cancel roles; IsCustomCaption stays
// false because the caption came from the kind.
TEST_F(StockScenario, BitBtnKindsGiveCaptionModalResultAndRole) {
    struct TCase {
        TBitBtnKind Kind;
        const char* Caption;
        TModalResult Result;
        bool Default, Cancel;
    };
    const TCase Cases[] = {
        {bkOK, "OK", mrOk, true, false},
        {bkCancel, "Cancel", mrCancel, false, true},
        {bkYes, "&Yes", mrYes, true, false},
        {bkNo, "&No", mrNo, false, true},
        {bkAbort, "Abort", mrAbort, false, false},
        {bkRetry, "&Retry", mrRetry, false, false},
        {bkIgnore, "&Ignore", mrIgnore, false, false},
        {bkAll, "&All", mrAll, false, false},
        {bkHelp, "&Help", mrNone, false, false},
    };
    for (const TCase& Case : Cases) {
        // Each button is owned by Form and freed at the end of its iteration, so the kinds do not
        // pile up.
        TBitBtn* Button = TBitBtn::Create(Form);
        Button->SetKind(Case.Kind);
        EXPECT_EQ(Button->Caption(), Case.Caption);
        EXPECT_EQ(Button->ModalResult(), Case.Result) << Case.Caption;
        EXPECT_EQ(Button->Default(), Case.Default) << Case.Caption;
        EXPECT_EQ(Button->Cancel(), Case.Cancel) << Case.Caption;
        EXPECT_FALSE(Button->IsCustomCaption());
        Button->Free();
    }
}

TEST_F(StockScenario, BitBtnClickGivesTheFormItsResultAndCloseClosesIt) {
    auto* Ok = Add<TBitBtn>("Ok", {10, 10, 85, 35});
    Ok->SetKind(bkOK);
    ClickAt(Ok, {30, 12});
    EXPECT_EQ(Form->ModalResult(), mrOk);
    // The drawn check mark of the kind sits left of the caption.
    int Green = 0;
    for (int X = 0; X < 40; ++X)
        for (int Y = 0; Y < 25; ++Y)
            Green += Pixel(Ok, {X, Y}) == RGB(0, 128, 0);
    EXPECT_GT(Green, 5);

    auto* Close = Add<TBitBtn>("Close", {10, 40, 85, 65});
    // A bkClose click hides the form, so Visible turns false.
    Close->SetKind(bkClose);
    ClickAt(Close, {30, 12});
    EXPECT_FALSE(Form->Visible());
}

TEST_F(StockScenario, BitBtnFormFileStoresOnlyWhatDiffersFromItsKind) {
    // BtnCancel gives only its kind, so caption and modal result come from bkCancel; BtnGo gives
    // its own values, which must be kept.
    LoadText(R"(object Form: TForm
  Left = 0
  Top = 0
  object BtnCancel: TBitBtn
    Left = 8
    Top = 8
    Width = 75
    Height = 25
    TabOrder = 0
    Kind = bkCancel
  end
  object BtnGo: TBitBtn
    Left = 8
    Top = 40
    Width = 75
    Height = 25
    Caption = '&Go'
    Default = True
    ModalResult = 1
    TabOrder = 1
    Layout = blGlyphRight
    Spacing = 10
  end
end
)");
    auto* Cancel = dynamic_cast<TBitBtn*>(Form->FindComponent("BtnCancel"));
    auto* Go = dynamic_cast<TBitBtn*>(Form->FindComponent("BtnGo"));
    ASSERT_TRUE(Cancel && Go);
    EXPECT_EQ(Cancel->Caption(), "Cancel");
    EXPECT_EQ(Cancel->ModalResult(), mrCancel);
    EXPECT_EQ(Go->Layout(), blGlyphRight);
    EXPECT_EQ(Go->Spacing(), 10);
    const std::string Saved = SaveAsText(Form);
    // Values that come from the kind, and the kind's glyph, are not written back; only Kind and
    // the properties set on BtnGo are.
    EXPECT_EQ(Saved.find("Caption = 'Cancel'"), std::string::npos);
    EXPECT_EQ(Saved.find("ModalResult = 2"), std::string::npos);
    EXPECT_EQ(Saved.find("Glyph.Data"), std::string::npos) << "the kind's glyph is not stored";
    for (const char* Line : {"Kind = bkCancel", "Caption = '&Go'", "ModalResult = 1",
                             "Layout = blGlyphRight", "Spacing = 10"})
        EXPECT_NE(Saved.find(Line), std::string::npos) << Line;
}
