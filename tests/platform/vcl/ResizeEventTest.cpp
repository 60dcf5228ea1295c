// OnResize: once per size change, from the program or the window system, never for a move and
// never while a form file is read.
#include "StockControlsFixture.h"

#include "vcl/ExtCtrlsPanel.h"
#include "win32/WinUser.h"

TEST_F(StockScenario, OnResizeFiresForEachSizeChange) {
    auto* Panel = Add<TPanel>("Panel1", Bounds(10, 10, 100, 50));
    Panel->OnResize = Counter.Event();
    Form->OnResize = Counter.Event();

    Panel->SetBounds(20, 20, 100, 50);
    EXPECT_TRUE(Counter.Events.empty()) << "a move is no resize";
    Panel->SetWidth(120);
    Panel->SetHeight(60);
    EXPECT_EQ(Counter.Events, (std::vector<std::string>{"Panel1", "Panel1"}));

    // The window system sizes the form (a person dragging its frame); an aligned panel follows.
    Counter.Events.clear();
    Panel->SetAlign(alClient);
    Counter.Events.clear();
    SetWindowPos(Form->Handle(), nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
    Display.RunUntilIdle();
    EXPECT_EQ(Form->Width(), 500);
    EXPECT_EQ(Counter.Events, (std::vector<std::string>{"Panel1", "Form"}));
}

namespace {
class TResizeForm : public TForm {
    RVX_CLASS(TResizeForm, TForm)
public:
    explicit TResizeForm(TComponent* AOwner) : TForm(AOwner) {}
    static void Publish(TPublisher<TResizeForm>& P) {
        P.Method<&TResizeForm::FormResize>("FormResize");
    }
    void FormResize(TObject*) { ++Resizes; }
    int Resizes = 0;
};
} // namespace

TEST_F(StockScenario, ReadingAFormFileReportsNoResize) {
    TResizeForm* Root = TResizeForm::Create(nullptr);
    ReadComponentText(Root, "object ResizeForm: TResizeForm\n  Width = 300\n  Height = 200\n"
                            "  OnResize = FormResize\nend\n");
    EXPECT_EQ(Root->Resizes, 0);
    Root->SetWidth(310);
    EXPECT_EQ(Root->Resizes, 1);
    Root->Free();
}
