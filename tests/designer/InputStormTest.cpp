// A storm of random input on the design surface, as a cat on the keyboard and mouse would give:
// moves, presses and releases of both buttons, drags, the wheel, the designer's keys with and
// without Shift and Ctrl, the clipboard, deletes and the context menu, with time passing for
// hints and double clicks. Nothing may crash or leave a dangling selection, only the designer's
// own refusals may reach the exception dialog, and deactivating gives the form back.
// RVX_STORM_EVENTS sets the number of events per seed (a long run: 100000).
#include "DesignerFixture.h"

#include "win32/WinUser.h"

#include <cstdlib>
#include <random>
#include <set>

namespace {
int StormEvents() {
    const char* Text = std::getenv("RVX_STORM_EVENTS");
    const int Events = Text ? std::atoi(Text) : 0;
    return Events > 0 ? Events : 3000;
}

class InputStorm : public DesignerScenario, public ::testing::WithParamInterface<unsigned> {
protected:
    void Event(std::mt19937& Random) {
        auto Pick = [&](int N) {
            return static_cast<int>(Random() % unsigned(N));
        };
        const TPoint Origin = Form->ClientToScreen({0, 0});
        switch (Pick(16)) {
        case 0:
        case 1:
        case 2:
        case 3:
            // Mostly over the form, now and then just outside it.
            Display.MoveTo({Origin.X - 20 + Pick(Form->ClientWidth() + 40),
                            Origin.Y - 20 + Pick(Form->ClientHeight() + 40)});
            break;
        case 4:
            Display.Press();
            break;
        case 5:
            Display.Release();
            break;
        case 6:
            Display.Press(TMouseButton::Right);
            Display.Release(TMouseButton::Right);
            break;
        case 7:
            Display.Wheel(Pick(2) ? 1 : -1);
            break;
        case 8: {
            const UINT Arrows[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};
            Display.Key(Arrows[Pick(4)]);
            break;
        }
        case 9: {
            const UINT Modifier = Pick(2) ? VK_CONTROL : VK_SHIFT;
            if (GetKeyState(int(Modifier)) < 0)
                Display.KeyUp(Modifier);
            else
                Display.KeyDown(Modifier);
            break;
        }
        case 10: {
            // Pastes stop while the form is big, so a long storm does not grow it without end.
            const char Letters[] = {'A', 'C', 'X', 'Q', 'V'};
            Display.Key(UINT(Letters[Pick(Form->ComponentCount() > 300 ? 4 : 5)]));
            break;
        }
        case 11: {
            const UINT Keys[] = {VK_DELETE, VK_ESCAPE, VK_TAB, VK_RETURN};
            Display.Key(Keys[Pick(4)]);
            break;
        }
        case 12:
            if (Pick(4) == 0)
                Designer->LockComponent(Pick(2) ? static_cast<TComponent*>(Button1) : Panel1,
                                        {lmNoDelete, lmNoMove});
            break;
        default:
            Display.AdvanceClock(uint64_t(Pick(700)));
            break;
        }
    }
    // Every selected item is the form or something it owns.
    void CheckSelection() {
        for (int I = 0; I < Selection->Count(); ++I) {
            auto* Item = dynamic_cast<TComponent*>(Selection->Item(I));
            ASSERT_TRUE(Item && (Item == Form || Item->Owner() == Form)) << "at item " << I;
        }
    }
};

TEST_P(InputStorm, NothingBreaksAndDeactivatingGivesTheFormBack) {
    Activate();
    std::mt19937 Random(GetParam());
    const int Events = StormEvents();
    for (int I = 0; I < Events && Form; ++I) {
        Event(Random);
        if (I % 64 == 0)
            CheckSelection();
    }
    Display.Release();
    Display.Release(TMouseButton::Right);
    Display.KeyUp(VK_CONTROL);
    Display.KeyUp(VK_SHIFT);
    Display.Key(VK_ESCAPE);
    CheckSelection();
    EXPECT_TRUE(Designer->Active());
    Designer->SetActive(false);
    Display.RunUntilIdle();
    EXPECT_FALSE(Form->ComponentState().Contains(csDesigning));
    for (TComponent* C : Form->ComponentList())
        EXPECT_FALSE(C->ComponentState().Contains(csDesigning)) << C->Name();
    const std::set<std::string> Refusals = {
        "Some components are locked. Can not delete components",
        "Component 'Button1' or one of its childrens can not\r\nbe deleted because they are locked",
        "Component 'Panel1' or one of its childrens can not\r\nbe deleted because they are locked"};
    for (const std::string& Message : Errors.Messages)
        EXPECT_TRUE(Refusals.count(Message)) << Message;
}

INSTANTIATE_TEST_SUITE_P(Seeds, InputStorm, ::testing::Values(1u, 2u, 3u));
} // namespace
