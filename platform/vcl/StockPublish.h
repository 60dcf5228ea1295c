// Published properties that most stock controls share, declared once: the look (colour, font,
// their parent inheritance, visibility, hints), the mouse and drag events, and for windowed
// controls the tab order and key events.
#pragma once

#include "Menus.h"
#include "WinControl.h"

#include <type_traits>

template <class C>
void PublishHelpAndStyle(TPublisher<C>& P) {
    P.Property("HelpType", &TControl::HelpType, &TControl::SetHelpType).Default(htContext);
    P.Property("HelpKeyword", &TControl::HelpKeyword, &TControl::SetHelpKeyword);
    P.Property("HelpContext", &TControl::HelpContext, &TControl::SetHelpContext).Default(0);
    P.Property("StyleElements", &TControl::StyleElements, &TControl::SetStyleElements)
        .Default(TStyleElements{seFont, seClient, seBorder});
}

template <class C>
void PublishControlLook(TPublisher<C>& P, bool ParentColorDefault = true) {
    P.Property("Color", &TControl::Color, &TControl::SetColor).Stored(&TControl::IsColorStored);
    P.Property("Font", &TControl::Font, &TControl::SetFont).Stored(&TControl::IsFontStored);
    P.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor)
        .Default(ParentColorDefault);
    P.Property("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true);
    P.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
        .Default(true);
    P.Property("ParentBiDiMode", &TControl::ParentBiDiMode, &TControl::SetParentBiDiMode)
        .Default(true);
    P.Property("BiDiMode", &TControl::BiDiMode, &TControl::SetBiDiMode).Default(bdLeftToRight);
    // Written whenever the control does not follow its parent, False included.
    P.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint)
        .Stored(&TControl::IsShowHintStored);
    P.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    P.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    P.Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    P.Property("DragMode", &TControl::DragMode, &TControl::SetDragMode).Default(dmManual);
    P.Property("DragKind", &TControl::DragKind, &TControl::SetDragKind).Default(dkDrag);
    P.Property("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor).Default(crDrag);
    PublishHelpAndStyle(P);
    // A control whose click event is of its own kind (the up-down's names the arrow) publishes
    // that one itself.
    if constexpr (std::is_same_v<decltype(&C::OnClick), decltype(&TControl::OnClick)>)
        P.Property("OnClick", &TControl::OnClick);
    P.Property("OnDblClick", &TControl::OnDblClick);
    P.Property("OnMouseDown", &TControl::OnMouseDown);
    P.Property("OnMouseEnter", &TControl::OnMouseEnter);
    P.Property("OnMouseLeave", &TControl::OnMouseLeave);
    P.Property("OnMouseMove", &TControl::OnMouseMove);
    P.Property("OnMouseUp", &TControl::OnMouseUp);
    P.Property("OnDragDrop", &TControl::OnDragDrop);
    P.Property("OnDragOver", &TControl::OnDragOver);
}

// Ctl3D has no default: it is written, True included, whenever ParentCtl3D is False.
template <class C>
void PublishCtl3D(TPublisher<C>& P) {
    P.Property("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D)
        .Stored(&TWinControl::IsCtl3DStored)
        .NoDefault();
    P.Property("ParentCtl3D", &TWinControl::ParentCtl3D, &TWinControl::SetParentCtl3D)
        .Default(true);
}

template <class C>
void PublishWinControlBasics(TPublisher<C>& P, bool ParentColorDefault = false) {
    PublishControlLook(P, ParentColorDefault);
    P.Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
    P.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop);
    PublishCtl3D(P);
    P.Property("OnEnter", &TWinControl::OnEnter);
    P.Property("OnExit", &TWinControl::OnExit);
    P.Property("OnKeyDown", &TWinControl::OnKeyDown);
    P.Property("OnKeyPress", &TWinControl::OnKeyPress);
    P.Property("OnKeyUp", &TWinControl::OnKeyUp);
}
