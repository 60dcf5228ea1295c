/*
 * Provides a list of strings, each paired with an optional object pointer. TStrings builds
 * searching, Name=Value access, text and delimited forms and streaming entirely on its virtual
 * primitives (Count, Get, Put, Insert, Delete, Clear, GetObject, PutObject). TStringList stores
 * the pairs in a vector and adds sorted order with binary search, a duplicates policy and optional
 * ownership of the objects. Bulk edits run inside BeginUpdate/EndUpdate, a nesting counter, and
 * TStringList fires its events only while that counter is zero, so a batch yields one
 * OnChanging/OnChange pair.
 */
#include "Strings.h"

#include "Reader.h"
#include "Writer.h"

#include "rtl/Exceptions.h"
#include "rtl/StrUtils.h"

#include <algorithm>

void TStrings::Error(const char* Msg, int Data) const {
    throw EStringListError(Msg, {Data});
}

// Default replace: the object is read before Delete removes the item, then reinserted with the new
// string at the same index.
void TStrings::Put(int Index, const std::string& S) {
    TObject* Object = GetObject(Index);
    Delete(Index);
    InsertObject(Index, S, Object);
}

// A base list stores no objects: GetObject gives nullptr and PutObject discards, so the object
// methods still work on descendants without object storage.
TObject* TStrings::GetObject(int) const {
    return nullptr;
}
void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(const std::string& S) {
    int Index = Count();
    Insert(Index, S);
    return Index;
}

int TStrings::AddObject(const std::string& S, TObject* AObject) {
    int Index = Add(S);
    PutObject(Index, AObject);
    return Index;
}

void TStrings::InsertObject(int Index, const std::string& S, TObject* AObject) {
    Insert(Index, S);
    PutObject(Index, AObject);
}

// Copies each string with its object in one batch; the catch ends the batch before rethrowing so
// the update count stays balanced.
void TStrings::AddStrings(const TStrings* Strings) {
    BeginUpdate();
    try {
        for (int I = 0; I < Strings->Count(); ++I)
            AddObject(Strings->Get(I), Strings->GetObject(I));
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// Both items are read before any write; Put keeps an index's old object, so the PutObject after
// each Put is what moves the objects across.
void TStrings::Exchange(int Index1, int Index2) {
    BeginUpdate();
    std::string S1 = Get(Index1), S2 = Get(Index2);
    TObject* O1 = GetObject(Index1);
    TObject* O2 = GetObject(Index2);
    Put(Index1, S2);
    PutObject(Index1, O2);
    Put(Index2, S1);
    PutObject(Index2, O1);
    EndUpdate();
}

// NewIndex counts positions after the removal: with A,B,C, Move(0,2) deletes A giving B,C, then
// inserts at 2 giving B,C,A.
void TStrings::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex)
        return;
    BeginUpdate();
    try {
        std::string S = Get(CurIndex);
        TObject* Object = GetObject(CurIndex);
        Delete(CurIndex);
        InsertObject(NewIndex, S, Object);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

int TStrings::CompareStrings(std::string_view S1, std::string_view S2) const {
    return CaseSensitive() ? CompareStr(S1, S2) : CompareText(S1, S2);
}

int TStrings::IndexOf(std::string_view S) const {
    for (int I = 0; I < Count(); ++I)
        if (CompareStrings(Get(I), S) == 0)
            return I;
    return -1;
}

int TStrings::IndexOfObject(const TObject* AObject) const {
    for (int I = 0; I < Count(); ++I)
        if (GetObject(I) == AObject)
            return I;
    return -1;
}

// Splits at the first '=': for a=b=c the name is a and ValueFromIndex gives b=c; a line without
// '=' yields empty strings from both.
std::string TStrings::Names(int Index) const {
    std::string S = Get(Index);
    size_t Eq = S.find('=');
    return Eq == std::string::npos ? std::string() : S.substr(0, Eq);
}

std::string TStrings::ValueFromIndex(int Index) const {
    std::string S = Get(Index);
    size_t Eq = S.find('=');
    return Eq == std::string::npos ? std::string() : S.substr(Eq + 1);
}

// Lines without '=' are skipped; names compare through CompareStrings, so the list's case setting
// applies.
int TStrings::IndexOfName(std::string_view Name) const {
    for (int I = 0; I < Count(); ++I) {
        std::string S = Get(I);
        size_t Eq = S.find('=');
        if (Eq != std::string::npos && CompareStrings(std::string_view(S).substr(0, Eq), Name) == 0)
            return I;
    }
    return -1;
}

std::string TStrings::Values(std::string_view Name) const {
    int Index = IndexOfName(Name);
    return Index < 0 ? std::string() : ValueFromIndex(Index);
}

// An empty Value removes the pair (nothing happens if absent), a new name appends Name=Value, and
// an existing one is replaced at its index.
void TStrings::SetValues(std::string_view Name, const std::string& Value) {
    int Index = IndexOfName(Name);
    std::string Line = std::string(Name) + "=" + Value;
    if (Value.empty()) {
        if (Index >= 0)
            Delete(Index);
    } else if (Index < 0) {
        Add(Line);
    } else {
        Put(Index, Line);
    }
}

// Compares strings exactly, ignoring the case setting and the attached objects.
bool TStrings::Equals(const TStrings* Strings) const {
    if (Count() != Strings->Count())
        return false;
    for (int I = 0; I < Count(); ++I)
        if (Get(I) != Strings->Get(I))
            return false;
    return true;
}

std::string TStrings::Text() const {
    std::string Result;
    for (int I = 0; I < Count(); ++I) {
        Result += Get(I);
        Result += sLineBreak;
    }
    return Result;
}

// Input a LF LF b gives a, an empty line and b; a CR LF b LF gives only a and b, since the loop
// stops once Start reaches the end.
void TStrings::SetText(std::string_view Value) {
    BeginUpdate();
    try {
        Clear();
        size_t Start = 0;
        while (Start < Value.size()) {
            size_t End = Value.find_first_of("\r\n", Start);
            if (End == std::string_view::npos) {
                Add(std::string(Value.substr(Start)));
                break;
            }
            Add(std::string(Value.substr(Start, End - Start)));
            // CR directly followed by LF is one break of two bytes; a lone CR or LF is one byte.
            Start =
                End +
                ((Value[End] == '\r' && End + 1 < Value.size() && Value[End + 1] == '\n') ? 2 : 1);
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

std::string TStrings::DelimitedText() const {
    std::string Result;
    for (int I = 0; I < Count(); ++I) {
        std::string S = Get(I);
        // Outside strict mode an item is quoted if it holds a byte at or below space, the quote
        // character or the delimiter, or if it is the only item and empty, so it reads back as one
        // item rather than none. In strict mode only the delimiter forces quotes.
        bool NeedsQuotes =
            !FStrictDelimiter &&
            ((S.empty() && Count() == 1) || std::any_of(S.begin(), S.end(), [&](char C) {
                 return static_cast<unsigned char>(C) <= ' ' || C == FQuoteChar || C == FDelimiter;
             }));
        if (FStrictDelimiter && (S.find(FDelimiter) != std::string::npos))
            NeedsQuotes = true;
        if (I > 0)
            Result += FDelimiter;
        if (NeedsQuotes) {
            Result += FQuoteChar;
            // Quote characters inside are doubled: items a b and x"y become "a b","x""y".
            for (char C : S) {
                if (C == FQuoteChar)
                    Result += FQuoteChar;
                Result += C;
            }
            Result += FQuoteChar;
        } else {
            Result += S;
        }
    }
    return Result;
}

// Outside strict mode blanks around items are skipped and also end an unquoted item, so a b gives
// two items; an empty Value leaves the list empty, and ,a gives an empty item then a.
void TStrings::SetDelimitedText(std::string_view Value) {
    BeginUpdate();
    try {
        Clear();
        size_t P = 0;
        auto SkipBlanks = [&] {
            if (!FStrictDelimiter)
                while (P < Value.size() && static_cast<unsigned char>(Value[P]) <= ' ')
                    ++P;
        };
        SkipBlanks();
        while (P < Value.size()) {
            std::string Item;
            // A quoted item runs to a lone quote character, a doubled one kept as one character;
            // with no closing quote it takes the rest of the text.
            if (Value[P] == FQuoteChar) {
                ++P;
                while (P < Value.size()) {
                    if (Value[P] == FQuoteChar) {
                        if (P + 1 < Value.size() && Value[P + 1] == FQuoteChar) {
                            Item += FQuoteChar;
                            P += 2;
                            continue;
                        }
                        ++P;
                        break;
                    }
                    Item += Value[P++];
                }
            } else {
                while (P < Value.size() && Value[P] != FDelimiter &&
                       (FStrictDelimiter || static_cast<unsigned char>(Value[P]) > ' '))
                    Item += Value[P++];
            }
            Add(Item);
            SkipBlanks();
            // Text after an item that is not the delimiter starts the next item, so "x"y yields x
            // and y.
            if (P < Value.size() && Value[P] == FDelimiter) {
                ++P;
                SkipBlanks();
                if (P == Value.size())
                    Add(std::string()); // a trailing delimiter ends with an empty item
            }
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// Temporarily switches to comma, double quote and non-strict through const_cast, reuses
// DelimitedText, then restores the caller's settings.
std::string TStrings::CommaText() const {
    TStrings* Self = const_cast<TStrings*>(this);
    char D = FDelimiter, Q = FQuoteChar;
    bool Strict = FStrictDelimiter;
    Self->FDelimiter = ',';
    Self->FQuoteChar = '"';
    Self->FStrictDelimiter = false;
    std::string Result = DelimitedText();
    Self->FDelimiter = D;
    Self->FQuoteChar = Q;
    Self->FStrictDelimiter = Strict;
    return Result;
}

void TStrings::SetCommaText(std::string_view Value) {
    char D = FDelimiter, Q = FQuoteChar;
    bool Strict = FStrictDelimiter;
    FDelimiter = ',';
    FQuoteChar = '"';
    FStrictDelimiter = false;
    try {
        SetDelimitedText(Value);
    } catch (...) {
        FDelimiter = D;
        FQuoteChar = Q;
        FStrictDelimiter = Strict;
        throw;
    }
    FDelimiter = D;
    FQuoteChar = Q;
    FStrictDelimiter = Strict;
}

// SetUpdateState(true) runs before the increment, so TStringList's Changing still sees a zero
// count and fires OnChanging once per outermost batch.
void TStrings::BeginUpdate() {
    if (FUpdateCount == 0)
        SetUpdateState(true);
    ++FUpdateCount;
}

// An unmatched call at zero is ignored; SetUpdateState(false) runs after the decrement, so
// OnChange fires with the count back at zero.
void TStrings::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

// From another string list it copies the delimiter settings and every string with its object
// pointer, replacing the contents in one batch; other sources go to TPersistent::Assign.
void TStrings::Assign(TPersistent* Source) {
    if (auto* Other = dynamic_cast<TStrings*>(Source)) {
        BeginUpdate();
        try {
            Clear();
            FDelimiter = Other->FDelimiter;
            FQuoteChar = Other->FQuoteChar;
            FStrictDelimiter = Other->FStrictDelimiter;
            AddStrings(Other);
        } catch (...) {
            EndUpdate();
            throw;
        }
        EndUpdate();
        return;
    }
    TPersistent::Assign(Source);
}

TStringList::~TStringList() {
    OnChange = nullptr;
    OnChanging = nullptr;
    if (FOwnsObjects)
        for (TItem& Item : FList)
            if (Item.Object)
                Item.Object->Free();
}

void TStringList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count())
        Error("List index out of bounds (%d)", Index);
}

std::string TStringList::Get(int Index) const {
    CheckIndex(Index);
    return FList[static_cast<size_t>(Index)].S;
}

// Sorted lists refuse this. The string is overwritten in the existing item, so its object stays
// attached without a delete and reinsert.
void TStringList::Put(int Index, const std::string& S) {
    if (FSorted)
        throw EStringListError("Operation not allowed on sorted list");
    CheckIndex(Index);
    Changing();
    FList[static_cast<size_t>(Index)].S = S;
    Changed();
}

TObject* TStringList::GetObject(int Index) const {
    CheckIndex(Index);
    return FList[static_cast<size_t>(Index)].Object;
}

void TStringList::PutObject(int Index, TObject* AObject) {
    CheckIndex(Index);
    Changing();
    FList[static_cast<size_t>(Index)].Object = AObject;
    Changed();
}

int TStringList::Add(const std::string& S) {
    return AddObject(S, nullptr);
}

// Unsorted, Index stays Count() and the item is appended. Sorted, Find sets Index to the match or
// insert point: dupIgnore returns the existing index without storing the new string or object,
// dupError throws, dupAccept inserts before the first equal item.
int TStringList::AddObject(const std::string& S, TObject* AObject) {
    int Index = Count();
    if (FSorted && Find(S, Index)) {
        switch (FDuplicates) {
        case dupIgnore:
            return Index;
        case dupError:
            Error("String list does not allow duplicates", 0);
        case dupAccept:
            break;
        }
    }
    InsertItem(Index, S, AObject);
    return Index;
}

// Index may equal Count() to append.
void TStringList::Insert(int Index, const std::string& S) {
    if (FSorted)
        throw EStringListError("Operation not allowed on sorted list");
    if (Index < 0 || Index > Count())
        Error("List index out of bounds (%d)", Index);
    InsertItem(Index, S, nullptr);
}

void TStringList::InsertItem(int Index, const std::string& S, TObject* AObject) {
    Changing();
    FList.insert(FList.begin() + Index, TItem{S, AObject});
    Changed();
}

// The item leaves the vector before its owned object is freed, so no freed pointer remains in the
// list when Changed fires.
void TStringList::Delete(int Index) {
    CheckIndex(Index);
    Changing();
    TObject* Object = FList[static_cast<size_t>(Index)].Object;
    FList.erase(FList.begin() + Index);
    if (FOwnsObjects && Object)
        Object->Free();
    Changed();
}

// An empty list returns without events; swapping the items out leaves FList empty before owned
// objects are freed.
void TStringList::Clear() {
    if (FList.empty())
        return;
    Changing();
    std::vector<TItem> Old;
    Old.swap(FList);
    if (FOwnsObjects)
        for (TItem& Item : Old)
            if (Item.Object)
                Item.Object->Free();
    Changed();
}

// Swaps whole items with one event pair and no call to Put, which sorted lists refuse.
void TStringList::Exchange(int Index1, int Index2) {
    CheckIndex(Index1);
    CheckIndex(Index2);
    Changing();
    std::swap(FList[static_cast<size_t>(Index1)], FList[static_cast<size_t>(Index2)]);
    Changed();
}

// Requires the list in CompareStrings order. On a miss Index is the insert point: in a, c a search
// for b ends with Low 1.
bool TStringList::Find(std::string_view S, int& Index) const {
    int Low = 0, High = Count() - 1;
    bool Found = false;
    while (Low <= High) {
        int Mid = (Low + High) / 2;
        int C = CompareStrings(FList[static_cast<size_t>(Mid)].S, S);
        if (C < 0) {
            Low = Mid + 1;
        } else {
            High = Mid - 1;
            // With dupAccept the search keeps narrowing to the first equal item; otherwise Low =
            // Mid ends the loop at this match. In b, b, b a search for b gives 0 with dupAccept
            // and 1 otherwise.
            if (C == 0) {
                Found = true;
                if (FDuplicates != dupAccept)
                    Low = Mid;
            }
        }
    }
    Index = Low;
    return Found;
}

int TStringList::IndexOf(std::string_view S) const {
    if (!FSorted)
        return TStrings::IndexOf(S);
    int Index;
    return Find(S, Index) ? Index : -1;
}

// Equal items keep their relative order; events fire even if nothing moves.
void TStringList::Sort() {
    Changing();
    std::stable_sort(FList.begin(), FList.end(), [this](const TItem& A, const TItem& B) {
        return CompareStrings(A.S, B.S) < 0;
    });
    Changed();
}

void TStringList::SetSorted(bool Value) {
    if (FSorted == Value)
        return;
    if (Value)
        Sort();
    FSorted = Value;
}

// Order depends on the comparison, so a sorted list is re-sorted under the new rule.
void TStringList::SetCaseSensitive(bool Value) {
    if (FCaseSensitive == Value)
        return;
    FCaseSensitive = Value;
    if (FSorted)
        Sort();
}

void TStringList::SetUpdateState(bool Updating) {
    if (Updating)
        Changing();
    else
        Changed();
}

void TStringList::Changed() {
    if (UpdateCount() == 0)
        OnChange(this);
}

void TStringList::Changing() {
    if (UpdateCount() == 0)
        OnChanging(this);
}

void TStrings::DefineProperties(TFiler* Filer) {
    auto* Inherited = dynamic_cast<TStrings*>(Filer->Ancestor());
    // With an ancestor, data is written unless the ancestor is a string list with equal strings;
    // without one, only when lines exist. Objects are never stored.
    bool HasData = Filer->Ancestor() ? !Inherited || !Equals(Inherited) : Count() > 0;
    Filer->DefineProperty(
        "Strings",
        [this](TReader* Reader) {
            Reader->ReadListBegin();
            BeginUpdate();
            try {
                Clear();
                while (!Reader->EndOfList())
                    Add(Reader->ReadString());
            } catch (...) {
                EndUpdate();
                throw;
            }
            EndUpdate();
            Reader->ReadListEnd();
        },
        [this](TWriter* Writer) {
            Writer->WriteListBegin();
            for (int I = 0; I < Count(); ++I)
                Writer->WriteString(Get(I));
            Writer->WriteListEnd();
        },
        HasData);
}
