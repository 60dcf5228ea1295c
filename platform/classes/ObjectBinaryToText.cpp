// The binary form to the text form, laid out as Delphi writes form files: two spaces per level,
// strings cut into pieces of 64 characters, binary data in lines of 32 bytes, lists and
// collections closed on their last line, and a UTF-8 byte-order mark when a name needs it.
#include "StreamFormat.h"

#include "Extended80.h"
#include "FloatText.h"
#include "LargeMemory.h"
#include "TextParser.h"
#include "ValueReader.h"
#include "rtl/Format.h"
#include "rtl/StrUtils.h"
#include "rtl/Unicode.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

namespace {
constexpr size_t StringPiece = 64;
constexpr uint32_t BinaryLineBytes = 32;
constexpr int GeneralPrecision = 15;
constexpr char LineBreak[] = "\r\n";
constexpr char Utf8Bom[] = "\xEF\xBB\xBF";
// Indentation grows with the depth, so a deeply nested stream could make a text hundreds of times
// its size; real forms stay far below this budget.
constexpr size_t TextBudgetPerByte = 64;
constexpr size_t TextBudgetBase = size_t{1} << 20;

class TBinaryToText {
public:
    TBinaryToText(TStream& Input, const TTextFormOptions& Options)
        : FReader(Input, 1 << 16), FOptions(Options) {
        const auto InputSize = static_cast<size_t>(std::max<Int64>(FReader.BytesLeft(), 0));
        FOut.reserve(InputSize * 2);
        FBudget = TextBudgetBase + InputSize * TextBudgetPerByte;
    }

    // Writes the text to Output with one call, once all of it is converted.
    void Convert(TStream& Output) {
        FReader.ReadSignature();
        ConvertObject(0);
        if (FNeedsBom)
            Output.WriteBuffer(Utf8Bom, 3);
        Output.WriteBuffer(FOut.data(), static_cast<Int64>(FOut.size()));
    }

private:
    void Enter() {
        if (++FDepth > MaxStreamNesting)
            FReader.Error(Format("Objects or values nested more than %d deep",
                                 {static_cast<Integer>(MaxStreamNesting)}));
    }

    // Every line starts here, so no line passes the budget by more than its own length.
    void Indent(size_t Level) {
        if (FOut.size() > FBudget)
            FReader.Error(Format("The text would be more than %d times the size of the stream",
                                 {static_cast<Integer>(TextBudgetPerByte)}));
        FOut.append(Level * 2, ' ');
    }
    void NewLine(size_t Level) {
        FOut += LineBreak;
        Indent(Level);
    }

    // Names and identifiers are written as they are stored; non-ASCII ones are UTF-8, which the
    // byte-order mark announces. A name the text could not give back is refused (an identifier
    // "Null", which another writer stores for the null value, reads back as that value).
    enum TNameKind { nkClass, nkComponent, nkProperty, nkIdent, nkSetElement };
    void AppendName(std::string_view Name, TNameKind Kind) {
        if (!IsTextSymbol(Name) && !(Kind == nkComponent && Name.empty()) &&
            !(Kind == nkSetElement && IsTextNumber(Name)))
            FReader.Error("Invalid name '" + std::string(Name) + "'");
        if ((Kind == nkProperty && IsOneOf(Name, {"object", "inherited", "inline", "end"})) ||
            (Kind == nkIdent && Name != "Null" && IsOneOf(Name, {"True", "False", "nil", "Null"})))
            FReader.Error("Reserved word '" + std::string(Name) + "' as a name");
        if (!FNeedsBom && !IsAsciiText(Name))
            FNeedsBom = true;
        FOut += Name;
    }

    static bool IsOneOf(std::string_view Name, std::initializer_list<std::string_view> Words) {
        for (std::string_view Word : Words)
            if (Name.size() == Word.size() && SameText(Name, Word))
                return true;
        return false;
    }

    // Set elements of integer sets are numbers; the text must read them back as integers.
    static bool IsTextNumber(std::string_view Text) {
        if (Text.starts_with('-'))
            Text.remove_prefix(1);
        return !Text.empty() && Text.size() <= 18 &&
               Text.find_first_not_of("0123456789") == Text.npos;
    }

    template <class T>
    void AppendInteger(T Value) {
        char Text[24];
        auto [End, Error] = std::to_chars(Text, Text + sizeof Text, Value);
        FOut.append(Text, End);
    }

    void ConvertObject(size_t Level) {
        Enter();
        TFilerFlags Flags;
        Integer ChildPos;
        FReader.ReadPrefix(Flags, ChildPos);
        Indent(Level);
        FOut += Flags.Contains(ffInherited) ? "inherited "
                : Flags.Contains(ffInline)  ? "inline "
                                            : "object ";
        std::string ClassName = FReader.ReadStr();
        std::string_view Name = FReader.ReadStrView();
        if (!Name.empty()) {
            AppendName(Name, nkComponent);
            FOut += ": ";
        }
        AppendName(ClassName, nkClass);
        if (Flags.Contains(ffChildPos)) {
            FOut += " [";
            AppendInteger(ChildPos);
            FOut += ']';
        }
        FOut += LineBreak;
        while (!FReader.EndOfList())
            ConvertProperty(Level + 1);
        FReader.ReadListEnd();
        while (!FReader.EndOfList())
            ConvertObject(Level + 1);
        FReader.ReadListEnd();
        Indent(Level);
        FOut += "end";
        FOut += LineBreak;
        --FDepth;
    }

    void ConvertProperty(size_t Level) {
        Indent(Level);
        AppendName(FReader.ReadStrView(), nkProperty);
        FOut += " = ";
        ConvertValue(Level);
        FOut += LineBreak;
    }

    void ConvertValue(size_t Level) {
        switch (TValueType Type = FReader.ReadValue()) {
        case vaList:
            ConvertList(Level);
            break;
        case vaInt8:
        case vaInt16:
        case vaInt32:
        case vaInt64:
            AppendInteger(FReader.ReadIntegerOf(Type));
            break;
        case vaQWord:
            AppendInteger(Load<uint64_t>());
            break;
        case vaExtended:
            ConvertExtended();
            break;
        case vaSingle:
            AppendGeneral(Load<float>());
            FOut += 's';
            break;
        case vaCurrency:
            ConvertCurrency();
            break;
        case vaDate:
            AppendGeneral(Load<double>());
            FOut += 'd';
            break;
        case vaString: {
            std::string_view Bytes = FReader.ReadStrView();
            AppendString(Level, reinterpret_cast<const uint8_t*>(Bytes.data()), Bytes.size());
            break;
        }
        case vaLString: {
            uint32_t Length = FReader.ReadLength();
            AppendString(Level, FReader.Take(Length), Length);
            break;
        }
        case vaWString:
        case vaUString: {
            uint32_t Length = FReader.ReadLength(2);
            FUnits.resize(Length);
            FReader.Read(FUnits.data(), size_t{Length} * 2);
            AppendString(Level, FUnits.data(), FUnits.size());
            break;
        }
        case vaUTF8String: {
            uint32_t Length = FReader.ReadLength();
            FUnits =
                Utf8ToUtf16({reinterpret_cast<const char*>(FReader.Take(Length)), size_t{Length}});
            AppendString(Level, FUnits.data(), FUnits.size());
            break;
        }
        case vaIdent:
            AppendName(FReader.ReadStrView(), nkIdent);
            break;
        case vaFalse:
            FOut += "False";
            break;
        case vaTrue:
            FOut += "True";
            break;
        case vaNil:
            FOut += "nil";
            break;
        case vaNull:
            FOut += "Null";
            break;
        case vaBinary:
            ConvertBinary(Level);
            break;
        case vaSet:
            ConvertSet();
            break;
        case vaCollection:
            ConvertCollection(Level);
            break;
        }
    }

    template <class T>
    T Load() {
        T Value;
        std::memcpy(&Value, FReader.Take(sizeof(T)), sizeof(T));
        return Value;
    }

    void ConvertExtended() {
        const uint8_t* Bytes = FReader.Take(ExtendedSize);
        if (!IsCanonicalExtended(Bytes))
            FReader.Error("Invalid floating-point value");
        Extended Value = ExtendedFromBytes(Bytes);
        if (FOptions.FloatNotation == TFloatNotation::Shortest15) {
            AppendGeneral(Value);
            return;
        }
        FNumber.clear();
        AppendFixedFloat(FNumber, Value);
        FOut += FNumber;
    }

    // The float formatting writes to a std::string: through FNumber, which keeps its room.
    template <class T>
    void AppendGeneral(T Value) {
        FNumber.clear();
        AppendGeneralFloat<T>(FNumber, Value, GeneralPrecision);
        FOut += FNumber;
    }

    // Exact: the stored integer counts ten-thousandths.
    void ConvertCurrency() {
        auto Scaled = Load<int64_t>();
        uint64_t Magnitude = Scaled < 0 ? 0 - static_cast<uint64_t>(Scaled) : Scaled;
        if (Scaled < 0)
            FOut += '-';
        FOut += std::to_string(Magnitude / CurrencyScale);
        if (uint64_t Fraction = Magnitude % CurrencyScale) {
            std::string Digits = std::to_string(Fraction + CurrencyScale).substr(1);
            Digits.erase(Digits.find_last_not_of('0') + 1);
            FOut += '.' + Digits;
        }
        FOut += 'c';
    }

    void ConvertList(size_t Level) {
        Enter();
        FOut += '(';
        while (!FReader.EndOfList()) {
            NewLine(Level + 1);
            ConvertValue(Level + 1);
        }
        FReader.ReadListEnd();
        FOut += ')';
        --FDepth;
    }

    void ConvertSet() {
        FOut += '[';
        bool First = true;
        for (std::string_view Element = FReader.ReadStrView(); !Element.empty();
             Element = FReader.ReadStrView()) {
            if (!First)
                FOut += ", ";
            AppendName(Element, nkSetElement);
            First = false;
        }
        FOut += ']';
    }

    void ConvertBinary(size_t Level) {
        static constexpr char Hex[] = "0123456789ABCDEF";
        uint32_t Count = FReader.ReadLength();
        bool MultiLine = Count >= BinaryLineBytes;
        FOut += '{';
        while (Count > 0) {
            uint32_t Line = std::min(Count, BinaryLineBytes);
            if (MultiLine)
                NewLine(Level + 1);
            const uint8_t* Bytes = FReader.Take(Line);
            for (uint32_t I = 0; I < Line; ++I) {
                FOut += Hex[Bytes[I] >> 4];
                FOut += Hex[Bytes[I] & 15];
            }
            Count -= Line;
        }
        FOut += '}';
    }

    void ConvertCollection(size_t Level) {
        Enter();
        FOut += '<';
        while (!FReader.EndOfList()) {
            NewLine(Level + 1);
            FOut += "item";
            if (FReader.NextValue() != vaList) {
                FOut += " [";
                AppendInteger(FReader.ReadIntegerOf(FReader.ReadValue()));
                FOut += ']';
            }
            FReader.CheckValue(vaList);
            FOut += LineBreak;
            while (!FReader.EndOfList())
                ConvertProperty(Level + 2);
            FReader.ReadListEnd();
            Indent(Level + 1);
            FOut += "end";
        }
        FReader.ReadListEnd();
        FOut += '>';
        --FDepth;
    }

    // Printable ASCII goes between quotes, everything else as #code outside them, the quote
    // itself too. Bytes of 8-bit strings from 128 up stay raw between quotes, so text written
    // in a code page comes back byte for byte. Long strings continue on the next lines in
    // pieces of 64 characters joined by " +".
    template <class TUnit>
    void AppendString(size_t Level, const TUnit* Units, size_t Count) {
        if (Count == 0) {
            FOut += "''";
            return;
        }
        bool Split = Count > StringPiece;
        for (size_t Start = 0; Start < Count; Start += StringPiece) {
            if (Split) {
                if (Start > 0)
                    FOut += " +";
                NewLine(Level + 1);
            }
            AppendPiece(Units + Start, std::min(StringPiece, Count - Start));
        }
    }

    template <class TUnit>
    static bool IsRaw(unsigned Code) {
        return Code >= 32 && Code != '\'' && (Code < 127 || (sizeof(TUnit) == 1 && Code >= 128));
    }

    // Runs of raw characters are appended whole.
    template <class TUnit>
    void AppendPiece(const TUnit* Units, size_t Count) {
        bool Quoted = false;
        for (size_t I = 0; I < Count;) {
            size_t End = I;
            while (End < Count && IsRaw<TUnit>(Units[End]))
                ++End;
            if (End > I) {
                if (!Quoted)
                    FOut += '\'';
                Quoted = true;
                if constexpr (sizeof(TUnit) == 1)
                    FOut.append(reinterpret_cast<const char*>(Units + I), End - I);
                else
                    for (size_t K = I; K < End; ++K)
                        FOut += static_cast<char>(Units[K]);
                I = End;
                continue;
            }
            if (Quoted)
                FOut += '\'';
            Quoted = false;
            FOut += '#';
            AppendInteger(static_cast<unsigned>(Units[I++]));
        }
        if (Quoted)
            FOut += '\'';
    }

    TValueReader FReader;
    const TTextFormOptions& FOptions;
    std::basic_string<char, std::char_traits<char>, TLargeAllocator<char>> FOut;
    std::u16string FUnits;
    std::string FNumber;
    bool FNeedsBom = false;
    size_t FDepth = 0;
    size_t FBudget = 0;
};
} // namespace

void ObjectBinaryToText(TStream& Input, TStream& Output, const TTextFormOptions& Options) {
    TBinaryToText(Input, Options).Convert(Output);
}
