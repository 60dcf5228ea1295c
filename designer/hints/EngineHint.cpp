/*
 * Shows a designer hint window after a pause, hides it again by timer or on input, and places it
 * just below the cursor's drawn shape. ActivateHint stores the text and options, then either shows
 * at once or arms the timer in show mode. The timer either shows the hint or cancels it, depending
 * on that mode. ShowNow checks that the cursor is still over the checked control, installs a
 * message hook, places and shows the window, and may re-arm the timer in hide mode. Messages from
 * the hook or from the engine cancel the hint when the hint window treats them as hint messages.
 */
#include "EngineHint.h"

#include "MsgHooks.h"
#include "designer/engine/Engine.h"

#include "vcl/Application.h"
#include "vcl/DragDrop.h"
#include "vcl/Screen.h"

#include <vector>

// Timer and window have no owner; the destructor frees both.
TEngHint::TEngHint(TEngine* AEng) : FEng(AEng) {
    FTimer = TTimer::Create(nullptr);
    FTimer->SetEnabled(false);
    FTimer->SetOnTimer(MakeEvent<&TEngHint::TimerFired>(this));
    FHintWindow = THintWindow::Create(nullptr);
}

TEngHint::~TEngHint() {
    // Cancelling first removes the message hook before the objects it uses are freed.
    CancelHint();
    FTimer->Free();
    FHintWindow->Free();
}

void TEngHint::ActivateHint(bool APauseBeforeShow, bool AHideAfterPause, bool AUseHooks,
                            TControl* ACheckControl, const std::string& AStr) {
    FNeedStartHideTimer = AHideAfterPause;
    FCheckControl = ACheckControl;
    FUseHooks = AUseHooks;
    FStr = AStr;
    if (!APauseBeforeShow) {
        ShowNow();
        return;
    }
    // The application's hint pause in milliseconds.
    FTimer->SetInterval(static_cast<uint32_t>(Application->HintPause()));
    FTimerMode = tmShow;
    FTimer->SetEnabled(true);
}

void TEngHint::CancelHint() {
    FTimer->SetEnabled(false);
    if (FHintWindow->HandleAllocated())
        ShowWindow(FHintWindow->Handle(), SW_HIDE);
    if (FHooked) {
        UnregisterMsgHook(HookCallback, this);
        FHooked = false;
    }
    FActive = false;
}

void TEngHint::IsHintMsg(const MSG& AMsg) {
    // Only hints activated with hooks react to messages.
    if (FUseHooks && FHintWindow->IsHintMsg(AMsg))
        CancelHint();
}

void TEngHint::HookCallback(void* AData, const MSG& AMsg) {
    static_cast<TEngHint*>(AData)->IsHintMsg(AMsg);
}

void TEngHint::TimerFired(TObject*) {
    if (FTimerMode == tmShow)
        ShowNow();
    else
        CancelHint();
}

void TEngHint::ShowNow() {
    TPoint P;
    GetCursorPos(&P);
    if (FCheckControl) {
        TControl* Under = FindDragTarget(P, true);
        // The hint is dropped when the cursor left the checked control during the pause.
        if (!Under || FEng->FindDesignControl(Under) != FCheckControl) {
            CancelHint();
            return;
        }
    }
    FTimer->SetEnabled(false);
    // The hook is registered once and stays until CancelHint.
    if (!FHooked) {
        RegisterMsgHook(HookCallback, this);
        FHooked = true;
    }
    FHintWindow->SetColor(Application->HintColor());
    FHintWindow->Canvas()->SetFont(Screen->HintFont());
    TRect R = FHintWindow->CalcHintRect(GetSystemMetrics(SM_CXSCREEN), FStr, nullptr);
    const int Below = CursorHeightMargin();
    // With the cursor at (100, 200), a 20-pixel margin and a measured rect (0, 0, 80, 18), the
    // hint covers (100, 220, 180, 238).
    R = {R.Left + P.X, R.Top + P.Y + Below, R.Right + P.X, R.Bottom + P.Y + Below};
    FHintWindow->ActivateHint(R, FStr);
    FHintWindow->Update();
    if (FNeedStartHideTimer) {
        FTimer->SetInterval(static_cast<uint32_t>(Application->HintHidePause()));
        FTimerMode = tmHide;
        FTimer->SetEnabled(true);
    }
    FActive = true;
}

// Returns how far the cursor's last visible row lies below its hot spot, falling back to the
// system cursor height when the mask cannot be read.
int CursorHeightMargin() {
    ICONINFO Info;
    if (!GetIconInfo(GetCursor(), &Info) || !Info.hbmMask)
        return GetSystemMetrics(SM_CYCURSOR);
    // Frees the bitmaps GetIconInfo created, on every return path after it.
    struct TRelease {
        ICONINFO& I;
        ~TRelease() {
            if (I.hbmMask)
                DeleteObject(I.hbmMask);
            if (I.hbmColor)
                DeleteObject(I.hbmColor);
        }
    } Release{Info};
    BITMAP Mask;
    if (!GetObject(Info.hbmMask, sizeof(Mask), &Mask) || Mask.bmBitsPixel != 1)
        return GetSystemMetrics(SM_CYCURSOR);
    const int Width = Mask.bmWidth;
    const int Height = Mask.bmHeight;
    // Rows are padded to 32 bits: a width of 20 or 32 both give 4 bytes.
    const int RowBytes = ((Width + 31) / 32) * 4;
    BITMAPINFO BI;
    BI.bmiHeader.biWidth = Width;
    // A negative height makes the bitmap top-down, so row 0 is the top row.
    BI.bmiHeader.biHeight = -Height;
    BI.bmiHeader.biBitCount = 1;
    std::vector<uint8_t> Bits(static_cast<size_t>(RowBytes * Height));
    HDC DC = GetDC(nullptr);
    const int Lines =
        GetDIBits(DC, Info.hbmMask, 0, static_cast<UINT>(Height), Bits.data(), &BI, DIB_RGB_COLORS);
    ReleaseDC(nullptr, DC);
    if (Lines <= 0)
        return GetSystemMetrics(SM_CYCURSOR);
    // The AND part is the mask's first square; a cursor without colour bitmap keeps its XOR part
    // below it.
    auto LastRow = [&](int FirstRow, uint8_t Empty) {
        int Last = -1;
        for (int Row = 0; Row < Width && FirstRow + Row < Height; ++Row) {
            const uint8_t* Line = Bits.data() + static_cast<size_t>((FirstRow + Row) * RowBytes);
            for (int B = 0; B < (Width + 7) / 8; ++B)
                if (Line[B] != Empty) {
                    Last = Row;
                    break;
                }
        }
        return Last;
    };
    int Rows = LastRow(0, 0xFF) + 1;
    // When the AND part shows nothing and the mask is at least twice as high as it is wide, the
    // XOR part below it gives the rows.
    if (Rows == 0 && Height >= 2 * Width)
        Rows = LastRow(Width, 0x00) + 1;
    // A last visible row of 19 gives 20 rows; with the hot spot at row 10 the margin is 10.
    return Rows - static_cast<int>(Info.yHotspot);
}
