/*
 * Keeps stream-parent links and child lists consistent. SetParentComponent moves a placeholder
 * from the old parent's list to the new one's, and the new one asks for free notification.
 * Notification drops a freed child or parent. The control placeholder factory is one registered
 * function pointer and is null until it is set.
 */
#include "Placeholder.h"

#include "rtl/StrUtils.h"

#include <algorithm>

namespace {
// Function-local statics are initialized on first use, which is independent of the order in which
// statics are initialized across units.
TControlPlaceholderFactory& Factory() {
    static TControlPlaceholderFactory Registered = nullptr;
    return Registered;
}

// VerbatimProperties returns this shared empty list when there is no stream image, so callers
// always get a valid reference.
const TStreamedProperties& NoProperties() {
    static const TStreamedProperties None;
    return None;
}
} // namespace

const TStreamedProperties& IComponentPlaceholder::VerbatimProperties() const {
    const TStreamImage* Image = StreamImageOf(AsComponent());
    return Image ? Image->Properties : NoProperties();
}

// Duplicates are ignored, so each child is listed once and free notification is requested once.
void IComponentPlaceholder::AddStreamedChild(TComponent* Child) {
    if (std::find(FStreamedChildren.begin(), FStreamedChildren.end(), Child) !=
        FStreamedChildren.end())
        return;
    FStreamedChildren.push_back(Child);
    AsComponent()->FreeNotification(Child);
}

void IComponentPlaceholder::RemoveStreamedChild(TComponent* Child) {
    std::erase(FStreamedChildren, Child);
}

IComponentPlaceholder* AsPlaceholder(TComponent* Component) {
    return dynamic_cast<IComponentPlaceholder*>(Component);
}

TComponentPlaceholder::TComponentPlaceholder(TComponent* AOwner, std::string AOriginalClassName)
    : TComponent(AOwner), IComponentPlaceholder(std::move(AOriginalClassName)) {
    // It follows its stream parent and children through free notification: a form of thousands
    // of them must not tell each one of every insertion.
    SetHearsOwnerBroadcasts(false);
}

// Detaching leaves no pointer to this object in the parent's child list.
TComponentPlaceholder::~TComponentPlaceholder() {
    SetParentComponent(nullptr);
}

bool TComponentPlaceholder::TakesProperty(std::string_view Name) const {
    // The designer position: DesignInfo, moved with the icon.
    return SameText(Name, "Left") || SameText(Name, "Top");
}

// Only a placeholder can become the stream parent. For any other Value the link is cleared and
// HasParent answers false.
void TComponentPlaceholder::SetParentComponent(TComponent* Value) {
    if (Value == FStreamParent)
        return;
    if (auto* Old = AsPlaceholder(FStreamParent))
        Old->RemoveStreamedChild(this);
    FStreamParent = nullptr;
    if (auto* New = AsPlaceholder(Value)) {
        FStreamParent = Value;
        New->AddStreamedChild(this);
    }
}

void TComponentPlaceholder::GetChildren(TGetChildProc Proc, TComponent*) {
    // A copy: writing a child must not disturb the walk.
    const std::vector<TComponent*> Children = StreamedChildren();
    for (TComponent* Child : Children)
        Proc(Child);
}

// On removal, a freed component leaves the child list, and if it was the stream parent the link is
// cleared.
void TComponentPlaceholder::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove)
        return;
    RemoveStreamedChild(AComponent);
    if (AComponent == FStreamParent)
        FStreamParent = nullptr;
}

void RegisterControlPlaceholderFactory(TControlPlaceholderFactory AFactory) {
    Factory() = AFactory;
}

TControlPlaceholderFactory ControlPlaceholderFactory() {
    return Factory();
}
