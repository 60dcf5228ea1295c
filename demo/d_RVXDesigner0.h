// The demo's control window Form1: the designer's collaborators (selection list, module, context
// menu, icons, file dialogs), the settings pages that drive the designer, the list of selected
// controls and the event trace. Its layout is the form file d_RVXDesigner0.dfm.
#pragma once

#include "designer/RVXDsgDesigner.h"
#include "module/RVXDsgModule.h"
#include "objects/RVXDsgObjects.h"

#include "vcl/ColorGrid.h"
#include "vcl/ComCtrlsPageControl.h"
#include "vcl/ComCtrlsUpDown.h"
#include "vcl/DialogsFile.h"
#include "vcl/ExtCtrlsPanel.h"
#include "vcl/Forms.h"
#include "vcl/GraphicsImageList.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsEdit.h"
#include "vcl/StdCtrlsGroupBox.h"
#include "vcl/StdCtrlsLabel.h"
#include "vcl/StdCtrlsMemo.h"

#include <functional>

// Built from the embedded form text in its constructor, which fills the pointer fields below by
// name through Publish; each handler the form file names is found through the same table. Handlers
// whose effect depends on the designer being active check RVXDesigner1->Active() themselves rather
// than relying on the buttons being disabled.
class TForm1 : public TForm {
    RVX_CLASS(TForm1, TForm)
public:
    // Reads the form text as soon as TForm's part is built; AOwner goes straight to TForm.
    explicit TForm1(TComponent* AOwner);
    // Registers every field and handler below under its form-file name.
    static void Publish(TPublisher<TForm1>& P);

    // Appends one line to the event trace (Memo1) and keeps it in view.
    void Trace(const TRVXString& Line);
    // Sees every trace line too (the program echoes them to its output when asked).
    std::function<void(const TRVXString&)> OnTraceLine;

    // Becomes true on the first FormActivate that finds Form2, and only then; while it is false,
    // each activation tries again to place and show Form2.
    bool FActivated = false;

    // Published fields, bound by name when the form file is read.
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TTabSheet* TabSheet3 = nullptr;
    TTabSheet* TabSheet4 = nullptr;
    TTabSheet* TabSheet5 = nullptr;
    TTabSheet* TabSheet6 = nullptr;
    TTabSheet* TabSheet7 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TCheckBox* CheckBox2 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label1 = nullptr;
    TUpDown* UpDown2 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label2 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TLabel* Label6 = nullptr;
    TColorGrid* ColorGrid2 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    // Holds one name-path-and-class line per selected item, rebuilt on each SelectionChange.
    TMemo* Memo2 = nullptr;
    TButton* Button4 = nullptr;
    TButton* Button3 = nullptr;
    // Read when Button1 activates the designer, to set whether nonvisual components are shown.
    TCheckBox* CheckBox11 = nullptr;
    TLabel* Label7 = nullptr;
    TGroupBox* GroupBox3 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TRadioButton* RadioButton3 = nullptr;
    TRadioButton* RadioButton4 = nullptr;
    TRadioButton* RadioButton5 = nullptr;
    TRadioButton* RadioButton6 = nullptr;
    TLabel* Label8 = nullptr;
    TGroupBox* GroupBox4 = nullptr;
    TCheckBox* CheckBox3 = nullptr;
    TCheckBox* CheckBox4 = nullptr;
    TCheckBox* CheckBox5 = nullptr;
    TCheckBox* CheckBox6 = nullptr;
    TCheckBox* CheckBox7 = nullptr;
    TEdit* Edit1 = nullptr;
    TLabel* Label9 = nullptr;
    TGroupBox* GroupBox5 = nullptr;
    TButton* Button6 = nullptr;
    TButton* Button7 = nullptr;
    TLabel* Label10 = nullptr;
    TGroupBox* GroupBox6 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* Label11 = nullptr;
    TLabel* Label12 = nullptr;
    TGroupBox* GroupBox7 = nullptr;
    TCheckBox* CheckBox12 = nullptr;
    TCheckBox* CheckBox13 = nullptr;
    TCheckBox* CheckBox14 = nullptr;
    TLabel* Label13 = nullptr;
    TLabel* Label3 = nullptr;
    TCheckBox* CheckBox8 = nullptr;
    TCheckBox* CheckBox9 = nullptr;
    TButton* Button5 = nullptr;
    // Receives every Trace line and is emptied by Button5.
    TMemo* Memo1 = nullptr;
    // Active only between a Button1 click and a Button2 click; select-all and clear-selection do
    // nothing outside that span.
    TRVXDesigner* RVXDesigner1 = nullptr;
    // Listed into Memo2 by SelectionChange and emptied by Button3 while the designer is active.
    TRVXDesignObjects* Selection = nullptr;
    // Has no root until Button1 sets Form2. Placeholders are on from FormCreate, so loading keeps
    // parts that have no registered class.
    TRVXModule* Module = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Delete1 = nullptr;
    TMenuItem* Aligntogrid1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* SetVisibletoTrue1 = nullptr;
    TMenuItem* SetVisibletoFalse1 = nullptr;
    TMenuItem* SetEnabledtoTrue1 = nullptr;
    TMenuItem* SetEnabledtoFalse1 = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* Nodelete1 = nullptr;
    TMenuItem* NoMove1 = nullptr;
    TMenuItem* Noresize1 = nullptr;
    TMenuItem* Noinsertin1 = nullptr;
    TMenuItem* Nocopy1 = nullptr;
    TMenuItem* lmCustom11 = nullptr;
    TMenuItem* lmCustom21 = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* Copy1 = nullptr;
    TMenuItem* Cut1 = nullptr;
    TMenuItem* Paste1 = nullptr;
    TImageList* ImageList1 = nullptr;
    // Button7 loads the file chosen here into Module.
    TOpenDialog* OpenDialog1 = nullptr;
    // Button6 saves Module to the file chosen here, as text, asking first if the file exists.
    TSaveDialog* SaveDialog1 = nullptr;

    // Handlers, bound by name from the form file.
    // Start-up and activation.
    void FormCreate(TObject* Sender);
    // Places Form2 across this form's right edge and shows it, once.
    void FormActivate(TObject* Sender);
    // Makes Form2 the module's root and then activates the designer; ignored while the designer is
    // active.
    void Button1Click(TObject* Sender);
    // Deactivates the designer, whether or not it is active.
    void Button2Click(TObject* Sender);
    // Clears Selection, only while the designer is active.
    void Button3Click(TObject* Sender);
    // Calls SelectAll on the designer, only while it is active.
    void Button4Click(TObject* Sender);
    // Rebuilds Memo2 from Selection and then traces "OnChangeSelection".
    void SelectionChange(TObject* Sender);
    // Settings pages.
    void CheckBox1Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void UpDown1Click(TObject* Sender, TUDBtnType Button);
    void UpDown2Click(TObject* Sender, TUDBtnType Button);
    void ColorGrid2Change(TObject* Sender);
    void CheckBox11Click(TObject* Sender);
    void CheckBox3Click(TObject* Sender);
    void CheckBox4Click(TObject* Sender);
    void CheckBox5Click(TObject* Sender);
    void CheckBox6Click(TObject* Sender);
    void CheckBox7Click(TObject* Sender);
    void CheckBox12Click(TObject* Sender);
    void CheckBox13Click(TObject* Sender);
    void CheckBox14Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    // Loads a chosen form file into Module and shows a dialog only when parts were kept without a
    // class.
    void Button7Click(TObject* Sender);
    void ModuleGetUniqueCompName(TObject* Sender, const TRVXString& ABaseName,
                                 TRVXString& AUniqueName);
    void ModuleValidateCompName(TObject* Sender, TComponent* AComponent, const TRVXString& AName,
                                bool& AIsValidName, TRVXString& AErrorMsg);
    void RVXDesigner1ComponentInserting(TObject* Sender, TComponentClass& AComponentClass);
    void RVXDesigner1ComponentInserted(TObject* Sender);
    void RVXDesigner1ComponentHint(TObject* Sender, TComponent* AComponent, TRVXString& AHint);
    void RVXDesigner1GetImageIndex(TObject* Sender, TComponentClass AComponentClass,
                                   Integer& AImageIndex);
    // Context menu.
    void PopupMenu1Popup(TObject* Sender);
    void Delete1Click(TObject* Sender);
    void Aligntogrid1Click(TObject* Sender);
    void SetVisibletoTrue1Click(TObject* Sender);
    void SetVisibletoFalse1Click(TObject* Sender);
    void SetEnabledtoTrue1Click(TObject* Sender);
    void SetEnabledtoFalse1Click(TObject* Sender);
    void LockItemClick(TObject* Sender);
    void Copy1Click(TObject* Sender);
    void Cut1Click(TObject* Sender);
    void Paste1Click(TObject* Sender);
    // Event trace.
    void RVXDesigner1Change(TObject* Sender);
    void RVXDesigner1Notification(TObject* Sender, TPersistent* AnObject, TOperation Operation);
    void RVXDesigner1DblClick(TObject* Sender);
    void RVXDesigner1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void RVXDesigner1KeyPress(TObject* Sender, char16_t& Key);
    void RVXDesigner1KeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void RVXDesigner1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                               Integer Y);
    void RVXDesigner1MouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y);
    void RVXDesigner1MouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                             Integer Y);
    void RVXDesigner1MouseWheel(TObject* Sender, TShiftState Shift, Integer WheelDelta,
                                TPoint MousePos, bool& Handled);
    void RVXDesigner1MouseWheelDown(TObject* Sender, TShiftState Shift, TPoint MousePos,
                                    bool& Handled);
    void RVXDesigner1MouseWheelUp(TObject* Sender, TShiftState Shift, TPoint MousePos,
                                  bool& Handled);
    void RVXDesigner1DragOver(TObject* Sender, TObject* Source, Integer X, Integer Y,
                              TDragState State, bool& Accept);
    void RVXDesigner1DragDrop(TObject* Sender, TObject* Source, Integer X, Integer Y);

private:
    // The lock items of the context menu, in menu order, with the lock each toggles.
    std::vector<std::pair<TMenuItem*, TRVXDesignerLockModeItem>> LockItems() const;
    // The name of the design component at a point of the root, or "nil".
    TRVXString ComponentNameAt(Integer X, Integer Y);
    void SetHint(TRVXDesignerHint AHint, bool AOn);
    void SetHidden(TComponentClass AClass, bool AHidden);
    // Sets Visible or Enabled on every selected item that is a control.
    void ForSelectedControls(const std::function<void(TControl*)>& Action);
};

// Defined in d_RVXDesigner0.cpp; null before the form is created and again after FreeDemoForms.
extern TForm1* Form1;
