// The service provider: services found by class with the provider's two errors, notifiers
// collected by class, members announced to services notifiers, and the destruction order.
#include "services/RVXSvcPvdr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Two service contracts, one derived from the other, and an unrelated one.
class TBaseService : public TObject {
    RVX_CLASS(TBaseService, TObject)
};
// Derives from TBaseService, so a lookup by TBaseService's class can return it.
class TDerivedService : public TBaseService {
    RVX_CLASS(TDerivedService, TBaseService)
};
class TOtherService : public TObject {
    RVX_CLASS(TOtherService, TObject)
};

// A single log shared by every watcher and React lambda, so the order across First, Second and the
// lambdas shows as one sequence. SetUp empties it before each test.
std::vector<std::string> Log;

// Logs each member event as its name followed by +Class or -Class, then runs React. Tests use
// React to inspect the registries mid-notification or to throw.
class TMemberWatcher : public IRVXServicesNotifier {
    RVX_CLASS(TMemberWatcher, IRVXServicesNotifier)
public:
    explicit TMemberWatcher(std::string AName) : Name(std::move(AName)) {}
    void AfterMemberAddition(TObject* AMember) override {
        Log.push_back(Name + " +" + AMember->ClassName());
        if (React)
            React();
    }
    void BeforeMemberRemoving(TObject* AMember) override {
        Log.push_back(Name + " -" + AMember->ClassName());
        if (React)
            React();
    }
    std::string Name;
    std::function<void()> React;
};

// Returns the message of an ERVXServiceProvider. Other exception types propagate out, and
// "(nothing raised)" means Action finished normally.
std::string RaisedMessage(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const ERVXServiceProvider& E) {
        return E.Message();
    }
    return "(nothing raised)";
}

struct ServiceProviderTest : ::testing::Test {
    void SetUp() override { Log.clear(); }
    // Provider is declared after the watchers and services, so it is destroyed first, while the
    // objects it still points to are alive. Services refers into Provider and must not be used
    // once Provider is reset.
    TMemberWatcher First{"First"}, Second{"Second"};
    TBaseService Base;
    TDerivedService Derived;
    TOtherService Other;
    TOwnedPtr<TRVXServiceProvider> Provider{TRVXServiceProvider::Create(nullptr)};
    TRVXServices& Services = *Provider->Services();
};

TEST_F(ServiceProviderTest, ADerivedServiceAnswersForItsBaseAndBlocksIt) {
    Services.RegisterService(&Derived);
    // A lookup by TBaseService is answered by the registered TDerivedService.
    EXPECT_EQ(Services.Find(TBaseService::StaticClass()), &Derived);
    EXPECT_EQ(Services.Get(TDerivedService::StaticClass()), &Derived);
    EXPECT_TRUE(Services.IsRegistered(TBaseService::StaticClass()));
    EXPECT_FALSE(Services.IsRegistered(TOtherService::StaticClass()));
    // Base is refused because Derived already answers for TBaseService.
    EXPECT_EQ(RaisedMessage([&] { Services.RegisterService(&Base); }),
              "Service TBaseService already registered.");
    EXPECT_EQ(RaisedMessage([&] { Services.RegisterService(&Derived); }),
              "Service TDerivedService already registered.");
    EXPECT_EQ(RaisedMessage([&] { Services.Get(TOtherService::StaticClass()); }),
              "Service TOtherService is not registered.");

    // With the base registered first, the derived one may join and answers for itself.
    Services.UnregisterService(&Derived);
    // Unregistering a service that is absent does nothing.
    Services.UnregisterService(&Derived); // absent: no error
    EXPECT_EQ(Services.Find(TBaseService::StaticClass()), nullptr);
    Services.RegisterService(&Base);
    Services.RegisterService(&Derived);
    Services.RegisterService(&Other);
    EXPECT_EQ(Services.Find(TBaseService::StaticClass()), &Base);
    EXPECT_EQ(Services.Find(TDerivedService::StaticClass()), &Derived);
    // Both Base and Derived match TObject, and the first one registered wins.
    EXPECT_EQ(Services.Find(TObject::StaticClass()), &Base); // first in registration order

    TObject* Found = nullptr;
    EXPECT_TRUE(FindProviderService(Provider.get(), TOtherService::StaticClass(), Found));
    EXPECT_EQ(Found, &Other);
    // With a null provider, the call returns false and also resets Found to null.
    EXPECT_FALSE(FindProviderService(nullptr, TOtherService::StaticClass(), Found));
    EXPECT_EQ(Found, nullptr);
    Services.Clear();
    EXPECT_FALSE(FindProviderService(Provider.get(), TOtherService::StaticClass(), Found));
}

TEST_F(ServiceProviderTest, NotifiersAreCollectedByClassInRegistrationOrder) {
    TRVXNotifiers& Notifiers = *Provider->Notifiers();
    Notifiers.RegisterNotifier(&Second);
    // Base is accepted as a notifier but is not an IRVXServicesNotifier, so it stays out of the
    // list below.
    Notifiers.RegisterNotifier(&Base);
    Notifiers.RegisterNotifier(&First);
    Notifiers.RegisterNotifier(&Second); // once
    // The list keeps first-registration order, and the duplicate registration of Second leaves it
    // at two entries.
    TOwnedPtr<TList> Watchers = Notifiers.GetList(IRVXServicesNotifier::StaticClass());
    ASSERT_EQ(Watchers->Count(), 2);
    EXPECT_EQ(Watchers->Items(0), static_cast<TObject*>(&Second));
    EXPECT_EQ(Watchers->Items(1), static_cast<TObject*>(&First));
    // Nothing matches: an empty list, never none.
    TOwnedPtr<TList> None = Notifiers.GetList(TOtherService::StaticClass());
    ASSERT_NE(None, nullptr);
    EXPECT_EQ(None->Count(), 0);
    Notifiers.UnregisterNotifier(&Second);
    EXPECT_EQ(Notifiers.GetList(IRVXServicesNotifier::StaticClass())->Count(), 1);
}

TEST_F(ServiceProviderTest, MembersComeAndGoWithTheirNotifications) {
    TRVXMembers& Members = *Provider->Members();
    Provider->Notifiers()->RegisterNotifier(&First);
    Provider->Notifiers()->RegisterNotifier(&Base); // not a services notifier: never told
    Provider->Notifiers()->RegisterNotifier(&Second);
    // Notifiers see a new member already listed, and a leaving one still listed.
    First.React = [&] {
        Log.push_back(Members.IsMember(&Other) ? "listed" : "not listed");
    };

    Members.RegisterMember(&Other);
    // A duplicate registration adds nothing and notifies nobody, as the expected log shows.
    Members.RegisterMember(&Other); // once
    Members.RegisterMember(&Derived);
    EXPECT_EQ(Members.Count(), 2);
    EXPECT_EQ(Members.Items(1), &Derived);
    EXPECT_EQ(Members[0], &Other);
    // FindFirst matches by class, so Derived answers for TBaseService.
    EXPECT_EQ(Members.FindFirst(TBaseService::StaticClass()), &Derived);
    EXPECT_EQ(Members.FindFirst(IRVXServicesNotifier::StaticClass()), nullptr);
    EXPECT_EQ(Members.GetList(TObject::StaticClass())->Count(), 2);
    Members.UnregisterMember(&Other);
    Members.UnregisterMember(&Base); // not a member: nobody hears
    EXPECT_FALSE(Members.IsMember(&Other));
    // After the removal only one member remains, so index 1 is out of range.
    EXPECT_THROW(Members.Items(1), EListError);
    EXPECT_EQ(Log, (std::vector<std::string>{
                       "First +TOtherService", "listed", "Second +TOtherService",
                       "First +TDerivedService", "listed", "Second +TDerivedService",
                       "First -TOtherService", "listed", "Second -TOtherService"}));
}

// First throws on each event, so Second never hears. The addition has already happened when the
// throw occurs, while the removal has not yet happened.
TEST_F(ServiceProviderTest, ANotifierThatRaisesStopsTheRest) {
    TRVXMembers& Members = *Provider->Members();
    Provider->Notifiers()->RegisterNotifier(&First);
    Provider->Notifiers()->RegisterNotifier(&Second);
    First.React = [] {
        throw Exception("refused");
    };
    EXPECT_THROW(Members.RegisterMember(&Other), Exception);
    EXPECT_TRUE(Members.IsMember(&Other)); // added before the notifiers were told
    EXPECT_THROW(Members.UnregisterMember(&Other), Exception);
    EXPECT_TRUE(Members.IsMember(&Other)); // still listed: nobody finished hearing
    EXPECT_EQ(Log, (std::vector<std::string>{"First +TOtherService", "First -TOtherService"}));
}

// First unregisters and frees Doomed from inside the notification loop. Doomed, registered after
// First, must then be skipped rather than called.
TEST_F(ServiceProviderTest, ANotifierUnregisteredByAnotherIsNotCalled) {
    TMemberWatcher* Doomed = TMemberWatcher::Create("Doomed");
    Provider->Notifiers()->RegisterNotifier(&First);
    Provider->Notifiers()->RegisterNotifier(Doomed);
    First.React = [&] {
        Provider->Notifiers()->UnregisterNotifier(Doomed);
        FreeAndNil(Doomed);
    };
    Provider->Members()->RegisterMember(&Other);
    EXPECT_EQ(Log, (std::vector<std::string>{"First +TOtherService"}));
}

// A tool connected to the provider that leaves it when it hears the provider go, as a designer
// does with its ServiceProvider property.
class TTool : public TComponent {
    RVX_CLASS(TTool, TComponent)
public:
    using TComponent::TComponent;
    TRVXServiceProvider* Provider = nullptr;
    // FreeNotification makes the provider call Notification with opRemove when it is freed. The
    // tool is registered as a member, so its later removal reaches the services notifiers.
    void Connect(TRVXServiceProvider* AProvider) {
        Provider = AProvider;
        FreeNotification(Provider);
        Provider->Members()->RegisterMember(this);
    }
    // The tool leaves Members during the provider's own destruction, while the registries still
    // exist, and then drops its pointer so nothing dangles.
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        if (Operation == opRemove && AComponent == Provider) {
            Provider->Members()->UnregisterMember(this);
            Provider = nullptr;
        }
    }
};

TEST_F(ServiceProviderTest, ToolsLeaveWhileTheRegistriesStillExist) {
    TOwnedPtr<TTool> Tool(TTool::Create(nullptr));
    Provider->Notifiers()->RegisterNotifier(&First);
    Services.RegisterService(&Base);
    Tool->Connect(Provider.get());
    Log.clear();
    // Destroying the provider makes the tool unregister itself. After the Log.clear, the only
    // event expected is First hearing -TTool.
    Provider.reset();
    EXPECT_EQ(Tool->Provider, nullptr);
    EXPECT_EQ(Log, (std::vector<std::string>{"First -TTool"}));
}

} // namespace
