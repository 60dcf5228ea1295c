// The module converts between the screen and the root's client coordinates.
#include "module/RVXDsgModule.h"

#include "backend/Headless.h"
#include "vcl/Forms.h"
#include "win32/Windows.h"

#include <gtest/gtest.h>

namespace {

// The form is shown and the headless display runs until idle so that the window has real bounds.
// The client origin then lies right of the left edge at 100, and the module maps points by adding
// or subtracting that origin.
TEST(ModuleGeometryTest, PointsOfAFormRootGoThroughItsClientOrigin) {
    THeadlessBackend Display;
    TOwnedPtr<TForm> Root(TForm::Create(nullptr));
    Root->SetBounds(100, 50, 400, 300);
    Root->Show();
    Display.RunUntilIdle();
    TOwnedPtr<TRVXModule> Module(TRVXModule::Create(nullptr));
    Module->SetRoot(Root.get());

    const TPoint Origin = Root->ClientToScreen({0, 0});
    EXPECT_GT(Origin.X, 100); // inside the frame
    EXPECT_EQ(Module->ClientToScreen({10, 20}), (TPoint{Origin.X + 10, Origin.Y + 20}));
    EXPECT_EQ(Module->ScreenToClient({Origin.X + 5, Origin.Y + 6}), (TPoint{5, 6}));
    Module->SetRoot(nullptr);
}

TEST(ModuleGeometryTest, ARootWithoutWindowHasTheScreenOrigin) {
    // A plain TComponent root has no window, so ClientToScreen returns the point unchanged.
    TOwnedPtr<TComponent> Root(TComponent::Create(nullptr));
    TOwnedPtr<TRVXModule> Module(TRVXModule::Create(nullptr));
    Module->SetRoot(Root.get());
    EXPECT_EQ(Module->ClientToScreen({3, 4}), (TPoint{3, 4}));
    Module->SetRoot(nullptr);
}

} // namespace
