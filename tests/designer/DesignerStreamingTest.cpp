// A form that holds a designer is written and read back by the platform's streaming, in the text
// and the binary form; older forms with the designer's former event properties still load.
#include "designer/RVXDsgDesigner.h"

#include "tests/platform/vcl/FormTextWriting.h"

#include "classes/Reader.h"
#include "rtl/ClassRegistry.h"
#include "vcl/FormText.h"
#include "vcl/StockControls.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

namespace {
// The designer's part of a form text.
std::string DesignerPart(const std::string& Text) {
    // Returns the text from the designer's object line up to the start of the Selection object. If
    // either line is missing, it returns the whole text, so the comparison then covers everything.
    const size_t Start = Text.find("  object RVXDesigner1");
    const size_t End = Text.find("  object Selection");
    return Start == std::string::npos || End == std::string::npos ? Text
                                                                  : Text.substr(Start, End - Start);
}

// A host form as an application declares it: fields bound by name, handlers by published name.
class THostForm : public TForm {
    RVX_CLASS(THostForm, TForm)
public:
    using TForm::TForm;
    // The reader assigns each created component to the field published under its object name.
    TRVXDesigner* RVXDesigner1 = nullptr;
    TRVXDesignObjects* Selection = nullptr;
    TRVXModule* Module = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    int Changes = 0;
    // Bound as the designer's OnChange handler through the text, it counts each call in Changes.
    void RVXDesigner1Change(TObject*) { ++Changes; }
    static void Publish(TPublisher<THostForm>& P) {
        P.Field("RVXDesigner1", &THostForm::RVXDesigner1);
        P.Field("Selection", &THostForm::Selection);
        P.Field("Module", &THostForm::Module);
        P.Field("PopupMenu1", &THostForm::PopupMenu1);
        // Publishes the handler under the name that the form text uses for OnChange, so the reader
        // can resolve it.
        P.Method<&THostForm::RVXDesigner1Change>("RVXDesigner1Change");
    }
};

// The designer's object sets only non-default values, and the expected round trip writes them back
// in this order, so the lines follow the published property order.
const char* const HostText = R"(object HostForm: THostForm
  Left = 0
  Top = 0
  Caption = 'Host'
  ClientHeight = 100
  ClientWidth = 200
  object RVXDesigner1: TRVXDesigner
    Selection = Selection
    Module = Module
    Grid.XStep = 4
    Grid.Color = clRed
    SnapToGrid = False
    Hints = [dhComponent, dhMove]
    PopupMenu = PopupMenu1
    HandleColor = clBlue
    ClipboardFormat = 'Gantry Library designer components'
    ShowNonvisualComponents = True
    ComponentCaptionsFont.Charset = DEFAULT_CHARSET
    ComponentCaptionsFont.Color = clWindowText
    ComponentCaptionsFont.Height = -12
    ComponentCaptionsFont.Name = 'MS Sans Serif'
    ComponentCaptionsFont.Style = []
    NonvisualComponentWidth = 32
    OnChange = RVXDesigner1Change
    Left = 16
    Top = 8
  end
  object Selection: TRVXDesignObjects
    Left = 48
    Top = 8
  end
  object Module: TRVXModule
    Left = 80
    Top = 8
  end
  object PopupMenu1: TPopupMenu
    Left = 112
    Top = 8
  end
end
)";

TEST(DesignerStreaming, AFormWithADesignerRoundTripsAsText) {
    // Registers the classes so the reader can create the objects named in the text and bind the
    // host class.
    RegisterStockControls();
    RegisterClasses({THostForm::StaticClass()});
    auto* Host = THostForm::Create(nullptr);
    ReadComponentText(Host, HostText);
    TRVXDesigner* D = Host->RVXDesigner1;
    ASSERT_NE(D, nullptr);
    EXPECT_EQ(D->Selection(), Host->Selection);
    EXPECT_EQ(D->Module(), Host->Module);
    EXPECT_EQ(D->PopupMenu(), Host->PopupMenu1);
    EXPECT_EQ(D->Grid()->XStep(), 4);
    EXPECT_EQ(D->Grid()->Color(), clRed);
    EXPECT_FALSE(D->SnapToGrid());
    EXPECT_EQ(D->Hints(), (TRVXDesignerHints{dhComponent, dhMove}));
    EXPECT_EQ(D->ClipboardFormat(), "Gantry Library designer components");
    // Reading the format name also registers it, so the word read back matches the registered id.
    EXPECT_EQ(D->ClipboardFormatWord(),
              RegisterClipboardFormat("Gantry Library designer components"));
    EXPECT_EQ(D->ComponentCaptionsFont()->Name(), "MS Sans Serif");
    EXPECT_EQ(D->NonvisualComponentWidth(), 32);
    // Calling the event reaches THostForm::RVXDesigner1Change through the binding made when the
    // text was read.
    D->OnChange(D);
    EXPECT_EQ(Host->Changes, 1);
    // Writing the form again must reproduce the designer's lines exactly: the same values in the
    // same order, with no default values added.
    EXPECT_EQ(DesignerPart(WriteFormText(Host)), DesignerPart(HostText));
    Host->Free();
}

TEST(DesignerStreaming, TheDefaultClipboardFormatIsNotWritten) {
    auto* Host = THostForm::Create(nullptr);
    Host->SetName("HostForm");
    auto* D = TRVXDesigner::Create(Host);
    D->SetName("RVXDesigner1");
    // With the default format name, no ClipboardFormat line is written at all.
    EXPECT_EQ(WriteFormText(Host).find("ClipboardFormat"), std::string::npos);
    D->SetClipboardFormat("Other");
    EXPECT_NE(WriteFormText(Host).find("ClipboardFormat = 'Other'"), std::string::npos);
    Host->Free();
}

TEST(DesignerStreaming, BinaryStreamsRoundTripToo) {
    RegisterStockControls();
    auto* Host = THostForm::Create(nullptr);
    ReadComponentText(Host, HostText);
    TMemoryStream Binary;
    {
        // The writer is scoped so that it is destroyed before the stream is rewound and read.
        TWriter Writer(Binary, 4096);
        Writer.WriteDescendent(Host, nullptr);
    }
    // The source form is freed before reading, so the new form can only get its values from the
    // stream.
    Host->Free();
    Binary.SetPosition(0);
    auto* Again = THostForm::Create(nullptr);
    {
        TReader Reader(Binary, 4096);
        Reader.ReadRootComponent(Again);
    }
    // The comparison is made against the original text, so the binary round trip must keep every
    // value that was read from it.
    EXPECT_EQ(DesignerPart(WriteFormText(Again)), DesignerPart(HostText));
    Again->Free();
}

TEST(DesignerStreaming, FormerEventPropertiesAreReadAndDropped) {
    RegisterStockControls();
    std::string Old = HostText;
    // The OnChange line marks where the former event lines are inserted, just after it.
    const std::string Marker = "    OnChange = RVXDesigner1Change\n";
    const char* const Legacy[] = {"OnChangeSelection",        "OnValidateName",
                                  "OnGetUniqueName",          "OnReadError",
                                  "OnReadFindMethod",         "OnReadSetName",
                                  "OnReadReferenceName",      "OnReadCreateComponent",
                                  "OnReadFindComponentClass", "OnClipboardFindComponentClass"};
    std::string Lines;
    for (const char* Name : Legacy)
        Lines += std::string("    ") + Name + " = OldHandler\n";
    Lines += "    OnGetUniqueName = nil\n";
    // Replaces the marker with itself followed by the former lines, so OnChange is still read as
    // before.
    Old.replace(Old.find(Marker), Marker.size(), Marker + Lines);
    auto* Host = THostForm::Create(nullptr);
    ReadComponentText(Host, Old);
    // The written text matches the original: the former event properties were read and dropped,
    // and OnChange still round-trips.
    EXPECT_EQ(DesignerPart(WriteFormText(Host)), DesignerPart(HostText));
    Host->Free();
}
} // namespace
