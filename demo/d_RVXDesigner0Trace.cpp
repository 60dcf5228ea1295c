// Form1's event trace: one line per designer event; mouse and key lines only while their boxes
// are ticked.
#include "d_RVXDesigner0.h"

#include "rtl/Format.h"
#include "rtl/Unicode.h"
#include "vcl/DragDrop.h"

TRVXString TForm1::ComponentNameAt(Integer X, Integer Y) {
    // When no design component lies under the point, the name "nil" is written into the trace
    // line.
    TComponent* Component = RVXDesigner1->ComponentAtPos({X, Y});
    return Component ? Component->Name() : TRVXString("nil");
}

void TForm1::RVXDesigner1Change(TObject*) {
    Trace("OnChange");
}

void TForm1::RVXDesigner1Notification(TObject*, TPersistent* AnObject, TOperation Operation) {
    // Only a TControl gives a name; any other object gives an empty name. Every operation other
    // than opRemove is printed as "Insert".
    auto* Control = dynamic_cast<TControl*>(AnObject);
    Trace(Format(
        "OnNotification: (AnObject.Name: %s Operation: %s)",
        {Control ? Control->Name() : TRVXString(), Operation == opRemove ? "Remove" : "Insert"}));
}

void TForm1::RVXDesigner1DblClick(TObject*) {
    Trace("OnDblClick");
}

void TForm1::RVXDesigner1KeyDown(TObject*, Word& Key, TShiftState) {
    // Key lines are traced only while CheckBox9 is ticked, and the key code is written in
    // hexadecimal.
    if (CheckBox9->Checked())
        Trace(Format("OnKeyDown: (Key: $%x)", {Key}));
}

void TForm1::RVXDesigner1KeyPress(TObject*, char16_t& Key) {
    // The single UTF-16 code unit is converted to UTF-8 before it goes into the line.
    if (CheckBox9->Checked())
        Trace(Format("OnKeyPress: (Key: \"%s\")", {Utf16ToUtf8(std::u16string(1, Key))}));
}

void TForm1::RVXDesigner1KeyUp(TObject*, Word& Key, TShiftState) {
    if (CheckBox9->Checked())
        Trace(Format("OnKeyUp: (Key: %x)", {Key}));
}

void TForm1::RVXDesigner1MouseDown(TObject*, TMouseButton, TShiftState, Integer X, Integer Y) {
    // Mouse lines depend on CheckBox8. Each one also looks up the component under the point
    // through ComponentAtPos, which first calls CheckActive on the designer.
    if (CheckBox8->Checked())
        Trace(Format("OnMouseDown: (X: %d, Y: %d, ComponentAtPos: \"%s\")",
                     {X, Y, ComponentNameAt(X, Y)}));
}

void TForm1::RVXDesigner1MouseMove(TObject*, TShiftState, Integer X, Integer Y) {
    if (CheckBox8->Checked())
        Trace(Format("OnMouseMove: (X: %d, Y: %d, ComponentAtPos: \"%s\")",
                     {X, Y, ComponentNameAt(X, Y)}));
}

void TForm1::RVXDesigner1MouseUp(TObject*, TMouseButton, TShiftState, Integer X, Integer Y) {
    if (CheckBox8->Checked())
        Trace(Format("OnMouseUp: (X: %d, Y: %d, ComponentAtPos: \"%s\")",
                     {X, Y, ComponentNameAt(X, Y)}));
}

void TForm1::RVXDesigner1MouseWheel(TObject*, TShiftState, Integer WheelDelta, TPoint MousePos,
                                    bool&) {
    // Wheel lines print MousePos as given and make no component lookup.
    if (CheckBox8->Checked())
        Trace(Format("OnMouseWheel: (WheelDelta: %d, MousePos: (%d, %d))",
                     {WheelDelta, MousePos.X, MousePos.Y}));
}

void TForm1::RVXDesigner1MouseWheelDown(TObject*, TShiftState, TPoint MousePos, bool&) {
    if (CheckBox8->Checked())
        Trace(Format("OnMouseWheelDown: (MousePos: (%d, %d))", {MousePos.X, MousePos.Y}));
}

void TForm1::RVXDesigner1MouseWheelUp(TObject*, TShiftState, TPoint MousePos, bool&) {
    if (CheckBox8->Checked())
        Trace(Format("OnMouseWheelUp: (MousePos: (%d, %d))", {MousePos.X, MousePos.Y}));
}

namespace {
// The name of the control a drag carries, or "nil".
TRVXString DragSourceName(TObject* Source) {
    // Gives a name only for a drag object that carries a control. Any other source, null included,
    // gives "nil".
    if (auto* Drag = dynamic_cast<TBaseDragControlObject*>(Source))
        if (Drag->Control())
            return Drag->Control()->Name();
    return "nil";
}
} // namespace

void TForm1::RVXDesigner1DragOver(TObject*, TObject* Source, Integer X, Integer Y, TDragState,
                                  bool&) {
    // No checkbox gates the drag lines, so every drag over and drop is traced.
    Trace(Format("OnDragOver: %s -> %s (X: %d, Y: %d)",
                 {DragSourceName(Source), ComponentNameAt(X, Y), X, Y}));
}

void TForm1::RVXDesigner1DragDrop(TObject*, TObject* Source, Integer X, Integer Y) {
    Trace(Format("OnDragDrop: %s -> %s (X: %d, Y: %d)",
                 {DragSourceName(Source), ComponentNameAt(X, Y), X, Y}));
}
