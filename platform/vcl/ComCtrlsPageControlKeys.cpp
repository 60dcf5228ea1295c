// Keys of the page control. While it has the focus, Left and Up show the page before, Right and
// Down the page after (no going round), and its active tab shows a focus rectangle; while the
// focus is anywhere in it, Ctrl+Tab shows the next page and Ctrl+Shift+Tab the previous one,
// going round. A page change that hides the focused control gives the focus to the first control
// of the new page, or to the page control when the page has none.
#include "ComCtrlsPageControl.h"
#include "Messages.h"
#include "ShiftState.h"

#include "win32/WinUser.h"

TTabSheet* TPageControl::FindNextPage(TTabSheet* Current, bool GoForward, bool Wrap) const {
    const Integer Count = PageCount();
    const Integer Start = Current ? Current->PageIndex() : (GoForward ? -1 : Count);
    for (Integer Step = 1; Step <= Count; ++Step) {
        Integer I = GoForward ? Start + Step : Start - Step;
        if (Wrap)
            I = (I % Count + Count) % Count;
        else if (I < 0 || I >= Count)
            return nullptr;
        if (Pages(I)->TabVisible())
            return Pages(I);
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool GoForward) {
    if (TTabSheet* Page = FindNextPage(FActivePage, GoForward, true))
        ChangeActivePage(Page);
}

bool TPageControl::HoldsFocus() {
    TWinControl* Focus = FindControl(GetFocus());
    return Focus && ContainsControl(Focus);
}

void TPageControl::KeyDown(Word& Key, TShiftState Shift) {
    inherited::KeyDown(Key, Shift);
    const bool Back = Key == VK_LEFT || Key == VK_UP, Forward = Key == VK_RIGHT || Key == VK_DOWN;
    if ((!Back && !Forward) || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt))
        return;
    if (TTabSheet* Page = FindNextPage(FActivePage, Forward, false))
        ChangeActivePage(Page);
    Key = 0;
}

bool TPageControl::DispatchKeyMessage(TMessage& Message) {
    switch (Message.Msg) {
    case WM_GETDLGCODE:
        Message.Result = DLGC_WANTARROWS;
        return true;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The focus rectangle: only the tabs are drawn again, the page keeps its pixels.
        if (HandleAllocated() && FActivePage) {
            const TRect R = TabRect(FActivePage->PageIndex());
            const RECT Tab{R.Left - 2, R.Top - 2, R.Right + 2, R.Bottom + 2};
            InvalidateRect(Handle(), &Tab, TRUE);
        }
        return false;
    case CM_DIALOGKEY: {
        const TShiftState Shift = KeyDataToShiftState(Message.LParam);
        if (Message.WParamLo() != VK_TAB || !Shift.Contains(ssCtrl) || Shift.Contains(ssAlt) ||
            !HoldsFocus())
            return false;
        SelectNextPage(!Shift.Contains(ssShift));
        Message.Result = 1;
        return true;
    }
    default:
        return false;
    }
}
