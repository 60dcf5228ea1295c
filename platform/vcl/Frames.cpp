/*
 * Builds frames. The constructor sets a 320×240 size, the control style and no tab stop.
 * AfterConstruction reads the class's form text into the new frame when FrameFormText gives any.
 * GetChildren adds components without a parent, so they are written with the frame.
 */
#include "Frames.h"

#include "FormText.h"
#include "StockPublish.h"

TCustomFrame::TCustomFrame(TComponent* AOwner) : TScrollingWinControl(AOwner) {
    FControlStyle = {csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption,
                     csDoubleClicks};
    FWidth = 320;
    FHeight = 240;
    FTabStop = false;
}

void TCustomFrame::AfterConstruction() {
    inherited::AfterConstruction();
    std::string_view Text = FrameFormText();
    if (Text.empty())
        return;
    ReadComponentText(this, Text);
}

void TCustomFrame::GetChildren(TGetChildProc Proc, TComponent* Root) {
    inherited::GetChildren(Proc, Root);
    // Only when the frame itself is the root being written; under another root only the inherited
    // children are given.
    if (Root == this)
        for (TComponent* C : ComponentList())
            if (!C->HasParent())
                Proc(C);
}

void TFrame::Publish(TPublisher<TFrame>& P) {
    PublishWinControlBasics(P, true);
    P.Property("HorzScrollBar", &TScrollingWinControl::HorzScrollBar,
               &TScrollingWinControl::SetHorzScrollBar);
    P.Property("VertScrollBar", &TScrollingWinControl::VertScrollBar,
               &TScrollingWinControl::SetVertScrollBar);
    P.Property("AutoScroll", &TScrollingWinControl::AutoScroll,
               &TScrollingWinControl::SetAutoScroll)
        .Default(true);
    P.Property("OnResize", &TControl::OnResize);
}
