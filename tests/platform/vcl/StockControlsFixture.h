// A headless screen with one shown form for the stock control scenarios, and a counter of events.
#pragma once

#include "backend/Headless.h"
#include "win32/Windows.h"
#include "vcl/FormText.h"
#include "vcl/Forms.h"
#include "vcl/StockControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Records the Name of each sender it is notified by, or "?" when the sender is not a component, so
// tests can check both the count and the order of events.
struct TEventCounter : TObject {
    std::vector<std::string> Events;
    void Notify(TObject* Sender) {
        auto* C = dynamic_cast<TComponent*>(Sender);
        Events.push_back(C ? C->Name() : std::string("?"));
    }
    TNotifyEvent Event() { return MakeEvent<&TEventCounter::Notify>(this); }
};

class StockScenario : public ::testing::Test {
protected:
    // The stock classes must be registered before form files naming them are read. RunUntilIdle
    // lets the shown form's window be created and painted before any input.
    void SetUp() override {
        RegisterStockControls();
        Form = TForm::Create(nullptr);
        Form->SetName("Form");
        Form->SetBounds(100, 100, 420, 320);
        Form->Show();
        Display.RunUntilIdle();
    }
    void TearDown() override {
        Form->Free();
        Display.RunUntilIdle();
    }
    // The form owns each control, so TearDown's Free releases it. The parent defaults to the form.
    // Running until idle makes the control's window exist before input reaches it.
    template <class C>
    C* Add(const char* Name, TRect Bounds, TWinControl* Parent = nullptr) {
        C* Control = C::Create(Form);
        Control->SetName(Name);
        Control->SetBoundsRect(Bounds);
        Control->SetParent(Parent ? Parent : Form);
        Display.RunUntilIdle();
        return Control;
    }
    void ClickAt(TControl* Control, TPoint Client) {
        Display.MoveTo(Control->ClientToScreen(Client));
        Display.Click();
    }
    // Reads a text form file into the form (its children become the form's).
    void LoadText(const std::string& Text) {
        ReadComponentText(Form, Text);
        Display.RunUntilIdle();
    }
    // Reads the screen, not the control's own drawing, so whatever is painted on top at that point
    // is what is returned.
    COLORREF Pixel(TControl* Control, TPoint Client) {
        return Display.ScreenPixel(Control->ClientToScreen(Client));
    }

    THeadlessBackend Display;
    TForm* Form = nullptr;
    TEventCounter Counter;
};
