// The glyph properties speed buttons and bit buttons publish alike, on top of their Base control.
#pragma once

#include "ButtonsGlyph.h"

// Holds a TButtonGlyph for the Base control and forwards the glyph properties to it. Every setter
// that changes the drawing repaints, except SetImageName, which only stores the name.
template <class Base>
class TGlyphButton : public Base {
public:
    explicit TGlyphButton(TComponent* AOwner) : Base(AOwner) {}

    TBitmap* Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(TBitmap* Value) {
        // The bitmap is Assigned into the button's own glyph, so the caller keeps its own bitmap.
        FGlyph.SetGlyph(Value);
        this->Invalidate();
    }
    Integer NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(Integer Value) {
        // TButtonGlyph clamps the count to 1–4.
        FGlyph.SetNumGlyphs(Value);
        this->Invalidate();
    }
    TButtonLayout Layout() const { return FGlyph.Layout; }
    void SetLayout(TButtonLayout Value) {
        FGlyph.Layout = Value;
        this->Invalidate();
    }
    Integer Margin() const { return FGlyph.Margin; }
    void SetMargin(Integer Value) {
        // Values below -1 become -1, which means centred; for example, -5 becomes -1. The same
        // holds for Spacing.
        FGlyph.Margin = std::max(-1, Value);
        this->Invalidate();
    }
    Integer Spacing() const { return FGlyph.Spacing; }
    void SetSpacing(Integer Value) {
        FGlyph.Spacing = std::max(-1, Value);
        this->Invalidate();
    }
    TCustomImageList* Images() const { return FGlyph.Images; }
    void SetImages(TCustomImageList* Value) {
        // Moves the free notification from the old list to the new one, so that Notification hears
        // when the current list is freed.
        if (FGlyph.Images)
            FGlyph.Images->RemoveFreeNotification(this);
        FGlyph.Images = Value;
        if (Value)
            Value->FreeNotification(this);
        this->Invalidate();
    }
    Integer ImageIndex() const { return FGlyph.ImageIndex; }
    void SetImageIndex(Integer Value) {
        FGlyph.ImageIndex = Value;
        this->Invalidate();
    }
    const std::string& ImageName() const { return FGlyph.ImageName; }
    void SetImageName(const std::string& Value) { FGlyph.ImageName = Value; }

    // The glyph properties in form files (Glyph itself is published by each button).
    template <class C>
    static void PublishGlyph(TPublisher<C>& P) {
        // The defaults match TButtonGlyph's field initialisers, so values left untouched are not
        // written to form files.
        P.Property("ImageIndex", &C::ImageIndex, &C::SetImageIndex).Default(-1);
        P.Property("ImageName", &C::ImageName, &C::SetImageName);
        P.Property("Images", &C::Images, &C::SetImages);
        P.Property("Layout", &C::Layout, &C::SetLayout).Default(blGlyphLeft);
        P.Property("Margin", &C::Margin, &C::SetMargin).Default(-1);
        P.Property("NumGlyphs", &C::NumGlyphs, &C::SetNumGlyphs).Default(1);
        P.Property("Spacing", &C::Spacing, &C::SetSpacing).Default(4);
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        Base::Notification(AComponent, Operation);
        // Forgets an image list that is being removed, so drawing no longer reaches it.
        if (Operation == opRemove && AComponent == FGlyph.Images)
            SetImages(nullptr);
    }

    TButtonGlyph FGlyph;
};
