// The text form of a component stream as a tree of components with their property assignments,
// so that two texts can be compared component by component and property by property.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct TFormTextProperty {
    std::string Name;
    // Everything after "Name = ", continuation lines included, with indentation removed.
    std::string Value;
};

struct TFormTextNode {
    // "object Button1: TButton", as written.
    std::string Header;
    std::vector<TFormTextProperty> Properties;
    std::vector<std::unique_ptr<TFormTextNode>> Children;
};

// Parses the text that the binary-to-text conversion writes (two spaces per level).
std::unique_ptr<TFormTextNode> ParseFormText(std::string_view Text);

// How a saved text differs from its source, component by component.
struct TFormTextDiff {
    // Properties of the source the save left out, as "Path.Property".
    std::vector<std::string> Dropped;
    // Properties the save added, or whose value changed: "Path.Property: source -> saved".
    std::vector<std::string> Changed;
    // Component headers or child lists that differ.
    std::vector<std::string> Structure;
    // Components whose common properties come in another order.
    std::vector<std::string> Reordered;
    bool Empty() const {
        return Dropped.empty() && Changed.empty() && Structure.empty() && Reordered.empty();
    }
};

TFormTextDiff DiffFormText(const TFormTextNode& Source, const TFormTextNode& Saved);
