/*
 * Checks a timer against a clock that the test moves by hand with Screen->AdvanceClock: when it
 * fires, how disabling and re-enabling restart its wait, what a zero interval does, and what
 * happens when it is freed while running. TTicks counts the handler's calls and can free a timer
 * from inside that timer's own handler.
 */
#include "GraphicsTestSupport.h"

#include "vcl/Timers.h"

namespace {
struct TTicks : TObject {
    int Count = 0;
    TTimer* FreeOnTick = nullptr;
    void Tick(TObject*) {
        ++Count;
        if (FreeOnTick)
            FreeAndNil(FreeOnTick);
    }
};
} // namespace

using TimersTest = GraphicsTest;

TEST_F(TimersTest, FiresEveryIntervalWhileEnabledAndRestartsTheWaitWhenReEnabled) {
    TTicks Ticks;
    TOwnedPtr<TTimer> Timer(TTimer::Create(nullptr));
    Timer->SetInterval(500);
    EXPECT_FALSE(Timer->Running()); // nothing to call yet
    Timer->SetOnTimer(MakeEvent<&TTicks::Tick>(&Ticks));
    EXPECT_TRUE(Timer->Running());
    Screen->AdvanceClock(499);
    EXPECT_EQ(Ticks.Count, 0);
    Screen->AdvanceClock(1);
    EXPECT_EQ(Ticks.Count, 1);
    // From the first tick at 500 ms, another 1000 ms passes 1000 and 1500, so two more ticks bring
    // the count to 3.
    Screen->AdvanceClock(1000);
    EXPECT_EQ(Ticks.Count, 3);

    Screen->AdvanceClock(300);
    // Disabling 300 ms into a wait drops that wait: after re-enabling, 300 ms brings no tick and
    // only the full 500 ms does.
    Timer->SetEnabled(false);
    Screen->AdvanceClock(1000);
    EXPECT_EQ(Ticks.Count, 3);
    Timer->SetEnabled(true);
    Screen->AdvanceClock(300);
    EXPECT_EQ(Ticks.Count, 3);
    Screen->AdvanceClock(200);
    EXPECT_EQ(Ticks.Count, 4);

    // A zero interval stops the timer even though it is still enabled and has a handler.
    Timer->SetInterval(0);
    Screen->AdvanceClock(5000);
    EXPECT_EQ(Ticks.Count, 4);
}

TEST_F(TimersTest, TimerFreedByItsOwnHandlerOrByItsOwnerStopsCleanly) {
    TTicks Ticks;
    Ticks.FreeOnTick = TTimer::Create(nullptr);
    Ticks.FreeOnTick->SetInterval(100);
    Ticks.FreeOnTick->SetOnTimer(MakeEvent<&TTicks::Tick>(&Ticks));
    // The handler frees its own timer on the first tick at 100 ms, so the other 900 ms bring no
    // further calls.
    Screen->AdvanceClock(1000);
    EXPECT_EQ(Ticks.Count, 1);

    TOwnedPtr<TComponent> Owner(TComponent::Create(nullptr));
    TTimer* Owned = TTimer::Create(Owner.get());
    Owned->SetInterval(100);
    Owned->SetOnTimer(MakeEvent<&TTicks::Tick>(&Ticks));
    // Resetting the owner frees Owned along with it, so that timer never fires.
    Owner.reset();
    Screen->AdvanceClock(1000);
    EXPECT_EQ(Ticks.Count, 1);
}

TEST(Timers, PublishedDefaultsAreThoseOfFormFiles) {
    TClass C = TTimer::StaticClass();
    EXPECT_EQ(C->FindPropInfo("Enabled")->Default, 1);
    EXPECT_EQ(C->FindPropInfo("Interval")->Default, 1000);
    EXPECT_EQ(C->FindPropInfo("OnTimer")->PropType->Kind, tkMethod);
}
