// Where a standard scroll bar's arrows, track and thumb lie, and what a point on it means.
#include "ScrollBars.h"

#include <algorithm>

namespace {
// Thumbs worked out shorter than this are raised to it.
constexpr int MinThumbLength = 8;

bool HasBar(const TWnd& W, int Bar) {
    return (W.Style & (Bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)) != 0;
}
} // namespace

TRect TScrollBarLayout::Span(int From, int To) const {
    return Vertical ? TRect{Bar.Left, Bar.Top + From, Bar.Right, Bar.Top + To}
                    : TRect{Bar.Left + From, Bar.Top, Bar.Left + To, Bar.Bottom};
}

int ScrollMaxPos(const SCROLLINFO& Info) {
    // Example: nMin 0, nMax 99 and nPage 10 give 90. A page of 0 or 1 leaves nMax, and the result
    // is never below nMin.
    return std::max(Info.nMin, Info.nMax - std::max(int(Info.nPage) - 1, 0));
}

TScrollBarLayout LayoutScrollBar(const TWnd& W, int Bar) {
    TScrollBarLayout L;
    L.Vertical = Bar == SB_VERT;
    // A bar value other than SB_VERT or SB_HORZ, or a bar the style lacks, leaves Bar empty;
    // callers read that as no bar.
    if ((Bar != SB_VERT && Bar != SB_HORZ) || !HasBar(W, Bar))
        return L;
    const TRect C = ClientAreaIn(W);
    // The bar lies just outside the client area, to its right when vertical and below it when
    // horizontal, ScrollBarBreadth thick.
    L.Bar = L.Vertical ? TRect{C.Right, C.Top, C.Right + ScrollBarBreadth, C.Bottom}
                       : TRect{C.Left, C.Bottom, C.Right, C.Bottom + ScrollBarBreadth};
    const int Length = L.Length();
    // On a short bar the arrows shrink to half its length each, so the two never overlap.
    L.Arrow = std::min(ScrollBarBreadth, Length / 2);
    const SCROLLINFO& Info = W.Scroll[size_t(Bar)];
    const int MaxPos = ScrollMaxPos(Info);
    const UINT Disabled = W.ScrollDisabled[size_t(Bar)];
    const bool Scrollable = MaxPos > Info.nMin;
    L.BackEnabled = Scrollable && !(Disabled & ESB_DISABLE_LTUP);
    L.ForwardEnabled = Scrollable && !(Disabled & ESB_DISABLE_RTDN);
    const int Track = Length - 2 * L.Arrow;
    // With both directions disabled no thumb is laid out, and ThumbLength stays 0.
    if (!L.BackEnabled && !L.ForwardEnabled)
        return L;
    const int64_t Range = int64_t{Info.nMax} - Info.nMin + 1;
    // The thumb's share of the track equals the page's share of the range; with no page it is a
    // square. Example: Track 200, nPage 10 and range 100 give 20.
    int Thumb =
        Info.nPage ? static_cast<int>(Track * int64_t{Info.nPage} / Range) : ScrollBarBreadth;
    Thumb = std::max(Thumb, MinThumbLength);
    // A track too short for the minimum thumb shows no thumb.
    if (Thumb > Track)
        return L;
    int Pos = Info.nPos;
    // While the thumb is dragged, its dragged position places it instead of nPos.
    ScrollThumbDragged(W, Bar, &Pos);
    Pos = std::clamp(Pos, Info.nMin, MaxPos);
    L.ThumbLength = Thumb;
    // The divisor is positive, since an enabled direction needs MaxPos > nMin. Example: Arrow 16,
    // Track 200, Thumb 20, Pos 45 in 0..90 gives 16 + 90 = 106.
    L.ThumbStart = L.Arrow + static_cast<int>(int64_t{Track - Thumb} * (Pos - Info.nMin) /
                                              (MaxPos - Info.nMin));
    return L;
}

TScrollPart ScrollPartAt(const TScrollBarLayout& L, TPoint WindowPoint) {
    if (!L.Bar.Contains(WindowPoint))
        return TScrollPart::None;
    const int Along = L.Along(WindowPoint);
    // The arrows are checked first. A part on a disabled side gives None.
    if (Along < L.Arrow)
        return L.BackEnabled ? TScrollPart::LineBack : TScrollPart::None;
    if (Along >= L.Length() - L.Arrow)
        return L.ForwardEnabled ? TScrollPart::LineForward : TScrollPart::None;
    if (L.ThumbLength == 0)
        return TScrollPart::None;
    if (Along < L.ThumbStart)
        return L.BackEnabled ? TScrollPart::PageBack : TScrollPart::None;
    if (Along < L.ThumbStart + L.ThumbLength)
        return TScrollPart::Thumb;
    return L.ForwardEnabled ? TScrollPart::PageForward : TScrollPart::None;
}

int ScrollPosForThumb(const TWnd& W, int Bar, int Offset) {
    const SCROLLINFO& Info = W.Scroll[size_t(Bar)];
    const TScrollBarLayout L = LayoutScrollBar(W, Bar);
    const int Free = L.Length() - 2 * L.Arrow - L.ThumbLength;
    const int MaxPos = ScrollMaxPos(Info);
    if (L.ThumbLength == 0 || Free <= 0)
        return Info.nPos;
    const int Moved = std::clamp(Offset - L.Arrow, 0, Free);
    // The clamped offset is scaled onto the positions and rounded to the nearest by adding Free /
    // 2. Example: Free 180, MaxPos 90 and Moved 91 give (8190 + 90) / 180 = 46.
    return Info.nMin + static_cast<int>((int64_t{Moved} * (MaxPos - Info.nMin) + Free / 2) / Free);
}

void RedrawScrollBars(TWnd& W) {
    if (!(W.Style & (WS_VSCROLL | WS_HSCROLL)))
        return;
    // Windows without either bar are left alone; otherwise the frame is flagged along with the
    // window.
    W.FrameDirty = true;
    MarkDirty(W);
}
