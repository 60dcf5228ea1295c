// The component stream formats: the value types of the binary form, the filer flags, and the
// pure transforms between the binary form, the text form and the resource-wrapped binary form.
// They need no class knowledge: any well-formed stream converts.
#pragma once

#include "Stream.h"
#include "rtl/Set.h"

#include <cstdint>

// The type tag in front of every value of the binary form, with the platform's ordinals.
enum TValueType : uint8_t {
    vaNull,
    vaList,
    vaInt8,
    vaInt16,
    vaInt32,
    vaExtended,
    vaString,
    vaIdent,
    vaFalse,
    vaTrue,
    vaBinary,
    vaSet,
    vaLString,
    vaNil,
    vaCollection,
    vaSingle,
    vaCurrency,
    vaDate,
    vaWString,
    vaInt64,
    vaUTF8String,
    vaUString,
    vaQWord,
};
inline constexpr TValueType MaxValueType = vaQWord;

// Flags of a component in the binary form (the byte $F0 or flags in front of its class name).
enum TFilerFlag { ffInherited, ffChildPos, ffInline };
using TFilerFlags = TSet<TFilerFlag>;

enum TStreamOriginalFormat { sofUnknown, sofBinary, sofText, sofUTF8Text };

inline constexpr char FilerSignature[4] = {'T', 'P', 'F', '0'};
// Currency values are stored as integers counting ten-thousandths.
inline constexpr Int64 CurrencyScale = 10000;
// How deep objects, lists and collections may nest: the reader, the skipping of values and both
// conversions refuse deeper input alike. Real forms nest a few dozen levels; the limit keeps
// hostile input from exhausting the stack.
inline constexpr size_t MaxStreamNesting = 256;

// How the text form writes floating-point values: as current Delphi versions do (18 decimals,
// 16 significant digits) or as older ones did (shortest, 15 significant digits).
enum class TFloatNotation { Fixed18, Shortest15 };

struct TTextFormOptions {
    TFloatNotation FloatNotation = TFloatNotation::Fixed18;
};

// Both read at the input's position and write at the output's. Bad input raises EReadError
// (binary, with the byte offset) or EParserError (text, with line and column); nothing is written
// to Output before the input has been read completely and without error.
void ObjectBinaryToText(TStream& Input, TStream& Output, const TTextFormOptions& Options = {});
void ObjectTextToBinary(TStream& Input, TStream& Output);
// The same behind a resource header (read: either header; written: the header for the root's
// class name).
void ObjectResourceToText(TStream& Input, TStream& Output);
void ObjectTextToResource(TStream& Input, TStream& Output);

// Classifies the stream at its position without moving it: sofBinary for a resource header or
// "TPF0", sofText for text starting (after white space) with object, inherited or inline,
// sofUTF8Text for the same behind a UTF-8 byte-order mark, sofUnknown otherwise.
TStreamOriginalFormat TestStreamFormat(TStream& Stream);
