// Placeholders of unknown classes on a form: which kind each becomes, how a control placeholder
// looks, and that moving it or holding known controls inside it changes nothing else when saved.
#include "FormTextWriting.h"
#include "StockControlsFixture.h"

#include "vcl/FormTextKeeping.h"

#include "vcl/ControlPlaceholder.h"
#include "vcl/StdCtrlsButtons.h"

namespace {

// Three top-level unknown classes: one with a size and a known button inside, one non-visual with
// an unknown child, and one with only an unknown child.
const std::string Text = "object Form: TForm\n"
                         "  Left = 0\n"
                         "  Top = 0\n"
                         "  object Tree1: TVirtualStringTree\n"
                         "    Left = 10\n"
                         "    Top = 20\n"
                         "    Width = 200\n"
                         "    Height = 120\n"
                         "    Header.Font.Name = 'Tahoma'\n"
                         "    OnGetText = Tree1GetText\n"
                         "    object Button1: TButton\n"
                         "      Left = 8\n"
                         "      Top = 60\n"
                         "      Width = 75\n"
                         "      Height = 25\n"
                         "      Caption = 'OK'\n"
                         "      TabOrder = 0\n"
                         "    end\n"
                         "  end\n"
                         "  object Query1: TFDQuery\n"
                         "    SQL.Strings = (\n"
                         "      'select 1')\n"
                         "    Left = 300\n"
                         "    Top = 40\n"
                         "    object Query1ID: TIntegerField\n"
                         "      FieldName = 'ID'\n"
                         "    end\n"
                         "  end\n"
                         "  object Pages1: TcxPageControl\n"
                         "    object Sheet1: TcxTabSheet\n"
                         "      Caption = 'One'\n"
                         "    end\n"
                         "  end\n"
                         "end\n";

class ControlPlaceholderScenario : public StockScenario {
protected:
    std::vector<TKeptPart> Kept;
    void SetUp() override {
        StockScenario::SetUp();
        // The reader returns kept parts alongside the components it builds.
        Kept = ReadComponentTextKeeping(Form, Text);
        Display.RunUntilIdle();
    }
};

TEST_F(ControlPlaceholderScenario, EachUnknownClassBecomesThePlaceholderItsDataAsksFor) {
    struct TCase {
        const char* Name;
        bool Control;
        const char* ClassName;
    };
    const TCase Cases[] = {
        {"Tree1", true, "TVirtualStringTree"}, // a size
        {"Query1", false, "TFDQuery"},         // a designer position only
        {"Query1ID", false, "TIntegerField"},  // inside a non-visual one
        {"Pages1", true, "TcxPageControl"},    // children and no designer position
        {"Sheet1", true, "TcxTabSheet"},       // inside a control
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TComponent* C = Form->FindComponent(Case.Name);
        ASSERT_NE(C, nullptr);
        // AsPlaceholder gives null for a component that is not a placeholder.
        IComponentPlaceholder* P = AsPlaceholder(C);
        ASSERT_NE(P, nullptr);
        EXPECT_EQ(P->OriginalClassName(), Case.ClassName);
        EXPECT_EQ(dynamic_cast<TControlPlaceholder*>(C) != nullptr, Case.Control);
    }
    auto* Tree = dynamic_cast<TControl*>(Form->FindComponent("Tree1"));
    // Bounds from Left/Top/Width/Height: 10 + 200 = 210 and 20 + 120 = 140.
    EXPECT_EQ(Tree->BoundsRect(), (TRect{10, 20, 210, 140}));
    // Designer position packed as Top in the high 16 bits and Left in the low ones.
    EXPECT_EQ(Form->FindComponent("Query1")->DesignInfo(), 40 << 16 | 300);
    // A known control read inside a placeholder is its child.
    EXPECT_EQ(dynamic_cast<TButton*>(Form->FindComponent("Button1"))->Parent(), Tree);
    EXPECT_EQ(Kept.size(), 5u);
    // Writing the form gives the input text back unchanged, including properties and children of
    // the unknown classes.
    EXPECT_EQ(WriteFormText(Form), Text);
}

TEST_F(ControlPlaceholderScenario, AControlPlaceholderIsAFramedHatchedBoxWithItsClassName) {
    auto* Tree = dynamic_cast<TControl*>(Form->FindComponent("Tree1"));
    ASSERT_NE(Tree, nullptr);
    // Freeing the only child leaves just the placeholder's own drawing inside the box.
    Form->FindComponent("Button1")->Free();
    Display.RunUntilIdle();
    EXPECT_EQ(Pixel(Tree, {0, 0}), ColorToRGB(clWindowText));
    // Opposite corners of the 200 by 120 box, (0, 0) and (199, 119), are both in the frame colour.
    EXPECT_EQ(Pixel(Tree, {199, 119}), ColorToRGB(clWindowText));
    // The hatch: both the shadow and the window colour inside, along one row.
    int Shadow = 0, Window = 0, Text = 0;
    // Row 100, from inside the left frame to inside the right one.
    for (int X = 1; X < 199; ++X) {
        const COLORREF C = Pixel(Tree, {X, 100});
        Shadow += C == ColorToRGB(clBtnShadow);
        Window += C == ColorToRGB(clWindow);
    }
    // The class name in the top left corner: dark pixels on the window colour.
    for (int X = 3; X < 100; ++X)
        for (int Y = 3; Y < 16; ++Y) {
            const COLORREF C = Pixel(Tree, {X, Y});
            // A pixel counts as dark when R + G + B is under 384.
            Text += GetRValue(C) + GetGValue(C) + GetBValue(C) < 3 * 128;
        }
    EXPECT_GT(Shadow, 10);
    EXPECT_GT(Window, 10);
    EXPECT_GT(Text, 20);
}

TEST_F(ControlPlaceholderScenario, MovingAndResizingAPlaceholderChangesOnlyItsBounds) {
    auto* Tree = dynamic_cast<TControl*>(Form->FindComponent("Tree1"));
    // Left goes from 10 to 18 and width from 200 to 240; top and height stay the same.
    Tree->SetBounds(18, 20, 240, 120);
    std::string Expected = Text;
    // Lengths 13 and 15 are those of the replaced lines. The first match is Tree1's, since the
    // form's own lines have two spaces and the button's have other values.
    Expected.replace(Expected.find("    Left = 10"), 13, "    Left = 18");
    Expected.replace(Expected.find("    Width = 200"), 15, "    Width = 240");
    EXPECT_EQ(WriteFormText(Form), Expected);
}

} // namespace
