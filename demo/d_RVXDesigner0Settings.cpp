// Form1's settings pages: each control acts at once on the designer, active or not.
#include "d_RVXDesigner0.h"

#include "MyPanel.h"

#include "rtl/Format.h"
#include "rtl/StrUtils.h"
#include "vcl/Timers.h"

void TForm1::CheckBox2Click(TObject*) {
    RVXDesigner1->Grid()->SetVisible(CheckBox2->Checked());
}

void TForm1::CheckBox1Click(TObject*) {
    RVXDesigner1->SetSnapToGrid(CheckBox1->Checked());
}

// The label shows the raw position, and the grid's X step gets the same number converted to
// TRVXDesignerGridSize.
void TForm1::UpDown2Click(TObject*, TUDBtnType) {
    Label1->SetCaption(IntToStr(UpDown2->Position()));
    RVXDesigner1->Grid()->SetXStep(TRVXDesignerGridSize(UpDown2->Position()));
}

void TForm1::UpDown1Click(TObject*, TUDBtnType) {
    Label2->SetCaption(IntToStr(UpDown1->Position()));
    RVXDesigner1->Grid()->SetYStep(TRVXDesignerGridSize(UpDown1->Position()));
}

void TForm1::ColorGrid2Change(TObject*) {
    RVXDesigner1->Grid()->SetColor(ColorGrid2->ForegroundColor());
}

void TForm1::CheckBox11Click(TObject*) {
    RVXDesigner1->SetShowNonvisualComponents(CheckBox11->Checked());
}

// Reads the hint set, changes one flag and writes the set back, so toggling one hint keeps the
// others. For example, {dhComponent, dhSize} with SetHint(dhMove, true) becomes all three.
void TForm1::SetHint(TRVXDesignerHint AHint, bool AOn) {
    TRVXDesignerHints Hints = RVXDesigner1->Hints();
    if (AOn)
        Hints.Include(AHint);
    else
        Hints.Exclude(AHint);
    RVXDesigner1->SetHints(Hints);
}

void TForm1::CheckBox3Click(TObject*) {
    SetHint(dhComponent, CheckBox3->Checked());
}

void TForm1::CheckBox4Click(TObject*) {
    SetHint(dhSize, CheckBox4->Checked());
}

void TForm1::CheckBox5Click(TObject*) {
    SetHint(dhMove, CheckBox5->Checked());
}

void TForm1::CheckBox6Click(TObject*) {
    SetHint(dhInsert, CheckBox6->Checked());
}

void TForm1::CheckBox7Click(TObject*) {
    // This box only enables Edit1. Its text is applied in RVXDesigner1ComponentHint, and only
    // while the box is ticked.
    Edit1->SetEnabled(CheckBox7->Checked());
}

void TForm1::SetHidden(TComponentClass AClass, bool AHidden) {
    // Adds the class to the designer's HiddenClasses list or removes it from that list.
    if (AHidden)
        RVXDesigner1->HiddenClasses()->Add(AClass);
    else
        RVXDesigner1->HiddenClasses()->Remove(AClass);
}

void TForm1::CheckBox12Click(TObject*) {
    SetHidden(TMenuItem::StaticClass(), CheckBox12->Checked());
}

void TForm1::CheckBox13Click(TObject*) {
    SetHidden(TPopupMenu::StaticClass(), CheckBox13->Checked());
}

void TForm1::CheckBox14Click(TObject*) {
    SetHidden(TTimer::StaticClass(), CheckBox14->Checked());
}

void TForm1::RVXDesigner1ComponentHint(TObject*, TComponent*, TRVXString& AHint) {
    // Edit1's text is used as a format string with the designer's hint as its one argument. For
    // example, "[%s]" turns the hint "Button1" into "[Button1]".
    if (CheckBox7->Checked())
        AHint = Format(Edit1->Text(), {AHint});
}

void TForm1::RVXDesigner1ComponentInserting(TObject*, TComponentClass& AComponentClass) {
    const std::pair<TRadioButton*, TComponentClass> Choices[] = {
        {RadioButton2, TEdit::StaticClass()},
        {RadioButton3, TLabel::StaticClass()},
        {RadioButton4, TMyPanel::StaticClass()},
        {RadioButton5, TTimer::StaticClass()},
        {RadioButton6, TPopupMenu::StaticClass()}};
    // The first checked radio button in table order wins. If none of RadioButton2 to RadioButton6
    // is checked, AComponentClass keeps the class the designer passed in.
    for (const auto& [Radio, Class] : Choices)
        if (Radio->Checked()) {
            AComponentClass = Class;
            return;
        }
}

void TForm1::RVXDesigner1ComponentInserted(TObject*) {
    // Ticking RadioButton1 after each insertion means the next insertion keeps the designer's own
    // class unless another button is chosen again. Clearing the active control leaves no control
    // of Form1 focused.
    RadioButton1->SetChecked(true);
    SetActiveControl(nullptr);
}

void TForm1::RVXDesigner1GetImageIndex(TObject*, TComponentClass AComponentClass,
                                       Integer& AImageIndex) {
    // InheritsFrom also gives subclasses these images. Any other class leaves AImageIndex as it
    // was passed.
    if (AComponentClass->InheritsFrom(TTimer::StaticClass()))
        AImageIndex = 0;
    else if (AComponentClass->InheritsFrom(TPopupMenu::StaticClass()))
        AImageIndex = 1;
}

void TForm1::ModuleGetUniqueCompName(TObject*, const TRVXString& ABaseName, TRVXString&) {
    // Both name handlers only trace. Their out parameters are left untouched, so names are neither
    // changed nor rejected here.
    Trace(Format("GetUniqueCompName: (ABaseName: %s)", {ABaseName}));
}

void TForm1::ModuleValidateCompName(TObject*, TComponent*, const TRVXString& AName, bool&,
                                    TRVXString&) {
    Trace(Format("ValidateCompName: (AName: %s)", {AName}));
}
