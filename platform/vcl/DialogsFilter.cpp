/*
 * Parses the bar-separated filter text into description and mask pairs, and matches file names
 * against "*" and "?" masks. Name and mask are both decoded and case-folded to code points before
 * matching, so a letter taking several UTF-8 bytes still counts as one "?".
 */
#include "DialogsFilter.h"

#include "rtl/StrUtils.h"
#include "rtl/Unicode.h"

namespace {

std::u32string FoldedChars(std::string_view Text) {
    std::u32string Chars;
    for (size_t Pos = 0; Pos < Text.size();)
        Chars.push_back(FoldCaseChar(DecodeUtf8OrRaw(Text, Pos)));
    return Chars;
}

std::vector<std::string_view> SplitBars(std::string_view Text) {
    std::vector<std::string_view> Parts;
    size_t Start = 0;
    for (;;) {
        const size_t Bar = Text.find('|', Start);
        // With no further bar, substr(Start, npos) takes the rest; "a||b" yields "a", "" and "b",
        // keeping empty parts so descriptions and masks stay paired.
        Parts.push_back(Text.substr(Start, Bar == std::string_view::npos ? Bar : Bar - Start));
        if (Bar == std::string_view::npos)
            return Parts;
        Start = Bar + 1;
    }
}

} // namespace

std::vector<std::string> SplitMasks(std::string_view Masks) {
    std::vector<std::string> Result;
    size_t Start = 0;
    // "<=" lets a last empty piece be seen: "a;" gives the pieces "a" and "", the empty one
    // dropped below.
    while (Start <= Masks.size()) {
        size_t End = Masks.find(';', Start);
        if (End == std::string_view::npos)
            End = Masks.size();
        std::string Mask = Trim(Masks.substr(Start, End - Start));
        if (!Mask.empty())
            Result.push_back(std::move(Mask));
        Start = End + 1;
    }
    return Result;
}

std::vector<TFileFilter> ParseFilter(std::string_view Filter) {
    std::vector<TFileFilter> Filters;
    if (Filter.empty())
        return Filters;
    const std::vector<std::string_view> Parts = SplitBars(Filter);
    // Parts are taken in pairs: "Forms|*.frm|All" gives {"Forms", {"*.frm"}} and {"All", {}}, the
    // last matching every name through MatchesAnyMask.
    for (size_t I = 0; I < Parts.size(); I += 2) {
        TFileFilter Entry{std::string(Parts[I]), {}};
        if (I + 1 < Parts.size())
            Entry.Masks = SplitMasks(Parts[I + 1]);
        if (Entry.Description.empty() && Entry.Masks.empty())
            continue;
        Filters.push_back(std::move(Entry));
    }
    return Filters;
}

bool IsMask(std::string_view Text) {
    return Text.find_first_of("*?") != std::string_view::npos;
}

bool MatchesMask(std::string_view Name, std::string_view Mask) {
    if (Mask == "*.*" || Mask == "*")
        return true;
    const std::u32string N = FoldedChars(Name);
    const std::u32string M = FoldedChars(Mask);
    // Greedy matching with one backtrack point: the last "*" seen. Linear in practice, never
    // exponential whatever the mask.
    size_t I = 0, J = 0;
    size_t StarJ = std::u32string::npos, StarI = 0;
    while (I < N.size()) {
        if (J < M.size() && (M[J] == U'?' || M[J] == N[I])) {
            ++I;
            ++J;
        } else if (J < M.size() && M[J] == U'*') {
            StarJ = J++;
            StarI = I;
        } else if (StarJ != std::u32string::npos) {
            J = StarJ + 1;
            I = ++StarI;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "abc*" accepts "abc".
    while (J < M.size() && M[J] == U'*')
        ++J;
    return J == M.size();
}

bool MatchesAnyMask(std::string_view Name, const std::vector<std::string>& Masks) {
    if (Masks.empty())
        return true;
    for (const std::string& Mask : Masks)
        if (MatchesMask(Name, Mask))
            return true;
    return false;
}
