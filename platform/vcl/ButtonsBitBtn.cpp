/*
 * Implements the kind-driven bit button. A Kind takes its caption and modal result from
 * KindDefaults, takes a Default or Cancel role, and gets a drawn check or cross glyph. During
 * loading, SetKind only records the kind. Loaded then fills in whatever the file left out and
 * draws the glyph. SetModalResult and SetGlyph note that a value came from outside, so the kind no
 * longer overrides it. Publish stores caption and modal result only where they differ from the
 * kind's. Paint draws the frame, the bevelled face and the shared glyph and caption layout.
 */
#include "ButtonsBitBtn.h"

#include "ClassicLook.h"
#include "Forms.h"
#include "StockPublish.h"

namespace {

struct TKindDefaults {
    const char* Caption;
    TModalResult ModalResult;
};

// bkCustom, and any value not listed, gives an empty caption and mrNone.
TKindDefaults KindDefaults(TBitBtnKind Kind) {
    switch (Kind) {
    case bkCustom:
        break;
    case bkOK:
        return {"OK", mrOk};
    case bkCancel:
        return {"Cancel", mrCancel};
    case bkHelp:
        return {"&Help", mrNone};
    case bkYes:
        return {"&Yes", mrYes};
    case bkNo:
        return {"&No", mrNo};
    case bkClose:
        return {"&Close", mrNone};
    case bkAbort:
        return {"Abort", mrAbort};
    case bkRetry:
        return {"&Retry", mrRetry};
    case bkIgnore:
        return {"&Ignore", mrIgnore};
    case bkAll:
        return {"&All", mrAll};
    }
    return {"", mrNone};
}

constexpr int KindGlyphSize = 16;

} // namespace

TBitBtn::TBitBtn(TComponent* AOwner) : TGlyphButton(AOwner) {}

void TBitBtn::Publish(TPublisher<TBitBtn>& P) {
    P.Property("Caption", &TControl::Caption, &TControl::SetCaption)
        .Stored(&TBitBtn::IsCustomCaption);
    // Written only where it differs from the kind's. For example, a bkOK button with mrOk stores
    // nothing.
    P.Property("ModalResult", &TButton::ModalResult, &TBitBtn::SetModalResult)
        .NoDefault()
        .Stored(&TBitBtn::IsCustomModalResult);
    P.Property("Glyph", &TBitBtn::Glyph, &TBitBtn::SetGlyph).Stored(&TBitBtn::IsCustomGlyph);
    P.Property("Kind", &TBitBtn::Kind, &TBitBtn::SetKind).Default(bkCustom);
    PublishGlyph(P);
}

void TBitBtn::SetKind(TBitBtnKind Value) {
    FKind = Value;
    // While loading, the file's own caption and modal result may still follow, so the kind's
    // defaults wait for Loaded.
    if (Value != bkCustom && !ComponentState().Contains(csLoading)) {
        const TKindDefaults Defaults = KindDefaults(Value);
        SetCaption(Defaults.Caption);
        // This goes through the overriding setter, so it also sets FModalResultGiven.
        SetModalResult(Defaults.ModalResult);
        // Roles are only switched on here. Changing to another kind leaves an earlier Default or
        // Cancel as it was.
        if (Value == bkOK || Value == bkYes)
            SetDefault(true);
        if (Value == bkCancel || Value == bkNo)
            SetCancel(true);
    }
    MakeKindGlyph();
    Invalidate();
}

void TBitBtn::Loaded() {
    inherited::Loaded();
    // The kind's defaults apply to what the file left out.
    if (FKind != bkCustom && Caption().empty())
        SetCaption(KindDefaults(FKind).Caption);
    // The inherited setter is used so that FModalResultGiven stays false, as the file gave no
    // value.
    if (FKind != bkCustom && !FModalResultGiven)
        inherited::SetModalResult(KindDefaults(FKind).ModalResult);
    MakeKindGlyph();
}

void TBitBtn::SetModalResult(TModalResult Value) {
    FModalResultGiven = true;
    inherited::SetModalResult(Value);
}

bool TBitBtn::IsCustomCaption() const {
    // A bkCustom button always stores its caption.
    return FKind == bkCustom || Caption() != KindDefaults(FKind).Caption;
}

bool TBitBtn::IsCustomModalResult() const {
    // For bkCustom the kind's value is mrNone, so only a result other than mrNone is stored.
    return ModalResult() != KindDefaults(FKind).ModalResult;
}

void TBitBtn::MakeKindGlyph() {
    // A glyph of the button's own is never overwritten.
    if (IsCustomGlyph())
        return;
    TBitmap* Bitmap = FGlyph.Glyph();
    // OK, Yes and All get a check; Cancel, No and Abort get a cross. Every other kind empties the
    // bitmap, so no glyph is drawn.
    const bool Check = FKind == bkOK || FKind == bkYes || FKind == bkAll;
    const bool Cross = FKind == bkCancel || FKind == bkNo || FKind == bkAbort;
    if (!Check && !Cross) {
        Bitmap->SetSize(0, 0);
        FKindGlyph = false;
        return;
    }
    Bitmap->SetSize(KindGlyphSize, KindGlyphSize);
    TCanvas* C = Bitmap->Canvas();
    // Olive marks the transparent pixels (the bottom-left one decides).
    C->Brush()->SetStyle(bsSolid);
    // The olive fill is the bottom-left pixel that DrawGlyphImage treats as transparent, so only
    // the drawn mark shows.
    C->Brush()->SetColor(clOlive);
    C->FillRect({0, 0, KindGlyphSize, KindGlyphSize});
    if (Check) {
        DrawCheckMark(C, {2, 2, KindGlyphSize - 2, KindGlyphSize - 2}, clGreen);
    } else {
        C->Pen()->SetColor(clRed);
        C->Pen()->SetWidth(2);
        // Two red diagonals, two pixels wide, cross inside the 16×16 cell.
        C->MoveTo(3, 3);
        C->LineTo(KindGlyphSize - 3, KindGlyphSize - 3);
        C->MoveTo(KindGlyphSize - 4, 3);
        C->LineTo(2, KindGlyphSize - 3);
    }
    // Marks the glyph as drawn for the kind, so IsCustomGlyph stays false and a later kind change
    // redraws it.
    FKindGlyph = true;
}

void TBitBtn::SetGlyph(TBitmap* Value) {
    // Cleared first so that a non-empty bitmap assigned here counts as the button's own.
    FKindGlyph = false;
    inherited::SetGlyph(Value);
}

void TBitBtn::Click() {
    // A bkClose button closes its form instead of clicking. Without a parent form it falls back to
    // the normal click.
    if (FKind == bkClose) {
        if (TCustomForm* Form = GetParentForm(this)) {
            Form->Close();
            return;
        }
    }
    inherited::Click();
}

void TBitBtn::Paint() {
    TCanvas* C = Canvas();
    TRect R = ClientRect();
    // A default or focused button gets a one-pixel frame, and the face is drawn inside it.
    if (Default() || Focused()) {
        C->Pen()->SetColor(clWindowFrame);
        C->Brush()->SetStyle(bsClear);
        C->Rectangle(R);
        R = TRect{R.Left + 1, R.Top + 1, R.Right - 1, R.Bottom - 1};
    }
    // DrawButtonFace shrinks R past its bevels, so the glyph and caption are laid out inside them.
    DrawButtonFace(C, R, Pressed(), Color());
    const TButtonState State = !Enabled() ? bsDisabled : Pressed() ? bsDown : bsUp;
    const TPoint Offset = Pressed() ? TPoint{1, 1} : TPoint{0, 0};
    FGlyph.Draw(C, R, Caption(), State, Font(), Offset);
    if (Focused()) {
        // The focus rectangle sits two pixels inside the face.
        TRect Focus{R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2};
        C->Brush()->SetStyle(bsSolid);
        C->DrawFocusRect(Focus);
    }
}
