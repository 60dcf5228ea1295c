/*
 * Turns the indented text form into a tree and compares two such trees. TParser first keeps each
 * non-blank line as its indent and trimmed content. Node then walks those lines recursively, each
 * call consuming one header through its closing line, and ParseFormText parses only the first
 * top-level node. Diff walks both trees in parallel, pairing children by position and naming paths
 * from the source's headers.
 */
#include "FormTextTree.h"

#include <algorithm>
#include <map>

namespace {

bool IsHeader(std::string_view Content) {
    for (std::string_view Keyword : {"object ", "inherited ", "inline "})
        if (Content.substr(0, Keyword.size()) == Keyword)
            return true;
    return false;
}

// "object Button1: TButton [2]" -> "Button1"; an unnamed object gives its class.
std::string NodeName(const std::string& Header) {
    std::string_view Rest(Header);
    // With no space, find gives npos and npos + 1 wraps to 0, so nothing is removed.
    Rest.remove_prefix(std::min(Rest.size(), Rest.find(' ') + 1));
    return std::string(Rest.substr(0, Rest.find_first_of(": ")));
}

struct TParser {
    std::vector<std::pair<size_t, std::string_view>> Lines;
    size_t Pos = 0;

    explicit TParser(std::string_view Text) {
        while (!Text.empty()) {
            size_t End = Text.find('\n');
            std::string_view Line = Text.substr(0, End);
            if (!Line.empty() && Line.back() == '\r')
                Line.remove_suffix(1);
            // An all-blank line has no non-space character; min turns npos into the line's length,
            // so the check below drops it.
            size_t Indent = std::min(Line.size(), Line.find_first_not_of(' '));
            if (Indent < Line.size())
                Lines.emplace_back(Indent, Line.substr(Indent));
            Text.remove_prefix(End == std::string_view::npos ? Text.size() : End + 1);
        }
    }

    // The node whose header is the current line, up to and including its "end".
    std::unique_ptr<TFormTextNode> Node() {
        auto Result = std::make_unique<TFormTextNode>();
        const size_t Indent = Lines[Pos].first;
        Result->Header = std::string(Lines[Pos++].second);
        while (Pos < Lines.size()) {
            auto [LineIndent, Content] = Lines[Pos];
            // Any line at or left of the header's indent closes the node and is consumed without
            // checking its text.
            if (LineIndent <= Indent) {
                ++Pos; // "end"
                break;
            }
            if (LineIndent == Indent + 2 && IsHeader(Content)) {
                Result->Children.push_back(Node());
                continue;
            }
            // Without " =" the whole line is the name and the value stays empty; with it the value
            // starts after " = ", so "Caption = 'OK'" gives Caption and 'OK'.
            if (LineIndent == Indent + 2) {
                size_t Equals = Content.find(" =");
                TFormTextProperty Property{std::string(Content.substr(0, Equals)), ""};
                if (Equals != std::string_view::npos)
                    Property.Value =
                        std::string(Content.substr(std::min(Content.size(), Equals + 3)));
                Result->Properties.push_back(std::move(Property));
            } else if (!Result->Properties.empty()) {
                // Lines deeper than a child's indent continue the last property, such as list
                // items; before any property they are dropped.
                Result->Properties.back().Value += "\n" + std::string(Content);
            }
            ++Pos;
        }
        return Result;
    }
};

void Diff(const TFormTextNode& Source, const TFormTextNode& Saved, const std::string& Path,
          TFormTextDiff& Result) {
    if (Source.Header != Saved.Header)
        Result.Structure.push_back(Path + ": " + Source.Header + " -> " + Saved.Header);
    std::map<std::string, const TFormTextProperty*> SavedByName;
    // A repeated name keeps only its last value; a repeated source property then finds its name
    // erased and counts as dropped.
    for (const auto& Property : Saved.Properties)
        SavedByName[Property.Name] = &Property;
    std::vector<std::string> SourceOrder, SavedOrder;
    for (const auto& Property : Source.Properties) {
        auto It = SavedByName.find(Property.Name);
        if (It == SavedByName.end()) {
            Result.Dropped.push_back(Path + "." + Property.Name + " = " + Property.Value);
            continue;
        }
        SourceOrder.push_back(Property.Name);
        if (It->second->Value != Property.Value)
            Result.Changed.push_back(Path + "." + Property.Name + ": " + Property.Value + " -> " +
                                     It->second->Value);
        SavedByName.erase(It);
    }
    for (const auto& [Name, Property] : SavedByName)
        Result.Changed.push_back(Path + "." + Name + ": (none) -> " + Property->Value);
    // Orders compare only over shared names: source A, B, C and saved C, A give A, C against C, A,
    // so the node is reordered while B counts as dropped.
    for (const auto& Property : Saved.Properties)
        if (std::find(SourceOrder.begin(), SourceOrder.end(), Property.Name) != SourceOrder.end())
            SavedOrder.push_back(Property.Name);
    if (SourceOrder != SavedOrder)
        Result.Reordered.push_back(Path);
    if (Source.Children.size() != Saved.Children.size())
        Result.Structure.push_back(Path + ": " + std::to_string(Source.Children.size()) +
                                   " children -> " + std::to_string(Saved.Children.size()));
    // Children pair by position, so one inserted child misaligns every later pair; surplus
    // children show only in the count above.
    for (size_t I = 0; I < std::min(Source.Children.size(), Saved.Children.size()); ++I)
        Diff(*Source.Children[I], *Saved.Children[I],
             Path + "." + NodeName(Source.Children[I]->Header), Result);
}

} // namespace

std::unique_ptr<TFormTextNode> ParseFormText(std::string_view Text) {
    TParser Parser(Text);
    // Empty or all-blank text gives a node with no header, properties or children.
    if (Parser.Lines.empty())
        return std::make_unique<TFormTextNode>();
    return Parser.Node();
}

TFormTextDiff DiffFormText(const TFormTextNode& Source, const TFormTextNode& Saved) {
    TFormTextDiff Result;
    Diff(Source, Saved, NodeName(Source.Header), Result);
    return Result;
}
