/*
 * Form1's behaviour: at start-up it registers the classes a form file may name, and it builds
 * itself from its embedded form text. Button1 makes Form2 the module's root and activates the
 * designer. The other buttons then drive the designer and module: select all, clear the selection,
 * save and load. Selection changes refill Memo2 and are traced to Memo1. Publish maps each
 * form-file name to a field or handler, so reading the text can bind components and events by
 * name.
 */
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

// Null until the application creates this form, and null again after FreeDemoForms releases it.
TForm1* Form1 = nullptr;

namespace {
// At program start: the classes a stored form or pasted components may name, besides the stock
// controls, and file dialogs that start in the current directory.
const bool DemoUnitInitialised = [] {
    // The lambda runs during static initialisation, before main, because it initialises a
    // namespace-scope constant; registration therefore comes before any read of a form file or
    // paste that names these classes.
    RegisterStockControls();
    RegisterClasses({TEdit::StaticClass(), TLabel::StaticClass(), TMyPanel::StaticClass(),
                     TTimer::StaticClass(), TPopupMenu::StaticClass()});
    ForceCurrentDirectory = true;
    return true;
}();
} // namespace

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    // Builds the form's components from the text compiled into the program and fills the published
    // fields by the names Publish gives.
    ReadComponentText(this, FormText_d_RVXDesigner0());
}

void TForm1::Trace(const TRVXString& Line) {
    Memo1->Lines()->Add(Line);
    Memo1->SetCaretPos({0, Memo1->Lines()->Count() - 1});
    // OnTraceLine stays empty unless the program sets it, and calling an empty std::function would
    // throw bad_function_call.
    if (OnTraceLine)
        OnTraceLine(Line);
}

void TForm1::FormActivate(TObject*) {
    // FActivated limits placement to one run. While Form2 is null (not yet created, or already
    // freed) the flag stays false, so a later activation can still place it.
    if (FActivated || !Form2)
        return;
    Form2->BringToFront();
    // Form2 straddles this form's right edge: with Left 100, Width 600 and Form2's Width 400, it
    // goes to 100 + 600 - 200 = 500.
    Form2->SetLeft(Left() + Width() - Form2->Width() / 2);
    Form2->SetTop(Top() + 150);
    Form2->Show();
    FActivated = true;
}

void TForm1::FormCreate(TObject*) {
    RVXDesigner1->HiddenClasses()->Add(TMenuItem::StaticClass());
    // Any form file opens: what the program has no class for is kept and saved back as read.
    Module->SetPlaceholders(true);
}

void TForm1::Button1Click(TObject*) {
    // A click while the designer is active changes nothing, so the root is never switched under
    // it.
    if (RVXDesigner1->Active())
        return;
    // Form2 becomes the module's root before activation; until this runs the module has no root,
    // which is why saving and loading fail earlier.
    Module->SetRoot(Form2);
    RVXDesigner1->SetActive(true);
    // CheckBox11 is read at each activation, so its state at that moment is what applies.
    RVXDesigner1->SetShowNonvisualComponents(CheckBox11->Checked());
}

void TForm1::Button2Click(TObject*) {
    RVXDesigner1->SetActive(false);
}

void TForm1::Button4Click(TObject*) {
    // Ignored while the designer is inactive; Button3Click treats clearing the selection the same
    // way.
    if (RVXDesigner1->Active())
        RVXDesigner1->SelectAll();
}

void TForm1::Button3Click(TObject*) {
    if (RVXDesigner1->Active())
        Selection->Clear();
}

void TForm1::Button5Click(TObject*) {
    Memo1->Clear();
}

// Before activation the module has no root: it refuses both, and the exception dialog says so.
void TForm1::Button6Click(TObject*) {
    // Cancelling the dialog leaves both the file and the module untouched.
    if (!SaveDialog1->Execute())
        return;
    const TRVXString FileName = SaveDialog1->FileName();
    // An existing file is overwritten only after Yes; any other answer returns before saving, and
    // a new name is saved without asking.
    if (FileExists(FileName) &&
        MessageDlg(Format("File \"%s\" already exists. Overwrite?", {FileName}), mtConfirmation,
                   mbYesNo, 0) != mrYes)
        return;
    Module->SaveToFile(FileName, sofText);
}

void TForm1::Button7Click(TObject*) {
    if (!OpenDialog1->Execute())
        return;
    // Placeholders, turned on in FormCreate, let parts without a registered class be kept.
    // KeptPartsSummary describes them, and an empty result means nothing was kept, so no dialog
    // appears.
    Module->LoadFromFile(OpenDialog1->FileName());
    if (const TRVXString Kept = Module->KeptPartsSummary(); !Kept.empty())
        MessageDlg(Kept, mtInformation, {mbOK}, 0);
}

void TForm1::SelectionChange(TObject*) {
    TStrings* Lines = Memo2->Lines();
    // The update bracket batches the clear and the adds. The catch ends it before rethrowing, so
    // an exception from GetNamePath, ClassName or Add cannot leave Memo2's lines stuck in update
    // mode.
    Lines->BeginUpdate();
    try {
        Lines->Clear();
        // Adds one line per selected item, in selection order, as name path then class name; an
        // empty selection leaves Memo2 empty.
        for (int I = 0; I < Selection->Count(); ++I) {
            TPersistent* Item = Selection->Item(I);
            Lines->Add(Item->GetNamePath() + ": " + Item->ClassName());
        }
    } catch (...) {
        Lines->EndUpdate();
        throw;
    }
    Lines->EndUpdate();
    // Reached only after a successful refill; a thrown exception skips this trace line.
    Trace("OnChangeSelection");
}

// Each string pairs a name in the form file with the member it sets, so renaming a member or a
// form-file entry means changing its string here too.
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
    P.Field("RVXDesigner1", &TForm1::RVXDesigner1);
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
    // Handlers are passed as template arguments, so every method listed must be declared in TForm1
    // or this file fails to compile.
    P.Method<&TForm1::FormCreate>("FormCreate");
    P.Method<&TForm1::FormActivate>("FormActivate");
    P.Method<&TForm1::Button1Click>("Button1Click");
    P.Method<&TForm1::Button2Click>("Button2Click");
    P.Method<&TForm1::Button3Click>("Button3Click");
    P.Method<&TForm1::Button4Click>("Button4Click");
    P.Method<&TForm1::SelectionChange>("SelectionChange");
    P.Method<&TForm1::CheckBox1Click>("CheckBox1Click");
    P.Method<&TForm1::CheckBox2Click>("CheckBox2Click");
    P.Method<&TForm1::UpDown1Click>("UpDown1Click");
    P.Method<&TForm1::UpDown2Click>("UpDown2Click");
    P.Method<&TForm1::ColorGrid2Change>("ColorGrid2Change");
    P.Method<&TForm1::CheckBox11Click>("CheckBox11Click");
    P.Method<&TForm1::CheckBox3Click>("CheckBox3Click");
    P.Method<&TForm1::CheckBox4Click>("CheckBox4Click");
    P.Method<&TForm1::CheckBox5Click>("CheckBox5Click");
    P.Method<&TForm1::CheckBox6Click>("CheckBox6Click");
    P.Method<&TForm1::CheckBox7Click>("CheckBox7Click");
    P.Method<&TForm1::CheckBox12Click>("CheckBox12Click");
    P.Method<&TForm1::CheckBox13Click>("CheckBox13Click");
    P.Method<&TForm1::CheckBox14Click>("CheckBox14Click");
    P.Method<&TForm1::Button5Click>("Button5Click");
    P.Method<&TForm1::Button6Click>("Button6Click");
    P.Method<&TForm1::Button7Click>("Button7Click");
    P.Method<&TForm1::ModuleGetUniqueCompName>("ModuleGetUniqueCompName");
    P.Method<&TForm1::ModuleValidateCompName>("ModuleValidateCompName");
    P.Method<&TForm1::RVXDesigner1ComponentInserting>("RVXDesigner1ComponentInserting");
    P.Method<&TForm1::RVXDesigner1ComponentInserted>("RVXDesigner1ComponentInserted");
    P.Method<&TForm1::RVXDesigner1ComponentHint>("RVXDesigner1ComponentHint");
    P.Method<&TForm1::RVXDesigner1GetImageIndex>("RVXDesigner1GetImageIndex");
    P.Method<&TForm1::PopupMenu1Popup>("PopupMenu1Popup");
    P.Method<&TForm1::Delete1Click>("Delete1Click");
    P.Method<&TForm1::Aligntogrid1Click>("Aligntogrid1Click");
    P.Method<&TForm1::SetVisibletoTrue1Click>("SetVisibletoTrue1Click");
    P.Method<&TForm1::SetVisibletoFalse1Click>("SetVisibletoFalse1Click");
    P.Method<&TForm1::SetEnabledtoTrue1Click>("SetEnabledtoTrue1Click");
    P.Method<&TForm1::SetEnabledtoFalse1Click>("SetEnabledtoFalse1Click");
    P.Method<&TForm1::LockItemClick>("LockItemClick");
    P.Method<&TForm1::Copy1Click>("Copy1Click");
    P.Method<&TForm1::Cut1Click>("Cut1Click");
    P.Method<&TForm1::Paste1Click>("Paste1Click");
    P.Method<&TForm1::RVXDesigner1Change>("RVXDesigner1Change");
    P.Method<&TForm1::RVXDesigner1Notification>("RVXDesigner1Notification");
    P.Method<&TForm1::RVXDesigner1DblClick>("RVXDesigner1DblClick");
    P.Method<&TForm1::RVXDesigner1KeyDown>("RVXDesigner1KeyDown");
    P.Method<&TForm1::RVXDesigner1KeyPress>("RVXDesigner1KeyPress");
    P.Method<&TForm1::RVXDesigner1KeyUp>("RVXDesigner1KeyUp");
    P.Method<&TForm1::RVXDesigner1MouseDown>("RVXDesigner1MouseDown");
    P.Method<&TForm1::RVXDesigner1MouseMove>("RVXDesigner1MouseMove");
    P.Method<&TForm1::RVXDesigner1MouseUp>("RVXDesigner1MouseUp");
    P.Method<&TForm1::RVXDesigner1MouseWheel>("RVXDesigner1MouseWheel");
    P.Method<&TForm1::RVXDesigner1MouseWheelDown>("RVXDesigner1MouseWheelDown");
    P.Method<&TForm1::RVXDesigner1MouseWheelUp>("RVXDesigner1MouseWheelUp");
    P.Method<&TForm1::RVXDesigner1DragOver>("RVXDesigner1DragOver");
    P.Method<&TForm1::RVXDesigner1DragDrop>("RVXDesigner1DragDrop");
}
