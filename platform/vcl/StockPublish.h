// Published properties that most stock controls share, declared once: the look (colour, font,
// their parent inheritance, visibility, hints), the mouse and drag events, and for windowed
// controls the tab order and key events.
#pragma once

#include "Menus.h"
#include "WinControl.h"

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
    P.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint);
    P.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    P.Property("Enabled", &TControl::Enabled, &TControl::SetEnabled).Default(true);
    P.Property("PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
    P.Property("DragMode", &TControl::DragMode, &TControl::SetDragMode).Default(dmManual);
    P.Property("DragKind", &TControl::DragKind, &TControl::SetDragKind).Default(dkDrag);
    P.Property("DragCursor", &TControl::DragCursor, &TControl::SetDragCursor).Default(crDrag);
    P.Property("OnClick", &TControl::OnClick);
    P.Property("OnDblClick", &TControl::OnDblClick);
    P.Property("OnMouseDown", &TControl::OnMouseDown);
    P.Property("OnMouseMove", &TControl::OnMouseMove);
    P.Property("OnMouseUp", &TControl::OnMouseUp);
    P.Property("OnDragDrop", &TControl::OnDragDrop);
    P.Property("OnDragOver", &TControl::OnDragOver);
}

template <class C>
void PublishWinControlBasics(TPublisher<C>& P, bool ParentColorDefault = false) {
    PublishControlLook(P, ParentColorDefault);
    P.Property("TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).Default(-1);
    P.Property("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop);
    P.Property("Ctl3D", &TWinControl::Ctl3D, &TWinControl::SetCtl3D).Default(true);
    P.Property("OnEnter", &TWinControl::OnEnter);
    P.Property("OnExit", &TWinControl::OnExit);
    P.Property("OnKeyDown", &TWinControl::OnKeyDown);
    P.Property("OnKeyPress", &TWinControl::OnKeyPress);
    P.Property("OnKeyUp", &TWinControl::OnKeyUp);
}
