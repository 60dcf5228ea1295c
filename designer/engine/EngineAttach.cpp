// Attaching the engine to the root (it becomes the design form's designer hook and the root is
// marked designing) and giving the root back.
#include "Engine.h"

#include "designer/RVXDsgPanel.h"
#include "designer/hints/EngineHint.h"
#include "designer/icons/NonvisualControl.h"
#include "designer/operations/DrawHandler.h"
#include "designer/selection/SelCtrls.h"

TEngine::TEngine(TRVXCustomDesigner* ADesigner, TWinControl* ARoot,
                 TRVXCustomDesignPanel* ADesignPanel)
    : FDesigner(ADesigner), FGrid(ADesigner->Grid()), FRoot(ARoot), FDesignPanel(ADesignPanel) {
    // These objects are made before AttachRoot, because AttachRoot uses the selection.
    FSelCtrls = std::make_unique<TSelCtrls>(this);
    FCompNotifier.reset(TEngCompNotifier::Create(this));
    FHint.reset(TEngHint::Create(this));
    FGridBitmap.reset(TBitmap::Create());
    AttachRoot();
}

void TEngine::AttachRoot() {
    auto* RootForm = dynamic_cast<TCustomForm*>(FRoot);
    // A form root with no panel is designed where it is. Otherwise the root is hosted in the
    // panel's inner form, and its old position is saved so DetachRoot can restore it.
    if (RootForm && !FDesignPanel) {
        FForm = RootForm;
    } else {
        FForm = RootForm ? RootForm : FDesignPanel->Form();
        FOldRootLeft = FRoot->Left();
        FOldRootTop = FRoot->Top();
        FDesignPanel->SetEngine(this);
        // A form root follows the inner form's window; without one yet, it joins when the
        // window is made.
        if (RootForm && FDesignPanel->HandleAllocated())
            RootForm->SetParentWindow(FDesignPanel->Form()->Handle());
        else if (!RootForm)
            FRoot->SetParent(FDesignPanel->Form());
        // Moves the root to the inner form's origin and keeps its size.
        FRoot->SetBounds(0, 0, FRoot->Width(), FRoot->Height());
        FDesignPanel->UpdateScrollCtrl();
    }
    // From here on, the form's messages reach IsDesignMsg.
    FForm->SetDesigner(this);
    FForm->SetDesigning(true, false);
    FRoot->SetDesigning(true, true);
    RedrawForm();
    FSelCtrls->SetRootWinControl(FRoot);
    // The selection is active only while the form has focus.
    FSelCtrls->SetActive(IsFormFocused());
    FSelCtrls->SetVisible(true);
    if (FDesigner->ShowNonvisualComponents())
        RecreateIcons();
    UpdateAllHandles();
}

TEngine::~TEngine() {
    // desDestroying is set first. The draw is then cancelled before the selection is cleared and
    // the icons are freed.
    FState.Include(desDestroying);
    CancelDraw();
    FSelCtrls->SetVisible(false);
    FSelCtrls->Clear();
    FSelCtrls->SetRootWinControl(nullptr);
    FreeAllIcons();
    DetachRoot();
    FHint.reset();
    FSelCtrls.reset();
    FCompNotifier.reset();
    FGridBitmap.reset();
    FDefNonVisibleBitmap.reset();
    if (FGridBrush)
        DeleteObject(FGridBrush);
}

void TEngine::DetachRoot() {
    // A form or root that is already being destroyed is not reset or redrawn; the engine is still
    // removed as the form's designer.
    const bool FormGoing = FForm->ComponentState().Contains(csDestroying);
    const bool RootGoing = FRoot->ComponentState().Contains(csDestroying);
    if (!FormGoing)
        FForm->SetDesigning(false, false);
    if (!RootGoing)
        FRoot->SetDesigning(false, true);
    FForm->SetDesigner(nullptr);
    if (!RootGoing && FDesignPanel) {
        if (auto* RootForm = dynamic_cast<TCustomForm*>(FRoot))
            RootForm->SetParentWindow(nullptr);
        else
            FRoot->SetParent(nullptr);
        // Restores the position saved in AttachRoot.
        FRoot->SetBounds(FOldRootLeft, FOldRootTop, FRoot->Width(), FRoot->Height());
    }
    if (FDesignPanel)
        FDesignPanel->SetEngine(nullptr);
    if (!FormGoing)
        RedrawForm();
}

void TEngine::RedrawForm() {
    if (auto* Form = dynamic_cast<TWinControl*>(FForm)) {
        Form->UpdateControlState();
        if (Form->HandleAllocated())
            RedrawWindow(Form->Handle(), nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void TEngine::AttachRootToPanelForm(HWND AHandle) {
    // A form root has no parent control: its window follows the inner form's by handle.
    auto* RootForm = dynamic_cast<TCustomForm*>(FRoot);
    if (!RootForm)
        return;
    // When the inner form gets a window, the handles are updated and the root's window is attached
    // and shown. When it loses its window, the root is only detached from it.
    if (AHandle) {
        UpdateAllHandles();
        RootForm->SetParentWindow(AHandle);
        ShowWindow(RootForm->Handle(), SW_SHOW);
        if (FDesigner->ShowNonvisualComponents())
            RecreateIcons();
    } else {
        RootForm->SetParentWindow(nullptr);
    }
}
