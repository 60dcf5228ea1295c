// Placeholders: components of classes the program does not have, read from a form file and kept
// so that saving writes them back as they were. A placeholder keeps the class name the stream
// gave, its name and every property as the bytes that were read (its stream image); only its
// position is live (bounds for a control placeholder, the designer position for a non-visual
// one), so moving it changes exactly those properties. Its event properties stay text: nothing
// of the file is ever bound to code.
//
// The reader makes them (TReader::SetKeepUnknown); the window layer adds the control kind
// (RegisterControlPlaceholderFactory), this unit has the non-visual one.
#pragma once

#include "Component.h"
#include "StreamImage.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// What a placeholder of either kind answers.
class IComponentPlaceholder {
public:
    // The class name the stream gave (the class itself is a stand-in).
    const std::string& OriginalClassName() const { return FOriginalClassName; }
    // Every property as read, in stream order, values in the binary form; the live ones (the
    // position) as they were read too.
    const TStreamedProperties& VerbatimProperties() const;
    // Whether the reader hands the property to the component (its position) besides keeping it.
    virtual bool TakesProperty(std::string_view Name) const = 0;
    virtual TComponent* AsComponent() = 0;
    const TComponent* AsComponent() const {
        return const_cast<IComponentPlaceholder*>(this)->AsComponent();
    }

    // Components read inside this one that only it writes back (non-controls), in stream order.
    void AddStreamedChild(TComponent* Child);
    void RemoveStreamedChild(TComponent* Child);
    const std::vector<TComponent*>& StreamedChildren() const { return FStreamedChildren; }

protected:
    explicit IComponentPlaceholder(std::string AOriginalClassName)
        : FOriginalClassName(std::move(AOriginalClassName)) {}
    ~IComponentPlaceholder() = default;

private:
    std::string FOriginalClassName;
    std::vector<TComponent*> FStreamedChildren;
};

// The placeholder of a component, or none.
IComponentPlaceholder* AsPlaceholder(TComponent* Component);

// A non-visual component of an unknown class: shown by a designer as an icon at its designer
// position (DesignInfo, the stream's Left and Top), the class name as its hint.
class TComponentPlaceholder : public TComponent, public IComponentPlaceholder {
    RVX_CLASS(TComponentPlaceholder, TComponent)
public:
    explicit TComponentPlaceholder(TComponent* AOwner) : TComponentPlaceholder(AOwner, {}) {}
    TComponentPlaceholder(TComponent* AOwner, std::string AOriginalClassName);
    ~TComponentPlaceholder() override;

    bool TakesProperty(std::string_view Name) const override;
    TComponent* AsComponent() override { return this; }

    // Read inside another placeholder (a field of a data set, an item of a menu): that one
    // writes it back among its children.
    bool HasParent() const override { return FStreamParent != nullptr; }
    TComponent* GetParentComponent() const override { return FStreamParent; }
    void SetParentComponent(TComponent* Value) override;
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TComponent* FStreamParent = nullptr;
};

// Makes a control placeholder under Parent, or none when Parent cannot hold controls.
using TControlPlaceholderFactory = TComponent* (*)(TComponent* Owner, TComponent* Parent,
                                                   const std::string& ClassName);
void RegisterControlPlaceholderFactory(TControlPlaceholderFactory Factory);
TControlPlaceholderFactory ControlPlaceholderFactory();
