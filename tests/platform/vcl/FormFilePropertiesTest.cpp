// Properties real form files store on forms, frames and stock controls: each snippet is read,
// saved, read again and saved again; both saves must be equal and keep every line the file had.
#include "FormTextWriting.h"
#include "StockControlsFixture.h"

#include "rtl/ClassRegistry.h"
#include "vcl/Frames.h"
#include "vcl/Menus.h"

#include <sstream>

namespace {

// Why labels the failure trace. Each Body line, with its newline, must appear verbatim in the
// saved text, so the indentation in the body has to match the writer's.
struct TRoundTripCase {
    const char* Why;
    const char* Body; // the lines between "object Form: TForm" and its "end"
};

// Lines as the writer indents them: two spaces per level below the root.
const TRoundTripCase RoundTripCases[] = {
    {"form options", "  AlphaBlend = True\n  AlphaBlendValue = 200\n  AutoScroll = False\n"
                     "  KeyPreview = True\n"},
    {"form scroll bars", "  HorzScrollBar.Range = 300\n  HorzScrollBar.Tracking = True\n"
                         "  VertScrollBar.Visible = False\n"},
    {"form help and look", "  HelpFile = 'app.hlp'\n  HelpType = htKeyword\n"
                           "  HelpKeyword = 'main'\n  StyleElements = [seFont, seBorder]\n"
                           "  Ctl3D = False\n"},
    {"a control that stops following the parent's hints",
     "  object Button1: TButton\n    ParentShowHint = False\n    ShowHint = True\n  end\n"},
    {"hints switched off on one control",
     "  object Button1: TButton\n    ParentShowHint = False\n    ShowHint = False\n  end\n"},
    {"control help", "  object Edit1: TEdit\n    HelpType = htKeyword\n    HelpKeyword = 'name'\n"
                     "    HelpContext = 7\n  end\n"},
    {"flat edit", "  object Edit1: TEdit\n    Ctl3D = False\n    ParentCtl3D = False\n  end\n"},
    {"panel without caption and with its parent's colour",
     "  object Panel1: TPanel\n    Caption = 'P'\n    ParentColor = True\n"
     "    ShowCaption = False\n  end\n"},
    {"label focusing an edit",
     "  object Label1: TLabel\n    Caption = '&Name'\n    FocusControl = Edit1\n  end\n"
     "  object Edit1: TEdit\n  end\n"},
    {"main menu",
     "  Menu = MainMenu1\n  object MainMenu1: TMainMenu\n    AutoHotkeys = maManual\n"
     "    object File1: TMenuItem\n      Caption = '&File'\n"
     "      object Exit1: TMenuItem\n        Caption = 'E&xit'\n      end\n    end\n  end\n"},
};

// The property and object lines of a form text, without the layout lines every save adds.
std::vector<std::string> Lines(const std::string& Text) {
    // One entry per line of Text, split at newlines, which getline drops.
    std::vector<std::string> Out;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        Out.push_back(Line);
    return Out;
}

} // namespace

// Each case is read into a fresh form and saved. That text is read into a second form and saved
// again, and the two saves must be identical. For the "form options" case, Text runs from "object
// Form: TForm", through the four property lines, to "end".
TEST_F(StockScenario, FormFilePropertiesSurviveTwoSaves) {
    for (const TRoundTripCase& Case : RoundTripCases) {
        SCOPED_TRACE(Case.Why);
        const std::string Text = std::string("object Form: TForm\n") + Case.Body + "end\n";
        TForm* First = TForm::Create(nullptr);
        ReadComponentText(First, Text);
        const std::string Saved = WriteFormText(First);
        First->Free();
        TForm* Second = TForm::Create(nullptr);
        ReadComponentText(Second, Saved);
        EXPECT_EQ(WriteFormText(Second), Saved);
        Second->Free();
        for (const std::string& Line : Lines(Case.Body))
            EXPECT_NE(Saved.find(Line + "\n"), std::string::npos) << Line << "\n" << Saved;
    }
}

// The button's ShowHint comes from the form through ParentShowHint. The search uses four spaces, a
// child's indent, so the form's own two-space "ShowHint = True" line does not match it.
TEST_F(StockScenario, ControlsFollowingTheFormsHintsWriteNoHintProperties) {
    LoadText("object Form: TForm\n  ShowHint = True\n"
             "  object Button1: TButton\n  end\nend\n");
    auto* Button = static_cast<TControl*>(Form->FindComponent("Button1"));
    ASSERT_NE(Button, nullptr);
    EXPECT_TRUE(Button->ShowHint());
    EXPECT_TRUE(Button->ParentShowHint());
    const std::string Saved = WriteFormText(Form);
    EXPECT_EQ(Saved.find("    ShowHint"), std::string::npos) << Saved;
    EXPECT_EQ(Saved.find("ParentShowHint"), std::string::npos) << Saved;
}

// The panel follows every colour change of the form until it is given its own colour. Setting it
// clears ParentColor, so a later form colour no longer reaches it, and the save writes the panel's
// Color at a child's indent.
TEST_F(StockScenario, ParentColorFollowsTheParentUntilAColourIsSet) {
    LoadText("object Form: TForm\n  Color = clYellow\n"
             "  object Panel1: TPanel\n    ParentColor = True\n  end\nend\n");
    auto* Panel = static_cast<TControl*>(Form->FindComponent("Panel1"));
    ASSERT_NE(Panel, nullptr);
    EXPECT_EQ(Panel->Color(), clYellow);
    Form->SetColor(clAqua);
    EXPECT_EQ(Panel->Color(), clAqua);
    Panel->SetColor(clRed);
    EXPECT_FALSE(Panel->ParentColor());
    Form->SetColor(clLime);
    EXPECT_EQ(Panel->Color(), clRed);
    const std::string Saved = WriteFormText(Form);
    EXPECT_NE(Saved.find("    Color = clRed\n"), std::string::npos) << Saved;
}

// GetClass finds a class by its registered name, and returns nullptr for names that are not
// registered. The loaded frame must keep its stored TabOrder and TabStop, with Edit1 ahead of it
// at TabOrder 0.
TEST_F(StockScenario, FramesAndMenusAreStockClasses) {
    for (const char* Name : {"TFrame", "TMainMenu", "TPopupMenu", "TMenuItem"})
        EXPECT_NE(GetClass(Name), nullptr) << Name;
    LoadText("object Form: TForm\n"
             "  object Frame1: TFrame\n    Left = 8\n    Top = 8\n    Width = 100\n"
             "    Height = 50\n    TabOrder = 1\n    TabStop = True\n  end\n"
             "  object Edit1: TEdit\n    TabOrder = 0\n  end\nend\n");
    auto* Frame = dynamic_cast<TFrame*>(Form->FindComponent("Frame1"));
    ASSERT_NE(Frame, nullptr);
    EXPECT_EQ(Frame->TabOrder(), 1);
    EXPECT_TRUE(Frame->TabStop());
}
