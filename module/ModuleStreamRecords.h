// What the module's stream reading and writing keep to themselves: the frame map's items, the
// name replacements of one clipboard load, and the marker classes the reader and writer hooks use.
#pragma once

#include "classes/Component.h"
#include "rtl/TextMap.h"
#include "rtl/Types.h"

#include <vector>

// The class the reader gets for a class name nobody could resolve; never instantiated.
class TReaderUnknownMark : public TComponent {
    RVX_CLASS(TReaderUnknownMark, TComponent)
public:
    using TComponent::TComponent;
};

// The ancestor of frame parts that have no frame module: unrelated to every class, so the part is
// flagged inherited while its stored properties are written in full.
class TWriterDummyAncestor : public TComponent {
    RVX_CLASS(TWriterDummyAncestor, TComponent)
public:
    using TComponent::TComponent;
};
TWriterDummyAncestor* WriterDummyAncestor();

// A frame on the root mapped to the module it was designed in.
class TFrameMapItem : public TObject {
    RVX_CLASS(TFrameMapItem, TObject)
public:
    TFrameMapItem(TComponent* AFrame, const TRVXString& AModuleName)
        : Frame(AFrame), ModuleName(AModuleName) {}
    TComponent* Frame;
    TRVXString ModuleName;
};

// Pairs of (name as read, name given) of one clipboard load, compared without regard to case.
class TNameReplaces : public TObject {
    RVX_CLASS(TNameReplaces, TObject)
public:
    TNameReplaces() = default;
    void Clear();
    void Add(const TRVXString& ASourceName, const TRVXString& ADestName);
    // The first pair of that source name, or -1.
    int IndexOf(const TRVXString& ASourceName) const;
    TRVXString DestName(int AI) const;

private:
    std::vector<TRVXString> FSourceNames;
    std::vector<TRVXString> FDestNames;
    // First index per source name: pasting many clashing components stays linear.
    TTextMap<int> FFirstIndex;
};
