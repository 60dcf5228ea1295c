/*
 * Shows a TPicture inside a graphic control. The picture's change event applies the image's
 * transparency to the graphic, resizes the control under AutoSize and repaints. DestRect works out
 * the target rectangle from Stretch, Proportional and Center. Paint draws directly when that
 * rectangle matches the graphic's size and stretches it otherwise. The image owns its picture and
 * frees it on destruction.
 */
#include "ExtCtrlsImage.h"

#include "StockPublish.h"

#include "rtl/Method.h"

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner) {
    FWidth = 105;
    FHeight = 105;
    FControlStyle.Include(csReplicatable);
    FPicture = TPicture::Create();
    // Every picture change, including the Assign in SetPicture, goes through PictureChanged.
    FPicture->OnChange = MakeEvent<&TImage::PictureChanged>(this);
}

TImage::~TImage() {
    FPicture->Free();
}

void TImage::Publish(TPublisher<TImage>& P) {
    PublishControlLook(P);
    P.Property("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize).Default(false);
    P.Property("Center", &TImage::Center, &TImage::SetCenter).Default(false);
    P.Property("IncrementalDisplay", &TImage::IncrementalDisplay, &TImage::SetIncrementalDisplay)
        .Default(false);
    P.Property("Picture", &TImage::Picture, &TImage::SetPicture);
    P.Property("Proportional", &TImage::Proportional, &TImage::SetProportional).Default(false);
    P.Property("Stretch", &TImage::Stretch, &TImage::SetStretch).Default(false);
    P.Property("Transparent", &TImage::Transparent, &TImage::SetTransparent).Default(false);
}

void TImage::SetStretch(bool Value) {
    FStretch = Value;
    Invalidate();
}

void TImage::SetCenter(bool Value) {
    FCenter = Value;
    Invalidate();
}

void TImage::SetProportional(bool Value) {
    FProportional = Value;
    Invalidate();
}

void TImage::SetTransparent(bool Value) {
    FTransparent = Value;
    if (FPicture->Graphic())
        FPicture->Graphic()->SetTransparent(Value);
    Invalidate();
}

void TImage::SetAutoSize(bool Value) {
    FAutoSize = Value;
    FitToPicture();
}

void TImage::FitToPicture() {
    // An empty picture, with zero width or height, leaves the control's size alone.
    if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0)
        SetBounds(FLeft, FTop, FPicture->Width(), FPicture->Height());
}

void TImage::PictureChanged(TObject*) {
    // A new graphic takes the image's transparency.
    if (FPicture->Graphic() && FPicture->Graphic()->Transparent() != FTransparent)
        FPicture->Graphic()->SetTransparent(FTransparent);
    FitToPicture();
    Invalidate();
}

TRect TImage::DestRect() const {
    Integer W = FPicture->Width();
    Integer H = FPicture->Height();
    const Integer CW = FWidth;
    const Integer CH = FHeight;
    // Proportional alone only shrinks pictures larger than the control. Stretch also enlarges
    // them, and without Proportional it fills the control exactly.
    if (FStretch || (FProportional && (W > CW || H > CH))) {
        if (FProportional && W > 0 && H > 0) {
            // The larger of the two scales that still fit, so the whole picture shows.
            if (int64_t{CW} * H <= int64_t{CH} * W) {
                H = static_cast<Integer>(int64_t{H} * CW / W);
                W = CW;
            } else {
                W = static_cast<Integer>(int64_t{W} * CH / H);
                H = CH;
            }
        } else {
            W = CW;
            H = CH;
        }
    }
    if (FCenter)
        return Bounds((CW - W) / 2, (CH - H) / 2, W, H);
    return Bounds(0, 0, W, H);
}

void TImage::Paint() {
    TCanvas* C = Canvas();
    if (ComponentState().Contains(csDesigning)) {
        // A dashed frame shows where an empty or transparent image lies while designing.
        C->Pen()->SetStyle(psDash);
        C->Pen()->SetColor(clBlack);
        C->Brush()->SetStyle(bsClear);
        C->Rectangle(0, 0, FWidth, FHeight);
        C->Pen()->SetStyle(psSolid);
        C->Brush()->SetStyle(bsSolid);
    }
    TGraphic* Graphic = FPicture->Graphic();
    if (!Graphic || Graphic->Empty())
        return;
    const TRect Dest = DestRect();
    // When the sizes match, the graphic is drawn plainly with no scaling.
    if (Dest.Width() == Graphic->Width() && Dest.Height() == Graphic->Height())
        C->Draw(Dest.Left, Dest.Top, Graphic);
    else
        C->StretchDraw(Dest, Graphic);
}
