/*
 * Builds the shared test scenario: a host form that owns the designer, module and selection, and a
 * separate design form with a panel (holding a button and an edit), a second button, a label and a
 * timer. The input helpers drive a simulated Display, moving its clock forward and running it idle
 * before each pointer action and pressing modifier keys around clicks. Tests may call Activate to
 * make Form the root and switch the designer on. SelectionLines and EngineSelectionLines render
 * the designer's list and the engine's selection as comparable text.
 */
#include "DesignerFixture.h"

#include "designer/engine/Engine.h"
#include "designer/selection/SelCtrls.h"

#include "vcl/Application.h"
#include "vcl/StockControls.h"
#include "win32/Windows.h"

namespace {
// Each control is owned by the form, so FindComponent sees it and freeing the form frees it. The
// rectangle is left, top, right, bottom, so Button2's {16, 200, 96, 225} is 80×25.
template <class C>
C* AddControl(TForm* Owner, const char* Name, TRect Bounds, TWinControl* Parent) {
    C* Control = C::Create(Owner);
    Control->SetName(Name);
    Control->SetBoundsRect(Bounds);
    Control->SetParent(Parent);
    return Control;
}
} // namespace

void DesignerScenario::SetUp() {
    RegisterStockControls();
    // Exceptions that reach the application are logged into Errors instead of being shown.
    Application->OnException = MakeEvent<&TErrorLog::Handle>(&Errors);
    Host = TForm::Create(nullptr);
    Host->SetName("Host");
    Host->SetBounds(600, 50, 300, 200);
    // The designer, module and selection are owned by Host, so freeing Host frees them.
    Designer = TRVXDesigner::Create(Host);
    Designer->SetName("Designer");
    Module = TRVXModule::Create(Host);
    Module->SetName("Module");
    Selection = TRVXDesignObjects::Create(Host);
    Selection->SetName("Selection");
    Designer->SetModule(Module);
    Designer->SetSelection(Selection);
    BuildDesignForm();
    Host->Show();
    Form->Show();
    Display.RunUntilIdle();
}

void DesignerScenario::BuildDesignForm() {
    // Form has no owner, so TearDown frees it separately from Host.
    Form = TForm::Create(nullptr);
    Form->SetName("Form2");
    Form->SetBounds(100, 100, 400, 320);
    Panel1 = AddControl<TPanel>(Form, "Panel1", {16, 16, 216, 116}, Form);
    Button1 = AddControl<TButton>(Form, "Button1", {8, 8, 88, 33}, Panel1);
    Edit1 = AddControl<TEdit>(Form, "Edit1", {96, 8, 186, 29}, Panel1);
    Button2 = AddControl<TButton>(Form, "Button2", {16, 200, 96, 225}, Form);
    Label1 = AddControl<TLabel>(Form, "Label1", {120, 200, 180, 215}, Form);
    Timer1 = TTimer::Create(Form);
    Timer1->SetName("Timer1");
}

void DesignerScenario::TearDown() {
    // The handler is detached before the forms are freed.
    Application->OnException = nullptr;
    if (Host)
        Host->Free();
    // Tests may have freed Form already with FreeAndNil, which leaves this pointer null.
    if (Form)
        Form->Free();
    Display.RunUntilIdle();
}

void DesignerScenario::Activate() {
    Module->SetRoot(Form);
    Designer->SetActive(true);
    Display.RunUntilIdle();
}

void DesignerScenario::HoldKeys(TShiftState Shift) {
    // Shift goes down before Ctrl, and ReleaseKeys lifts them in the reverse order.
    if (Shift.Contains(ssShift))
        Display.KeyDown(VK_SHIFT);
    if (Shift.Contains(ssCtrl))
        Display.KeyDown(VK_CONTROL);
}

void DesignerScenario::ReleaseKeys(TShiftState Shift) {
    if (Shift.Contains(ssCtrl))
        Display.KeyUp(VK_CONTROL);
    if (Shift.Contains(ssShift))
        Display.KeyUp(VK_SHIFT);
}

// Clicks are a second apart, so two in a row at one place are never a double click.
void DesignerScenario::ClickAt(TControl* Control, TPoint Client, TShiftState Shift) {
    Display.AdvanceClock(1000);
    // Pending messages are handled before the pointer moves.
    Display.RunUntilIdle();
    Display.MoveTo(Control->ClientToScreen(Client));
    HoldKeys(Shift);
    Display.Click();
    ReleaseKeys(Shift);
}

void DesignerScenario::ClickOn(TControl* Control, TShiftState Shift) {
    // Clicks at the centre of the control's client area.
    ClickAt(Control, {Control->Width() / 2, Control->Height() / 2}, Shift);
}

void DesignerScenario::DragScreen(TPoint From, TPoint To, int Steps) {
    Display.AdvanceClock(1000);
    Display.RunUntilIdle();
    Display.Drag(From, To, Steps);
}

void DesignerScenario::RightClickOn(TControl* Control) {
    Display.AdvanceClock(1000);
    Display.RunUntilIdle();
    Display.MoveTo(Control->ClientToScreen({Control->Width() / 2, Control->Height() / 2}));
    // Presses no modifier keys, and follows the same clock step as ClickAt.
    Display.Click(TMouseButton::Right);
}

TLines DesignerScenario::SelectionLines() const {
    TLines Lines;
    for (int I = 0; I < Selection->Count(); ++I) {
        TPersistent* Item = Selection->Item(I);
        // Gives text such as "Button2: TButton".
        Lines.push_back(Item->GetNamePath() + ": " + Item->ClassName());
    }
    return Lines;
}

TLines DesignerScenario::EngineSelectionLines() const {
    TLines Lines;
    TEngine* Engine = Designer->Engine();
    // An inactive designer has no engine, and the result is then empty.
    if (!Engine)
        return Lines;
    for (int I = 0; I < Engine->SelCtrls()->GetCount(); ++I) {
        TComponent* Comp = Engine->SelCtrls()->GetComp(I);
        Lines.push_back(Comp->Name() + ": " + Comp->ClassName());
    }
    return Lines;
}
