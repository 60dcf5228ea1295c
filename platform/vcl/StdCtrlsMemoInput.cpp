// The memo's mouse and keys: placing the caret and selecting with the mouse (a drag past the top
// or bottom scrolls, a double click takes a word), moving and extending with the keys, typing,
// line breaks, deleting and the shared clipboard and undo keys.
#include "StdCtrlsMemo.h"

#include "win32/WinUser.h"

namespace {
constexpr UINT DragScrollInterval = 50;
} // namespace

void TMemo::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft) {
        if (CanFocus() && !Focused())
            SetFocus();
        const TPlace At = PlaceAt({X, Y});
        if (Shift.Contains(ssDouble)) {
            const auto [First, Last] = WordAt(LineAt(At.Line), At.Col);
            Select({At.Line, First}, {At.Line, Last});
        } else {
            MoveCaret(At, Shift.Contains(ssShift));
        }
    }
    inherited::MouseDown(Button, Shift, X, Y);
}

void TMemo::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    if (Shift.Contains(ssLeft) && MouseCapture()) {
        FDragPoint = {X, Y};
        DragSelect(FDragPoint);
    }
    inherited::MouseMove(Shift, X, Y);
}

void TMemo::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Button == mbLeft && HandleAllocated())
        KillTimer(Handle(), DragScrollTimer);
    inherited::MouseUp(Button, Shift, X, Y);
}

void TMemo::DragSelect(TPoint Client) {
    // Past an edge the caret goes one line beyond the lines shown, which scrolls them by one;
    // the timer goes on doing so while the mouse stays there.
    const TRect Area = TextArea();
    const bool Above = Client.Y < Area.Top;
    const bool Below = Client.Y >= Area.Top + VisibleLineCount() * LineHeight();
    if (Above)
        MoveCaret(PlaceOnLine(FTopLine - 1, Client.X), true);
    else if (Below)
        MoveCaret(PlaceOnLine(FTopLine + VisibleLineCount(), Client.X), true);
    else
        MoveCaret(PlaceAt(Client), true);
    if (Above || Below)
        SetTimer(Handle(), DragScrollTimer, DragScrollInterval, nullptr);
    else
        KillTimer(Handle(), DragScrollTimer);
}

void TMemo::DragScrollTick() {
    if (MouseCapture() && GetKeyState(VK_LBUTTON) < 0)
        DragSelect(FDragPoint);
    else
        KillTimer(Handle(), DragScrollTimer);
}

bool TMemo::DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) {
    if (inherited::DoMouseWheel(Shift, WheelDelta, MousePos))
        return true;
    SetTopLine(FTopLine - WheelDelta / WHEEL_DELTA * 3);
    return true;
}

void TMemo::MoveLines(Integer Delta, bool Extend) {
    // Up and down keep to the x where they started, through shorter lines.
    const int X = FGoalX.value_or(XOf(FCaret));
    MoveCaret(PlaceOnLine(FCaret.Line + Delta, X), Extend);
    FGoalX = X;
}

void TMemo::KeyDown(Word& Key, TShiftState Shift) {
    inherited::KeyDown(Key, Shift);
    if (auto Command = TextCommandOfKey(Key, Shift)) {
        RunTextCommand(*this, *Command);
        return;
    }
    const bool Extend = Shift.Contains(ssShift);
    const bool Ctrl = Shift.Contains(ssCtrl);
    const bool Selected = FAnchor != FCaret;
    switch (Key) {
    case VK_LEFT:
        MoveCaret(Selected && !Extend ? SelFirst() : PrevPlace(FCaret), Extend);
        break;
    case VK_RIGHT:
        MoveCaret(Selected && !Extend ? SelLast() : NextPlace(FCaret), Extend);
        break;
    case VK_UP:
        MoveLines(-1, Extend);
        break;
    case VK_DOWN:
        MoveLines(1, Extend);
        break;
    case VK_PRIOR:
        MoveLines(-VisibleLineCount(), Extend);
        break;
    case VK_NEXT:
        MoveLines(VisibleLineCount(), Extend);
        break;
    case VK_HOME:
        MoveCaret(Ctrl ? TPlace{} : TPlace{FCaret.Line, 0}, Extend);
        break;
    case VK_END:
        MoveCaret(Ctrl ? EndPlace() : TPlace{FCaret.Line, LineAt(FCaret.Line).size()}, Extend);
        break;
    case VK_RETURN:
        if (!FReadOnly && FWantReturns)
            SetSelText(std::string(sLineBreak));
        break;
    case VK_BACK:
        DeleteAtCaret(true);
        break;
    case VK_DELETE:
        DeleteAtCaret(false);
        break;
    default:
        break;
    }
}

void TMemo::DeleteAtCaret(bool Back) {
    if (FReadOnly)
        return;
    if (FAnchor == FCaret)
        FAnchor = Back ? PrevPlace(FCaret) : NextPlace(FCaret);
    ClearSelection();
}

void TMemo::KeyPress(char16_t& Key) {
    inherited::KeyPress(Key);
    if (const std::string Typed = FChars.Typed(Key, FWantTabs); !Typed.empty() && !FReadOnly) {
        SetSelText(Typed);
        FUndo.Typed();
    }
}
