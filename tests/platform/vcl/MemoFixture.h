// A memo on the stock scenario's form, with the points a person clicks and the keys a person
// presses: a row and a place in it, keys held with Ctrl or Shift, and the lines as a list.
#pragma once

#include "StockControlsFixture.h"

#include "vcl/StdCtrlsMemo.h"

#include "win32/WinUser.h"

#include <initializer_list>
#include <string>
#include <vector>

// A key, with Shift or Ctrl held or not.
struct TKeyPress {
    UINT Key;
    bool Shift = false;
    bool Ctrl = false;
};

class MemoScenario : public StockScenario {
protected:
    TMemo* MakeMemo(std::initializer_list<const char*> Lines, TRect Bounds = {10, 10, 210, 90}) {
        auto* Memo = Add<TMemo>("Memo1", Bounds);
        for (const char* Line : Lines)
            Memo->Lines()->Add(Line);
        Memo->OnChange = Counter.Event();
        return Memo;
    }
    static int RowHeight(TMemo* Memo) {
        Memo->Canvas()->Font()->Assign(Memo->Font());
        return Memo->Canvas()->TextHeight("Wg");
    }
    // The client point in the middle of the row shown at Row, just after Prefix (left aligned).
    static TPoint After(TMemo* Memo, int Row, const std::string& Prefix) {
        Memo->Canvas()->Font()->Assign(Memo->Font());
        return {1 + Memo->Canvas()->TextWidth(Prefix), Row * RowHeight(Memo) + RowHeight(Memo) / 2};
    }
    void ClickWith(UINT Modifier, TMemo* Memo, TPoint Client) {
        Display.KeyDown(Modifier);
        ClickAt(Memo, Client);
        Display.KeyUp(Modifier);
    }
    void KeyWith(UINT Modifier, UINT Key) {
        Display.KeyDown(Modifier);
        Display.Key(Key);
        Display.KeyUp(Modifier);
    }
    void Press(const TKeyPress& K) {
        if (K.Ctrl)
            Display.KeyDown(VK_CONTROL);
        if (K.Shift)
            Display.KeyDown(VK_SHIFT);
        Display.Key(K.Key);
        if (K.Shift)
            Display.KeyUp(VK_SHIFT);
        if (K.Ctrl)
            Display.KeyUp(VK_CONTROL);
    }
    // Lets a double-click's time pass, so that the next click is a click of its own.
    void Pause() { Display.AdvanceClock(GetDoubleClickTime() + 1); }
    static std::vector<std::string> LinesOf(TMemo* Memo) {
        std::vector<std::string> Out;
        for (Integer I = 0; I < Memo->Lines()->Count(); ++I)
            Out.push_back(Memo->Lines()->Get(I));
        return Out;
    }
};
