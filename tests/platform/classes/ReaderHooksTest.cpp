// The reader's hooks, called at their points, and its errors: unknown classes, properties and
// methods, values that do not fit, and malformed or hostile streams.
#include "StreamingTestClasses.h"

#include "rtl/ClassRegistry.h"
#include "rtl/Exceptions.h"
#include "rtl/StrUtils.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// The hooks are methods of THooks but write to and read from these globals, so the tests and the
// hooks share one log and one set of answers.
std::vector<std::string> HookCalls;
TComponent* Outsider = nullptr;
TComponent* Supplied = nullptr;
// SupplyNext is set by FindClass and cleared by the next Create, so Supplied is handed out for
// exactly one creation.
bool SupplyNext = false;

struct THooks : THookLog {
    void SetName(TReader*, TComponent* Component, std::string& Name) {
        HookCalls.push_back("SetName " + Component->ClassName() + " " + Name);
        // Renaming Thing2 here and in ReferenceName together keeps the reference Peer = Thing2
        // pointing at the component that is now called Thing2b.
        if (Name == "Thing2")
            Name = "Thing2b";
    }
    void ReferenceName(TReader*, std::string& Name) {
        HookCalls.push_back("ReferenceName " + Name);
        if (Name == "Thing2")
            Name = "Thing2b";
    }
    // Only the name Elsewhere gets an answer; for any other name Instance is left as the reader
    // passed it.
    void FindInstance(TReader*, const std::string& Name, TComponent*& Instance) {
        HookCalls.push_back("FindComponentInstance " + Name);
        if (Name == "Elsewhere")
            Instance = Outsider;
    }
    void FindClass(TReader*, const std::string& ClassName, TClass& Class) {
        HookCalls.push_back("FindComponentClass " + ClassName);
        // An unknown class name is mapped to TThing, and SupplyNext makes the following Create
        // hand back the premade component instead of letting a new one be made.
        if (ClassName == "TUnknownThing") {
            Class = TThing::StaticClass();
            SupplyNext = true;
        }
    }
    void Create(TReader* Reader, TClass Class, TComponent*& Component) {
        // The owner logged is the root being read, whatever component Create hands back.
        HookCalls.push_back("CreateComponent " + Class->ClassName() + " owner " +
                            Reader->Owner()->Name());
        if (SupplyNext) {
            Component = Supplied;
            SupplyNext = false;
        }
    }
    void Error(TReader*, const std::string& Message, bool& Handled) {
        HookCalls.push_back("Error " + Message);
        // Handled tells the reader to skip what failed and go on, as the HandledErrors test
        // checks.
        Handled = true;
    }
    void FindMethod(TReader*, const std::string& Name, void*& Address, bool& Error) {
        HookCalls.push_back("FindMethod " + Name);
        // Handler7 answers with a bare number that is no code, and Misfit answers with the code of
        // ThingChange, whose parameters do not match OnValue.
        if (Name == "Handler7") {
            Address = reinterpret_cast<void*>(uintptr_t{7});
            Error = false;
        } else if (Name == "Misfit") {
            Address = MethodCode<&TTestForm::ThingChange>();
            Error = false;
        }
    }
};

struct ReaderHooks : ::testing::Test {
    TOwnedPtr<THooks> Hooks{CreateObject<THooks>()};
    void SetUp() override {
        // HookCalls is global, so it is emptied before each test to keep the calls of one test out
        // of the next test's log.
        HookCalls.clear();
        RegisterTestColors();
    }
    // Reads Text into a new TTestForm with the hooks chosen by Install.
    TOwnedPtr<TTestForm> Read(std::string_view Text, const std::function<void(TReader&)>& Install) {
        // The form has no owner, so the returned TOwnedPtr alone frees it.
        TOwnedPtr<TTestForm> Form(TTestForm::Create(nullptr));
        ReadFromBytes(TextBytes(Text), Form.get(), Install);
        return Form;
    }
};

// The log shows each child created and then named, the references resolved only after every
// component is read, and only Elsewhere, which names no component of the form, going on to
// FindComponentInstance.
TEST_F(ReaderHooks, NamingClassesAndReferencesGoThroughTheHooksInOrder) {
    TOwnedPtr<TThing> External(TThing::Create(nullptr));
    Outsider = External.get();
    TOwnedPtr<TTestForm> Keeper(TTestForm::Create(nullptr));
    // The premade component belongs to another form, and reading the stream must not move it to
    // Form1.
    auto* Premade = TControlThing::Create(Keeper.get());
    Supplied = Premade;
    auto Form = Read(R"(object Form1: TTestForm
  object Thing1: TThing
    Peer = Thing2
  end
  object Thing2: TThing
    Peer = Elsewhere
  end
  object X: TUnknownThing
    Count = 5
  end
end
)",
                     [&](TReader& R) {
                         R.OnSetName = MakeEvent<&THooks::SetName>(Hooks.get());
                         R.OnReferenceName = MakeEvent<&THooks::ReferenceName>(Hooks.get());
                         R.OnFindComponentInstance = MakeEvent<&THooks::FindInstance>(Hooks.get());
                         R.OnFindComponentClass = MakeEvent<&THooks::FindClass>(Hooks.get());
                         R.OnCreateComponent = MakeEvent<&THooks::Create>(Hooks.get());
                     });
    // Create logs TThing because that is the class FindClass chose, while SetName logs
    // TControlThing because the premade component is the one actually used.
    EXPECT_EQ(HookCalls,
              (std::vector<std::string>{
                  "CreateComponent TThing owner Form1",
                  "SetName TThing Thing1",
                  "CreateComponent TThing owner Form1",
                  "SetName TThing Thing2",
                  // TThing was found as a field class; only the unknown name asks the hook.
                  "FindComponentClass TUnknownThing",
                  "CreateComponent TThing owner Form1",
                  "SetName TControlThing X",
                  "ReferenceName Thing2",
                  "ReferenceName Elsewhere",
                  "FindComponentInstance Elsewhere",
              }));
    auto* Thing1 = static_cast<TThing*>(Form->FindComponent("Thing1"));
    auto* Thing2 = static_cast<TThing*>(Form->FindComponent("Thing2b"));
    ASSERT_TRUE(Thing1 && Thing2);
    EXPECT_EQ(Thing1->FPeer, Thing2);
    EXPECT_EQ(Thing2->FPeer, External.get());
    // The supplied component was used: it keeps its owner and got the stream's data.
    EXPECT_EQ(Premade->Name(), "X");
    EXPECT_EQ(Premade->FCount, 5);
    EXPECT_EQ(Premade->Owner(), Keeper.get());
    // External is freed when the test ends, so the global is cleared and no pointer to it stays
    // behind for later tests.
    Outsider = nullptr;
}

TEST_F(ReaderHooks, MethodsResolveThroughTheRootOrTheHookAndMustFitTheEvent) {
    auto Install = [&](TReader& R) {
        R.OnFindMethod = MakeEvent<&THooks::FindMethod>(Hooks.get());
    };
    auto Form = Read("object F: TTestForm\n  object T: TThing\n    OnChange = ThingChange\n"
                     "    OnValue = Handler7\n  end\nend\n",
                     Install);
    auto* T = static_cast<TThing*>(Form->FindComponent("T"));
    // The hook was asked about ThingChange as well but left it alone, so the method of the root
    // TTestForm is bound, with the form as its data.
    EXPECT_EQ(T->FOnChange.Method().Code, MethodCode<&TTestForm::ThingChange>());
    EXPECT_EQ(T->FOnChange.Method().Data, static_cast<TObject*>(Form.get()));
    // The number the hook gave is stored as the handler's code unchanged.
    EXPECT_EQ(T->FOnValue.Method().Code, reinterpret_cast<void*>(uintptr_t{7}));
    T->FOnValue(T, 1); // a handler id is never called
    EXPECT_EQ(HookCalls,
              (std::vector<std::string>{"FindMethod ThingChange", "FindMethod Handler7"}));

    // Nowhere fails with and without the hook, because the hook gives it no answer; a method that
    // comes from the hook is checked against the event's type just like one from the root, which
    // is why Misfit fails under the name ThingChange.
    const struct {
        const char* Value;
        bool WithHook;
        const char* Message;
    } Refused[] = {
        {"OnChange = Nowhere", false,
         "Error reading T.OnChange: Method Nowhere not found in TTestForm"},
        {"OnChange = Nowhere", true,
         "Error reading T.OnChange: Method Nowhere not found in TTestForm"},
        {"OnValue = ThingChange", false,
         "Error reading T.OnValue: Method ThingChange does not fit event OnValue of type "
         "TValueEvent (Sender: TObject; Value: Integer)"},
        {"OnValue = Misfit", true,
         "Error reading T.OnValue: Method ThingChange does not fit event OnValue of type "
         "TValueEvent (Sender: TObject; Value: Integer)"},
    };
    for (const auto& Case : Refused) {
        std::string Text = "object F: TTestForm\n  object T: TThing\n    " +
                           std::string(Case.Value) + "\n  end\nend\n";
        try {
            // A null std::function reads with no hooks installed.
            Read(Text, Case.WithHook ? std::function<void(TReader&)>(Install) : nullptr);
            ADD_FAILURE() << Case.Value << ": no error";
        } catch (const EReadError& E) {
            EXPECT_EQ(E.Message(), Case.Message);
        }
    }
}

// Each failing property goes to OnError and is skipped while the properties after it are still
// read; an unknown class drops its whole component with its children, and the next sibling is read
// as usual.
TEST_F(ReaderHooks, HandledErrorsSkipTheFailingValueOrComponent) {
    auto Form = Read(R"(object F: TTestForm
  object T: TThing
    Bogus = 12
    Kind = shPurple
    Count = 'text'
    Shades = [shLight, shNope]
    Color = clNoSuchColor
    Font.Bogus.Deep = 1
    Caption = 'still read'
    object Lost: TNope
      Count = 1
      object LostChild: TThing
      end
    end
    object Kept: TThing
      Count = 2
    end
  end
end
)",
                     [&](TReader& R) { R.OnError = MakeEvent<&THooks::Error>(Hooks.get()); });
    EXPECT_EQ(HookCalls,
              (std::vector<std::string>{
                  "Error Error reading T.Bogus: Property Bogus does not exist",
                  "Error Error reading T.Kind: Invalid property value",
                  "Error Error reading T.Count: Invalid property value (at byte offset 55)",
                  "Error Error reading T.Shades: Invalid property value",
                  "Error Error reading T.Color: Invalid property value",
                  "Error Error reading T.Font.Bogus.Deep: Property Bogus.Deep does not exist",
                  "Error Class TNope not found",
              }));
    auto* T = static_cast<TThing*>(Form->FindComponent("T"));
    EXPECT_EQ(T->FCaption, "still read");
    // shPurple was refused, so nothing from the stream was assigned to Kind and it reads shNone.
    EXPECT_EQ(T->FKind, shNone);
    EXPECT_EQ(Form->FindComponent("Lost"), nullptr);
    EXPECT_EQ(Form->FindComponent("LostChild"), nullptr);
    ASSERT_NE(Form->FindComponent("Kept"), nullptr);
    EXPECT_EQ(static_cast<TThing*>(Form->FindComponent("Kept"))->FCount, 2);
}

// With no OnError hook each failure leaves the read as an exception; catching the base Exception
// covers every kind of exception the cases raise.
TEST_F(ReaderHooks, UnhandledErrorsCarryClearMessages) {
    const struct {
        const char* Text;
        const char* Message;
    } Cases[] = {
        {"object F: TTestForm\n  object T: TThing\n    Bogus = 1\n  end\nend\n",
         "Error reading T.Bogus: Property Bogus does not exist"},
        {"object F: TTestForm\n  object T: TNope\n  end\nend\n", "Class TNope not found"},
        {"object F: TTestForm\n  inherited T: TThing\n  end\nend\n", "Ancestor for 'T' not found"},
        {"object F: TTestForm\n  object T: TThing\n  end\n  object T: TThing\n  end\nend\n",
         "A component named T already exists"},
        {"object F: TTestForm\n  object T: TThing\n    Items = 5\n  end\nend\n",
         "Error reading T.Items: Invalid property value"},
    };
    for (const auto& Case : Cases) {
        try {
            Read(Case.Text, nullptr);
            ADD_FAILURE() << Case.Text << ": no error";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), Case.Message) << Case.Text;
        }
    }
}

// A root in design state keeps the name it already has, while a root that is not in design state
// takes the name stored in the stream.
TEST_F(ReaderHooks, DesigningRootKeepsItsNameOthersTakeTheStreams) {
    std::string Bytes = TextBytes("object Saved: TTestForm\nend\n");
    TOwnedPtr<TTestForm> Designing(TTestForm::Create(nullptr));
    Designing->SetName("Live");
    Designing->SetDesigning(true);
    ReadFromBytes(Bytes, Designing.get());
    EXPECT_EQ(Designing->Name(), "Live");
    TOwnedPtr<TTestForm> Running(TTestForm::Create(nullptr));
    ReadFromBytes(Bytes, Running.get());
    EXPECT_EQ(Running->Name(), "Saved");
    // A registered class is created when no root is given.
    RegisterClass(TTestForm::StaticClass());
    // With a null root the reader makes the root from the class named in the stream, so TTestForm
    // is registered first and unregistered afterwards, leaving the registry as it was for later
    // tests.
    TOwnedPtr<TComponent> Created(ReadFromBytes(Bytes, nullptr));
    EXPECT_EQ(Created->ClassType(), TTestForm::StaticClass());
    UnRegisterClass(TTestForm::StaticClass());
}

// Older streams carry properties a component now only reads and drops.
class TLegacy : public TThing {
    RVX_CLASS(TLegacy, TThing)
public:
    using TThing::TThing;
    // The property has a reader but a nullptr writer; the reader must take the whole value, nil or
    // an identifier, so that the next property starts where the stream expects.
    void DefineProperties(TFiler* Filer) override {
        TThing::DefineProperties(Filer);
        Filer->DefineProperty(
            "OnOldEvent",
            [](TReader* R) {
                if (R->NextValue() == vaNil)
                    R->ReadValue();
                else
                    R->ReadIdent();
            },
            nullptr, true);
    }
};

TEST_F(ReaderHooks, ReadOnlyDefinedPropertiesAreReadAndNeverWritten) {
    // TLegacy is registered so the reader can find the class by its name, and it is unregistered
    // right after the read.
    RegisterClass(TLegacy::StaticClass());
    auto Form =
        Read("object F: TTestForm\n  object L: TLegacy\n    OnOldEvent = Gone\n"
             "    Count = 3\n  end\n  object M: TLegacy\n    OnOldEvent = nil\n  end\nend\n",
             nullptr);
    UnRegisterClass(TLegacy::StaticClass());
    // Count = 3 follows OnOldEvent in the stream, so reading it correctly shows that the old value
    // was consumed whole.
    EXPECT_EQ(static_cast<TThing*>(Form->FindComponent("L"))->FCount, 3);
    // Writing the form out again leaves OnOldEvent out, because the property has no writer.
    EXPECT_EQ(WriteToText(Form.get()).find("OnOldEvent"), std::string::npos);
}

// Every cut of a valid stream and random damage to it: an exception, never a crash or a hang.
TEST_F(ReaderHooks, DamagedStreamsFailCleanly) {
    auto Source = Read(R"(object F: TTestForm
  Caption = 'x'
  object T: TThing
    Count = 300
    Shades = [shDark]
    Font.Name = 'Arial'
    Lines.Strings = (
      'a'
      'b')
    Items = <
      item
        Caption = 'i'
        Link = T
      end>
    Ratio = 1.5
    Peer = U
    OnChange = ThingChange
    Left = 4
  end
  object U: TThing
  end
end
)",
                       nullptr);
    // The source is written in binary form, so the cuts and the damage fall on the same bytes the
    // reader takes.
    std::string Bytes = WriteToBytes(Source.get());
    // Every proper prefix, from empty up to one byte short, must throw; Length never reaches the
    // full size.
    for (size_t Length = 0; Length < Bytes.size(); ++Length) {
        TOwnedPtr<TTestForm> Form(TTestForm::Create(nullptr));
        EXPECT_THROW(ReadFromBytes(Bytes.substr(0, Length), Form.get()), Exception) << Length;
    }
    // A fixed seed makes the same damage on every run, so a failing round can be reproduced.
    std::mt19937 Random(12345);
    for (int Round = 0; Round < 3000; ++Round) {
        std::string Damaged = Bytes;
        // The rounds change one, two or three bytes in turn.
        for (int Flips = 1 + Round % 3; Flips > 0; --Flips)
            Damaged[Random() % Damaged.size()] = static_cast<char>(Random());
        TOwnedPtr<TTestForm> Form(TTestForm::Create(nullptr));
        try {
            // Damage can still leave a readable stream, so both success and an Exception are
            // accepted; any other kind of exception fails the test.
            ReadFromBytes(Damaged, Form.get());
        } catch (const Exception&) {
        }
    }
}

// Both count a component as one level and stop at the same depth.
TEST_F(ReaderHooks, TheReaderAndTheConverterRefuseTheSameDepth) {
    // The root counts as one level, so MaxStreamNesting objects nested one in another fit, and one
    // more must be refused by the converter and the reader alike.
    for (size_t Depth : {MaxStreamNesting, MaxStreamNesting + 1}) {
        SCOPED_TRACE(Depth);
        std::string Bytes = "TPF0";
        for (size_t Level = 0; Level < Depth; ++Level) {
            std::string Class = Level == 0 ? "TTestForm" : "TThing";
            // Each class name is written as its length byte followed by its characters.
            Bytes += static_cast<char>(Class.size()) + Class;
            Bytes += std::string(2, '\0'); // no name, no properties
        }
        Bytes.append(Depth, '\0'); // the ends of the child lists
        const bool Fits = Depth <= MaxStreamNesting;
        bool Converted = true;
        try {
            BinaryToText(Bytes);
        } catch (const EReadError& E) {
            Converted = false;
            EXPECT_NE(E.Message().find("nested more than 256 deep"), std::string::npos);
        }
        EXPECT_EQ(Converted, Fits);
        TOwnedPtr<TTestForm> Form(TTestForm::Create(nullptr));
        bool Read = true;
        try {
            ReadFromBytes(Bytes, Form.get());
        } catch (const EReadError& E) {
            Read = false;
            EXPECT_NE(E.Message().find("nested more than 256 deep"), std::string::npos);
        }
        EXPECT_EQ(Read, Fits);
    }
}

// 100001 nested objects, the root included, must end in the depth error rather than run out of
// stack.
TEST_F(ReaderHooks, DeepNestingIsRefused) {
    std::string Bytes = "TPF0";
    auto Header = [&](const char* Class) {
        Bytes += static_cast<char>(strlen(Class));
        Bytes += Class;
        Bytes += '\0'; // no name
        Bytes += '\0'; // no properties
    };
    Header("TTestForm");
    for (int I = 0; I < 100000; ++I)
        Header("TThing");
    // One zero byte for each object closes its empty list of children.
    Bytes.append(100001 * 1, '\0');
    TOwnedPtr<TTestForm> Form(TTestForm::Create(nullptr));
    try {
        ReadFromBytes(Bytes, Form.get());
        FAIL() << "no error";
    } catch (const EReadError& E) {
        EXPECT_NE(E.Message().find("nested more than 256 deep"), std::string::npos) << E.Message();
    }
}

} // namespace
