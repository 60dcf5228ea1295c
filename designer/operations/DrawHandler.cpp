/*
 * Drives one mouse operation through a fixed order: Setup takes the snapping options and the edges
 * to align to, InitDraw captures the mouse, confines the cursor and fixes the start, each MoveDraw
 * computes a virtual cursor and lets the subclass redraw only when it moved, and FinDraw releases
 * capture and confinement, erases the feedback and applies it when asked. The virtual cursor is
 * the real one snapped to neighbours' edges and, on any axis no edge caught, to the grid counted
 * from the start.
 */
#include "DrawHandler.h"

#include "designer/engine/Engine.h"
#include "designer/hints/EngineHint.h"
#include "designer/selection/SelCtrls.h"

#include "vcl/Controls.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
// Ties go to the even integer in the default rounding mode: 1.5 gives 2, 0.5 gives 0.
int RoundEven(double Value) {
    return static_cast<int>(std::nearbyint(Value));
}
} // namespace

TEngDrawHandler::TEngDrawHandler(TEngine* ADEng, TWinControl* AControlToDrawOn,
                                 bool ASkipXCursorMoving, bool ASkipYCursorMoving)
    : FDEng(ADEng), FCanvas(std::make_unique<TEngCanvas>()), FSkipXCursorMoving(ASkipXCursorMoving),
      FSkipYCursorMoving(ASkipYCursorMoving) {
    FDEng->Hint()->CancelHint();
    // Pending paints of the form and its children land now, so none disturbs the feedback.
    if (FDEng->Form()->HandleAllocated())
        RedrawWindow(FDEng->Form()->Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    FCanvas->SetWinControl(AControlToDrawOn);
}

TEngDrawHandler::~TEngDrawHandler() = default;

// Runs after construction because GetSnapOptions is virtual and a constructor reaches only the
// base version.
void TEngDrawHandler::Setup() {
    bool AllowSnap = false, SnapStart = false;
    GetSnapOptions(AllowSnap, SnapStart);
    FSnapToGrid = AllowSnap && FDEng->Designer()->SnapToGrid();
    FillAlignToList();
    FInitCursorPos = FDEng->CursorPos();
    if (FSnapToGrid && SnapStart)
        SnapStartToFormGrid();
}

void TEngDrawHandler::GetSnapOptions(bool& AAllowSnap, bool& ASnapStart) {
    AAllowSnap = false;
    ASnapStart = false;
}

bool TEngDrawHandler::GetAlignRect(TRect&, TPoint) {
    return false;
}

void TEngDrawHandler::GetAlignSides(bool& ALeft, bool& ATop, bool& ARight, bool& ABottom) {
    ALeft = ATop = ARight = ABottom = true;
}

// The unselected siblings in the container are what a dragged edge snaps to; they stay where they
// are during the drag, so their edges are taken once, and kept by the engine for the next drag.
void TEngDrawHandler::FillAlignToList() {
    TWinControl* Container = FCanvas->WinControl();
    FAlignTargets = FDEng->AlignTargetsIn(Container);
    TSelCtrls* Sel = FDEng->SelCtrls();
    // Bounds are taken before the drag moves anything, so the moving edges are known where the
    // targets have them.
    std::vector<TAlignTarget> Moving;
    for (int I = 0; I < Sel->GetCount(); ++I) {
        TControl* C = Sel->GetItems(I);
        if (C->Parent() == Container)
            Moving.push_back({C, C->BoundsRect()});
    }
    FMoving = TAlignExclusion(Moving);
}

// The press starts on the form grid line nearest to it, an exact half step rounding down.
void TEngDrawHandler::SnapStartToFormGrid() {
    TCustomForm* Form = FDEng->Form();
    const TRVXDesignerGrid* Grid = FDEng->Designer()->Grid();
    const int XStep = Grid->XStep();
    const int YStep = Grid->YStep();
    TPoint Q = Form->ScreenToClient(FInitCursorPos);
    const int H = Form->HorzScrollBar()->ScrollPos();
    const int V = Form->VertScrollBar()->ScrollPos();
    // Adding the scroll position keeps grid lines fixed to the form content: H 10, X 23, step 8
    // gives (33 / 8) * 8 - 10 = 22.
    Q.X = ((H + Q.X) / XStep) * XStep - H;
    Q.Y = ((V + Q.Y) / YStep) * YStep - V;
    FInitCursorPos = Form->ClientToScreen(Q);
}

TPoint TEngDrawHandler::CalcVirtCursor() {
    TPoint P = FDEng->CursorPos();
    bool AlignedX = false, AlignedY = false;
    TRect R;
    // No edge snapping before InitDraw has finished, so the start point is never pulled to an
    // edge.
    if (FDrawInited && FDEng->Designer()->ShowAlignLines() && GetAlignRect(R, P)) {
        if (!FHasInitRectForAlign) {
            FInitRectForAlign = R;
            FHasInitRectForAlign = true;
        }
        const TRect& I = FInitRectForAlign;
        // Edge snapping starts once some edge is 3 pixels from where it was first seen and then
        // stays on, so jitter right after the press is not pulled to a neighbour.
        if (std::abs(R.Left - I.Left) >= 3 || std::abs(R.Top - I.Top) >= 3 ||
            std::abs(R.Right - I.Right) >= 3 || std::abs(R.Bottom - I.Bottom) >= 3)
            FAlignEnabled = true;
        if (FAlignEnabled)
            SnapToAlignLines(R, P, AlignedX, AlignedY);
    }
    const TRVXDesignerGrid* Grid = FDEng->Designer()->Grid();
    const int XStep = Grid->XStep();
    const int YStep = Grid->YStep();
    // A skipped axis stays at the start; the grid applies only on an axis no edge caught.
    if (FSkipXCursorMoving)
        P.X = FInitCursorPos.X;
    else if (!AlignedX && FSnapToGrid)
        P.X = RoundEven(static_cast<double>(P.X - FInitCursorPos.X) / XStep) * XStep +
              FInitCursorPos.X;
    if (FSkipYCursorMoving)
        P.Y = FInitCursorPos.Y;
    else if (!AlignedY && FSnapToGrid)
        P.Y = RoundEven(static_cast<double>(P.Y - FInitCursorPos.Y) / YStep) * YStep +
              FInitCursorPos.Y;
    return P;
}

// Like edges only; on equal distances the first candidate wins (the earlier target, then its left
// or top edge); within 5 pixels the cursor moves by the distance.
void TEngDrawHandler::SnapToAlignLines(const TRect& R, TPoint& P, bool& AlignedX, bool& AlignedY) {
    constexpr int SnapDistance = 5;
    bool L, T, Ri, B;
    GetAlignSides(L, T, Ri, B);
    using TGroup = TAlignTargets::TGroup;
    auto Find = [&](bool Wanted, TAlignEdge Edge, int Value) {
        return Wanted ? FAlignTargets->Nearest(Edge, Value, SnapDistance, FMoving) : std::nullopt;
    };
    // A left edge found at the same distance and for the same target beats the right one.
    auto Nearer = [](const std::optional<TGroup>& A, int FromA, const std::optional<TGroup>& B,
                     int FromB) {
        // One candidate gives its signed offset; none gives INT_MAX, which no offset within 5
        // pixels equals.
        if (!A || !B)
            return A ? A->Value - FromA : B ? B->Value - FromB : INT_MAX;
        // Left 100 with a left edge at 103 gives 3, Right 200 with a right edge at 198 gives -2; 2
        // is nearer, so the cursor moves 2 pixels left.
        const int DA = std::abs(A->Value - FromA), DB = std::abs(B->Value - FromB);
        return DB < DA || (DB == DA && B->FirstOrder < A->FirstOrder) ? B->Value - FromB
                                                                      : A->Value - FromA;
    };
    const int DX = Nearer(Find(L, TAlignEdge::Left, R.Left), R.Left,
                          Find(Ri, TAlignEdge::Right, R.Right), R.Right);
    const int DY = Nearer(Find(T, TAlignEdge::Top, R.Top), R.Top,
                          Find(B, TAlignEdge::Bottom, R.Bottom), R.Bottom);
    if (DX != INT_MAX) {
        P.X += DX;
        AlignedX = true;
    }
    if (DY != INT_MAX) {
        P.Y += DY;
        AlignedY = true;
    }
}

TRect TEngDrawHandler::GetCursorClipRect() {
    TWinControl* Container = FCanvas->WinControl();
    const TPoint ContainerOrigin = Container->ClientOrigin();
    const TRect ContainerClient = Container->ClientRect();
    const TPoint FormOrigin = FDEng->Form()->ClientOrigin();
    const TRect FormClient = FDEng->Form()->ClientRect();
    // The overlap of the container's and the form's client areas in screen coordinates; without
    // overlap Right falls below Left and InitDraw leaves the cursor free.
    return {
        std::max(ContainerOrigin.X, FormOrigin.X), std::max(ContainerOrigin.Y, FormOrigin.Y),
        std::min(ContainerOrigin.X + ContainerClient.Width(), FormOrigin.X + FormClient.Width()),
        std::min(ContainerOrigin.Y + ContainerClient.Height(), FormOrigin.Y + FormClient.Height())};
}

void TEngDrawHandler::InitDraw() {
    // Computed while FDrawInited is false, so only the grid moves the start, and this point is the
    // origin of later grid rounding.
    FInitCursorPos = CalcVirtCursor();
    SetCaptureControl(FDEng->Root());
    const TRect Clip = GetCursorClipRect();
    if (Clip.Right >= Clip.Left && Clip.Bottom >= Clip.Top)
        ClipCursor(&Clip);
    FVirtCursor = FInitCursorPos;
    FLastVirtCursorPos = FInitCursorPos;
    DoInitDraw();
    FDrawInited = true;
}

void TEngDrawHandler::MoveDraw() {
    FAlignTargets->File(); // the drag really moves: steps ask often from here on
    FVirtCursor = CalcVirtCursor();
    // An unchanged virtual cursor leaves the XOR feedback as it is instead of erasing and
    // redrawing it.
    if (FVirtCursor != FLastVirtCursorPos)
        DoMoveDraw();
    FLastVirtCursorPos = FVirtCursor;
}

void TEngDrawHandler::FinDraw(bool AApply) {
    // Released only if the root still holds it, so a capture another control took meanwhile stays.
    if (GetCaptureControl() == FDEng->Root())
        SetCaptureControl(nullptr);
    ClipCursor(nullptr);
    DoHideDraw();
    if (AApply)
        DoApply();
}

void TEngDrawHandler::AddAlignLine(bool IsVertical, int Origin, int A, int B, int C, int D) {
    // Lines of one orientation at one position merge into one covering every span added to it.
    auto It = std::find_if(FAlignLines.begin(), FAlignLines.end(), [&](const TEngAlignLine& L) {
        return L.IsVertical == IsVertical && L.Origin == Origin;
    });
    if (It == FAlignLines.end()) {
        FAlignLines.push_back({IsVertical, Origin, INT_MAX, -INT_MAX});
        It = FAlignLines.end() - 1;
    }
    // A left edge with target span 20..60 and a rectangle from 80 to 120 gives a line from 20 to
    // 120.
    It->Min = std::min({It->Min, A, B, C, D});
    It->Max = std::max({It->Max, A, B, C, D});
}

void TEngDrawHandler::UpdateAlignLines() {
    FAlignLines.clear();
    TRect R;
    // Uses the snapped virtual cursor, so an edge pulled onto a neighbour lies exactly at it and
    // At finds it.
    if (!FDEng->Designer()->ShowAlignLines() || !GetAlignRect(R, FVirtCursor))
        return;
    bool L, T, Ri, B;
    GetAlignSides(L, T, Ri, B);
    // One line per kind of edge, in the order of the first target that has it (left before top
    // before right before bottom for one target): the order a walk over every target gives.
    struct THit {
        int Order;
        TAlignEdge Edge;
        TAlignTargets::TGroup Group;
    };
    std::vector<THit> Hits;
    auto Collect = [&](bool Wanted, TAlignEdge Edge, int Value) {
        if (const auto G = Wanted ? FAlignTargets->At(Edge, Value, FMoving) : std::nullopt)
            Hits.push_back({G->FirstOrder, Edge, *G});
    };
    Collect(L, TAlignEdge::Left, R.Left);
    Collect(T, TAlignEdge::Top, R.Top);
    Collect(Ri, TAlignEdge::Right, R.Right);
    Collect(B, TAlignEdge::Bottom, R.Bottom);
    std::sort(Hits.begin(), Hits.end(), [](const THit& A, const THit& B) {
        return A.Order != B.Order ? A.Order < B.Order : A.Edge < B.Edge;
    });
    for (const THit& H : Hits) {
        const int Min = H.Group.SpanMin, Max = H.Group.SpanMax;
        switch (H.Edge) {
        case TAlignEdge::Left:
            // Left and top lines sit one pixel before the rectangle's Left or Top, right and
            // bottom ones at its Right or Bottom.
            AddAlignLine(true, R.Left - 1, Min, Max, R.Top, R.Bottom);
            break;
        case TAlignEdge::Top:
            AddAlignLine(false, R.Top - 1, Min, Max, R.Left, R.Right);
            break;
        case TAlignEdge::Right:
            AddAlignLine(true, R.Right, Min, Max, R.Top, R.Bottom);
            break;
        case TAlignEdge::Bottom:
            AddAlignLine(false, R.Bottom, Min, Max, R.Left, R.Right);
            break;
        }
    }
}

void TEngDrawHandler::DrawAlignLines() {
    for (const TEngAlignLine& L : FAlignLines) {
        // Drawing the same list again in XOR erases it, so the list must not change between a draw
        // and its erase.
        if (L.IsVertical)
            DrawXorLine({L.Origin, L.Min}, {L.Origin, L.Max});
        else
            DrawXorLine({L.Min, L.Origin}, {L.Max, L.Origin});
    }
}

void TEngDrawHandler::PrepareXor(int PenWidth, TPenStyle Style) {
    // Set on each draw because frames and lines need different widths and styles; the clear brush
    // keeps Rectangle to an outline.
    FCanvas->Pen()->SetColor(clGray);
    FCanvas->Pen()->SetMode(pmXor);
    FCanvas->Pen()->SetWidth(PenWidth);
    FCanvas->Pen()->SetStyle(Style);
    FCanvas->Brush()->SetStyle(bsClear);
}

void TEngDrawHandler::DrawDottedFrame(const TRect& R) {
    PrepareXor(1, psDot);
    FCanvas->Rectangle(R);
}

void TEngDrawHandler::DrawSizingFrame(const TRect& R) {
    PrepareXor(2, psSolid);
    FCanvas->Rectangle(R.Left + 1, R.Top + 1, R.Right, R.Bottom);
}

void TEngDrawHandler::DrawXorLine(TPoint A, TPoint B) {
    PrepareXor(1, psSolid);
    FCanvas->MoveTo(A.X, A.Y);
    FCanvas->LineTo(B.X, B.Y);
}

void TEngDrawHandler::ShowHint(const std::string& AText) {
    FDEng->Hint()->ActivateHint(false, false, false, nullptr, AText);
}

void TEngDrawHandler::CancelHint() {
    FDEng->Hint()->CancelHint();
}

TRect TEngDrawHandler::PointsToRect(TPoint A, TPoint B) {
    // (50, 10) and (20, 30) give Left 20, Top 10, Right 50, Bottom 30, whatever the drag
    // direction.
    return {std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y)};
}

bool TEngDrawHandler::RectsTouch(const TRect& R1, const TRect& R2) {
    // Rectangles that only share a coordinate touch: a Right of 50 and a Left of 50.
    return !(R2.Right < R1.Left || R1.Right < R2.Left || R2.Bottom < R1.Top || R1.Bottom < R2.Top);
}
