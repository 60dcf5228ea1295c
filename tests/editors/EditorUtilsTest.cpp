// Editor utilities: shared by reference count, reset by the designer, default unique names.
#include "EditorsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The unique-name case below expects "Timer1" for this class, so the leading T of the class name
// is not part of the base name.
class TTimer : public TComponent {
    RVX_CLASS(TTimer, TComponent)
public:
    using TComponent::TComponent;
};

// A class named by the single letter T: the case below expects "T2" when "T1" is taken, so this T
// is kept as the whole base name.
class T : public TComponent {
    RVX_CLASS(T, TComponent)
public:
    using TComponent::TComponent;
};

// A lower-case leading t is dropped too: the expected name is "LowerCase1".
class tLowerCase : public TComponent {
    RVX_CLASS(tLowerCase, TComponent)
public:
    using TComponent::TComponent;
};

// Two references are taken and two released. The first release, flagged true, resets the object
// but keeps it alive while the editor window still holds it. The second release frees it, which
// the destructor reports through Freed.
TEST(EditorUtilsTest, TheLastReleaseFreesAResetObject) {
    bool Freed = false;
    TRVXEditorUtils* Utils = TRecordingUtils::Create(&Freed);
    EXPECT_EQ(Utils->AddRef(), Utils); // the designer's reference
    Utils->AddRef();                   // an editor window's reference
    Utils->Release(true);              // the designer goes
    EXPECT_FALSE(Freed);
    EXPECT_TRUE(Utils->IsReset());
    Utils->Release(false);
    EXPECT_TRUE(Freed);
}

TEST(EditorUtilsTest, SetObjectsTakesAnArrayAsAList) {
    TOwnedPtr<TComponent> A(TComponent::Create(nullptr)), B(TComponent::Create(nullptr));
    TOwnedPtr<TRecordingUtils> Utils(TRecordingUtils::Create());
    // The list keeps the given order and the duplicate, so three entries come back with A at both
    // ends.
    Utils->SetObjects({A.get(), B.get(), A.get()});
    TList Objects;
    Utils->GetObjects(&Objects);
    ASSERT_EQ(Objects.Count(), 3);
    EXPECT_EQ(Objects[1], B.get());
    EXPECT_EQ(Objects[2], A.get());
}

TEST(EditorUtilsTest, DefaultUniqueNamesAskTheComponentsOwner) {
    TOwnedPtr<TRecordingUtils> Utils(TRecordingUtils::Create());
    TOwnedPtr<TComponent> Form(TComponent::Create(nullptr));
    struct Case {
        std::vector<std::string> Owned;
        TComponentClass Class;
        const char* Expected;
    };
    // The second case compares names without regard to case, so "timer2" blocks 2 and the answer
    // is 3. The third case shows the lowest free number is taken: Timer1 while only Timer2 exists.
    const Case Cases[] = {
        {{}, TTimer::StaticClass(), "Timer1"},
        {{"Timer1", "timer2"}, TTimer::StaticClass(), "Timer3"},
        {{"Timer2"}, TTimer::StaticClass(), "Timer1"},
        {{"T1"}, T::StaticClass(), "T2"},
        {{}, tLowerCase::StaticClass(), "LowerCase1"},
    };
    for (const Case& Each : Cases) {
        SCOPED_TRACE(Each.Expected);
        // Clears the previous case's components, the created one included, so names from one case
        // cannot block numbers in the next.
        Form->DestroyComponents();
        for (const std::string& Name : Each.Owned)
            TComponent::Create(Form.get())->SetName(Name);
        TComponent* New = CreateComponent(Each.Class, Form.get());
        EXPECT_EQ(Utils->GetUniqueCompName(New), Each.Expected);
    }
    // Without an owner nothing is taken.
    TOwnedPtr<TComponent> Orphan(TTimer::Create(nullptr));
    // An orphan has no siblings whose names could be in use, so numbering starts at 1.
    EXPECT_EQ(Utils->GetUniqueCompName(Orphan.get()), "Timer1");
}

} // namespace
