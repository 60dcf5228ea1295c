// The binary form to the text form, laid out as Delphi writes form files: two spaces per level,
// strings cut into pieces of 64 characters, binary data in lines of 32 bytes, lists and
// collections closed on their last line, and a UTF-8 byte-order mark when a name needs it.
#include "StreamFormat.h"

#include "Extended80.h"
#include "FloatText.h"
#include "TextBuffer.h"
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
        : FReader(Input, 1 << 16), FOptions(Options), FOut(InputSize() * 2) {
        FBudget = TextBudgetBase + InputSize() * TextBudgetPerByte;
    }

    // Writes the text to Output with one call, once all of it is converted.
    void Convert(TStream& Output) {
        FReader.ReadSignature();
        ConvertObject(0);
        if (FNeedsBom)
            Output.WriteBuffer(Utf8Bom, 3);
        Output.WriteBuffer(FOut.View().data(), static_cast<Int64>(FOut.Size()));
    }

private:
    size_t InputSize() const {
        return static_cast<size_t>(std::max<Int64>(FReader.BytesLeft(), 0));
    }

    void Enter() {
        if (++FDepth > MaxStreamNesting)
            FReader.Error(Format("Objects or values nested more than %d deep",
                                 {static_cast<Integer>(MaxStreamNesting)}));
    }

    // Every line starts here, so no line passes the budget by more than its own length.
    void Indent(size_t Level) {
        if (FOut.Size() > FBudget)
            FReader.Error(Format("The text would be more than %d times the size of the stream",
                                 {static_cast<Integer>(TextBudgetPerByte)}));
        FOut.AppendFill(Level * 2, ' ');
    }
    void NewLine(size_t Level) {
        FOut.Append(LineBreak);
        Indent(Level);
    }

    // Names and identifiers are written as they are stored; non-ASCII ones are UTF-8, which the
    // byte-order mark announces. A name the text could not give back is refused (an identifier
    // "Null", which another writer stores for the null value, reads back as that value).
    enum TNameKind { nkClass, nkComponent, nkProperty, nkIdent, nkSetElement };
    void AppendName(std::string_view Name, TNameKind Kind) {
        const TNameShape Shape = ShapeOfName(Name);
        if (!Shape.Symbol && !(Kind == nkComponent && Name.empty()) &&
            !(Kind == nkSetElement && IsTextNumber(Name)))
            FReader.Error("Invalid name '" + std::string(Name) + "'");
        if ((Kind == nkProperty && IsOneOf(Name, PropertyReserved)) ||
            (Kind == nkIdent && Name != "Null" && IsOneOf(Name, ValueReserved)))
            FReader.Error("Reserved word '" + std::string(Name) + "' as a name");
        FNeedsBom |= !Shape.Ascii;
        FOut.Append(Name);
    }

    static constexpr std::string_view PropertyReserved[] = {"object", "inherited", "inline", "end"};
    static constexpr std::string_view ValueReserved[] = {"True", "False", "nil", "Null"};
    // The words are ASCII: a name whose first byte is an ASCII character other than the word's
    // first letter, in either case, cannot match, and most names are ruled out on that byte.
    template <size_t N>
    static bool IsOneOf(std::string_view Name, const std::string_view (&Words)[N]) {
        for (std::string_view Word : Words)
            if (Name.size() == Word.size() && MayStartAlike(Name[0], Word[0]) &&
                SameText(Name, Word))
                return true;
        return false;
    }
    static bool MayStartAlike(char Ch, char Letter) {
        return static_cast<unsigned char>(Ch) >= 0x80 || (Ch | 0x20) == (Letter | 0x20);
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
        constexpr size_t MaxDigits = 24;
        char* At = FOut.Room(MaxDigits);
        FOut.Commit(std::to_chars(At, At + MaxDigits, Value).ptr);
    }

    void ConvertObject(size_t Level) {
        Enter();
        TFilerFlags Flags;
        Integer ChildPos;
        FReader.ReadPrefix(Flags, ChildPos);
        Indent(Level);
        FOut.Append(Flags.Contains(ffInherited) ? "inherited "
                    : Flags.Contains(ffInline)  ? "inline "
                                                : "object ");
        std::string ClassName = FReader.ReadStr();
        std::string_view Name = FReader.ReadStrView();
        if (!Name.empty()) {
            AppendName(Name, nkComponent);
            FOut.Append(": ");
        }
        AppendName(ClassName, nkClass);
        if (Flags.Contains(ffChildPos)) {
            FOut.Append(" [");
            AppendInteger(ChildPos);
            FOut.Append(']');
        }
        FOut.Append(LineBreak);
        while (!FReader.EndOfList())
            ConvertProperty(Level + 1);
        FReader.ReadListEnd();
        while (!FReader.EndOfList())
            ConvertObject(Level + 1);
        FReader.ReadListEnd();
        Indent(Level);
        FOut.Append("end");
        FOut.Append(LineBreak);
        --FDepth;
    }

    void ConvertProperty(size_t Level) {
        Indent(Level);
        AppendName(FReader.ReadStrView(), nkProperty);
        FOut.Append(" = ");
        ConvertValue(Level);
        FOut.Append(LineBreak);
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
            FOut.Append('s');
            break;
        case vaCurrency:
            ConvertCurrency();
            break;
        case vaDate:
            AppendGeneral(Load<double>());
            FOut.Append('d');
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
            FOut.Append("False");
            break;
        case vaTrue:
            FOut.Append("True");
            break;
        case vaNil:
            FOut.Append("nil");
            break;
        case vaNull:
            FOut.Append("Null");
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
        FOut.Append(FNumber);
    }

    // The float formatting writes to a std::string: through FNumber, which keeps its room.
    template <class T>
    void AppendGeneral(T Value) {
        FNumber.clear();
        AppendGeneralFloat<T>(FNumber, Value, GeneralPrecision);
        FOut.Append(FNumber);
    }

    // Exact: the stored integer counts ten-thousandths.
    void ConvertCurrency() {
        auto Scaled = Load<int64_t>();
        uint64_t Magnitude = Scaled < 0 ? 0 - static_cast<uint64_t>(Scaled) : Scaled;
        if (Scaled < 0)
            FOut.Append('-');
        FOut.Append(std::to_string(Magnitude / CurrencyScale));
        if (uint64_t Fraction = Magnitude % CurrencyScale) {
            std::string Digits = std::to_string(Fraction + CurrencyScale).substr(1);
            Digits.erase(Digits.find_last_not_of('0') + 1);
            FOut.Append('.' + Digits);
        }
        FOut.Append('c');
    }

    void ConvertList(size_t Level) {
        Enter();
        FOut.Append('(');
        while (!FReader.EndOfList()) {
            NewLine(Level + 1);
            ConvertValue(Level + 1);
        }
        FReader.ReadListEnd();
        FOut.Append(')');
        --FDepth;
    }

    void ConvertSet() {
        FOut.Append('[');
        bool First = true;
        for (std::string_view Element = FReader.ReadStrView(); !Element.empty();
             Element = FReader.ReadStrView()) {
            if (!First)
                FOut.Append(", ");
            AppendName(Element, nkSetElement);
            First = false;
        }
        FOut.Append(']');
    }

    void ConvertBinary(size_t Level) {
        static constexpr char Hex[] = "0123456789ABCDEF";
        uint32_t Count = FReader.ReadLength();
        bool MultiLine = Count >= BinaryLineBytes;
        FOut.Append('{');
        while (Count > 0) {
            uint32_t Line = std::min(Count, BinaryLineBytes);
            if (MultiLine)
                NewLine(Level + 1);
            const uint8_t* Bytes = FReader.Take(Line);
            char* Digits = FOut.Room(Line * 2);
            for (uint32_t I = 0; I < Line; ++I) {
                *Digits++ = Hex[Bytes[I] >> 4];
                *Digits++ = Hex[Bytes[I] & 15];
            }
            FOut.Commit(Digits);
            Count -= Line;
        }
        FOut.Append('}');
    }

    void ConvertCollection(size_t Level) {
        Enter();
        FOut.Append('<');
        while (!FReader.EndOfList()) {
            NewLine(Level + 1);
            FOut.Append("item");
            if (FReader.NextValue() != vaList) {
                FOut.Append(" [");
                AppendInteger(FReader.ReadIntegerOf(FReader.ReadValue()));
                FOut.Append(']');
            }
            FReader.CheckValue(vaList);
            FOut.Append(LineBreak);
            while (!FReader.EndOfList())
                ConvertProperty(Level + 2);
            FReader.ReadListEnd();
            Indent(Level + 1);
            FOut.Append("end");
        }
        FReader.ReadListEnd();
        FOut.Append('>');
        --FDepth;
    }

    // Printable ASCII goes between quotes, everything else as #code outside them, the quote
    // itself too. Bytes of 8-bit strings from 128 up stay raw between quotes, so text written
    // in a code page comes back byte for byte. Long strings continue on the next lines in
    // pieces of 64 characters joined by " +".
    template <class TUnit>
    void AppendString(size_t Level, const TUnit* Units, size_t Count) {
        if (Count == 0) {
            FOut.Append("''");
            return;
        }
        bool Split = Count > StringPiece;
        for (size_t Start = 0; Start < Count; Start += StringPiece) {
            if (Split) {
                if (Start > 0)
                    FOut.Append(" +");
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
                    FOut.Append('\'');
                Quoted = true;
                if constexpr (sizeof(TUnit) == 1)
                    FOut.Append({reinterpret_cast<const char*>(Units + I), End - I});
                else
                    for (size_t K = I; K < End; ++K)
                        FOut.Append(static_cast<char>(Units[K]));
                I = End;
                continue;
            }
            if (Quoted)
                FOut.Append('\'');
            Quoted = false;
            FOut.Append('#');
            AppendInteger(static_cast<unsigned>(Units[I++]));
        }
        if (Quoted)
            FOut.Append('\'');
    }

    TValueReader FReader;
    const TTextFormOptions& FOptions;
    TTextBuffer FOut;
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
