// Layout of children: aligned controls filling the client area in order (with margins, padding
// and constraints), anchors keeping distances when a person resizes the form, DisableAlign
// batching, and the layout data of form files (explicit bounds, design size) read and written.
#include "VclScenarioFixture.h"

#include "vcl/FormText.h"

#include "classes/MemoryStream.h"
#include "classes/StreamFormat.h"
#include "classes/Writer.h"
#include "rtl/ClassRegistry.h"

#include "win32/Input.h"
#include "win32/WinUser.h"

namespace {

class AlignLayout : public VclScenario {
protected:
    TLoggingWinControl* Panel(const char* Name, TAlign Align, TRect Bounds = {0, 0, 50, 40}) {
        auto* C = Add<TLoggingWinControl>(Name, Bounds);
        C->SetAlign(Align);
        return C;
    }
    TRect Client() { return Form->ClientRect(); }
    // Resizes the form's window the way a person dragging its frame does.
    void ResizeFormBy(Integer DX, Integer DY) {
        RECT R;
        GetWindowRect(Form->Handle(), &R);
        InputTopLevelMoved(Form->Handle(), {R.Left, R.Top, R.Right + DX, R.Bottom + DY});
        Display.RunUntilIdle();
    }
};

} // namespace

TEST_F(AlignLayout, AlignedControlsFillTheClientAreaInOrder) {
    auto* Top = Panel("Top", alTop);
    auto* Bottom = Panel("Bottom", alBottom);
    auto* Left = Panel("Left", alLeft);
    auto* Right = Panel("Right", alRight);
    auto* Fill = Panel("Fill", alClient);
    const TRect C = Client();
    EXPECT_EQ(Top->BoundsRect(), TRect(0, 0, C.Right, 40));
    EXPECT_EQ(Bottom->BoundsRect(), TRect(0, C.Bottom - 40, C.Right, C.Bottom));
    EXPECT_EQ(Left->BoundsRect(), TRect(0, 40, 50, C.Bottom - 40));
    EXPECT_EQ(Right->BoundsRect(), TRect(C.Right - 50, 40, C.Right, C.Bottom - 40));
    EXPECT_EQ(Fill->BoundsRect(), TRect(50, 40, C.Right - 50, C.Bottom - 40));

    // Two top-aligned controls stack by their positions; moving the second above the first
    // swaps them.
    auto* Top2 = Panel("Top2", alTop, {0, 300, 10, 325});
    EXPECT_EQ(Top2->Top(), 40);
    Top2->SetTop(0);
    EXPECT_EQ(Top2->Top(), 0);
    EXPECT_EQ(Top->Top(), 25);
    EXPECT_EQ(Fill->Top(), 65);

    // A person makes the form larger: the client control grows, the right one moves.
    ResizeFormBy(40, 30);
    EXPECT_EQ(Fill->Width(), C.Width() + 40 - 100);
    EXPECT_EQ(Right->Left(), C.Right + 40 - 50);
    EXPECT_EQ(Bottom->Top(), C.Bottom + 30 - 40);

    // Leaving the alignment gives back the bounds set last from outside.
    Left->SetAlign(alNone);
    EXPECT_EQ(Left->BoundsRect(), TRect(0, 0, 50, 40));
    EXPECT_EQ(Fill->Left(), 0);
}

TEST_F(AlignLayout, MarginsPaddingAndConstraintsShapeTheLayout) {
    Form->Padding()->SetBounds(5, 6, 7, 8);
    auto* Top = Panel("Top", alTop);
    Top->SetAlignWithMargins(true);
    Top->Margins()->SetBounds(1, 2, 3, 4);
    auto* Fill = Panel("Fill", alClient);
    Fill->Constraints()->SetMaxWidth(100);
    const TRect C = Client();
    EXPECT_EQ(Top->BoundsRect(), TRect(6, 8, C.Right - 10, 48));
    EXPECT_EQ(Fill->BoundsRect(), TRect(5, 52, 105, C.Bottom - 8));
    // Constraints hold for explicit sizes too.
    Fill->SetAlign(alNone);
    Fill->Constraints()->SetMinHeight(30);
    Fill->SetBounds(0, 0, 500, 10);
    EXPECT_EQ(Fill->Width(), 100);
    EXPECT_EQ(Fill->Height(), 30);
    EXPECT_THROW(Fill->Constraints()->SetMinWidth(-1), EInvalidOperation);
}

TEST_F(AlignLayout, AnchorsKeepTheirDistancesWhenTheFormIsResized) {
    struct TCase {
        TAnchors Anchors;
        TRect Expected; // after the client grew by 100 x 60
    };
    const TCase Cases[] = {
        {{akLeft, akTop}, {100, 80, 140, 110}},
        {{akRight, akBottom}, {200, 140, 240, 170}},
        {{akLeft, akTop, akRight, akBottom}, {100, 80, 240, 170}},
        {{akTop}, {150, 80, 190, 110}}, // neither side: the centre keeps its proportion
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Format("anchors %d", {static_cast<Integer>(Case.Anchors.Bits())}));
        Form->SetBounds(100, 100, 400, 300);
        Display.RunUntilIdle();
        auto* C = Add<TLoggingWinControl>("Anchored", {100, 80, 140, 110});
        const TRect Client0 = Client();
        C->SetAnchors(Case.Anchors);
        ResizeFormBy(100, 60);
        TRect Expected = Case.Expected;
        if (Case.Anchors == TAnchors{akTop}) {
            Integer Centre = 120 * (Client0.Width() + 100) / Client0.Width();
            Expected = {Centre - 20, 80, Centre + 20, 110};
        }
        EXPECT_EQ(C->BoundsRect(), Expected);
        C->Free();
    }
}

TEST_F(AlignLayout, DisableAlignLaysOutOnceAtTheEnd) {
    auto* Top = Panel("Top", alTop);
    Form->DisableAlign();
    Top->SetHeight(70);
    auto* Fill = Panel("Fill", alClient, {0, 0, 10, 10});
    EXPECT_EQ(Fill->BoundsRect(), TRect(0, 0, 10, 10));
    Form->EnableAlign();
    EXPECT_EQ(Fill->Top(), 70);
    EXPECT_EQ(Fill->Height(), Client().Height() - 70);
    EXPECT_THROW(Form->EnableAlign(), EInvalidOperation);
}

TEST_F(AlignLayout, FormFileLayoutDataIsReadAndWrittenAsStored) {
    RegisterClasses({TLoggingWinControl::StaticClass()});
    // A child designed against a 300 x 200 client area, anchored right and bottom, and an
    // aligned one whose own bounds the file keeps as explicit ones.
    const std::string Text = "object Form: TForm\n"
                             "  Left = 0\n  Top = 0\n  ClientWidth = 500\n  ClientHeight = 300\n"
                             "  DesignSize = (\n    300\n    200)\n"
                             "  object Corner: TLoggingWinControl\n"
                             "    Left = 250\n    Top = 170\n    Width = 40\n    Height = 20\n"
                             "    Anchors = [akRight, akBottom]\n  end\n"
                             "  object Bar: TLoggingWinControl\n"
                             "    Left = 0\n    Top = 0\n    Width = 500\n    Height = 30\n"
                             "    Align = alTop\n    ExplicitLeft = 8\n    ExplicitTop = 9\n"
                             "    ExplicitWidth = 100\n  end\nend\n";
    TForm* Root = TForm::Create(nullptr);
    ReadComponentText(Root, Text);
    auto* Corner = static_cast<TControl*>(Root->FindComponent("Corner"));
    auto* Bar = static_cast<TControl*>(Root->FindComponent("Bar"));
    ASSERT_TRUE(Corner && Bar);
    EXPECT_EQ(Root->ClientWidth(), 500);
    // 200 wider and 100 taller than designed: the corner keeps its distances.
    EXPECT_EQ(Corner->BoundsRect(), TRect(450, 270, 490, 290));
    EXPECT_EQ(Bar->BoundsRect(), TRect(0, 0, 500, 30));
    EXPECT_EQ(Bar->ExplicitBounds(), TRect(8, 9, 108, 39));

    TMemoryStream Out, OutText;
    {
        TWriter Writer(Out, 4096);
        Writer.WriteDescendent(Root, nullptr);
    }
    Out.SetPosition(0);
    ObjectBinaryToText(Out, OutText);
    std::string Written(static_cast<const char*>(OutText.Memory()),
                        static_cast<size_t>(OutText.Size()));
    std::erase(Written, '\r');
    EXPECT_NE(Written.find("DesignSize = (\n    500\n    300)"), std::string::npos) << Written;
    EXPECT_NE(Written.find("Anchors = [akRight, akBottom]"), std::string::npos);
    EXPECT_NE(Written.find("ExplicitLeft = 8"), std::string::npos);
    EXPECT_NE(Written.find("ExplicitWidth = 100"), std::string::npos);
    // Explicit values equal to the actual ones are not written.
    EXPECT_EQ(Written.find("ExplicitHeight"), std::string::npos) << Written;
    Root->Free();
}
