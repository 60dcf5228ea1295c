// The keeping reader and the writer's stream images: what the program cannot take (unknown
// classes, unknown properties, values that do not fit, inherited components without their
// ancestor, clashing names) is kept and written back as it was read, while what changed after the
// read is written live in its place.
#include "StreamingTestClasses.h"

#include "classes/Placeholder.h"
#include "classes/ValueWriter.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Writes the components without a parent among its children, as forms do.
class TKeepForm : public TTestForm {
    RVX_CLASS(TKeepForm, TTestForm)
public:
    using TTestForm::TTestForm;
    // The base class reports its children first; then every owned component without a parent is
    // added, so non-visual components are streamed as part of the form, after the others.
    void GetChildren(TGetChildProc Proc, TComponent* Root) override {
        TTestForm::GetChildren(Proc, Root);
        for (TComponent* C : ComponentList())
            if (!C->HasParent())
                Proc(C);
    }
};

// Bundles the root read into, which has no owner and is freed through TOwnedPtr, with the parts
// the reader could not place.
struct TKeptRead {
    TOwnedPtr<TKeepForm> Root{TKeepForm::Create(nullptr)};
    std::vector<TKeptPart> Kept;
};

// Reads a binary stream with the keeping reader and captures the baseline, as a host does.
std::unique_ptr<TKeptRead> ReadKeepingBytes(const std::string& Bytes) {
    auto Result = std::make_unique<TKeptRead>();
    TMemoryStream Stream;
    Stream.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
    Stream.SetPosition(0);
    {
        // The reader lives in its own block, and its kept parts are copied out before it is
        // destroyed and before the baseline write below.
        TReader Reader(Stream, 4096);
        // Keeping must be switched on before ReadRootComponent; without it the first unknown item
        // raises EReadError.
        Reader.SetKeepUnknown(true);
        Reader.ReadRootComponent(Result->Root.get());
        Result->Kept = Reader.KeptParts();
    }
    // The bytes of this write are discarded; with baseline capture on it records the state right
    // after the read, against which later writes tell changed values from kept ones.
    WriteToBytes(Result->Root.get(), nullptr, [](TWriter& W) { W.SetCaptureBaseline(true); });
    return Result;
}

std::unique_ptr<TKeptRead> ReadKeeping(const std::string& Text) {
    // The reader takes the binary form, so text forms are converted with TextBytes first.
    return ReadKeepingBytes(TextBytes(Text));
}

// Formats a kept part as "Component: Class.Property", adding the dot only when a property is
// named; a whole kept component reads "Grid1: TDBGridX".
std::string Kept(const TKeptPart& Part) {
    return Part.Component + ": " + Part.ClassName + (Part.Property.empty() ? "" : ".") +
           Part.Property;
}

// Mixes every kind of thing the reader cannot take: an unknown root property (OldCreateOrder), an
// unknown class (TDBGridX) holding a known child, an enum value that does not fit (shUnheardOf)
// and an unknown nested property (Font.Quality), around known ones such as Caption and Count.
const std::string MixedForm = "object Form1: TKeepForm\n"
                              "  Caption = 'Orders'\n"
                              "  OldCreateOrder = False\n"
                              "  object Grid1: TDBGridX\n"
                              "    Left = 8\n"
                              "    Top = 16\n"
                              "    Options = [dgTitles, dgIndicator]\n"
                              "    Columns = <\n"
                              "      item\n"
                              "        Expanded = False\n"
                              "        FieldName = 'ID'\n"
                              "      end>\n"
                              "    Ratio = 1.500000000000000000\n"
                              "    OnCellClick = ThingChange\n"
                              "    object Inner1: TThing\n"
                              "      Caption = 'inside'\n"
                              "    end\n"
                              "  end\n"
                              "  object Thing1: TThing\n"
                              "    Caption = 'a'\n"
                              "    Kind = shUnheardOf\n"
                              "    Font.Quality = fqClearType\n"
                              "    Count = 2\n"
                              "  end\n"
                              "end\n";

TEST(KeepingReader, WhatNoClassTakesIsKeptAndWrittenBackAsRead) {
    auto Read = ReadKeeping(MixedForm);
    // With nothing changed, writing the form back must reproduce the text exactly, kept parts
    // included.
    EXPECT_EQ(WriteToText(Read->Root.get()), MixedForm);

    std::vector<std::string> Parts;
    for (const TKeptPart& Part : Read->Kept)
        Parts.push_back(Kept(Part));
    // Kept parts come in stream order, and the unknown grid is one part: its properties and its
    // child are not listed on their own.
    EXPECT_EQ(Parts,
              (std::vector<std::string>{"Form1: TKeepForm.OldCreateOrder", "Grid1: TDBGridX",
                                        "Thing1: TThing.Kind", "Thing1: TThing.Font.Quality"}));
    // Kept[2] is Thing1.Kind, whose value did not fit the enum.
    EXPECT_FALSE(Read->Kept[2].Reason.empty());
    EXPECT_EQ(Read->Kept[1].Reason, "Class TDBGridX not found");
}

TEST(KeepingReader, AnUnknownClassBecomesAPlaceholderThatRunsNothing) {
    auto Read = ReadKeeping(MixedForm);
    TComponent* Grid = Read->Root->FindComponent("Grid1");
    ASSERT_NE(Grid, nullptr);
    IComponentPlaceholder* Placeholder = AsPlaceholder(Grid);
    ASSERT_NE(Placeholder, nullptr);
    EXPECT_EQ(Placeholder->OriginalClassName(), "TDBGridX");
    // Its designer position is live; everything else is kept as read, handler names as text.
    EXPECT_EQ(Grid->DesignInfo(), 16 << 16 | 8);
    std::vector<std::string> Names;
    // Left and Top appear among the verbatim properties as well, in stream order.
    for (const TStreamedProperty& P : Placeholder->VerbatimProperties())
        Names.push_back(P.Name);
    EXPECT_EQ(Names, (std::vector<std::string>{"Left", "Top", "Options", "Columns", "Ratio",
                                               "OnCellClick"}));
    // The handler is kept as raw value bytes, a type byte, a length byte of 11 and "ThingChange",
    // 13 bytes in all, and is never bound to a method.
    EXPECT_EQ(Placeholder->VerbatimProperties().back().Value,
              std::string("\x07\x0bThingChange", 13));
    EXPECT_TRUE(Read->Root->Calls.empty());
    // A known child it holds is written back inside it.
    ASSERT_EQ(Placeholder->StreamedChildren().size(), 1u);
    EXPECT_EQ(Placeholder->StreamedChildren()[0]->Name(), "Inner1");
}

TEST(KeepingReader, ChangesAfterTheReadAreWrittenInPlace) {
    // Each case pairs a change made after the read with the lines Thing1 must then be written
    // with.
    struct TCase {
        const char* What;
        std::function<void(TKeepForm*)> Change;
        const char* ThingLines;
    };
    const TCase Cases[] = {
        {"a stored property changes on its own line",
         [](TKeepForm* F) { static_cast<TThing*>(F->FindComponent("Thing1"))->FCaption = "b"; },
         "    Caption = 'b'\n    Kind = shUnheardOf\n    Font.Quality = fqClearType\n"
         "    Count = 2\n"},
        {"a property back at its default goes",
         [](TKeepForm* F) { static_cast<TThing*>(F->FindComponent("Thing1"))->FCount = 0; },
         "    Caption = 'a'\n    Kind = shUnheardOf\n    Font.Quality = fqClearType\n"},
        {"a property set after the read follows the one before it",
         [](TKeepForm* F) { static_cast<TThing*>(F->FindComponent("Thing1"))->FEnabled = false; },
         "    Caption = 'a'\n    Kind = shUnheardOf\n    Font.Quality = fqClearType\n"
         "    Count = 2\n    Enabled = False\n"},
        {"a value that did not fit is written once set",
         [](TKeepForm* F) { static_cast<TThing*>(F->FindComponent("Thing1"))->FKind = shDark; },
         "    Caption = 'a'\n    Kind = shDark\n    Font.Quality = fqClearType\n"
         "    Count = 2\n"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        // Every case reads a fresh form, so the changes do not build on one another.
        auto Read = ReadKeeping(MixedForm);
        Case.Change(Read->Root.get());
        std::string Expected = MixedForm;
        // The span runs from Thing1's first property line up to the last two "end" lines, so only
        // Thing1's body is replaced by the case's lines.
        const size_t From = Expected.find("    Caption = 'a'");
        const size_t To = Expected.find("  end\nend\n");
        Expected.replace(From, To - From, Case.ThingLines);
        EXPECT_EQ(WriteToText(Read->Root.get()), Expected);
    }
}

// Thing1 and Part1 are inherited but no ancestor is present; they are still read, and the child
// position [1] of Thing2 must be written back as read.
TEST(KeepingReader, DescendantFormsOpenWithoutTheirAncestor) {
    const std::string Text = "inherited Form1: TKeepForm\n"
                             "  Caption = 'Child'\n"
                             "  inherited Thing1: TThing\n"
                             "    Count = 3\n"
                             "    inherited Part1: TThing\n"
                             "      Caption = 'x'\n"
                             "    end\n"
                             "  end\n"
                             "  object Thing2: TThing [1]\n"
                             "  end\n"
                             "end\n";
    auto Read = ReadKeeping(Text);
    EXPECT_EQ(WriteToText(Read->Root.get()), Text);
    auto* Thing = dynamic_cast<TThing*>(Read->Root->FindComponent("Thing1"));
    ASSERT_NE(Thing, nullptr);
    // An inherited component with no ancestor still takes its known properties live.
    EXPECT_EQ(Thing->FCount, 3);
    // Only the two inherited components are kept; the inherited root adds no kept part.
    ASSERT_EQ(Read->Kept.size(), 2u);
    EXPECT_EQ(Read->Kept[0].Reason, "Ancestor for 'Thing1' not found");
    EXPECT_EQ(Read->Kept[1].Reason, "Ancestor for 'Part1' not found");
}

// Reading a second component with a name already taken must not fail: it is held by a placeholder
// at index 1, and the first Thing1 stays the live one.
TEST(KeepingReader, AClashingNameIsKeptByAPlaceholder) {
    const std::string Text = "object Form1: TKeepForm\n"
                             "  object Thing1: TThing\n"
                             "    Caption = 'first'\n"
                             "  end\n"
                             "  object Thing1: TThing\n"
                             "    Caption = 'second'\n"
                             "  end\n"
                             "end\n";
    auto Read = ReadKeeping(Text);
    EXPECT_EQ(WriteToText(Read->Root.get()), Text);
    ASSERT_EQ(Read->Root->ComponentCount(), 2);
    EXPECT_NE(AsPlaceholder(Read->Root->Components(1)), nullptr);
    ASSERT_EQ(Read->Kept.size(), 1u);
    // The reason is searched for, not compared, since it may carry more text than this phrase.
    EXPECT_NE(Read->Kept[0].Reason.find("A component named Thing1 already exists"),
              std::string::npos);
}

// Without keeping, the first unknown property stops the read with EReadError naming the component
// and property, and no stream image is left on the root.
TEST(KeepingReader, WithoutKeepingTheReaderFailsAsBefore) {
    auto Root = TOwnedPtr<TKeepForm>(TKeepForm::Create(nullptr));
    try {
        ReadFromBytes(TextBytes(MixedForm), Root.get());
        FAIL();
    } catch (const EReadError& E) {
        EXPECT_EQ(E.Message(), "Error reading Form1.OldCreateOrder: Property OldCreateOrder does "
                               "not exist");
    }
    EXPECT_EQ(StreamImageOf(Root.get()), nullptr);
}

// A stream of one unknown component with many unknown properties, or nested deeply.
std::string HostileStream(int Properties, int Depth) {
    // Writes the binary form directly: the root's class, name and empty property list, then Depth
    // unknown boxes each holding Properties integer properties. No children list is closed until
    // the end, so each box nests inside the one before; with Depth 1 the last loop writes two
    // ends, Box0's children and then the form's.
    TMemoryStream Stream;
    {
        TValueWriter W(Stream, 4096);
        W.WriteSignature();
        W.WriteStr("TKeepForm");
        W.WriteStr("Form1");
        W.WriteListEnd();
        for (int D = 0; D < Depth; ++D) {
            W.WriteStr("TUnknownBox");
            W.WriteStr("Box" + std::to_string(D));
            for (int P = 0; P < Properties; ++P) {
                W.WriteStr("P" + std::to_string(P));
                W.WriteInteger(P);
            }
            W.WriteListEnd();
        }
        // The children lists: each box's, then the form's.
        for (int D = 0; D <= Depth; ++D)
            W.WriteListEnd();
    }
    // The stream's bytes are copied out before the stream is destroyed at return.
    return std::string(Stream.Bytes());
}

TEST(KeepingReader, HostileStreamsAreKeptOrRefusedCleanly) {
    {
        // A single box with 200000 unknown properties must be kept and written back byte for byte.
        const std::string Bytes = HostileStream(200000, 1);
        auto Read = ReadKeepingBytes(Bytes);
        // Compared as a whole: the stream is megabytes long.
        EXPECT_TRUE(WriteToBytes(Read->Root.get()) == Bytes);
    }
    {
        auto Root = TOwnedPtr<TKeepForm>(TKeepForm::Create(nullptr));
        // Nesting 400 deep is refused with EReadError even when keeping, and the form is left with
        // no components rather than a partial tree.
        EXPECT_THROW(ReadFromBytes(HostileStream(1, 400), Root.get(),
                                   [](TReader& R) { R.SetKeepUnknown(true); }),
                     EReadError);
        EXPECT_EQ(Root->ComponentCount(), 0);
    }
}

} // namespace
