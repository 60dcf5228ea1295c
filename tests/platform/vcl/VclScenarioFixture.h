// A headless screen with one shown form, and controls that log what reaches them.
#pragma once

#include "backend/Headless.h"
#include "win32/Windows.h"
#include "vcl/Application.h"
#include "vcl/ControlsCustom.h"
#include "vcl/Forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using TLog = std::vector<std::string>;

// Logs its mouse and key events, and the CN_ notifications it receives.
template <class Base>
class TLogging : public Base {
public:
    // Log stays null until a fixture points it at its own log, and with a null Log, Add records
    // nothing.
    explicit TLogging(TComponent* AOwner) : Base(AOwner) {}
    TLog* Log = nullptr;
    // When this is nonzero, CN_KEYDOWN is answered with it and never reaches Base; when it is
    // zero, Base handles the message as usual.
    LRESULT CNKeyDownAnswer = 0;

    void Add(const std::string& Line) {
        if (Log)
            Log->push_back(this->Name() + ":" + Line);
    }
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == CN_KEYDOWN) {
            // WParamLo carries the key code.
            Add("CN_KEYDOWN " + std::to_string(Message.WParamLo()));
            if (CNKeyDownAnswer) {
                Message.Result = CNKeyDownAnswer;
                return;
            }
        }
        Base::Dispatch(Message);
    }

protected:
    void Click() override {
        Add("Click");
        Base::Click();
    }
    void DblClick() override {
        Add("DblClick");
        Base::DblClick();
    }
    // The mouse overrides only log and never call Base, so the base class's own handling of
    // presses and releases does not run.
    void MouseDown(TMouseButton B, TShiftState S, Integer X, Integer Y) override {
        Add(Describe("MouseDown", B, S, X, Y));
    }
    void MouseUp(TMouseButton B, TShiftState S, Integer X, Integer Y) override {
        Add(Describe("MouseUp", B, S, X, Y));
    }
    // Returning true reports the wheel as handled.
    bool DoMouseWheel(TShiftState, Integer Delta, TPoint) override {
        Add("Wheel " + std::to_string(Delta));
        return true;
    }

private:
    static std::string Describe(const char* What, TMouseButton B, TShiftState S, Integer X,
                                Integer Y) {
        // Any button other than left or right logs as M; a double press at 5,7 logs as "MouseDown
        // L dbl 5,7".
        std::string Line = std::string(What) + (B == mbLeft ? " L" : B == mbRight ? " R" : " M");
        if (S.Contains(ssDouble))
            Line += " dbl";
        return Line + " " + std::to_string(X) + "," + std::to_string(Y);
    }
};

class TLoggingWinControl : public TLogging<TCustomControl> {
    RVX_CLASS(TLoggingWinControl, TLogging<TCustomControl>)
public:
    explicit TLoggingWinControl(TComponent* AOwner) : TLogging(AOwner) {}

protected:
    void KeyDown(Word& Key, TShiftState Shift) override {
        Add("KeyDown " + std::to_string(Key));
        inherited::KeyDown(Key, Shift);
    }
    void KeyPress(char16_t& Key) override {
        // The cast keeps only the low byte of the character, so characters above 255 log altered.
        Add(std::string("KeyPress ") + static_cast<char>(Key));
        inherited::KeyPress(Key);
    }
};

class TLoggingGraphic : public TLogging<TGraphicControl> {
    RVX_CLASS(TLoggingGraphic, TLogging<TGraphicControl>)
public:
    explicit TLoggingGraphic(TComponent* AOwner) : TLogging(AOwner) {}
};

class VclScenario : public ::testing::Test {
protected:
    void SetUp() override {
        // The form has no owner; TearDown frees it.
        Form = TForm::Create(nullptr);
        Form->SetName("Form");
        Form->SetBounds(100, 100, 400, 300);
        Form->Show();
        Display.RunUntilIdle();
    }
    void TearDown() override {
        if (Form)
            Form->Free();
        // Running until idle after the free lets the destruction messages drain before the next
        // test.
        Display.RunUntilIdle();
    }
    template <class C>
    C* Add(const char* Name, TRect Bounds, TWinControl* Parent = nullptr) {
        // Form owns every added control, so freeing the form in TearDown frees them too; the
        // parent defaults to the form.
        C* Control = C::Create(Form);
        Control->SetName(Name);
        Control->SetBoundsRect(Bounds);
        Control->SetParent(Parent ? Parent : Form);
        // C must have a Log member, so this Add builds only for logging control types.
        Control->Log = &Log;
        Display.RunUntilIdle();
        return Control;
    }
    // Moves the cursor to a client point of a control.
    void MoveTo(TControl* Control, TPoint Client) {
        Display.MoveTo(Control->ClientToScreen(Client));
    }

    THeadlessBackend Display;
    TForm* Form = nullptr;
    TLog Log;
};
