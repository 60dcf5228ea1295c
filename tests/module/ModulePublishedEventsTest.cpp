// The module's own events are published: a host form that owns a module and binds them to its
// methods is saved and read back with them, and the read module calls the host through them.
#include "ModuleStreamingFixtures.h"

#include "classes/Writer.h"

#include <gtest/gtest.h>

namespace {

// A host form that owns a module and answers its streaming events with published methods.
class THostForm : public TEvtContainer {
    RVX_CLASS(THostForm, TEvtContainer)
public:
    using TEvtContainer::TEvtContainer;
    // Each handler appends one line, so the test can check both which host object was called and
    // in what order.
    std::vector<std::string> Calls;
    void ModuleLoadError(TObject*, const TRVXString& AMessage, bool& AHandled) {
        Calls.push_back("LoadError " + AMessage);
        // Marking the error handled lets the load continue past the unknown class, which is why
        // Button1 is still read and hooked below.
        AHandled = true;
    }
    void ModuleQueryFrameData(TObject*, const TRVXString& AName, TRVXModuleFrameQueryKind,
                              TRVXModuleFrameContext*) {
        Calls.push_back("QueryFrameData " + AName);
    }
    void ModuleHookEvent(TObject*, TPersistent*, PPropInfo, const TRVXEventValue& AValue) {
        Calls.push_back("HookEvent " + AValue.Name);
    }
    // Publishing the three methods by name lets the writer name the module's bound events. It also
    // lets the reader bind those names back to methods of whichever form it reads into.
    static void Publish(TPublisher<THostForm>& P) {
        P.Method<&THostForm::ModuleLoadError>("ModuleLoadError");
        P.Method<&THostForm::ModuleQueryFrameData>("ModuleQueryFrameData");
        P.Method<&THostForm::ModuleHookEvent>("ModuleHookEvent");
    }
};

// The round trip below saves only published properties, so each streaming event must be a
// method-kind published property for its binding to survive a save.
TEST(ModulePublishedEvents, EveryStreamingEventIsAPublishedEvent) {
    for (const char* Event :
         {"OnEnsureEventHandlerSource", "OnGetEventHandlerList", "OnGetEventHandlerName",
          "OnGetLoadingCompRef", "OnHookEvent", "OnLoadError", "OnQueryFrameData",
          "OnValidateEventHandler", "OnValidateEventHandlerName"}) {
        PPropInfo Info = TRVXModule::StaticClass()->FindPropInfo(Event);
        ASSERT_NE(Info, nullptr) << Event;
        EXPECT_EQ(Info->PropType->Kind, tkMethod) << Event;
    }
}

TEST(ModulePublishedEvents, BoundEventsAreSavedReadBackAndCalled) {
    RegisterStreamingClasses();
    // The reader creates the host and the module from their class names, so both must be
    // registered.
    RegisterClasses({THostForm::StaticClass(), TRVXModule::StaticClass()});
    TOwnedPtr<THostForm> Host(Named<THostForm>(nullptr, "HostForm"));
    auto* Module = Named<TRVXModule>(Host.get(), "Module1");
    Module->OnLoadError = MakeEvent<&THostForm::ModuleLoadError>(Host.get());
    Module->OnQueryFrameData = MakeEvent<&THostForm::ModuleQueryFrameData>(Host.get());
    Module->OnHookEvent = MakeEvent<&THostForm::ModuleHookEvent>(Host.get());

    TMemoryStream Saved;
    {
        // The inner scope ends the writer before the stream is rewound, so everything it wrote is
        // in the stream when it is converted and read.
        TWriter Writer(Saved, 4096);
        Writer.WriteDescendent(Host.get(), nullptr);
    }
    Saved.SetPosition(0);
    TMemoryStream Text;
    ObjectBinaryToText(Saved, Text);
    // Only the three bound events appear, each written as the name of the host's published method.
    EXPECT_EQ(StreamText(Text), CrLf("object HostForm: THostForm\n"
                                     "  object Module1: TRVXModule\n"
                                     "    OnHookEvent = ModuleHookEvent\n"
                                     "    OnLoadError = ModuleLoadError\n"
                                     "    OnQueryFrameData = ModuleQueryFrameData\n"
                                     "  end\n"
                                     "end\n"));

    // Reading into a fresh host binds the events to methods of Copy. The check that Host logged
    // nothing shows the original host is no longer reached.
    TOwnedPtr<THostForm> Copy(THostForm::Create(nullptr));
    Saved.SetPosition(0);
    {
        TReader Reader(Saved, 4096);
        Reader.ReadRootComponent(Copy.get());
    }
    auto* Read = dynamic_cast<TRVXModule*>(Copy->FindComponent("Module1"));
    ASSERT_NE(Read, nullptr);
    TOwnedPtr<TEvtForm> Designed(Named<TEvtForm>(nullptr, "Form1"));
    // The read module needs a root before it can load.
    Read->SetRoot(Designed.get());
    // An unknown class goes to the frame query, then its error to the load-error handler.
    LoadText(Read, "object Form1: TEvtForm\n"
                   "  object Thing1: TNoSuchThing\n"
                   "  end\n"
                   "  object Button1: TEvtButton\n"
                   "    OnClick = Button1Click\n"
                   "  end\n"
                   "end\n");
    // Only Button1's handler is hooked, because Thing1 was skipped once its error was handled.
    Read->HookEvents();
    EXPECT_EQ(Copy->Calls, (std::vector<std::string>{"QueryFrameData TNoSuchThing",
                                                     "LoadError Class TNoSuchThing not found",
                                                     "HookEvent Button1Click"}));
    EXPECT_TRUE(Host->Calls.empty());
    // The root is cleared here because Designed, declared after Copy, is freed before it.
    Read->SetRoot(nullptr);
}

} // namespace
