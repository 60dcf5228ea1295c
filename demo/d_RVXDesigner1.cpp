/*
 * Builds Form2 by reading its components from embedded form text inside the constructor. Publish
 * maps each component name in that text to a pointer field, so after reading, the fields point at
 * the created components.
 */
#include "d_RVXDesigner1.h"

#include "FormFiles.h"

#include "vcl/FormText.h"

// Stays null until a TForm2 is created and assigned to it.
TForm2* Form2 = nullptr;

TForm2::TForm2(TComponent* AOwner) : TForm(AOwner) {
    // Reading happens inside the constructor, so the named fields are filled by the time
    // construction returns.
    ReadComponentText(this, FormText_d_RVXDesigner1());
}

// A field whose name has no component in the form text keeps its null value.
void TForm2::Publish(TPublisher<TForm2>& P) {
    P.Field("Image1", &TForm2::Image1);
    P.Field("Panel1", &TForm2::Panel1);
    P.Field("Image2", &TForm2::Image2);
    P.Field("RadioButton1", &TForm2::RadioButton1);
    P.Field("CheckBox1", &TForm2::CheckBox1);
    P.Field("Button3", &TForm2::Button3);
    P.Field("Edit1", &TForm2::Edit1);
    P.Field("StringGrid1", &TForm2::StringGrid1);
    P.Field("PageControl1", &TForm2::PageControl1);
    P.Field("TabSheet1", &TForm2::TabSheet1);
    P.Field("TabSheet2", &TForm2::TabSheet2);
    P.Field("TabSheet3", &TForm2::TabSheet3);
    P.Field("Button2", &TForm2::Button2);
    P.Field("UpDown1", &TForm2::UpDown1);
    P.Field("ToolBar1", &TForm2::ToolBar1);
    P.Field("ToolButton1", &TForm2::ToolButton1);
    P.Field("ToolButton2", &TForm2::ToolButton2);
    P.Field("ToolButton3", &TForm2::ToolButton3);
    P.Field("ToolButton4", &TForm2::ToolButton4);
    P.Field("PopupMenu1", &TForm2::PopupMenu1);
    P.Field("Item11", &TForm2::Item11);
    P.Field("Item21", &TForm2::Item21);
    P.Field("PopupMenu2", &TForm2::PopupMenu2);
    P.Field("Item12", &TForm2::Item12);
    P.Field("Item22", &TForm2::Item22);
    P.Field("Item31", &TForm2::Item31);
}
