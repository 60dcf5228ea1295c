// TBitBtn: a push button with a glyph beside its caption. A Kind other than bkCustom gives the
// button its usual caption, modal result and Default or Cancel role, and a drawn glyph when it
// has none of its own; bkClose closes the form.
#pragma once

#include "ButtonsGlyphButton.h"
#include "StdCtrlsButtons.h"

RVX_ENUM(TBitBtnKind, bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry,
         bkIgnore, bkAll)

class TBitBtn : public TGlyphButton<TButton> {
    RVX_CLASS(TBitBtn, TGlyphButton<TButton>)
public:
    explicit TBitBtn(TComponent* AOwner);
    static void Publish(TPublisher<TBitBtn>& P);

    TBitBtnKind Kind() const { return FKind; }
    // Outside loading also sets the caption, modal result and Default or Cancel of the kind.
    void SetKind(TBitBtnKind Value);
    // Form files store the caption and modal result only where they differ from the kind's.
    bool IsCustomCaption() const;
    bool IsCustomModalResult() const;
    // A glyph of the button's own, not the one drawn for its kind.
    bool IsCustomGlyph() const { return !FKindGlyph && !Glyph()->Empty(); }

    // Remembers that the file gave one, so that loading leaves it to the kind only otherwise.
    void SetModalResult(TModalResult Value);
    // A glyph of its own replaces the kind's.
    void SetGlyph(TBitmap* Value);

    void Click() override;
    void Loaded() override;

protected:
    void Paint() override;

private:
    // Draws the kind's glyph into Glyph when the button has none of its own.
    void MakeKindGlyph();

    TBitBtnKind FKind = bkCustom;
    bool FKindGlyph = false;        // Glyph holds the kind's drawn glyph
    bool FModalResultGiven = false; // set by the form file or by code
};
