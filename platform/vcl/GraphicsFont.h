// TFont: family name, height (negative: character height in pixels), style, colour, pitch,
// character set; Size is the height in points at the platform's 96 pixels per inch.
#pragma once

#include "GraphicsObject.h"

// The style flags combine into the TFontStyles set; pitch and quality are single choices.
RVX_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
RVX_SET(TFontStyles, TFontStyle)
RVX_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)
RVX_ENUM(TFontQuality, fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType,
         fqClearTypeNatural)

enum TFontCharset : uint8_t {};
// Registers the charset as an integer type with the range 0 to 255, the whole range of its uint8_t
// base.
RVX_INTEGER_TYPE_INFO(TFontCharset, otUByte, 0, 255)
inline constexpr TFontCharset ANSI_CHARSET = TFontCharset(0);
inline constexpr TFontCharset DEFAULT_CHARSET = TFontCharset(1);

// The character-set names of form files ("DEFAULT_CHARSET") and back.
bool CharsetToIdent(int32_t Charset, std::string& Ident);
bool IdentToCharset(std::string_view Ident, int32_t& Charset);

inline constexpr int ScreenPixelsPerInch = 96;

class TFont : public TGraphicsObject {
    RVX_CLASS(TFont, TGraphicsObject)
public:
    TFont() = default;
    static void Publish(TPublisher<TFont>& P);
    void Assign(TPersistent* Source) override;

    // Reading Handle may create a GDI font: CurrentHandle drops a stale handle and calls
    // MakeHandle when none exists.
    HFONT Handle() { return CurrentHandle(); }

    TFontCharset Charset() const { return FCharset; }
    void SetCharset(TFontCharset Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    int32_t Height() const { return FHeight; }
    void SetHeight(int32_t Value);
    const std::string& Name() const { return FName; }
    void SetName(const std::string& Value);
    int32_t Orientation() const { return FOrientation; }
    void SetOrientation(int32_t Value);
    TFontPitch Pitch() const { return FPitch; }
    void SetPitch(TFontPitch Value);
    int32_t Size() const;
    void SetSize(int32_t Value);
    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles Value);
    TFontQuality Quality() const { return FQuality; }
    void SetQuality(TFontQuality Value);

protected:
    // Called by CurrentHandle only when no handle exists, so it builds the font from the current
    // field values.
    HGDIOBJ MakeHandle() override;

private:
    // Runs Changed only when the value differs, so setting a property to its current value neither
    // fires OnChange nor marks the handle stale.
    template <class T>
    void Update(T& Field, const T& Value) {
        if (ChangeField(Field, Value))
            Changed();
    }

    TFontCharset FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
    // The default -11 asks for characters 11 pixels high, not a cell height.
    int32_t FHeight = -11;
    // The field initialisers are the font a new TFont starts with, before any Assign or setter
    // runs.
    std::string FName = "Tahoma";
    int32_t FOrientation = 0;
    TFontPitch FPitch = fpDefault;
    TFontStyles FStyle;
    TFontQuality FQuality = fqDefault;
};
