/*
 * Resizes the visible control that touches the splitter on its aligned side while the left button
 * drags the splitter. MouseDown finds that control, records the start point and size, and works
 * out the largest size allowed. MouseMove turns each pointer position into a clamped size through
 * SizeAt and offers it to OnCanResize. It then resizes at once (rsUpdate) or moves an inverted
 * line. MouseUp erases the line and applies the final size. FControl, FDragging, FDownPos and the
 * sizes only mean something between a press and its release.
 */
#include "ExtCtrlsSplitter.h"

#include "ClassicLook.h"
#include "StockPublish.h"
#include "WinControl.h"

#include "win32/WinGdi.h"
#include "win32/WinUser.h"

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = 3;
    FHeight = 100;
    FAlign = alLeft;
    FCursor = crHSplit;
    FControlStyle.Include(csCaptureMouse);
}

void TSplitter::Publish(TPublisher<TSplitter>& P) {
    P.Property("Align", &TControl::Align, &TSplitter::SetAlign).Default(alLeft);
    P.Property("Cursor", &TControl::Cursor, &TControl::SetCursor).Default(crHSplit);
    P.Property("AutoSnap", &TSplitter::AutoSnap, &TSplitter::SetAutoSnap).Default(true);
    P.Property("Beveled", &TSplitter::Beveled, &TSplitter::SetBeveled).Default(false);
    P.Property("Color", &TControl::Color, &TControl::SetColor).Stored(&TControl::IsColorStored);
    P.Property("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize).Default(30);
    P.Property("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true);
    P.Property("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint)
        .Default(true);
    P.Property("ResizeStyle", &TSplitter::ResizeStyle, &TSplitter::SetResizeStyle)
        .Default(rsPattern);
    P.Property("ShowHint", &TControl::ShowHint, &TControl::SetShowHint);
    P.Property("Visible", &TControl::Visible, &TControl::SetVisible).Default(true);
    P.Property("OnCanResize", &TSplitter::OnCanResize);
    P.Property("OnMoved", &TSplitter::OnMoved);
}

// The cursor is switched only while it is still one of the two split cursors, so a cursor set by
// hand survives a change of Align.
void TSplitter::SetAlign(TAlign Value) {
    inherited::SetAlign(Value);
    if (FCursor != crHSplit && FCursor != crVSplit)
        return;
    SetCursor(Value == alTop || Value == alBottom ? crVSplit : crHSplit);
}

void TSplitter::SetBeveled(bool Value) {
    FBeveled = Value;
    Invalidate();
}

// Looks among the parent's visible controls with the same Align for one whose edge meets the
// splitter exactly; the first match in the parent's control order wins. Any Align other than the
// four sides finds none.
TControl* TSplitter::FindResizeControl() const {
    if (!FParent)
        return nullptr;
    for (Integer I = 0; I < FParent->ControlCount(); ++I) {
        TControl* C = FParent->Controls(I);
        if (C == this || !C->Visible() || C->Align() != Align())
            continue;
        bool Touches = false;
        switch (Align()) {
        case alLeft:
            Touches = C->Left() + C->Width() == Left();
            break;
        case alRight:
            Touches = C->Left() == Left() + Width();
            break;
        case alTop:
            Touches = C->Top() + C->Height() == Top();
            break;
        case alBottom:
            Touches = C->Top() == Top() + Height();
            break;
        default:
            break;
        }
        if (Touches)
            return C;
    }
    return nullptr;
}

Integer TSplitter::SizeOf(TControl* Control) const {
    return Horizontal() ? Control->Width() : Control->Height();
}

void TSplitter::ResizeControl(Integer Size) {
    // The edge away from us stays, so the parent's layout keeps the order of the aligned controls.
    const Integer L = FControl->Left(), T = FControl->Top();
    const Integer W = FControl->Width(), H = FControl->Height();
    switch (Align()) {
    case alRight:
        // Example: a right-aligned control at Left 200 and Width 100 resized to 80 moves to Left
        // 220, so its right edge stays at 300.
        FControl->SetBounds(L + W - Size, T, Size, H);
        break;
    case alBottom:
        FControl->SetBounds(L, T + H - Size, W, Size);
        break;
    default:
        if (Horizontal())
            FControl->SetWidth(Size);
        else
            FControl->SetHeight(Size);
        break;
    }
}

// Example: a left splitter dragged 20 pixels right from a start size of 100 asks for 120. With
// MinSize 30 and AutoSnap, a result of 14 falls below 15 and snaps to 0, while 20 is raised to 30.
Integer TSplitter::SizeAt(TPoint ParentPos) {
    const Integer Delta = Horizontal() ? ParentPos.X - FDownPos.X : ParentPos.Y - FDownPos.Y;
    // For right and bottom splitters the control lies beyond the splitter, so moving toward it
    // shrinks it and Delta is negated.
    const bool Grows = Align() == alLeft || Align() == alTop;
    Integer Size = FStartSize + (Grows ? Delta : -Delta);
    if (Size > FMaxSize)
        Size = FMaxSize;
    if (Size < FMinSize)
        Size = FAutoSnap && Size < FMinSize / 2 ? 0 : FMinSize;
    return std::max(0, Size);
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    inherited::MouseDown(Button, Shift, X, Y);
    // A drag starts only on a left press on an enabled splitter with a control to resize;
    // otherwise FDragging stays false and MouseMove and MouseUp do nothing.
    if (Button != mbLeft || !Enabled())
        return;
    FControl = FindResizeControl();
    if (!FControl)
        return;
    FDragging = true;
    // Points are turned into parent coordinates with the splitter's current Left and Top, so they
    // stay comparable when the splitter itself moves during the drag.
    FDownPos = {Left() + X, Top() + Y};
    FStartSize = FNewSize = SizeOf(FControl);
    // Room for the controls aligned across from us: all that is not aligned on our axis keeps
    // at least MinSize.
    Integer Used = 0;
    for (Integer I = 0; I < FParent->ControlCount(); ++I) {
        TControl* C = FParent->Controls(I);
        const bool SameAxis = Horizontal() ? C->Align() == alLeft || C->Align() == alRight
                                           : C->Align() == alTop || C->Align() == alBottom;
        if (C->Visible() && SameAxis)
            Used += SizeOf(C);
    }
    const TRect Client = FParent->ClientRect();
    const Integer Extent = Horizontal() ? Client.Width() : Client.Height();
    // Example: client width 500, same-axis controls using 200 of it (the resized one at 100),
    // MinSize 30: FMaxSize = 500 - 200 + 100 - 30 = 370, which leaves 30 for the rest.
    FMaxSize = std::max(FMinSize, Extent - Used + FStartSize - FMinSize);
    // The line starts at the splitter's own position and is drawn now, so MouseMove can move it by
    // erasing and redrawing.
    if (FResizeStyle == rsLine || FResizeStyle == rsPattern) {
        FLinePos = Horizontal() ? Left() : Top();
        ToggleLine();
    }
}

void TSplitter::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    inherited::MouseMove(Shift, X, Y);
    if (!FDragging)
        return;
    Integer Size = SizeAt({Left() + X, Top() + Y});
    bool Accept = true;
    // OnCanResize may change Size or refuse it; an unchanged size changes nothing.
    OnCanResize(this, Size, Accept);
    if (!Accept || Size == FNewSize)
        return;
    // Turns the size change into the line's shift along the axis; for right and bottom splitters a
    // growing control moves the line toward lower coordinates.
    const Integer Moved =
        (Align() == alLeft || Align() == alTop) ? Size - FNewSize : FNewSize - Size;
    FNewSize = Size;
    if (FResizeStyle == rsUpdate) {
        ResizeControl(Size);
        OnMoved(this);
    } else if (FResizeStyle != rsNone) {
        // The first call erases the old line and the second draws the new one, so one line stays
        // on screen.
        ToggleLine();
        FLinePos += Moved;
        ToggleLine();
    }
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    inherited::MouseUp(Button, Shift, X, Y);
    if (Button != mbLeft || !FDragging)
        return;
    if (FLineShown)
        ToggleLine();
    FDragging = false;
    // rsUpdate has already applied each size and run OnMoved during the moves; the other styles
    // apply the final size once, and skip it when the drag ends at the start size.
    if (FResizeStyle != rsUpdate && FNewSize != FStartSize) {
        ResizeControl(FNewSize);
        OnMoved(this);
    }
    FControl = nullptr;
}

// Inverting the same pixels twice restores them, so calls alternate between drawing and erasing a
// line of the splitter's thickness at FLinePos. Without a parent window it does nothing and
// FLineShown keeps its value.
void TSplitter::ToggleLine() {
    if (!FParent || !FParent->HandleAllocated())
        return;
    HDC DC = GetDC(FParent->Handle());
    if (Horizontal())
        PatBlt(DC, FLinePos, Top(), Width(), Height(), DSTINVERT);
    else
        PatBlt(DC, Left(), FLinePos, Width(), Height(), DSTINVERT);
    ReleaseDC(FParent->Handle(), DC);
    FLineShown = !FLineShown;
}

void TSplitter::Paint() {
    TCanvas* C = Canvas();
    TRect R = ClientRect();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Color());
    C->FillRect(R);
    if (FBeveled)
        Frame3D(C, R, clBtnHighlight, clBtnShadow, 1);
}
