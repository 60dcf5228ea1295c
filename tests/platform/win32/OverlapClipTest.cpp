// Clipping among many overlapping windows, checked pixel by pixel against a model of the window
// tree: random siblings (few, and enough that the window system files them by area), hidden
// ones, grandchildren reaching past their parents, z-order changes, moves, partial
// invalidation, scrolling and deferred batches.
#include "WinTestFixture.h"

#include "win32/WindowImpl.h"

#include <random>

namespace {

// What the screen should show: the topmost visible window over each pixel, children clipped to
// their parents.
struct TModel {
    HWND Wnd = nullptr;
    TRect Rect; // in the parent's client coordinates
    COLORREF Colour = 0;
    bool Visible = true;
    std::vector<TModel> Children; // top first
};

COLORREF Expected(const TModel& W, TPoint P) {
    for (const TModel& C : W.Children)
        if (C.Visible && C.Rect.Contains(P))
            return Expected(C, {P.X - C.Rect.Left, P.Y - C.Rect.Top});
    return W.Colour;
}

struct TCase {
    const char* Name;
    int Siblings;
    DWORD TopStyle;
};

class OverlapClipTest : public WinTest, public ::testing::WithParamInterface<TCase> {
protected:
    static constexpr int Width = 120, Height = 90;
    TModel Root;
    std::mt19937 Rng{4242};
    int NextColour = 1;

    COLORREF FreshColour() {
        ++NextColour;
        return RGB(NextColour * 37 % 256, NextColour * 11 % 256, NextColour % 256);
    }

    TRect RandomRect(int W, int H) {
        std::uniform_int_distribution<int> X(-10, W), Y(-10, H), Size(4, 40);
        return Bounds(X(Rng), Y(Rng), Size(Rng), Size(Rng));
    }
    // A rectangle wholly inside a W x H area.
    TRect RandomRectInside(int W, int H) {
        std::uniform_int_distribution<int> Size(4, 30);
        const int CX = Size(Rng), CY = Size(Rng);
        std::uniform_int_distribution<int> X(0, W - CX), Y(0, H - CY);
        return Bounds(X(Rng), Y(Rng), CX, CY);
    }
    bool ChildrenInside = false; // the root's children are made wholly inside it

    void Build() {
        Handler = PaintInUserColour;
        Root.Rect = Bounds(0, 0, Width, Height);
        Root.Colour = FreshColour();
        Root.Wnd = MakeTop(Root.Rect, GetParam().TopStyle);
        SetWindowLongPtr(Root.Wnd, GWLP_USERDATA, Root.Colour);
        for (int I = 0; I < GetParam().Siblings; ++I) {
            TModel C;
            C.Rect = ChildrenInside ? RandomRectInside(Width, Height) : RandomRect(Width, Height);
            C.Colour = FreshColour();
            C.Visible = I % 7 != 3;
            C.Wnd = MakeChild(Root.Wnd, C.Rect, WS_CHILD | (C.Visible ? WS_VISIBLE : 0));
            SetWindowLongPtr(C.Wnd, GWLP_USERDATA, C.Colour);
            if (I % 5 == 0) {
                TModel G;
                G.Rect = RandomRect(C.Rect.Width(), C.Rect.Height());
                G.Colour = FreshColour();
                G.Wnd = MakeChild(C.Wnd, G.Rect);
                SetWindowLongPtr(G.Wnd, GWLP_USERDATA, G.Colour);
                C.Children.insert(C.Children.begin(), G);
            }
            Root.Children.insert(Root.Children.begin(), C);
        }
    }

    void RepaintAll() {
        RedrawWindow(Root.Wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        Screen->RunUntilIdle();
    }

    // Every pixel of the window as the model has it; Changed, when given, limits the new colours
    // to that area and expects Before elsewhere.
    void ExpectScreen(const char* Step, const TRect* Changed = nullptr,
                      const std::vector<COLORREF>* Before = nullptr) {
        int Wrong = 0;
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < Width; ++X) {
                COLORREF Want = Expected(Root, {X, Y});
                if (Changed && !Changed->Contains({X, Y}))
                    Want = (*Before)[size_t(Y * Width + X)];
                COLORREF Got = Screen->WindowPixel(Root.Wnd, {X, Y});
                if (Got != Want && Wrong++ < 5)
                    ADD_FAILURE() << Step << ": pixel " << X << "," << Y << " is " << std::hex
                                  << Got << ", want " << Want;
            }
        EXPECT_EQ(Wrong, 0) << Step;
        ExpectRootClip(Step);
    }

    // What the root's own drawing may reach when it clips its children: its client area less
    // every visible child, which the window system keeps by rows of its index when they are many.
    // Pixels alone would not show a stale row that leaves a child in: the child paints over it.
    void ExpectRootClip(const char* Step) const {
        std::vector<TRect> Children;
        for (const TModel& C : Root.Children)
            if (C.Visible)
                Children.push_back(C.Rect);
        TRegion Want(TRect{0, 0, Width, Height});
        Want.Subtract(TRegion::UnionOf(Children));
        const TWnd* W = FindWnd(Root.Wnd);
        ASSERT_NE(W, nullptr);
        TRegion Got = VisibleRegion(*W, true, true);
        const TPoint Origin = ClientBufferOrigin(*W);
        Got.Offset(-Origin.X, -Origin.Y);
        EXPECT_EQ(Got, Want) << Step;
    }

    std::vector<COLORREF> Shot() const {
        std::vector<COLORREF> Out;
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < Width; ++X)
                Out.push_back(Screen->WindowPixel(Root.Wnd, {X, Y}));
        return Out;
    }

    size_t IndexOf(HWND Wnd) const {
        for (size_t I = 0; I < Root.Children.size(); ++I)
            if (Root.Children[I].Wnd == Wnd)
                return I;
        return Root.Children.size();
    }

    // The model's part of one entry of a deferred batch: the window as it is after the entry.
    void Place(size_t From, HWND InsertAfter, const TModel& Now) {
        Root.Children.erase(Root.Children.begin() + std::ptrdiff_t(From));
        size_t To = 0;
        if (InsertAfter == HWND_BOTTOM)
            To = Root.Children.size();
        else if (InsertAfter != HWND_TOP)
            To = IndexOf(InsertAfter) + 1;
        Root.Children.insert(Root.Children.begin() + std::ptrdiff_t(To), Now);
    }

    void Recolour(TModel& W) {
        W.Colour = FreshColour();
        SetWindowLongPtr(W.Wnd, GWLP_USERDATA, W.Colour);
        for (TModel& C : W.Children)
            Recolour(C);
    }
};

TEST_P(OverlapClipTest, EveryPixelShowsTheTopmostWindow) {
    Build();
    RepaintAll();
    ExpectScreen("first paint");

    // Raise a few windows from below and move some others.
    for (int I = 0; I < 4; ++I) {
        size_t From = Root.Children.size() - 1 - size_t(I) * 2;
        TModel Raised = Root.Children[From];
        Root.Children.erase(Root.Children.begin() + std::ptrdiff_t(From));
        Root.Children.insert(Root.Children.begin(), Raised);
        SetWindowPos(Raised.Wnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    for (size_t I = 1; I < Root.Children.size(); I += 3) {
        TModel& C = Root.Children[I];
        C.Rect = OffsetRectBy(C.Rect, {7, -5});
        SetWindowPos(C.Wnd, nullptr, C.Rect.Left, C.Rect.Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    Screen->RunUntilIdle();
    ExpectScreen("after raising and moving");

    // A partial invalidation repaints inside its rectangle only.
    std::vector<COLORREF> Before = Shot();
    Recolour(Root);
    TRect Part = Bounds(20, 15, 50, 40);
    RedrawWindow(Root.Wnd, &Part, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    Screen->RunUntilIdle();
    ExpectScreen("after a partial invalidation", &Part, &Before);

    // Scrolling moves the children and repaints.
    ScrollWindow(Root.Wnd, -6, 4, nullptr, nullptr);
    for (TModel& C : Root.Children)
        C.Rect = OffsetRectBy(C.Rect, {-6, 4});
    Screen->RunUntilIdle();
    ExpectScreen("after scrolling");

    // Windows come, go, hide, show, resize and sink: what is filed about them follows each.
    for (size_t I = 2; I < Root.Children.size(); I += 6) {
        DestroyWindow(Root.Children[I].Wnd);
        Root.Children.erase(Root.Children.begin() + std::ptrdiff_t(I));
    }
    ExpectRootClip("after windows went");
    for (int I = 0; I < 6; ++I) {
        TModel C;
        // Half inside the root, filed by area; half reaching out of it.
        C.Rect = I % 2 ? RandomRect(Width, Height) : Bounds(5 + I * 15, 10 + I * 12, 25, 18);
        C.Colour = FreshColour();
        C.Wnd = MakeChild(Root.Wnd, C.Rect, WS_CHILD | WS_VISIBLE);
        SetWindowLongPtr(C.Wnd, GWLP_USERDATA, C.Colour);
        InvalidateRect(C.Wnd, nullptr, TRUE); // it showed before it had its colour
        Root.Children.insert(Root.Children.begin(), C);
    }
    ExpectRootClip("after windows came");
    for (size_t I = 1; I < Root.Children.size(); I += 4) {
        TModel& C = Root.Children[I];
        C.Visible = !C.Visible;
        ShowWindow(C.Wnd, C.Visible ? SW_SHOWNA : SW_HIDE);
    }
    for (size_t I = 3; I < Root.Children.size(); I += 5) {
        TModel& C = Root.Children[I];
        C.Rect = Bounds(C.Rect.Left - 3, C.Rect.Top + 2, C.Rect.Width() + 9, C.Rect.Height() / 2);
        SetWindowPos(C.Wnd, nullptr, C.Rect.Left, C.Rect.Top, C.Rect.Width(), C.Rect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    TModel Sunk = Root.Children.front();
    Root.Children.erase(Root.Children.begin());
    Root.Children.push_back(Sunk);
    SetWindowPos(Sunk.Wnd, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Screen->RunUntilIdle();
    ExpectScreen("after windows came, went, hid, showed, resized and sank");

    // Deferred batches raising windows from everywhere in the order, some moved or shown or
    // hidden on the way up, the second with a window sunk and one put after a raised one in
    // between: the order ends as applying the entries one by one would leave it.
    HDWP Batch = nullptr;
    auto Defer = [&](size_t From, HWND InsertAfter, TPoint Offset, UINT Show) {
        TModel Now = Root.Children[From];
        Now.Rect = OffsetRectBy(Now.Rect, Offset);
        if (Show)
            Now.Visible = Show == SWP_SHOWWINDOW;
        Batch = DeferWindowPos(Batch, Now.Wnd, InsertAfter, Now.Rect.Left, Now.Rect.Top, 0, 0,
                               SWP_NOSIZE | SWP_NOACTIVATE | Show);
        ASSERT_NE(Batch, nullptr);
        Place(From, InsertAfter, Now);
    };
    const size_t Last = Root.Children.size() - 1;
    Batch = BeginDeferWindowPos(0);
    Defer(Last, HWND_TOP, {0, 0}, 0);
    Defer(Last, HWND_TOP, {3, 4}, 0);
    Defer(Last / 2, HWND_TOP, {0, 0}, SWP_HIDEWINDOW);
    Defer(Last / 3, HWND_TOP, {-2, 1}, SWP_SHOWWINDOW);
    for (size_t I = 5; I < Root.Children.size(); I += 7)
        Defer(I, HWND_TOP, {0, 0}, 0);
    ASSERT_TRUE(EndDeferWindowPos(Batch));
    Screen->RunUntilIdle();
    ExpectScreen("after a batch raised, moved, hid and showed windows");

    Batch = BeginDeferWindowPos(0);
    Defer(Last, HWND_TOP, {0, 0}, 0);
    const HWND Raised = Root.Children.front().Wnd;
    Defer(Last - 1, Raised, {0, 0}, 0);
    Defer(2, HWND_BOTTOM, {0, 0}, 0);
    for (size_t I = 5; I < Root.Children.size(); I += 9)
        Defer(I, HWND_TOP, {1, -1}, 0);
    Defer(Root.Children.size() / 2, HWND_TOP, {0, 0}, 0);
    ASSERT_TRUE(EndDeferWindowPos(Batch));
    Screen->RunUntilIdle();
    ExpectScreen("after a batch raised, sank and put windows after others");
    std::vector<HWND> Want, Got;
    for (const TModel& C : Root.Children)
        Want.push_back(C.Wnd);
    for (HWND C = GetWindow(Root.Wnd, GW_CHILD); C; C = GetWindow(C, GW_HWNDNEXT))
        Got.push_back(C);
    EXPECT_EQ(Got, Want);
}

// Children wholly inside the root: what the root draws in is then worked out from the rows of the
// index alone, each row kept until a child in it changes. Every kind of change must leave it
// right, and the pixels with it.
TEST_P(OverlapClipTest, TheRootsOwnAreaFollowsChildrenInsideIt) {
    ChildrenInside = true;
    Build();
    RepaintAll();
    ExpectScreen("first paint");
    auto Reposition = [&](TModel& C, const TRect& Rect) {
        C.Rect = Rect;
        SetWindowPos(C.Wnd, nullptr, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    };
    for (size_t I = 1; I < Root.Children.size(); I += 3)
        Reposition(Root.Children[I], RandomRectInside(Width, Height));
    Screen->RunUntilIdle();
    ExpectScreen("after moving and resizing");
    for (size_t I = 0; I < Root.Children.size(); I += 4) {
        TModel& C = Root.Children[I];
        C.Visible = !C.Visible;
        ShowWindow(C.Wnd, C.Visible ? SW_SHOWNA : SW_HIDE);
    }
    Screen->RunUntilIdle();
    ExpectScreen("after hiding and showing");
    for (size_t I = 2; I < Root.Children.size(); I += 5) {
        DestroyWindow(Root.Children[I].Wnd);
        Root.Children.erase(Root.Children.begin() + std::ptrdiff_t(I));
    }
    for (int I = 0; I < 5; ++I) {
        TModel C;
        C.Rect = RandomRectInside(Width, Height);
        C.Colour = FreshColour();
        C.Wnd = MakeChild(Root.Wnd, C.Rect, WS_CHILD | WS_VISIBLE);
        SetWindowLongPtr(C.Wnd, GWLP_USERDATA, C.Colour);
        InvalidateRect(C.Wnd, nullptr, TRUE); // it showed before it had its colour
        Root.Children.insert(Root.Children.begin(), C);
    }
    Screen->RunUntilIdle();
    ExpectScreen("after windows went and came");
    // One child reaching out of the root, then back in.
    Reposition(Root.Children[1], Bounds(Width - 10, 20, 30, 12));
    Screen->RunUntilIdle();
    ExpectScreen("with a child reaching out");
    Reposition(Root.Children[1], Bounds(30, 20, 30, 12));
    Screen->RunUntilIdle();
    ExpectScreen("with every child inside again");
}

INSTANTIATE_TEST_SUITE_P(
    Siblings, OverlapClipTest,
    ::testing::Values(TCase{"Few", 12, WS_POPUP | WS_VISIBLE},
                      TCase{"FewClipChildren", 12, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN},
                      TCase{"Many", 90, WS_POPUP | WS_VISIBLE},
                      TCase{"ManyClipChildren", 90, WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN}),
    [](const ::testing::TestParamInfo<TCase>& Info) { return std::string(Info.param.Name); });

} // namespace
