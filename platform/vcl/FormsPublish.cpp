// The published properties of TForm, with the defaults real form files are written against.
#include "Forms.h"

#include "GraphicsIcon.h"
#include "StockPublish.h"

// Registers TForm's published properties with P, each naming the getter and setter a form file is
// read and written through, plus what decides whether a value is written: a Default, NoDefault,
// Stored(false) or a stored-test method asked on the form. The properties come first, then a group
// bound straight to fields of TForm with no setter, then the event handlers. Because each entry
// goes through the form's own setter, reading a file runs the same code as setting the property in
// code, so Menu, Icon and ClientHeight keep the rules those setters keep.
void TForm::Publish(TPublisher<TForm>& P) {
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    P.Property("ClientWidth", &TControl::ClientWidth, &TControl::SetClientWidth).Stored(false);
    // The setter is TCustomForm's, not TControl's: while csReading it keeps the value in
    // FLoadedClientHeight, and Loaded sets the height again once a Menu has been read, so the menu
    // bar is taken from the client height rather than added to it.
    P.Property("ClientHeight", &TControl::ClientHeight, &TCustomForm::SetClientHeight)
        .Stored(false);
    P.Property("Color", &TControl::Color, &TControl::SetColor).Default(clBtnFace);
    // Whether Font is written is asked of IsFontStored each time, not compared with a fixed
    // default.
    P.Property("Font", &TControl::Font, &TControl::SetFont).Stored(&TControl::IsFontStored);
    P.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(false);
    P.Property("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle)
        .Default(bsSizeable);
    P.Property("BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons)
        .Default(TBorderIcons{biSystemMenu, biMinimize, biMaximize});
    P.Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(poDesigned);
    P.Property("FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle).Default(fsNormal);
    P.Property("WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState)
        .Default(wsNormal);
    P.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(false);
    P.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    P.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Stored(&TControl::IsShowHintStored);
    P.Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    // SetMenu ignores the same menu, unhooks the old menu from this window, and applies the new
    // one at once only when the handle already exists.
    P.Property("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu);
    // SetIcon copies the icon through Assign rather than keeping Value; IsIconStored writes it
    // only when the form's icon is not empty.
    P.Property("Icon", &TCustomForm::Icon, &TCustomForm::SetIcon)
        .Stored(&TCustomForm::IsIconStored);
    P.Property("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
    P.Property("KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).Default(false);
    P.Property("AlphaBlend", &TCustomForm::AlphaBlend, &TCustomForm::SetAlphaBlend).Default(false);
    P.Property("AlphaBlendValue", &TCustomForm::AlphaBlendValue, &TCustomForm::SetAlphaBlendValue)
        .Default(Byte(255));
    P.Property("AutoScroll", &TScrollingWinControl::AutoScroll,
               &TScrollingWinControl::SetAutoScroll)
        .Default(true);
    P.Property("HorzScrollBar", &TScrollingWinControl::HorzScrollBar,
               &TScrollingWinControl::SetHorzScrollBar);
    P.Property("VertScrollBar", &TScrollingWinControl::VertScrollBar,
               &TScrollingWinControl::SetVertScrollBar);
    P.Property("HelpFile", &TCustomForm::HelpFile, &TCustomForm::SetHelpFile);
    PublishHelpAndStyle(P);
    PublishCtl3D(P);
    // Kept for form files written by other tools; they change nothing here.
    P.Property("OldCreateOrder", &TForm::FOldCreateOrder).Default(false);
    // Unlike the fields around them, these two are given no default to compare against.
    P.Property("PixelsPerInch", &TForm::FPixelsPerInch).NoDefault();
    P.Property("TextHeight", &TForm::FTextHeight).NoDefault();
    P.Property("Scaled", &TForm::FScaled).Default(true);
    P.Property("ScreenSnap", &TForm::FScreenSnap).Default(false);
    P.Property("SnapBuffer", &TForm::FSnapBuffer).Default(10);
    P.Property("TransparentColor", &TForm::FTransparentColor).Default(false);
    P.Property("TransparentColorValue", &TForm::FTransparentColorValue).Default(clBlack);
    // Event properties bind handler fields directly, with no setter and no default.
    P.Property("OnActivate", &TCustomForm::OnActivate);
    P.Property("OnClick", &TControl::OnClick);
    P.Property("OnClose", &TCustomForm::OnClose);
    P.Property("OnCloseQuery", &TCustomForm::OnCloseQuery);
    P.Property("OnCreate", &TCustomForm::OnCreate);
    P.Property("OnDblClick", &TControl::OnDblClick);
    P.Property("OnDeactivate", &TCustomForm::OnDeactivate);
    P.Property("OnDestroy", &TCustomForm::OnDestroy);
    P.Property("OnDragDrop", &TControl::OnDragDrop);
    P.Property("OnDragOver", &TControl::OnDragOver);
    P.Property("OnHide", &TCustomForm::OnHide);
    P.Property("OnKeyDown", &TWinControl::OnKeyDown);
    P.Property("OnKeyPress", &TWinControl::OnKeyPress);
    P.Property("OnKeyUp", &TWinControl::OnKeyUp);
    P.Property("OnMouseDown", &TControl::OnMouseDown);
    P.Property("OnMouseEnter", &TControl::OnMouseEnter);
    P.Property("OnMouseLeave", &TControl::OnMouseLeave);
    P.Property("OnMouseMove", &TControl::OnMouseMove);
    P.Property("OnMouseUp", &TControl::OnMouseUp);
    P.Property("OnMouseWheel", &TControl::OnMouseWheel);
    P.Property("OnPaint", &TCustomForm::OnPaint);
    P.Property("OnResize", &TControl::OnResize);
    P.Property("OnShow", &TCustomForm::OnShow);
}
