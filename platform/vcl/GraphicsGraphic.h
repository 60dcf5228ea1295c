// TGraphic: the abstract picture kinds a TPicture holds and a canvas draws (bitmaps here).
#pragma once

#include "GraphicsBmpFile.h"

#include "classes/NotifyEvent.h"
#include "classes/Persistent.h"
#include "rtl/Types.h"

#include <string>

class TCanvas;
class TStream;

class TGraphic : public TPersistent {
    RVX_CLASS(TGraphic, TPersistent)
public:
    TGraphic() = default;

    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetWidth(int Value) = 0;
    virtual void SetHeight(int Value) = 0;
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    bool Modified() const { return FModified; }
    void SetModified(bool Value);

    virtual void LoadFromStream(TStream& Stream) = 0;
    virtual void SaveToStream(TStream& Stream) = 0;
    void LoadFromFile(const std::string& FileName);
    void SaveToFile(const std::string& FileName);

    // The graphic's data inside a form file (a picture's Data, a glyph's Data).
    virtual void ReadData(TStream& Stream) { LoadFromStream(Stream); }
    virtual void WriteData(TStream& Stream) { SaveToStream(Stream); }
    // A graphic published on its own (a button's Glyph) stores its data as Data.
    void DefineProperties(TFiler* Filer) override;

    // Draws the graphic stretched into Rect; used by TCanvas::Draw and StretchDraw.
    virtual void Draw(TCanvas* ACanvas, const TRect& Rect) = 0;

    TNotifyEvent OnChange;

protected:
    virtual void Changed();

private:
    bool FTransparent = false;
    bool FModified = false;
};
