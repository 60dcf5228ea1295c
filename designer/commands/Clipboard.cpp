// Cut, copy and paste of the selection: the module's clipboard stream as one item of the
// designer's registered clipboard format, so designers with the same format name exchange
// components, in one program or between programs.
#include "designer/RVXDsgDesigner.h"

#include "designer/engine/Engine.h"
#include "designer/icons/NonvisualControl.h"
#include "designer/locks/LockModes.h"
#include "designer/selection/SelCtrls.h"

#include "classes/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace {
// Opens the clipboard for its lifetime.
class TClipboardScope {
public:
    explicit TClipboardScope(HWND Owner) : FOpen(OpenClipboard(Owner)) {
        if (!FOpen)
            RaiseLastOSError();
    }
    ~TClipboardScope() {
        if (FOpen)
            CloseClipboard();
    }
    TClipboardScope(const TClipboardScope&) = delete;
    TClipboardScope& operator=(const TClipboardScope&) = delete;

private:
    bool FOpen;
};

bool CanTakeSelection(TEngine* Engine, TRVXDesignerLockMode Refused) {
    TSelCtrls* Sel = Engine->SelCtrls();
    if (Sel->GetCount() == 0 || (Sel->GetCount() == 1 && Sel->GetItems(0) == Engine->Root()))
        return false;
    TWinControl* Parent = Engine->GetDesignParent(Sel->GetDefControl());
    for (int I = 0; I < Sel->GetCount(); ++I) {
        TControl* Control = Sel->GetItems(I);
        if (Control == Engine->Root() || Engine->GetDesignParent(Control) != Parent)
            continue;
        if ((ControlTreeLockMode(Control).Bits() & Refused.Bits()) != 0)
            return false;
    }
    return true;
}

// Where pasted components go: the last selected control when it takes children, else the
// nearest container above it (not an inline frame); the root without a selection.
TWinControl* PasteTarget(TEngine* Engine) {
    TComponent* Default = Engine->SelCtrls()->GetDefComp();
    if (!Default)
        return Engine->Root();
    if (dynamic_cast<TControl*>(Default)) {
        auto* Candidate = dynamic_cast<TWinControl*>(Default->GetChildParent());
        if (Candidate && Candidate->ControlStyle().Contains(csAcceptsControls))
            return Candidate;
    }
    return Engine->FindContainer(Engine->GetControlOf(Default), true);
}

bool IsOccupied(TEngine* Engine, TWinControl* Parent, TControl* Control, TPoint P) {
    if (Parent->HasChildAt(P, Control))
        return true;
    if (Parent == Engine->Root())
        for (TNonvisualControl* Icon : Engine->Icons())
            if (Icon != Control && Icon->Left() == P.X && Icon->Top() == P.Y)
                return true;
    return false;
}

// A copy lands one grid step right and down of a control already at its place.
TPoint PastePosition(TEngine* Engine, TControl* Control) {
    TWinControl* Parent = Engine->GetDesignParent(Control);
    if (!Parent)
        return {Control->Left(), Control->Top()};
    const TRVXDesignerGrid* Grid = Engine->Designer()->Grid();
    auto Clamp = [&](TPoint P) {
        return TPoint{std::min(P.X, Parent->Width() - Control->Width()),
                      std::min(P.Y, Parent->Height() - Control->Height())};
    };
    TPoint Previous{Control->Left(), Control->Top()};
    TPoint P = Clamp(Previous);
    while (IsOccupied(Engine, Parent, Control, P)) {
        P = Clamp({P.X + Grid->XStep(), P.Y + Grid->YStep()});
        if (P == Previous)
            break;
        Previous = P;
    }
    return P;
}
// Puts a pasted top-level component on its place and selects it, when it can be selected here.
void PlacePasted(TEngine* Engine, TComponent* Component) {
    TNonvisualControl* Icon = Engine->FindIcon(Component);
    auto* Control = dynamic_cast<TControl*>(Component);
    if (!Control)
        Control = Icon;
    if (!Control || !Engine->IsDesignControl(Control, true))
        return;
    if (Icon)
        Icon->Update();
    const TPoint P = PastePosition(Engine, Control);
    Control->SetBounds(P.X, P.Y, Control->Width(), Control->Height());
    if (Icon)
        Icon->Update();
    Engine->SelCtrls()->Add(Control);
}
} // namespace

bool TRVXCustomDesigner::CanCopyToClipboard() {
    return FEng && CanTakeSelection(FEng.get(), TRVXDesignerLockMode{lmNoCopy});
}

bool TRVXCustomDesigner::CanCutToClipboard() {
    return FEng && CanTakeSelection(FEng.get(), TRVXDesignerLockMode{lmNoCopy, lmNoDelete});
}

bool TRVXCustomDesigner::CanPasteFromClipboard() {
    if (!FEng || !IsClipboardFormatAvailable(ClipboardFormatWord()))
        return false;
    if (!FEng->SelCtrls()->GetDefComp())
        return true;
    TWinControl* Target = PasteTarget(FEng.get());
    return Target && !ControlLockMode(Target).Contains(lmNoInsertIn);
}

void TRVXCustomDesigner::CopyToClipboard() {
    CheckActive();
    if (!CanCopyToClipboard())
        return;
    const UINT Format = ClipboardFormatWord();
    TSelCtrls* Sel = FEng->SelCtrls();
    FEng->SelCtrls()->ClearNotChildrensOf(FEng->GetDesignParent(Sel->GetDefControl()));
    if (Sel->GetCount() == 0)
        return;
    TList Comps;
    Sel->GetComps(&Comps);
    TMemoryStream Stream;
    FModule->ClipboardSave(Stream, &Comps);
    const auto Size = static_cast<size_t>(Stream.Size());
    HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, Size);
    if (!Block)
        RaiseLastOSError();
    void* Data = GlobalLock(Block);
    if (!Data) {
        GlobalFree(Block);
        RaiseLastOSError();
    }
    std::memcpy(Data, Stream.Memory(), Size);
    GlobalUnlock(Block);
    TClipboardScope Clipboard(FEng->Form()->Handle());
    EmptyClipboard();
    if (!SetClipboardData(Format, Block)) {
        GlobalFree(Block);
        RaiseLastOSError();
    }
}

void TRVXCustomDesigner::CutToClipboard() {
    CheckActive();
    if (!CanCutToClipboard())
        return;
    CopyToClipboard();
    DeleteSelectedComponents();
}

void TRVXCustomDesigner::PasteFromClipboard() {
    CheckActive();
    if (!CanPasteFromClipboard())
        return;
    TMemoryStream Stream;
    {
        TClipboardScope Clipboard(FEng->Form()->Handle());
        HGLOBAL Block = GetClipboardData(ClipboardFormatWord());
        if (!Block)
            return;
        void* Data = GlobalLock(Block);
        if (!Data)
            RaiseLastOSError();
        Stream.Write(Data, static_cast<Longint>(GlobalSize(Block)));
        GlobalUnlock(Block);
    }
    Stream.SetPosition(0);
    TWinControl* Target = PasteTarget(FEng.get());
    if (!Target)
        Target = FEng->Root();
    TEngine* Engine = FEng.get();
    TSelCtrls* Sel = Engine->SelCtrls();
    // A stream that fails part-way (garbage under our format name, a cut-off transfer) leaves
    // the form as it was: what it had read is freed again.
    std::vector<TComponent*> Pasted;
    try {
        TSelUpdateScope Update(*Sel);
        Sel->Clear();
        FModule->ClipboardLoad(Stream, Target, [&](TComponent* Component) {
            Pasted.push_back(Component);
            PlacePasted(Engine, Component);
        });
    } catch (...) {
        for (auto It = Pasted.rbegin(); It != Pasted.rend(); ++It)
            (*It)->Free();
        throw;
    }
    Engine->UpdateAllComponents();
    Engine->Modified();
}
