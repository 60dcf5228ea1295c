// What a component was in the stream it was read from: its flags, class name, name and every
// property as the bytes of its value, in stream order. A reader that keeps what it cannot take
// gives every component it reads such an image; the writer then puts back, byte for byte, every
// property that did not change since the read, in its place, and writes only what changed.
#pragma once

#include "StreamFormat.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TComponent;

// One property of a component's property list: the name as stored (a path such as Font.Name) and
// the value as it is in the binary form, type byte included.
struct TStreamedProperty {
    std::string Name;
    std::string Value;
};
using TStreamedProperties = std::vector<TStreamedProperty>;

class TStreamImage {
public:
    TFilerFlags Flags;
    Integer ChildPos = 0;
    std::string ClassName;
    std::string Name;
    TStreamedProperties Properties;
    // The components read as its children, in stream order (only compared, never followed: one
    // may be gone since).
    std::vector<const TComponent*> Children;

    // What the writer stored of the component right after it was read: a property whose stored
    // form still equals this one did not change, so the read bytes go back.
    bool HasBaseline() const { return FHasBaseline; }
    void SetBaseline(TStreamedProperties Written);
    // For a component whose values were changed between reading and the baseline (a paste
    // renames and moves what it brings): the baseline takes the read value of every property
    // read, so those changes count as changes.
    void TakeReadValuesIntoBaseline();
    void ClearBaseline();

    // The property list to write, given what the writer stores now: read properties in their
    // place (as read when unchanged since the baseline, as written when changed, left out when
    // they went back to their default), properties the writer added since the baseline after the
    // one they follow in the writer's order. Without a baseline every stored value counts as a
    // change, so nothing live is lost.
    TStreamedProperties Merge(const TStreamedProperties& Written) const;

private:
    TStreamedProperties FBaseline;
    bool FHasBaseline = false;
};

// The image of a component read by a keeping reader (see TReader::SetKeepUnknown), or none. It
// lives until it is replaced or the component is destroyed; the writer stores it back where
// nothing changed.
TStreamImage* StreamImageOf(const TComponent* Component);
void SetStreamImage(const TComponent* Component, std::unique_ptr<TStreamImage> Image);

// A reference read as From and resolved under the name To (a paste renames what it brings): the
// image's value of Property becomes To, so the read bytes go back as the reference now is.
void RenameKeptReference(TStreamImage& Image, std::string_view Property, std::string_view From,
                         std::string_view To);

// Splits a property list in the binary form (name, value, ... without the end marker) into its
// properties.
TStreamedProperties SplitPropertyList(std::string_view Bytes);
// Appends the properties in the binary form.
void JoinPropertyList(const TStreamedProperties& Properties, std::string& Bytes);
