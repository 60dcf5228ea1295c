// A text control's own context menu driven as a person drives it: a right click on the control,
// which of Undo, Cut, Copy, Paste, Delete and Select All are enabled, a click on an item of the
// open menu. For the edit's and the memo's tests alike.
#pragma once

#include "StockControlsFixture.h"

#include "vcl/MenusSession.h"

#include "win32/WinUser.h"

#include <string>
#include <vector>

template <class TControl, class TBase = StockScenario>
class TextMenuScenario : public TBase {
protected:
    void RightClick(TControl* Control, TPoint Client = {30, 8}) {
        this->Display.MoveTo(Control->ClientToScreen(Client));
        this->Display.Click(TMouseButton::Right);
    }
    // A right click on a control that has not shown its menu yet: the menu opens, and the
    // control has the focus.
    void RightClickOpensTheMenu(TControl* Control) {
        RightClick(Control);
        ASSERT_NE(Control->ContextMenu(), nullptr);
        EXPECT_EQ(OpenMenuOf(), Control->ContextMenu());
        EXPECT_TRUE(Control->Focused()) << "the right click focuses the control";
    }
    void EmptyTheClipboard(TControl* Control) {
        OpenClipboard(Control->Handle());
        EmptyClipboard();
        CloseClipboard();
    }
    TMenuItem* Item(TControl* Control, const std::string& Caption) {
        TMenuItem* Items = Control->ContextMenu()->Items();
        for (int I = 0; I < Items->Count(); ++I)
            if (Items->Items(I)->Caption() == Caption)
                return Items->Items(I);
        return nullptr;
    }
    // Clicks an item of the open menu.
    void Choose(TControl* Control, const std::string& Caption) {
        TRect R = OpenMenuItemRect(Item(Control, Caption));
        ASSERT_FALSE(R.IsEmpty()) << Caption;
        this->Display.MoveTo({(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        this->Display.Click();
    }
    // A popup menu of the control's own, with one item.
    TPopupMenu* GiveOwnPopupMenu(TControl* Control) {
        auto* Own = TPopupMenu::Create(this->Form);
        Own->Items()->Add(TMenuItem::Create(Own));
        Own->Items()->Items(0)->SetCaption("Mine");
        Control->SetPopupMenu(Own);
        return Own;
    }
    std::vector<bool> EnabledItems(TControl* Control) {
        std::vector<bool> Out;
        for (const char* C : {"&Undo", "Cu&t", "&Copy", "&Paste", "&Delete", "Select &All"})
            Out.push_back(Item(Control, C)->Enabled());
        return Out;
    }
};
