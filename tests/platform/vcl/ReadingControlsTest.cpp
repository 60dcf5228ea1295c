// Controls read into a shown form: each windowed one gets its window once its state is read, at
// the bounds and with the caption it was read with, parents before children, in the order the
// controls were read, never moved property by property.
#include "VclScenarioFixture.h"

#include "classes/MemoryStream.h"
#include "classes/Reader.h"
#include "classes/Writer.h"
#include "rtl/ClassRegistry.h"

namespace {
// Points at the running test's Made list only between SetUp and TearDown and is null otherwise, so
// controls made outside a test log nothing.
std::vector<std::string>* WindowLog = nullptr;

std::string Describe(const TRect& R) {
    return std::to_string(R.Left) + "," + std::to_string(R.Top) + " " + std::to_string(R.Width()) +
           "x" + std::to_string(R.Height());
}

// Logs when its window is made (where, with which text) and each time the window moves or is
// sized afterwards.
class TWindowLogControl : public TCustomControl {
    RVX_CLASS(TWindowLogControl, TCustomControl)
public:
    // Adds to the inherited style flags rather than replacing them.
    explicit TWindowLogControl(TComponent* AOwner) : TCustomControl(AOwner) {
        SetControlStyle(ControlStyle() + csAcceptsControls + csSetCaption);
    }
    // Caption is published so the writer stores it and the reader sets it before the window
    // exists, which the caption text in the WM_CREATE log shows.
    static void Publish(TPublisher<TWindowLogControl>& P) {
        P.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    }

protected:
    void WndProc(TMessage& Message) override {
        // WM_CREATE's LParam holds the CREATESTRUCT, whose x, y, cx, cy and lpszName are the
        // position, size and title the window is made with; Bounds turns the size back into a
        // rectangle for Describe.
        if (WindowLog && Message.Msg == WM_CREATE) {
            const auto* CS = reinterpret_cast<const CREATESTRUCT*>(Message.LParam);
            WindowLog->push_back(Name() + " made at " +
                                 Describe(Bounds(CS->x, CS->y, CS->cx, CS->cy)) + " '" +
                                 CS->lpszName + "'");
        }
        if (WindowLog && Message.Msg == WM_WINDOWPOSCHANGED) {
            const auto* Pos = reinterpret_cast<const WINDOWPOS*>(Message.LParam);
            // Both SWP_NOMOVE and SWP_NOSIZE set means neither position nor size changed, as for a
            // show or a z-order change; any other case is logged as a move, which the test expects
            // never to see.
            if ((Pos->flags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
                WindowLog->push_back(Name() + " moved");
        }
        // Logging comes first, and every message still reaches the inherited handler.
        inherited::WndProc(Message);
    }
};

class ReadingControls : public VclScenario {
protected:
    void SetUp() override {
        VclScenario::SetUp();
        RegisterClasses({TWindowLogControl::StaticClass()});
        WindowLog = &Made;
    }
    void TearDown() override {
        WindowLog = nullptr;
        VclScenario::TearDown();
    }
    // Name, bounds and caption are all set before the parent, so each control has its full state
    // when it is written.
    TWindowLogControl* Make(const char* Name, TRect Bounds, TWinControl* Parent) {
        auto* C = TWindowLogControl::Create(Form);
        C->SetName(Name);
        C->SetBoundsRect(Bounds);
        C->SetCaption(std::string("caption of ") + Name);
        C->SetParent(Parent);
        return C;
    }
    // Names of the windowed children of Parent, top first.
    std::vector<std::string> WindowOrder(TWinControl* Parent) {
        std::vector<std::string> Names;
        for (HWND W = GetWindow(Parent->Handle(), GW_CHILD); W; W = GetWindow(W, GW_HWNDNEXT))
            Names.push_back(FindControl(W)->Name());
        return Names;
    }
    std::vector<std::string> Made;
};

TEST_F(ReadingControls, EachGetsItsWindowOnceAtTheStateItWasReadWith) {
    auto* Panel = Make("Panel", {10, 20, 210, 170}, Form);
    Make("Inner1", {5, 6, 55, 36}, Panel);
    Make("Inner2", {60, 6, 110, 36}, Panel);
    Make("Button", {220, 20, 300, 45}, Form);
    const std::vector<std::string> FormOrder = WindowOrder(Form);
    const std::vector<std::string> PanelOrder = WindowOrder(Panel);
    // Panel (with its children) and Button are written as a signed component list closed by
    // WriteListEnd, the layout ReadComponents reads back; the writer's scope ends before reading
    // so it finishes writing.
    TMemoryStream Stream;
    {
        TWriter Writer(Stream, 1024);
        Writer.SetRoot(Form);
        for (TComponent* C : {static_cast<TComponent*>(Panel), Form->FindComponent("Button")}) {
            Writer.WriteSignature();
            Writer.WriteComponent(C);
        }
        Writer.WriteListEnd();
    }
    // The originals are freed so the read controls can take the same names and be the form's only
    // such children.
    Panel->Free();
    Form->FindComponent("Button")->Free();
    Display.RunUntilIdle();

    Made.clear();
    Stream.SetPosition(0);
    TReader Reader(Stream, 1024);
    Reader.ReadComponents(Form, Form, nullptr);
    // Worked: Panel written at {10, 20, 210, 170} is made at 10,20 200x150 in one go, and no
    // "moved" line appears for any control.
    EXPECT_EQ(Made, (std::vector<std::string>{"Panel made at 10,20 200x150 'caption of Panel'",
                                              "Inner1 made at 5,6 50x30 'caption of Inner1'",
                                              "Inner2 made at 60,6 50x30 'caption of Inner2'",
                                              "Button made at 220,20 80x25 'caption of Button'"}));
    auto* Read = dynamic_cast<TWinControl*>(Form->FindComponent("Panel"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(WindowOrder(Form), FormOrder);
    EXPECT_EQ(WindowOrder(Read), PanelOrder);
    RECT R;
    GetWindowRect(Read->Handle(), &R);
    // GetWindowRect gives screen coordinates, so the expected client-relative rectangle is offset
    // by the form's client origin.
    EXPECT_EQ(TRect(R), OffsetRectBy(TRect{10, 20, 210, 170}, Form->ClientOrigin()));
    EXPECT_TRUE(IsWindowVisible(Read->Handle()));
}
} // namespace
