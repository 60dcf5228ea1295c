// Components written by TWriter and read back by TReader: every property kind, references,
// methods, sub-objects, collections, string lists and the designer position of non-visual
// components, and what the stream looks like in the text form.
#include "StreamingTestClasses.h"

#include "rtl/Exceptions.h"
#include "rtl/StrUtils.h"

#include <gtest/gtest.h>

namespace {

// Builds one form that the tests start from: Form1 owns all three components, while Inner's parent
// is Panel1, so the tree of parents differs from the flat list of ownership.
struct TSampleForm {
    TOwnedPtr<TTestForm> Form{TTestForm::Create(nullptr)};
    TThing* Thing1;
    TControlThing* Panel1;
    TThing* Inner;

    TSampleForm() {
        // Needed before writing, because Color can only be written as the name clTestRed once the
        // colour names are registered; the registration itself runs a single time.
        RegisterTestColors();
        Form->SetName("Form1");
        Form->FCaption = "Main";
        Thing1 = MakeChild<TThing>(Form.get(), Form.get(), "Thing1");
        Panel1 = MakeChild<TControlThing>(Form.get(), Form.get(), "Panel1");
        Inner = MakeChild<TThing>(Form.get(), Panel1, "Inner");
        Thing1->FCount = 3;
        Thing1->FKind = shDark;
        Thing1->FShades = {shLight, shDeep};
        Thing1->FColor = clTestRed;
        Thing1->FFont.FName = "Arial";
        Thing1->FFont.FStyle = {shDark};
        // Add creates a TTestItem because FItems was built with that item class, so the cast
        // holds; Width 60 differs from its default of 50 and is therefore written.
        static_cast<TTestItem*>(Thing1->FItems.Add())->FCaption = "A";
        Thing1->Item(0)->FWidth = 60;
        Thing1->FLines.Add("one");
        Thing1->FLines.Add("two");
        Thing1->FPeer = Panel1;
        // The handler is a published method of the form, so the writer can store it by the name
        // ThingChange.
        Thing1->FOnChange = MakeEvent<&TTestForm::ThingChange>(Form.get());
        // Low word is the horizontal position, high word the vertical: 20 << 16 | 10 is 1310730
        // and comes out as Left = 10 and Top = 20 in the text below.
        Thing1->SetDesignInfo(20 << 16 | 10);
        // Panel1 publishes Left itself, so its position goes out as an ordinary property instead
        // of DesignInfo.
        Panel1->FLeft = 8;
        Inner->FEnabled = false;
    }
};

// Checks the text form line by line: empty collections still appear as Items = <>, default values
// such as Count 0 on Panel1 are absent, and Inner is nested under its parent Panel1 even though
// the form owns it.
TEST(StreamingRoundTrip, WrittenFormReadsAsARealFormFile) {
    TSampleForm S;
    EXPECT_EQ(WriteToText(S.Form.get()), R"(object Form1: TTestForm
  Caption = 'Main'
  Items = <>
  object Thing1: TThing
    Count = 3
    Kind = shDark
    Shades = [shLight, shDeep]
    Color = clTestRed
    Font.Name = 'Arial'
    Font.Style = [shDark]
    Items = <
      item
        Caption = 'A'
        Width = 60
      end>
    Lines.Strings = (
      'one'
      'two')
    Peer = Panel1
    OnChange = ThingChange
    Left = 10
    Top = 20
  end
  object Panel1: TControlThing
    Items = <>
    Left = 8
    object Inner: TThing
      Enabled = False
      Items = <>
    end
  end
end
)");
}

TEST(StreamingRoundTrip, EveryPropertyKindComesBack) {
    TSampleForm S;
    TThing* T = S.Thing1;
    // Non-ASCII text must come back unchanged.
    T->FCaption = "Größe ✓";
    T->FRatio = 1.25;
    T->FAmount = 0.5f;
    T->FPrice = 12.34;
    T->FStamp = 45000.75;
    T->FBig = int64_t{1} << 40;
    T->FLetter = u'Ж';
    T->FOnValue = MakeEvent<&TTestForm::ThingValue>(S.Form.get());
    // Positions beyond 32767 stay unsigned words.
    T->SetDesignInfo(static_cast<int32_t>(0x9000u << 16 | 40000u));
    T->Item(0)->FLink = S.Inner; // a forward reference: Inner comes later in the stream
    S.Inner->FPeer = T;          // a backward one
    std::string Bytes = WriteToBytes(S.Form.get());

    // An empty form of the same class: reading fills it, creates the children and binds them to
    // its published fields.
    TOwnedPtr<TTestForm> Copy(TTestForm::Create(nullptr));
    ReadFromBytes(Bytes, Copy.get());
    EXPECT_EQ(Copy->Name(), "Form1");
    EXPECT_EQ(Copy->FCaption, "Main");
    ASSERT_NE(Copy->Thing1, nullptr) << "published field bound by name";
    ASSERT_NE(Copy->Panel1, nullptr);
    TThing* C = Copy->Thing1;
    EXPECT_EQ(C->FCaption, "Größe ✓");
    EXPECT_EQ(C->FCount, 3);
    EXPECT_EQ(C->FKind, shDark);
    EXPECT_EQ(C->FShades, (TShades{shLight, shDeep}));
    EXPECT_EQ(C->FColor, clTestRed);
    EXPECT_DOUBLE_EQ(C->FRatio, 1.25);
    EXPECT_FLOAT_EQ(C->FAmount, 0.5f);
    EXPECT_DOUBLE_EQ(C->FPrice, 12.34);
    EXPECT_DOUBLE_EQ(C->FStamp, 45000.75);
    EXPECT_EQ(C->FBig, int64_t{1} << 40);
    EXPECT_EQ(C->FLetter, u'Ж');
    EXPECT_EQ(C->FFont.FName, "Arial");
    EXPECT_EQ(C->FFont.FStyle, TShades{shDark});
    // Size is never written because it equals its default of 8; the copy has it from the
    // constructor, not from the stream.
    EXPECT_EQ(C->FFont.FSize, 8);
    ASSERT_EQ(C->FItems.Count(), 1);
    EXPECT_EQ(C->Item(0)->FCaption, "A");
    EXPECT_EQ(C->Item(0)->FWidth, 60);
    // Each line comes back with a CR LF ending.
    EXPECT_EQ(C->FLines.Text(), "one\r\ntwo\r\n");
    EXPECT_EQ(static_cast<uint32_t>(C->DesignInfo()), 0x9000u << 16 | 40000u);
    EXPECT_EQ(Copy->Panel1->FLeft, 8);
    EXPECT_EQ(Copy->Panel1->DesignInfo(), 0) << "a control's position is not DesignInfo";

    TThing* CopyInner = static_cast<TThing*>(Copy->FindComponent("Inner"));
    ASSERT_NE(CopyInner, nullptr);
    // Parent links are rebuilt from nesting in the stream: Inner was written inside Panel1.
    EXPECT_EQ(CopyInner->FParentThing, Copy->Panel1);
    EXPECT_FALSE(CopyInner->FEnabled);
    EXPECT_EQ(C->FPeer, Copy->Panel1);
    // The forward reference resolves even though Inner had not been read when the item's Link was,
    // because references are resolved once the components are read.
    EXPECT_EQ(C->Item(0)->FLink, CopyInner);
    EXPECT_EQ(CopyInner->FPeer, C);

    // Calling the handlers shows they are bound to the copy, not to the original form: the calls
    // land in Copy->Calls.
    C->FOnChange(C);
    C->FOnValue(C, 7);
    EXPECT_EQ(Copy->Calls, (std::vector<std::string>{"ThingChange", "ThingValue 7"}));

    // Writing what was read gives the same bytes.
    EXPECT_EQ(WriteToBytes(Copy.get()), Bytes);
}

// For the form itself and each of its three components, Loaded runs exactly once; while it runs
// csLoading is still set and csReading already cleared, and after the read csLoading is gone.
TEST(StreamingRoundTrip, LoadedRunsOnceForEveryComponentAfterReferencesAreResolved) {
    TSampleForm S;
    S.Inner->FPeer = S.Thing1;
    std::string Bytes = WriteToBytes(S.Form.get());
    TOwnedPtr<TTestForm> Copy(TTestForm::Create(nullptr));
    ReadFromBytes(Bytes, Copy.get());
    auto* CopyInner = static_cast<TThing*>(Copy->FindComponent("Inner"));
    for (TThing* T : {static_cast<TThing*>(Copy.get()), Copy->Thing1,
                      static_cast<TThing*>(Copy->Panel1), CopyInner}) {
        EXPECT_EQ(T->FLoadedCalls, 1) << T->Name();
        EXPECT_TRUE(T->FStateAtLoaded.Contains(csLoading)) << T->Name();
        EXPECT_FALSE(T->FStateAtLoaded.Contains(csReading)) << T->Name();
        EXPECT_FALSE(T->ComponentState().Contains(csLoading)) << T->Name();
    }
    // Inner's Peer points back to Thing1, which was written earlier, and is already set by the
    // time Loaded runs.
    EXPECT_EQ(CopyInner->FPeerAtLoaded, Copy->Thing1);
}

// The value type each kind is stored with, found right after the property's name.
TEST(StreamingRoundTrip, ValuesUseThePlatformsValueTypes) {
    RegisterTestColors();
    struct TCase {
        const char* Property;
        std::function<void(TThing*)> Set;
        TValueType Expected;
    };
    // Integers take the smallest type that holds them: 100 fits a signed byte, 1000 needs 16 bits,
    // -100000 needs 32; 2^40 needs 64 bits, while 5 in the same int64 property shrinks to vaInt8.
    // A colour with a registered name, an enumeration and a method go out as identifiers; a string
    // of 300 bytes no longer fits a one-byte length and becomes vaLString, and non-ASCII text
    // becomes vaUTF8String.
    const TCase Cases[] = {
        {"Count", [](TThing* T) { T->FCount = 100; }, vaInt8},
        {"Count", [](TThing* T) { T->FCount = 1000; }, vaInt16},
        {"Count", [](TThing* T) { T->FCount = -100000; }, vaInt32},
        {"Big", [](TThing* T) { T->FBig = int64_t{1} << 40; }, vaInt64},
        {"Big", [](TThing* T) { T->FBig = 5; }, vaInt8},
        {"Color", [](TThing* T) { T->FColor = clTestRed; }, vaIdent},
        {"Color", [](TThing* T) { T->FColor = static_cast<TTestColor>(0x123456); }, vaInt32},
        {"Kind", [](TThing* T) { T->FKind = shDeep; }, vaIdent},
        {"Enabled", [](TThing* T) { T->FEnabled = false; }, vaFalse},
        {"Shades", [](TThing* T) { T->FShades = {}; }, vaSet},
        {"Ratio", [](TThing* T) { T->FRatio = 0.1; }, vaExtended},
        {"Amount", [](TThing* T) { T->FAmount = 2.5f; }, vaSingle},
        {"Price", [](TThing* T) { T->FPrice = 1.5; }, vaCurrency},
        {"Stamp", [](TThing* T) { T->FStamp = 2.5; }, vaDate},
        {"Caption", [](TThing* T) { T->FCaption = "ascii"; }, vaString},
        {"Caption", [](TThing* T) { T->FCaption = std::string(300, 'x'); }, vaLString},
        {"Caption", [](TThing* T) { T->FCaption = "é"; }, vaUTF8String},
        {"Letter", [](TThing* T) { T->FLetter = u'B'; }, vaString},
        {"Letter", [](TThing* T) { T->FLetter = u'Ж'; }, vaWString},
        {"OnChange",
         [](TThing* T) {
             T->FOnChange = MakeEvent<&TTestForm::ThingChange>(static_cast<TTestForm*>(T->Owner()));
         },
         vaIdent},
    };
    for (const TCase& Case : Cases) {
        // A fresh form per case, so only the one property under test differs from the defaults.
        TOwnedPtr<TTestForm> Form(TTestForm::Create(nullptr));
        TThing* T = MakeChild<TThing>(Form.get(), Form.get(), "T");
        Case.Set(T);
        std::string Bytes = WriteToBytes(Form.get());
        // The property name is stored with a one-byte length before it, e.g. Count as the byte 5
        // followed by the five letters; the value type is the byte right after the name.
        std::string Key = std::string(1, static_cast<char>(strlen(Case.Property))) + Case.Property;
        size_t At = Bytes.find(Key);
        ASSERT_NE(At, std::string::npos) << Case.Property;
        EXPECT_EQ(static_cast<uint8_t>(Bytes[At + Key.size()]), Case.Expected) << Case.Property;
        // And it reads back to the same stream.
        TOwnedPtr<TTestForm> Copy(TTestForm::Create(nullptr));
        ReadFromBytes(Bytes, Copy.get());
        EXPECT_EQ(WriteToBytes(Copy.get()), Bytes) << Case.Property;
    }
}

// Nothing of T but its empty collection is written: the font name is Tahoma, which its stored
// predicate rejects, and Shades and Color equal their declared defaults.
TEST(StreamingRoundTrip, DefaultsAndStoredPredicatesKeepValuesOut) {
    TOwnedPtr<TTestForm> Form(TTestForm::Create(nullptr));
    Form->SetName("F");
    TThing* T = MakeChild<TThing>(Form.get(), Form.get(), "T");
    T->FFont.FName = "Tahoma"; // stored only when not Tahoma
    T->FShades = {shLight};    // the declared default
    T->FColor = clTestFace;
    std::string Text = WriteToText(Form.get());
    EXPECT_EQ(
        Text,
        "object F: TTestForm\n  Items = <>\n  object T: TThing\n    Items = <>\n  end\nend\n");
}

TEST(StreamingRoundTrip, ReferencesAreRelativeToTheLookupRoot) {
    TOwnedPtr<TTestForm> Form1(TTestForm::Create(nullptr));
    Form1->SetName("Form1");
    TOwnedPtr<TTestForm> Form2(TTestForm::Create(nullptr));
    Form2->SetName("Form2");
    // PopupMenu1 belongs to the other form and has no parent.
    TThing* Menu = MakeChild<TThing>(Form2.get(), nullptr, "PopupMenu1");
    TThing* A = MakeChild<TThing>(Form1.get(), Form1.get(), "A");
    TThing* B = MakeChild<TThing>(Form1.get(), Form1.get(), "B");
    A->FPeer = Menu;
    // A reference to the root itself.
    B->FPeer = Form1.get();
    std::string Text = WriteToText(Form1.get());
    // A component outside the root is written with its owner's name before a dot, and the root
    // itself as Owner.
    EXPECT_NE(Text.find("Peer = Form2.PopupMenu1"), std::string::npos) << Text;
    EXPECT_NE(Text.find("Peer = Owner"), std::string::npos) << Text;

    // Read back: the dotted name through the global lookup, "Owner" as the root.
    static TTestForm* Global = nullptr;
    Global = Form2.get();
    TFindGlobalComponent Find = [](std::string_view Name) -> TComponent* {
        return Global && SameText(Name, Global->Name()) ? Global : nullptr;
    };
    RegisterFindGlobalComponentProc(Find);
    TOwnedPtr<TTestForm> Copy(TTestForm::Create(nullptr));
    ReadFromBytes(WriteToBytes(Form1.get()), Copy.get());
    // Unregistered right after the read so that the later read below runs without this lookup.
    UnregisterFindGlobalComponentProc(Find);
    auto* CopyA = static_cast<TThing*>(Copy->FindComponent("A"));
    auto* CopyB = static_cast<TThing*>(Copy->FindComponent("B"));
    EXPECT_EQ(CopyA->FPeer, Menu);
    EXPECT_EQ(CopyB->FPeer, Copy.get());

    // Without the global lookup the reference stays empty and the read succeeds.
    TOwnedPtr<TTestForm> Lonely(TTestForm::Create(nullptr));
    ReadFromBytes(WriteToBytes(Form1.get()), Lonely.get());
    EXPECT_EQ(static_cast<TThing*>(Lonely->FindComponent("A"))->FPeer, nullptr);
}

TEST(StreamingRoundTrip, AMethodThatTheLookupRootDoesNotPublishCannotBeWritten) {
    TOwnedPtr<TTestForm> Form(TTestForm::Create(nullptr));
    TOwnedPtr<TTestForm> Other(TTestForm::Create(nullptr));
    TThing* T = MakeChild<TThing>(Form.get(), Form.get(), "T");
    // A method of the form's class bound to another instance is still named by the class.
    T->FOnChange = MakeEvent<&TTestForm::ThingChange>(Other.get());
    EXPECT_NE(WriteToText(Form.get()).find("OnChange = ThingChange"), std::string::npos);
    // A plain function, not a method the form publishes, so the writer finds no name for it and
    // throws EWriteError naming the component, the property and the root's class.
    T->FOnChange = TNotifyEvent(TMethod{reinterpret_cast<void*>(&RegisterTestColors), Form.get()});
    try {
        WriteToBytes(Form.get());
        FAIL() << "no error";
    } catch (const EWriteError& E) {
        EXPECT_STREQ(E.what(), "The handler of T.OnChange is not a published method of TTestForm");
    }
}

// Writes two components as a clipboard-style list, each after its own signature and the whole list
// closed by a list end, then reads them into another form under a given parent.
TEST(StreamingRoundTrip, ClipboardStyleListOfComponents) {
    TOwnedPtr<TTestForm> Source(TTestForm::Create(nullptr));
    TThing* A = MakeChild<TThing>(Source.get(), Source.get(), "A");
    TThing* B = MakeChild<TThing>(Source.get(), Source.get(), "B");
    MakeChild<TThing>(Source.get(), A, "AChild")->FCount = 4;
    A->FPeer = B; // refers to a component of a later entry
    TMemoryStream Stream;
    {
        // The writer lives in its own block so it is done with the stream before the trailing
        // bytes are appended.
        TWriter Writer(Stream, 1024);
        Writer.SetRoot(Source.get());
        for (TComponent* C : {static_cast<TComponent*>(A), static_cast<TComponent*>(B)}) {
            Writer.WriteSignature();
            Writer.WriteComponent(C);
        }
        Writer.WriteListEnd();
    }
    // Bytes after the list end that the reader must not touch; sizeof includes the terminating
    // zero.
    const char Trailing[] = "garbage";
    Stream.WriteBuffer(Trailing, sizeof Trailing);
    Stream.SetPosition(0);

    TOwnedPtr<TTestForm> Target(TTestForm::Create(nullptr));
    TThing* Host = MakeChild<TThing>(Target.get(), Target.get(), "Host");
    std::vector<std::string> Top;
    TReader Reader(Stream, 1024);
    // The callback receives only the top-level components A and B, not AChild; Host becomes the
    // parent of each of them while Target owns all three.
    Reader.ReadComponents(Target.get(), Host, [&](TComponent* C) { Top.push_back(C->Name()); });
    EXPECT_EQ(Top, (std::vector<std::string>{"A", "B"}));
    auto* CopyA = static_cast<TThing*>(Target->FindComponent("A"));
    auto* CopyB = static_cast<TThing*>(Target->FindComponent("B"));
    auto* CopyChild = static_cast<TThing*>(Target->FindComponent("AChild"));
    ASSERT_TRUE(CopyA && CopyB && CopyChild);
    EXPECT_EQ(CopyA->FParentThing, Host);
    EXPECT_EQ(CopyChild->FParentThing, CopyA);
    EXPECT_EQ(CopyChild->FCount, 4);
    // A's reference to B, which came later in the list, is resolved after all entries are read.
    EXPECT_EQ(CopyA->FPeer, CopyB);
    EXPECT_EQ(CopyA->FLoadedCalls, 1);
}

} // namespace
