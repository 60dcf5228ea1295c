// A mouse operation on the design surface: it lives from the press that starts it to the release
// (commit) or cancel that ends it. While it runs, the mouse is captured for the root and the
// cursor confined to the container; the cursor is snapped to the grid and to the edges of the
// neighbouring controls, and the feedback is drawn in XOR over the container, so drawing it again
// erases it and nothing is repainted during the drag.
#pragma once

#include "AlignTargets.h"
#include "EngCanvas.h"

#include "win32/Windows.h"

#include <memory>
#include <vector>

class TEngine;

// A line drawn where the dragged rectangle's edge meets a like edge of a neighbour; container
// client coordinates.
struct TEngAlignLine {
    bool IsVertical = false;
    int Origin = 0;
    int Min = 0;
    int Max = 0;
};

class TEngDrawHandler {
public:
    TEngDrawHandler(TEngine* ADEng, TWinControl* AControlToDrawOn, bool ASkipXCursorMoving,
                    bool ASkipYCursorMoving);
    virtual ~TEngDrawHandler();
    TEngDrawHandler(const TEngDrawHandler&) = delete;
    TEngDrawHandler& operator=(const TEngDrawHandler&) = delete;

    // Completes the construction (the virtual snapping options are asked here); the engine calls
    // it right after creating the operation.
    void Setup();
    void InitDraw();
    void MoveDraw();
    void FinDraw(bool AApply);

    TWinControl* Container() const { return FCanvas->WinControl(); }
    TPoint VirtCursor() const { return FVirtCursor; }
    const std::vector<TEngAlignLine>& AlignLines() const { return FAlignLines; }

    static TRect PointsToRect(TPoint A, TPoint B);
    static bool RectsTouch(const TRect& R1, const TRect& R2);

protected:
    // Snapping allowed; start point snapped to the form grid.
    virtual void GetSnapOptions(bool& AAllowSnap, bool& ASnapStart);
    // The rectangle that snaps to align lines for a cursor point (screen); false when none.
    virtual bool GetAlignRect(TRect& R, TPoint P);
    virtual void GetAlignSides(bool& ALeft, bool& ATop, bool& ARight, bool& ABottom);
    virtual void DoInitDraw() = 0;
    virtual void DoMoveDraw() = 0;
    virtual void DoHideDraw() = 0;
    virtual void DoApply() = 0;

    void UpdateAlignLines();
    void DrawAlignLines();
    void DrawDottedFrame(const TRect& R);
    void DrawSizingFrame(const TRect& R);
    void DrawXorLine(TPoint A, TPoint B);
    TPoint ScreenToClient(TPoint P) { return FCanvas->ScreenToClient(P); }
    // An operation hint: at once at the cursor, until the next step.
    void ShowHint(const std::string& AText);
    void CancelHint();

    TEngine* FDEng;
    std::unique_ptr<TEngCanvas> FCanvas;
    std::shared_ptr<TAlignTargets> FAlignTargets;
    TAlignExclusion FMoving; // the selected controls in the container
    std::vector<TEngAlignLine> FAlignLines;
    bool FSnapToGrid = false;
    bool FSkipXCursorMoving;
    bool FSkipYCursorMoving;
    TPoint FInitCursorPos;
    TPoint FVirtCursor;
    TPoint FLastVirtCursorPos;
    bool FDrawInited = false;
    TRect FInitRectForAlign;
    bool FHasInitRectForAlign = false;
    bool FAlignEnabled = false;

private:
    TPoint CalcVirtCursor();
    void SnapToAlignLines(const TRect& R, TPoint& P, bool& AlignedX, bool& AlignedY);
    void SnapStartToFormGrid();
    void FillAlignToList();
    TRect GetCursorClipRect();
    void PrepareXor(int PenWidth, TPenStyle Style);
    void AddAlignLine(bool IsVertical, int Origin, int A, int B, int C, int D);
};

// The four operations, as the engine starts them.
std::unique_ptr<TEngDrawHandler> MakeSelectHandler(TEngine*, TWinControl*, bool, bool);
std::unique_ptr<TEngDrawHandler> MakeMoveHandler(TEngine*, TWinControl*, bool, bool);
std::unique_ptr<TEngDrawHandler> MakeResizeHandler(TEngine*, TWinControl*, bool, bool);
std::unique_ptr<TEngDrawHandler> MakeInsertHandler(TEngine*, TWinControl*, bool, bool);
