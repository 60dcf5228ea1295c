/*
 * Shows the sixteen basic colours as a grid and lets the user choose a foreground and a background
 * colour from it. Shape() gives the column and row count, and CellRect and ColorIndexAt both work
 * from it, turning a cell index into pixels and pixels back into an index. Mouse presses and the
 * Enter and space keys change the two indices. Changed() repaints the grid and raises OnChange,
 * but not while the control is loading. Selection is a separate keyboard cursor that changes only
 * the painting, and Paint marks the chosen cells and the focused cell.
 */
#include "ColorGrid.h"

#include "ClassicLook.h"
#include "StockPublish.h"

#include "win32/WinUser.h"

#include <algorithm>

namespace {

// The basic colours in the order of the standard sixteen-colour palette.
constexpr TColor BasicColors[TColorGrid::ColorCount] = {
    clBlack, clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clSilver,
    clGray,  clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

// Weights red, green and blue 3:6:1, which adds up to 10, so comparing with 128 * 10 asks whether
// the weighted brightness is below 128 of 255. Pure blue gives 255 < 1280 and counts as dark; R =
// G = 255 gives 765 + 1530 = 2295 and counts as light.
bool IsDark(TColor Color) {
    const uint32_t V = static_cast<uint32_t>(Color);
    const uint32_t R = V & 0xFF, G = (V >> 8) & 0xFF, B = (V >> 16) & 0xFF;
    return R * 3 + G * 6 + B < 128 * 10;
}

} // namespace

TColorGrid::TColorGrid(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 100;
    FHeight = 100;
    FTabStop = true;
    FParentColor = false;
    FColor = clBtnFace;
    // Opaque, so Paint must cover every pixel; it does this by filling the whole client area
    // first.
    FControlStyle.Include(csOpaque);
    FControlStyle.Exclude(csSetCaption);
}

// Each Default matches the field's initial value in the class, so the two must change together.
void TColorGrid::Publish(TPublisher<TColorGrid>& P) {
    PublishWinControlBasics(P);
    P.Property("BackgroundEnabled", &TColorGrid::BackgroundEnabled,
               &TColorGrid::SetBackgroundEnabled)
        .Default(true);
    P.Property("BackgroundIndex", &TColorGrid::BackgroundIndex, &TColorGrid::SetBackgroundIndex)
        .Default(15);
    P.Property("ClickEnablesColor", &TColorGrid::ClickEnablesColor,
               &TColorGrid::SetClickEnablesColor)
        .Default(false);
    P.Property("ForegroundEnabled", &TColorGrid::ForegroundEnabled,
               &TColorGrid::SetForegroundEnabled)
        .Default(true);
    P.Property("ForegroundIndex", &TColorGrid::ForegroundIndex, &TColorGrid::SetForegroundIndex)
        .Default(0);
    P.Property("GridOrdering", &TColorGrid::GridOrdering, &TColorGrid::SetGridOrdering)
        .Default(go4x4);
    P.Property("Selection", &TColorGrid::Selection, &TColorGrid::SetSelection).Default(0);
    P.Property("OnChange", &TColorGrid::OnChange);
}

TColor TColorGrid::ColorOf(Integer Index) {
    // Clamping gives every index a colour: -1 gives the first entry and 99 the last.
    return BasicColors[std::clamp(Index, 0, ColorCount - 1)];
}

void TColorGrid::Changed() {
    Invalidate();
    // Property values streamed in during loading change the indices without raising OnChange.
    if (!ComponentState().Contains(csLoading))
        OnChange(this);
}

void TColorGrid::SetForegroundIndex(Integer Value) {
    // An out-of-range value is clamped first (20 becomes 15). Setting the same value again raises
    // no OnChange.
    Value = std::clamp(Value, 0, ColorCount - 1);
    if (Value == FForegroundIndex)
        return;
    FForegroundIndex = Value;
    Changed();
}

void TColorGrid::SetBackgroundIndex(Integer Value) {
    Value = std::clamp(Value, 0, ColorCount - 1);
    if (Value == FBackgroundIndex)
        return;
    FBackgroundIndex = Value;
    Changed();
}

void TColorGrid::SetForegroundEnabled(bool Value) {
    // The enabled flags, the ordering and the selection only repaint; none of them raises
    // OnChange.
    FForegroundEnabled = Value;
    Invalidate();
}

void TColorGrid::SetBackgroundEnabled(bool Value) {
    FBackgroundEnabled = Value;
    Invalidate();
}

void TColorGrid::SetGridOrdering(TGridOrdering Value) {
    FGridOrdering = Value;
    Invalidate();
}

void TColorGrid::SetSelection(Integer Value) {
    // The clamp keeps the arrow keys at the ends: Left at 0 stays at 0, and Right at 15 stays at
    // 15.
    FSelection = std::clamp(Value, 0, ColorCount - 1);
    Invalidate();
}

TSize TColorGrid::Shape() const {
    switch (FGridOrdering) {
    case go16x1:
        return {16, 1};
    case go8x2:
        return {8, 2};
    case go2x8:
        return {2, 8};
    case go1x16:
        return {1, 16};
    default:
        // Used for go4x4 and for any other value. Every shape has 16 cells in all.
        return {4, 4};
    }
}

TRect TColorGrid::CellRect(Integer Index) {
    const TSize S = Shape();
    const TRect Client = ClientRect();
    const Integer Col = Index % S.cx;
    const Integer Row = Index / S.cx;
    // Cells share the client area; the last column and row take what division leaves over.
    const Integer Left = Client.Width() * Col / S.cx;
    // Integer division spreads the remainder. With a width of 102 and 4 columns the left edges are
    // 0, 25, 51 and 76, so the widths are 25, 26, 25 and 26. Each cell's right edge equals its
    // neighbour's left edge, so there are no gaps. Index must be 0..15.
    const Integer Top = Client.Height() * Row / S.cy;
    return {Left, Top, Client.Width() * (Col + 1) / S.cx, Client.Height() * (Row + 1) / S.cy};
}

Integer TColorGrid::ColorIndexAt(Integer X, Integer Y) {
    const TRect Client = ClientRect();
    if (!Client.Contains({X, Y}))
        return -1;
    const TSize S = Shape();
    // With a width of 100 and 4 columns, X = 60 gives 240 / 100 = column 2. max(1, ...) avoids
    // dividing by zero in an empty client area, and min keeps the column inside the grid.
    const Integer Col = std::min(S.cx - 1, X * S.cx / std::max(1, Client.Width()));
    const Integer Row = std::min(S.cy - 1, Y * S.cy / std::max(1, Client.Height()));
    return Row * S.cx + Col;
}

void TColorGrid::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    const Integer Index = ColorIndexAt(X, Y);
    if (Index >= 0 && !ComponentState().Contains(csDesigning)) {
        if (CanFocus() && !Focused())
            SetFocus();
        if (Button == mbLeft && (FForegroundEnabled || FClickEnablesColor)) {
            FForegroundEnabled = true;
            // The keyboard cursor follows the click. SetForegroundIndex raises OnChange only when
            // the index differs, so the Invalidate after it repaints the enabled flag and the
            // selection in every case.
            FSelection = Index;
            SetForegroundIndex(Index);
            Invalidate();
        } else if (Button == mbRight && (FBackgroundEnabled || FClickEnablesColor)) {
            FBackgroundEnabled = true;
            // A right press does not move Selection.
            SetBackgroundIndex(Index);
            Invalidate();
        }
    }
    // Runs for every press, including presses outside the cells and at design time.
    inherited::MouseDown(Button, Shift, X, Y);
}

void TColorGrid::KeyDown(Word& Key, TShiftState Shift) {
    inherited::KeyDown(Key, Shift);
    const TSize S = Shape();
    switch (Key) {
    case VK_LEFT:
        // Left and Right step through the indices in order, so Right at the end of a row moves to
        // the start of the next row.
        SetSelection(FSelection - 1);
        break;
    case VK_RIGHT:
        SetSelection(FSelection + 1);
        break;
    case VK_UP:
        // In a 4x4 grid, Up from 2 does nothing because 2 < 4.
        if (FSelection >= S.cx)
            SetSelection(FSelection - S.cx);
        break;
    case VK_DOWN:
        if (FSelection + S.cx < ColorCount)
            SetSelection(FSelection + S.cx);
        break;
    case VK_SPACE:
    case VK_RETURN:
        // Unlike a click, ClickEnablesColor is not used here, so a disabled foreground ignores the
        // key.
        if (FForegroundEnabled)
            SetForegroundIndex(FSelection);
        break;
    default:
        break;
    }
}

void TColorGrid::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_GETDLGCODE) {
        // Asks the dialog manager to pass the arrow keys on to KeyDown instead of using them to
        // move the focus.
        Message.Result = DLGC_WANTARROWS;
        return;
    }
    if (Message.Msg == WM_SETFOCUS || Message.Msg == WM_KILLFOCUS)
        Invalidate();
    inherited::Dispatch(Message);
}

void TColorGrid::Paint() {
    TCanvas* C = Canvas();
    C->Brush()->SetStyle(bsSolid);
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    C->Font()->Assign(Font());
    for (Integer I = 0; I < ColorCount; ++I) {
        TRect R = CellRect(I);
        // Draws a sunken one-pixel edge, shrinking R so the colour fills only the inside.
        Frame3D(C, R, clBtnShadow, clBtnHighlight, 1);
        C->Brush()->SetColor(ColorOf(I));
        C->FillRect(R);
        const bool Fore = FForegroundEnabled && I == FForegroundIndex;
        const bool Back = FBackgroundEnabled && I == FBackgroundIndex;
        if (!Fore && !Back)
            continue;
        // The brush is clear so the mark leaves the cell colour under it. The brush goes back to
        // solid before the next cell's FillRect.
        C->Brush()->SetStyle(bsClear);
        C->Font()->SetColor(IsDark(ColorOf(I)) ? clWhite : clBlack);
        C->DrawText(Fore && Back ? "FB"
                    : Fore       ? "FG"
                                 : "BG",
                    R, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        C->Brush()->SetStyle(bsSolid);
    }
    if (Focused()) {
        TRect R = CellRect(FSelection);
        // The focus rectangle sits 2 pixels inside the selected cell.
        C->DrawFocusRect({R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2});
    }
}
