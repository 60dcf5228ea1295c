// The demo's sample window Form2, the form that gets designed. It has no code of its own: its
// components come from the form file d_RVXDesigner1.dfm.
#pragma once

#include "vcl/ComCtrlsPageControl.h"
#include "vcl/ComCtrlsToolBar.h"
#include "vcl/ComCtrlsUpDown.h"
#include "vcl/ExtCtrlsImage.h"
#include "vcl/ExtCtrlsPanel.h"
#include "vcl/Forms.h"
#include "vcl/GridsStringGrid.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrlsButtons.h"
#include "vcl/StdCtrlsEdit.h"

// All of its content comes from form text. Its only code is the constructor and the table that
// maps names to fields.
class TForm2 : public TForm {
    RVX_CLASS(TForm2, TForm)
public:
    explicit TForm2(TComponent* AOwner);
    // Lists each field under the component name it is bound to while the form text is read.
    static void Publish(TPublisher<TForm2>& P);

    // Each field starts null and is set only when the form text is read, so the fields are usable
    // only after the constructor has run.
    TImage* Image1 = nullptr;
    TPanel* Panel1 = nullptr;
    TImage* Image2 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TCheckBox* CheckBox1 = nullptr;
    TButton* Button3 = nullptr;
    TEdit* Edit1 = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TTabSheet* TabSheet3 = nullptr;
    TButton* Button2 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TToolBar* ToolBar1 = nullptr;
    TToolButton* ToolButton1 = nullptr;
    TToolButton* ToolButton2 = nullptr;
    TToolButton* ToolButton3 = nullptr;
    TToolButton* ToolButton4 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    TMenuItem* Item11 = nullptr;
    TMenuItem* Item21 = nullptr;
    TPopupMenu* PopupMenu2 = nullptr;
    TMenuItem* Item12 = nullptr;
    TMenuItem* Item22 = nullptr;
    TMenuItem* Item31 = nullptr;
};

// The program's one TForm2 instance, null before it is created.
extern TForm2* Form2;
