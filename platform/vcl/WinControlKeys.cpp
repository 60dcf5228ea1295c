// Keys of windowed controls: the pre-dispatch notification (CN_KEYDOWN) offers a key to the
// parents (CM_CHILDKEY) and turns Tab, Enter and Escape that the control does not want into
// dialog keys for its form; the form's key preview; the tab order and Tab navigation.
#include "Forms.h"

#include "win32/WinUser.h"

#include <algorithm>

namespace {
// The dialog-code bits that would make a control keep a key for itself.
LRESULT WantMask(WORD Key) {
    switch (Key) {
    case VK_TAB:
        return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_ESCAPE:
        return DLGC_WANTALLKEYS;
    default:
        return 0;
    }
}
} // namespace

void TWinControl::CNKeyDown(TMessage& Message) {
    Message.Result = 1;
    if (!ComponentState().Contains(csDesigning)) {
        WORD Key = Message.WParamLo();
        if (Perform(CM_CHILDKEY, Key, reinterpret_cast<LPARAM>(this)) != 0)
            return;
        LRESULT Mask = WantMask(Key);
        TCustomForm* Form = GetParentForm(this);
        if (Mask && Form && Perform(CM_WANTSPECIALKEY, Key, 0) == 0 &&
            (Perform(WM_GETDLGCODE, 0, 0) & Mask) == 0 &&
            Form->Perform(CM_DIALOGKEY, Key, Message.LParam) != 0)
            return;
    }
    Message.Result = 0;
}

void TWinControl::CMChildKey(TMessage& Message) {
    if (FParent)
        Message.Result = FParent->Perform(CM_CHILDKEY, Message.WParam, Message.LParam);
}

void TWinControl::CMDialogKey(TMessage& Message) {
    // Offered to the children until one takes it (a default or cancel button).
    for (Integer I = 0; I < ControlCount() && Message.Result == 0; ++I)
        Message.Result = Controls(I)->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam);
}

void TCustomForm::CMDialogKey(TMessage& Message) {
    TShiftState Shift = KeyDataToShiftState(Message.LParam);
    if (Message.WParamLo() == VK_TAB && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt)) {
        SelectNext(FActiveControl, !Shift.Contains(ssShift), true);
        Message.Result = 1;
        return;
    }
    inherited::CMDialogKey(Message);
}

bool TWinControl::HandleKeyMessage(TMessage& Message) {
    // The form's key preview sees the key before the control.
    TCustomForm* Form = GetParentForm(this);
    TWinControl* Preview = Form && Form != this && Form->KeyPreview() ? Form : nullptr;
    switch (Message.Msg) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        Word Key = Message.WParamLo();
        TShiftState Shift = KeyDataToShiftState(Message.LParam);
        bool Down = Message.Msg == WM_KEYDOWN || Message.Msg == WM_SYSKEYDOWN;
        for (TWinControl* C : {Preview, static_cast<TWinControl*>(this)}) {
            if (!C)
                continue;
            if (Down)
                C->KeyDown(Key, Shift);
            else
                C->KeyUp(Key, Shift);
            if (Key == 0)
                return true;
        }
        return false;
    }
    case WM_CHAR: {
        auto Key = static_cast<char16_t>(Message.WParamLo());
        for (TWinControl* C : {Preview, static_cast<TWinControl*>(this)}) {
            if (!C)
                continue;
            C->KeyPress(Key);
            if (Key == 0)
                return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift) {
    OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift) {
    OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char16_t& Key) {
    OnKeyPress(this, Key);
}

Integer TWinControl::TabOrder() const {
    if (!FParent)
        return FTabOrder;
    auto& List = FParent->FTabList;
    auto It = std::find(List.begin(), List.end(), this);
    return It == List.end() ? -1 : static_cast<Integer>(It - List.begin());
}

void TWinControl::SetTabOrder(Integer Value) {
    FTabOrder = Value;
    // While a form file is read the siblings are not all there yet: the parent sorts them when
    // loading ends.
    if (!FParent || ComponentState().Contains(csLoading))
        return;
    auto& List = FParent->FTabList;
    std::erase(List, this);
    auto Index = static_cast<size_t>(std::clamp<Integer>(Value, 0, Integer(List.size())));
    List.insert(List.begin() + static_cast<std::ptrdiff_t>(Index), this);
}

void TWinControl::FixupTabList() {
    std::stable_sort(FTabList.begin(), FTabList.end(), [](TWinControl* A, TWinControl* B) {
        auto Key = [](TWinControl* C) {
            return C->FTabOrder < 0 ? MaxInt : C->FTabOrder;
        };
        return Key(A) < Key(B);
    });
}

void TWinControl::Loaded() {
    inherited::Loaded();
    FixupTabList();
    if (ControlCount() > 0)
        Realign();
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) {
    for (TWinControl* Child : FTabList) {
        List.push_back(Child);
        Child->GetTabOrderList(List);
    }
}

TWinControl* TWinControl::FindNextControl(TWinControl* Current, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) {
    std::vector<TWinControl*> List;
    GetTabOrderList(List);
    if (List.empty())
        return nullptr;
    auto Count = static_cast<Integer>(List.size());
    auto Found = std::find(List.begin(), List.end(), Current);
    // Without a current control, forward starts at the first and backward at the last.
    Integer Start = Found == List.end() ? (GoForward ? Count - 1 : 0)
                                        : static_cast<Integer>(Found - List.begin());
    Integer I = Start;
    do {
        I = GoForward ? (I + 1) % Count : (I + Count - 1) % Count;
        TWinControl* C = List[static_cast<size_t>(I)];
        if (C != Current && C->CanFocus() && (!CheckTabStop || C->TabStop()) &&
            (!CheckParent || C->Parent() == this))
            return C;
    } while (I != Start);
    return nullptr;
}

void TWinControl::SelectNext(TWinControl* Current, bool GoForward, bool CheckTabStop) {
    if (TWinControl* Next = FindNextControl(Current, GoForward, CheckTabStop, false))
        Next->SetFocus();
}

void TWinControl::SelectFirst() {
    if (TWinControl* First = FindNextControl(nullptr, true, true, false))
        First->SetFocus();
}
