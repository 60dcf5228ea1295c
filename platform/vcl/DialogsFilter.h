// The file dialogs' filter text ("Forms (*.frm)|*.frm|All files (*.*)|*.*": description and masks
// in turns, several masks separated by ";") and the matching of file names against masks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TFileFilter {
    std::string Description;
    std::vector<std::string> Masks;
};

// A description without masks (the text ends early) matches every name; empty masks are left out.
std::vector<TFileFilter> ParseFilter(std::string_view Filter);
// "*.frm;*.dfm" -> {"*.frm", "*.dfm"}, spaces around each mask dropped.
std::vector<std::string> SplitMasks(std::string_view Masks);

// "*" any run of characters, "?" one character; letters without regard to case, as the platform
// compares file names. "*.*" matches every name, with or without a dot.
bool MatchesMask(std::string_view Name, std::string_view Mask);
// True when Masks is empty or one of them matches.
bool MatchesAnyMask(std::string_view Name, const std::vector<std::string>& Masks);
bool IsMask(std::string_view Text); // holds "*" or "?"
