#include "d_RVXDesigner0.h"

#include "FormFiles.h"

#include "MyPanel.h"
#include "d_RVXDesigner1.h"
#include "vcl/FormText.h"

#include "vcl/DialogsFileSystem.h"
#include "vcl/DialogsMessage.h"
#include "vcl/StockControls.h"
#include "vcl/Timers.h"

#include "rtl/ClassRegistry.h"
#include "rtl/Format.h"
#include "rtl/StrUtils.h"

TForm1* Form1 = nullptr;

namespace {
// At program start: the classes a stored form or pasted components may name, besides the stock
// controls, and file dialogs that start in the current directory.
const bool DemoUnitInitialised = [] {
    RegisterStockControls();
    RegisterClasses({TEdit::StaticClass(), TLabel::StaticClass(), TMyPanel::StaticClass(),
                     TTimer::StaticClass(), TPopupMenu::StaticClass()});
    ForceCurrentDirectory = true;
    return true;
}();
} // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    ReadComponentText(this, FormText_d_RVXDesigner0());
}

void TForm1::Trace(const TRVXString& Line) {
    Memo1->Lines()->Add(Line);
    Memo1->SetCaretPos({0, Memo1->Lines()->Count() - 1});
    if (OnTraceLine)
        OnTraceLine(Line);
}

void TForm1::FormActivate(TObject*) {
    if (FActivated || !Form2)
        return;
    Form2->BringToFront();
    Form2->SetLeft(Left() + Width() - Form2->Width() / 2);
    Form2->SetTop(Top() + 150);
    Form2->Show();
    FActivated = true;
}

void TForm1::Button1Click(TObject*) {
    if (!Module->Root())
        Module->SetRoot(Form2);
}

void TForm1::Button5Click(TObject*) {
    Memo1->Clear();
}

// Before activation the module has no root: it refuses both, and the exception dialog says so.
void TForm1::Button6Click(TObject*) {
    if (!SaveDialog1->Execute())
        return;
    const TRVXString FileName = SaveDialog1->FileName();
    if (FileExists(FileName) &&
        MessageDlg(Format("File \"%s\" already exists. Overwrite?", {FileName}), mtConfirmation,
                   mbYesNo, 0) != mrYes)
        return;
    Module->SaveToFile(FileName, sofText);
}

void TForm1::Button7Click(TObject*) {
    if (OpenDialog1->Execute())
        Module->LoadFromFile(OpenDialog1->FileName());
}

void TForm1::SelectionChange(TObject*) {
    TStrings* Lines = Memo2->Lines();
    Lines->BeginUpdate();
    try {
        Lines->Clear();
        for (int I = 0; I < Selection->Count(); ++I) {
            TPersistent* Item = Selection->Item(I);
            Lines->Add(Item->GetNamePath() + ": " + Item->ClassName());
        }
    } catch (...) {
        Lines->EndUpdate();
        throw;
    }
    Lines->EndUpdate();
    Trace("OnChangeSelection");
}

void TForm1::UpDown1Click(TObject*, TUDBtnType) {
    Label2->SetCaption(IntToStr(UpDown1->Position()));
}

void TForm1::UpDown2Click(TObject*, TUDBtnType) {
    Label1->SetCaption(IntToStr(UpDown2->Position()));
}

void TForm1::ColorGrid2Change(TObject*) {
    FGridColor = ColorGrid2->ForegroundColor();
}

void TForm1::CheckBox7Click(TObject*) {
    Edit1->SetEnabled(CheckBox7->Checked());
}

void TForm1::ModuleGetUniqueCompName(TObject*, const TRVXString& ABaseName, TRVXString&) {
    Trace(Format("GetUniqueCompName: (ABaseName: %s)", {ABaseName}));
}

void TForm1::ModuleValidateCompName(TObject*, TComponent*, const TRVXString& AName, bool&,
                                    TRVXString&) {
    Trace(Format("ValidateCompName: (AName: %s)", {AName}));
}

std::vector<TMenuItem*> TForm1::LockItems() const {
    return {Nodelete1, NoMove1, Noresize1, Noinsertin1, Nocopy1, lmCustom11, lmCustom21};
}

void TForm1::PopupMenu1Popup(TObject*) {
    // Lock modes and clipboard answers come from the designer; without one nothing is locked
    // and nothing can be copied or pasted.
    bool OneSelected = Selection->Count() == 1;
    for (TMenuItem* Item : LockItems()) {
        Item->SetEnabled(OneSelected);
        Item->SetChecked(false);
    }
    for (TMenuItem* Item : {Copy1, Cut1, Paste1})
        Item->SetEnabled(false);
}

void TForm1::ForSelectedControls(const std::function<void(TControl*)>& Action) {
    for (int I = 0; I < Selection->Count(); ++I)
        if (auto* Control = dynamic_cast<TControl*>(Selection->Item(I)))
            Action(Control);
}

void TForm1::SetVisibletoTrue1Click(TObject*) {
    ForSelectedControls([](TControl* C) { C->SetVisible(true); });
}

void TForm1::SetVisibletoFalse1Click(TObject*) {
    ForSelectedControls([](TControl* C) { C->SetVisible(false); });
}

void TForm1::SetEnabledtoTrue1Click(TObject*) {
    ForSelectedControls([](TControl* C) { C->SetEnabled(true); });
}

void TForm1::SetEnabledtoFalse1Click(TObject*) {
    ForSelectedControls([](TControl* C) { C->SetEnabled(false); });
}

void TForm1::Publish(TPublisher<TForm1>& P) {
    P.Field("Button1", &TForm1::Button1);
    P.Field("Button2", &TForm1::Button2);
    P.Field("PageControl1", &TForm1::PageControl1);
    P.Field("TabSheet1", &TForm1::TabSheet1);
    P.Field("TabSheet2", &TForm1::TabSheet2);
    P.Field("TabSheet3", &TForm1::TabSheet3);
    P.Field("TabSheet4", &TForm1::TabSheet4);
    P.Field("TabSheet5", &TForm1::TabSheet5);
    P.Field("TabSheet6", &TForm1::TabSheet6);
    P.Field("TabSheet7", &TForm1::TabSheet7);
    P.Field("GroupBox1", &TForm1::GroupBox1);
    P.Field("CheckBox2", &TForm1::CheckBox2);
    P.Field("CheckBox1", &TForm1::CheckBox1);
    P.Field("Label4", &TForm1::Label4);
    P.Field("Label1", &TForm1::Label1);
    P.Field("UpDown2", &TForm1::UpDown2);
    P.Field("Label5", &TForm1::Label5);
    P.Field("Label2", &TForm1::Label2);
    P.Field("UpDown1", &TForm1::UpDown1);
    P.Field("Label6", &TForm1::Label6);
    P.Field("ColorGrid2", &TForm1::ColorGrid2);
    P.Field("GroupBox2", &TForm1::GroupBox2);
    P.Field("Memo2", &TForm1::Memo2);
    P.Field("Button4", &TForm1::Button4);
    P.Field("Button3", &TForm1::Button3);
    P.Field("CheckBox11", &TForm1::CheckBox11);
    P.Field("Label7", &TForm1::Label7);
    P.Field("GroupBox3", &TForm1::GroupBox3);
    P.Field("RadioButton1", &TForm1::RadioButton1);
    P.Field("RadioButton2", &TForm1::RadioButton2);
    P.Field("RadioButton3", &TForm1::RadioButton3);
    P.Field("RadioButton4", &TForm1::RadioButton4);
    P.Field("RadioButton5", &TForm1::RadioButton5);
    P.Field("RadioButton6", &TForm1::RadioButton6);
    P.Field("Label8", &TForm1::Label8);
    P.Field("GroupBox4", &TForm1::GroupBox4);
    P.Field("CheckBox3", &TForm1::CheckBox3);
    P.Field("CheckBox4", &TForm1::CheckBox4);
    P.Field("CheckBox5", &TForm1::CheckBox5);
    P.Field("CheckBox6", &TForm1::CheckBox6);
    P.Field("CheckBox7", &TForm1::CheckBox7);
    P.Field("Edit1", &TForm1::Edit1);
    P.Field("Label9", &TForm1::Label9);
    P.Field("GroupBox5", &TForm1::GroupBox5);
    P.Field("Button6", &TForm1::Button6);
    P.Field("Button7", &TForm1::Button7);
    P.Field("Label10", &TForm1::Label10);
    P.Field("GroupBox6", &TForm1::GroupBox6);
    P.Field("Panel1", &TForm1::Panel1);
    P.Field("Label11", &TForm1::Label11);
    P.Field("Label12", &TForm1::Label12);
    P.Field("GroupBox7", &TForm1::GroupBox7);
    P.Field("CheckBox12", &TForm1::CheckBox12);
    P.Field("CheckBox13", &TForm1::CheckBox13);
    P.Field("CheckBox14", &TForm1::CheckBox14);
    P.Field("Label13", &TForm1::Label13);
    P.Field("Label3", &TForm1::Label3);
    P.Field("CheckBox8", &TForm1::CheckBox8);
    P.Field("CheckBox9", &TForm1::CheckBox9);
    P.Field("Button5", &TForm1::Button5);
    P.Field("Memo1", &TForm1::Memo1);
    P.Field("Selection", &TForm1::Selection);
    P.Field("Module", &TForm1::Module);
    P.Field("PopupMenu1", &TForm1::PopupMenu1);
    P.Field("Delete1", &TForm1::Delete1);
    P.Field("Aligntogrid1", &TForm1::Aligntogrid1);
    P.Field("N1", &TForm1::N1);
    P.Field("SetVisibletoTrue1", &TForm1::SetVisibletoTrue1);
    P.Field("SetVisibletoFalse1", &TForm1::SetVisibletoFalse1);
    P.Field("SetEnabledtoTrue1", &TForm1::SetEnabledtoTrue1);
    P.Field("SetEnabledtoFalse1", &TForm1::SetEnabledtoFalse1);
    P.Field("N2", &TForm1::N2);
    P.Field("Nodelete1", &TForm1::Nodelete1);
    P.Field("NoMove1", &TForm1::NoMove1);
    P.Field("Noresize1", &TForm1::Noresize1);
    P.Field("Noinsertin1", &TForm1::Noinsertin1);
    P.Field("Nocopy1", &TForm1::Nocopy1);
    P.Field("lmCustom11", &TForm1::lmCustom11);
    P.Field("lmCustom21", &TForm1::lmCustom21);
    P.Field("N3", &TForm1::N3);
    P.Field("Copy1", &TForm1::Copy1);
    P.Field("Cut1", &TForm1::Cut1);
    P.Field("Paste1", &TForm1::Paste1);
    P.Field("ImageList1", &TForm1::ImageList1);
    P.Field("OpenDialog1", &TForm1::OpenDialog1);
    P.Field("SaveDialog1", &TForm1::SaveDialog1);
    P.Method<&TForm1::FormActivate>("FormActivate");
    P.Method<&TForm1::Button1Click>("Button1Click");
    P.Method<&TForm1::Button5Click>("Button5Click");
    P.Method<&TForm1::Button6Click>("Button6Click");
    P.Method<&TForm1::Button7Click>("Button7Click");
    P.Method<&TForm1::SelectionChange>("SelectionChange");
    P.Method<&TForm1::UpDown1Click>("UpDown1Click");
    P.Method<&TForm1::UpDown2Click>("UpDown2Click");
    P.Method<&TForm1::ColorGrid2Change>("ColorGrid2Change");
    P.Method<&TForm1::CheckBox7Click>("CheckBox7Click");
    P.Method<&TForm1::ModuleGetUniqueCompName>("ModuleGetUniqueCompName");
    P.Method<&TForm1::ModuleValidateCompName>("ModuleValidateCompName");
    P.Method<&TForm1::PopupMenu1Popup>("PopupMenu1Popup");
    P.Method<&TForm1::SetVisibletoTrue1Click>("SetVisibletoTrue1Click");
    P.Method<&TForm1::SetVisibletoFalse1Click>("SetVisibletoFalse1Click");
    P.Method<&TForm1::SetEnabledtoTrue1Click>("SetEnabledtoTrue1Click");
    P.Method<&TForm1::SetEnabledtoFalse1Click>("SetEnabledtoFalse1Click");
}
