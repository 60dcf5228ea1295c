// The published face of TRVXDesigner: its properties in their order with their defaults, its
// events, and the event properties of older stored forms, read and dropped.
#include "RVXDsgDesigner.h"

#include "RVXDsgPanel.h"

#include "classes/Reader.h"

namespace {
using D = TRVXCustomDesigner;

// Event properties that older forms carry: their value (a handler name or nil) is consumed.
const char* const LegacyEventProperties[] = {
    "OnChangeSelection",        "OnValidateName",
    "OnGetUniqueName",          "OnReadError",
    "OnReadFindMethod",         "OnReadSetName",
    "OnReadReferenceName",      "OnReadCreateComponent",
    "OnReadFindComponentClass", "OnClipboardFindComponentClass"};

// A stored event value is either nil or an identifier naming a handler. Reading it in the matching
// way moves the reader past it, so loading continues with the next property and the value is
// discarded.
void DropLegacyEvent(TReader* Reader) {
    if (Reader->NextValue() == vaNil)
        Reader->ReadValue();
    else
        Reader->ReadIdent();
}
} // namespace

// Only a name different from the default is stored.
bool TRVXDesigner::IsClipboardFormatStored() const {
    return ClipboardFormat() != DefaultDesignerClipboardFormat;
}

void TRVXDesigner::DefineProperties(TFiler* Filer) {
    TRVXCustomDesigner::DefineProperties(Filer);
    // Each name gets a reader but no writer, and false marks no data to write, so these names are
    // accepted from old streams but never written.
    for (const char* Name : LegacyEventProperties)
        Filer->DefineProperty(Name, DropLegacyEvent, nullptr, false);
}

void TRVXDesigner::Publish(TPublisher<TRVXDesigner>& P) {
    P.Property("ServiceProvider", &D::ServiceProvider, &D::SetServiceProvider);
    // By default all three service options are set, so FindService may look up every service.
    P.Property("ServiceOptions", &D::ServiceOptions, &D::SetServiceOptions)
        .Default(TRVXDesignerServiceOptions{dsoUseCompInsertionService, dsoUseCompImageService,
                                            dsoUseObjEditService});
    // The setters of these links throw while active and when Selection and AllComponents would be
    // one object.
    P.Property("Selection", &D::Selection, &D::SetSelection);
    P.Property("AllComponents", &D::AllComponents, &D::SetAllComponents);
    P.Property("ExcludeRoot", &D::ExcludeRoot, &D::SetExcludeRoot).Default(false);
    P.Property("ShowRootResizers", &D::ShowRootResizers, &D::SetShowRootResizers).Default(false);
    // Module and DesignPanel can likewise be set only while the designer is inactive.
    P.Property("Module", &D::Module, &D::SetModule);
    P.Property("DesignPanel", &D::DesignPanel, &D::SetDesignPanel);
    // No default here; the grid publishes its own, with both steps 8, visible and black.
    P.Property("Grid", &D::Grid, &D::SetGrid);
    P.Property("SnapToGrid", &D::SnapToGrid, &D::SetSnapToGrid).Default(true);
    P.Property("ShowAlignLines", &D::ShowAlignLines, &D::SetShowAlignLines).Default(true);
    P.Property("Hints", &D::Hints, &D::SetHints)
        .Default(TRVXDesignerHints{dhComponent, dhSize, dhMove, dhInsert});
    P.Property("PopupMenu", &D::PopupMenu, &D::SetPopupMenu);
    P.Property("MenuOptions", &D::MenuOptions, &D::SetMenuOptions)
        .Default(TRVXDesignerMenuOptions{dmoAddCompEditorItems});
    // Defaults: single-selection handles black, multi-selection grey, inactive grey with a black
    // border, locked red.
    P.Property("HandleColor", &D::HandleColor, &D::SetHandleColor).Default(clBlack);
    P.Property("HandleBorderColor", &D::HandleBorderColor, &D::SetHandleBorderColor)
        .Default(clBlack);
    P.Property("MultiSelectHandleColor", &D::MultiSelectHandleColor, &D::SetMultiSelectHandleColor)
        .Default(clGray);
    P.Property("MultiSelectHandleBorderColor", &D::MultiSelectHandleBorderColor,
               &D::SetMultiSelectHandleBorderColor)
        .Default(clGray);
    P.Property("InactiveHandleColor", &D::InactiveHandleColor, &D::SetInactiveHandleColor)
        .Default(clGray);
    P.Property("InactiveHandleBorderColor", &D::InactiveHandleBorderColor,
               &D::SetInactiveHandleBorderColor)
        .Default(clBlack);
    P.Property("LockedHandleColor", &D::LockedHandleColor, &D::SetLockedHandleColor).Default(clRed);
    // A string takes a stored predicate instead of a default, so a stream carries the format name
    // only when it differs from DefaultDesignerClipboardFormat.
    P.Property("ClipboardFormat", &D::ClipboardFormat, &D::SetClipboardFormat)
        .Stored(&TRVXDesigner::IsClipboardFormatStored);
    P.Property("ComponentContextPopup", &D::ComponentContextPopup, &D::SetComponentContextPopup)
        .Default(true);
    P.Property("ShowNonvisualComponents", &D::ShowNonvisualComponents,
               &D::SetShowNonvisualComponents)
        .Default(false);
    P.Property("ShowComponentCaptions", &D::ShowComponentCaptions, &D::SetShowComponentCaptions)
        .Default(false);
    // Assigning copies into the designer's own font, which stays the published object.
    P.Property("ComponentCaptionsFont", &D::ComponentCaptionsFont, &D::SetComponentCaptionsFont);
    P.Property("NonvisualComponentImages", &D::NonvisualComponentImages,
               &D::SetNonvisualComponentImages);
    P.Property("NonvisualComponentWidth", &D::NonvisualComponentWidth,
               &D::SetNonvisualComponentWidth)
        .Default(28);
    P.Property("NonvisualComponentHeight", &D::NonvisualComponentHeight,
               &D::SetNonvisualComponentHeight)
        .Default(28);
    P.Property("StyleElements", &D::StyleElements, &D::SetStyleElements)
        .Default(TStyleElements{seFont, seClient, seBorder});

    // Events carry no defaults. OnDragOver matters by presence alone, since without it DoDragOver
    // refuses every drag.
    P.Property("OnChange", &D::OnChange);
    P.Property("OnComponentInserting", &D::OnComponentInserting);
    P.Property("OnComponentInserted", &D::OnComponentInserted);
    P.Property("OnNotification", &D::OnNotification);
    P.Property("OnComponentHint", &D::OnComponentHint);
    P.Property("OnDesignFormClose", &D::OnDesignFormClose);
    P.Property("OnGetTransparence", &D::OnGetTransparence);
    P.Property("OnGetImageIndex", &D::OnGetImageIndex);
    P.Property("OnShowNonvisualComponent", &D::OnShowNonvisualComponent);
    P.Property("OnContextPopup", &D::OnContextPopup);
    P.Property("OnKeyDown", &D::OnKeyDown);
    P.Property("OnKeyPress", &D::OnKeyPress);
    P.Property("OnKeyUp", &D::OnKeyUp);
    P.Property("OnMouseDown", &D::OnMouseDown);
    P.Property("OnMouseMove", &D::OnMouseMove);
    P.Property("OnMouseUp", &D::OnMouseUp);
    P.Property("OnMouseWheel", &D::OnMouseWheel);
    P.Property("OnMouseWheelDown", &D::OnMouseWheelDown);
    P.Property("OnMouseWheelUp", &D::OnMouseWheelUp);
    P.Property("OnClick", &D::OnClick);
    P.Property("OnDblClick", &D::OnDblClick);
    P.Property("OnDragDrop", &D::OnDragDrop);
    P.Property("OnDragOver", &D::OnDragOver);
}
