// Layout of children: alignment (top, bottom, left, right, client, custom, in that order, each
// kind ordered by position) within the client area less the padding, anchors that keep a
// control's distances to the parent's sides, size constraints, and the form-file data that goes
// with them (explicit bounds, design size).
#include "Controls.h"
#include "WinControl.h"

#include "classes/Filer.h"
#include "classes/Reader.h"
#include "classes/Writer.h"

#include <algorithm>

// Only the step from an alignment back to alNone restores the explicit bounds, and not while
// loading; then the parent lays out again with this control passed in, so it goes first among
// ties.
void TControl::SetAlign(TAlign Value) {
    if (FAlign == Value)
        return;
    TAlign Old = FAlign;
    FAlign = Value;
    // Leaving an alignment gives the control back the bounds it had before.
    if (Old != alNone && Value == alNone && !ComponentState().Contains(csLoading)) {
        TRect R = ExplicitBounds();
        SetBounds(R.Left, R.Top, R.Width(), R.Height());
    }
    // The siblings take the space the control gave up, or make room for it.
    if (FParent)
        FParent->AlignControl(this);
}

// While FAnchorMove is set, UpdateAnchorRules returns at once, so moves made by layout keep the
// rules from the control's own placement; the flag is cleared on the exception path too.
void TControl::SetBoundsByLayout(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    FAnchorMove = true;
    try {
        SetBounds(ALeft, ATop, AWidth, AHeight);
    } catch (...) {
        FAnchorMove = false;
        throw;
    }
    FAnchorMove = false;
}

void TControl::SetAnchors(TAnchors Value) {
    if (FAnchors == Value)
        return;
    FAnchors = Value;
    UpdateAnchorRules();
}

void TControl::SetAlignWithMargins(bool Value) {
    if (FAlignWithMargins == Value)
        return;
    FAlignWithMargins = Value;
    RequestAlign();
}

void TControl::LayoutChanged(TObject* Sender) {
    // A constraints change clamps the current size at once, so a width of 300 under a maximum of
    // 200 becomes 200.
    if (Sender == FConstraints) {
        Integer W = FWidth, H = FHeight;
        ConstrainSize(W, H);
        SetBounds(FLeft, FTop, W, H);
    }
    RequestAlign();
}

void TControl::ConstrainSize(Integer& AWidth, Integer& AHeight) const {
    AWidth = FConstraints->ConstrainWidth(AWidth);
    AHeight = FConstraints->ConstrainHeight(AHeight);
}

void TControl::RequestAlign() {
    if (FParent && FAlign != alNone)
        FParent->AlignControl(this);
}

// Callers must check FParent first. A design size of zero on both axes counts as none.
TPoint TControl::ParentClientSize() const {
    // While a form file is read, children are placed against the size the parent had when
    // they were designed.
    TPoint Design = FParent->DesignSize();
    if (FParent->ComponentState().Contains(csLoading) && (Design.X || Design.Y))
        return Design;
    TRect R = FParent->ClientRect();
    return {R.Width(), R.Height()};
}

void TControl::UpdateAnchorRules() {
    if (!FParent || FAnchorMove)
        return;
    // Each axis keeps one number: the extent when both sides are anchored, the position when only
    // one side is, the centre when neither is. With left 10 and width 100, both sides store 100,
    // one side stores 10, neither stores 60.
    auto Rule = [](bool Near, bool Far, Integer Pos, Integer Size) {
        if (Far)
            return Near ? Size : Pos;
        return Near ? Pos : Pos + Size / 2;
    };
    FAnchorRules = {Rule(FAnchors.Contains(akLeft), FAnchors.Contains(akRight), FLeft, FWidth),
                    Rule(FAnchors.Contains(akTop), FAnchors.Contains(akBottom), FTop, FHeight)};
    FOriginalParentSize = ParentClientSize();
}

void TControl::Loaded() {
    inherited::Loaded();
    // Rules are recorded after reading, from the loaded bounds; a parent that is still loading is
    // measured by its design size.
    UpdateAnchorRules();
}

void TControl::DefineProperties(TFiler* Filer) {
    inherited::DefineProperties(Filer);
    // An explicit bound is written only when it differs from the actual one, as after alignment
    // has moved the control.
    auto Define = [&](const char* Name, Integer& Explicit, Integer Actual) {
        Filer->DefineProperty(
            Name, [&Explicit](TReader* R) { Explicit = R->ReadInteger(); },
            [&Explicit](TWriter* W) { W->WriteInteger(Explicit); }, Explicit != Actual);
    };
    Define("ExplicitLeft", FExplicitLeft, FLeft);
    Define("ExplicitTop", FExplicitTop, FTop);
    Define("ExplicitWidth", FExplicitWidth, FWidth);
    Define("ExplicitHeight", FExplicitHeight, FHeight);
}

void TWinControl::DefineProperties(TFiler* Filer) {
    inherited::DefineProperties(Filer);
    // DesignSize is stored only when some child stores anchors; the client size at save time comes
    // back as FDesignSize when the form is read.
    bool Anchored = std::any_of(FGraphicControls.begin(), FGraphicControls.end(),
                                [](TControl* C) { return C->IsAnchorsStored(); }) ||
                    std::any_of(FWinControls.begin(), FWinControls.end(),
                                [](TControl* C) { return C->IsAnchorsStored(); });
    Filer->DefineProperty(
        "DesignSize",
        [this](TReader* R) {
            R->ReadListBegin();
            FDesignSize.X = R->ReadInteger();
            FDesignSize.Y = R->ReadInteger();
            R->ReadListEnd();
        },
        [this](TWriter* W) {
            TRect Client = ClientRect();
            W->WriteListBegin();
            W->WriteInteger(Client.Width());
            W->WriteInteger(Client.Height());
            W->WriteListEnd();
        },
        Anchored);
}

void TWinControl::EnableAlign() {
    // Every EnableAlign must match a DisableAlign, and the deferred layout runs once, when the
    // outermost pair closes.
    if (FAlignLevel == 0)
        throw EInvalidOperation("EnableAlign without DisableAlign");
    if (--FAlignLevel == 0 && FAlignmentNeeded)
        Realign();
}

void TWinControl::AlignControl(TControl* AControl) {
    // Requests that can't be served now are only noted in FAlignmentNeeded.
    if (FAlignLevel > 0 || ComponentState().Contains(csLoading) ||
        ComponentState().Contains(csDestroying)) {
        FAlignmentNeeded = true;
        return;
    }
    // Raising the level makes AlignControl calls caused by moving the children only set the flag,
    // so layout never re-enters itself.
    DisableAlign();
    try {
        TRect Rect = ClientRect();
        AlignControls(AControl, Rect);
    } catch (...) {
        // The level is lowered directly, not through EnableAlign, so no second layout starts while
        // the exception propagates.
        FAlignmentNeeded = false;
        --FAlignLevel;
        throw;
    }
    // Requests made while the children were placed are answered by this layout.
    FAlignmentNeeded = false;
    --FAlignLevel;
}

// Example: a client rect of 0,0,200,100 with padding 5 on all sides becomes 5,5,195,95.
void TWinControl::AdjustClientRect(TRect& Rect) {
    Rect.Left += FPadding->Left();
    Rect.Top += FPadding->Top();
    Rect.Right -= FPadding->Right();
    Rect.Bottom -= FPadding->Bottom();
}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
    AdjustClientRect(Rect);
    // Anchored children come first and measure against the unpadded client rect; each alignment
    // kind then takes its share of Rect, so alClient gets what is left.
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        if (C->FAlign == alNone && C->IsAnchorsStored())
            AnchorChild(C);
    }
    for (TAlign A : {alTop, alBottom, alLeft, alRight, alClient, alCustom})
        AlignChildren(A, AControl, Rect);
}

void TWinControl::AnchorChild(TControl* C) {
    TPoint Original = C->FOriginalParentSize;
    if (Original.X <= 0 && Original.Y <= 0)
        return;
    TRect Client = ClientRect();
    TPoint Size{Client.Width(), Client.Height()};
    auto Place = [](bool Near, bool Far, Integer Rule, Integer Was, Integer Now, Integer& Pos,
                    Integer& Extent) {
        // Example for a parent width recorded as 400 and now 500: both sides anchored with rule
        // 100 gives width 200; right only with rule 10 gives left 110; neither with centre 60 and
        // width 100 gives left 75 - 50 = 25. Left only changes nothing. Int64 keeps the product
        // from overflowing.
        if (Far) {
            if (Near)
                Extent = std::max(0, Rule + Now - Was);
            else
                Pos = Rule + Now - Was;
        } else if (!Near && Was > 0) {
            Pos = static_cast<Integer>(Int64(Rule) * Now / Was) - Extent / 2;
        }
    };
    Integer L = C->FLeft, T = C->FTop, W = C->FWidth, H = C->FHeight;
    Place(C->FAnchors.Contains(akLeft), C->FAnchors.Contains(akRight), C->FAnchorRules.X,
          Original.X, Size.X, L, W);
    Place(C->FAnchors.Contains(akTop), C->FAnchors.Contains(akBottom), C->FAnchorRules.Y,
          Original.Y, Size.Y, T, H);
    C->SetBoundsByLayout(L, T, W, H);
}

void TWinControl::AlignChildren(TAlign Align, TControl* AControl, TRect& Rect) {
    std::vector<TControl*> List;
    for (Integer I = 0; I < ControlCount(); ++I) {
        TControl* C = Controls(I);
        if (C->FAlign == Align && C->ShowsAtDesignTime())
            List.push_back(C);
    }
    if (List.empty())
        return;
    // Top and left ones in order of their position, bottom and right ones from the far side;
    // the control that just changed goes first among equals.
    auto Key = [Align](TControl* C) {
        switch (Align) {
        case alTop:
            return C->FTop;
        case alBottom:
            // Negating the bottom edge places the lowest control first, against the bottom of the
            // rect, with the others stacked above it.
            return -(C->FTop + C->FHeight);
        case alLeft:
            return C->FLeft;
        case alRight:
            return -(C->FLeft + C->FWidth);
        default:
            return 0;
        }
    };
    // Other ties keep child-list order; alClient and alCustom controls all have key 0, so among
    // them only AControl moves ahead.
    std::stable_sort(List.begin(), List.end(), [&](TControl* A, TControl* B) {
        if (Key(A) != Key(B))
            return Key(A) < Key(B);
        return A == AControl && B != AControl;
    });
    for (TControl* C : List) {
        TRect M{0, 0, 0, 0};
        if (C->FAlignWithMargins)
            M = {C->FMargins->Left(), C->FMargins->Top(), C->FMargins->Right(),
                 C->FMargins->Bottom()};
        Integer L = Rect.Left + M.Left, T = Rect.Top + M.Top;
        // By default the control fills the rect less its margins, at least 0 wide and high; each
        // side kind then keeps its own height or width.
        Integer W = std::max(0, Rect.Width() - M.Left - M.Right);
        Integer H = std::max(0, Rect.Height() - M.Top - M.Bottom);
        switch (Align) {
        case alTop:
            H = C->FHeight;
            break;
        case alBottom:
            H = C->FHeight;
            T = Rect.Bottom - M.Bottom - H;
            break;
        case alLeft:
            W = C->FWidth;
            break;
        case alRight:
            W = C->FWidth;
            L = Rect.Right - M.Right - W;
            break;
        case alCustom:
            continue; // placed by the control's own code
        default:
            break;
        }
        C->SetBoundsByLayout(L, T, W, H);
        // The space taken is what the control really got (its constraints may differ).
        switch (Align) {
        case alTop:
            // Example: with Rect.Top 0, margins of 3 and height 30, the control sits at 3 and the
            // next one starts at 36.
            Rect.Top = C->FTop + C->FHeight + M.Bottom;
            break;
        case alBottom:
            Rect.Bottom = C->FTop - M.Top;
            break;
        case alLeft:
            Rect.Left = C->FLeft + C->FWidth + M.Right;
            break;
        case alRight:
            Rect.Right = C->FLeft - M.Left;
            break;
        // alClient does not shrink Rect, so several client controls share one rectangle.
        default:
            break;
        }
    }
}
