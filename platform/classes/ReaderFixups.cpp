// Component references of a read, resolved after the last component: bare names under the root,
// dotted names through the application's global components.
#include "Component.h"
#include "Reader.h"
#include "StreamImage.h"

#include "rtl/Exceptions.h"
#include "rtl/PropAccess.h"
#include "rtl/StrUtils.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<TFindGlobalComponent>& GlobalFinders() {
    static std::vector<TFindGlobalComponent> Finders;
    return Finders;
}
} // namespace

void RegisterFindGlobalComponentProc(TFindGlobalComponent Proc) {
    auto& Finders = GlobalFinders();
    if (std::find(Finders.begin(), Finders.end(), Proc) == Finders.end())
        Finders.push_back(Proc);
}

void UnregisterFindGlobalComponentProc(TFindGlobalComponent Proc) {
    std::erase(GlobalFinders(), Proc);
}

TComponent* FindGlobalComponent(std::string_view Name) {
    const auto& Finders = GlobalFinders();
    // Finders are asked newest first, so the last registered lookup wins when two know a name.
    for (auto It = Finders.rbegin(); It != Finders.rend(); ++It)
        if (TComponent* Found = (*It)(Name))
            return Found;
    return nullptr;
}

void TReader::FixupReferences() {
    std::vector<TFixup> Fixups;
    // The list is taken out first, so a reference is never resolved twice; if an error escapes,
    // the fixups not yet reached are dropped.
    Fixups.swap(FFixups);
    for (TFixup& Fixup : Fixups) {
        std::string Name = Fixup.Name;
        if (OnReferenceName)
            OnReferenceName(this, Name);
        // The image is renamed only when OnReferenceName changed the name, so a kept image writes
        // the name that was resolved.
        if (FKeepUnknown && Name != Fixup.Name)
            if (auto* Component = dynamic_cast<TComponent*>(Fixup.Instance))
                if (TStreamImage* Image = StreamImageOf(Component))
                    RenameKeptReference(*Image, Fixup.PropInfo->Name, Fixup.Name, Name);
        TComponent* Target = ResolveReference(Fixup.Root, Name);
        // The hook is asked only after the root and global lookups found nothing.
        if (!Target && OnFindComponentInstance)
            OnFindComponentInstance(this, Name, Target);
        // A name nobody knows leaves the reference empty, as the platform does.
        if (!Target)
            continue;
        try {
            SetObjectProp(Fixup.Instance, Fixup.PropInfo, Target);
        } catch (const Exception& E) {
            std::string Message =
                "Error reading " + Fixup.PropInfo->Name + " = " + Name + ": " + E.Message();
            if (FKeepUnknown) {
                // The image still has the reference as it was read.
                Keep({}, {}, Fixup.PropInfo->Name, Message);
                continue;
            }
            // An error OnError does not handle ends the whole pass.
            if (!Error(Message))
                throw EReadError(Message);
        }
    }
}

TComponent* TReader::ResolveReference(TComponent* Root, std::string_view Name) {
    size_t Dot = Name.find('.');
    std::string_view First = Name.substr(0, Dot);
    TComponent* Result = nullptr;
    // For "Form2.PopupMenu1", First is "Form2". It is looked up under Root, then matched against
    // Root's own name, then, only because a dot follows, among the global components. A bare name
    // like "Button1" never reaches the global lookup.
    if (SameText(First, "Owner"))
        Result = Root;
    else if (Root)
        Result = Root->FindComponent(First);
    if (!Result && Root && SameText(First, Root->Name()))
        Result = Root;
    if (!Result && Dot != std::string_view::npos)
        Result = FindGlobalComponent(First);
    // Each later part is looked up under the last match, and a part not found ends the walk with
    // null.
    while (Result && Dot != std::string_view::npos) {
        size_t Start = Dot + 1;
        Dot = Name.find('.', Start);
        // For the last part Dot is npos, so the count runs to the end of the name.
        std::string_view Part = Name.substr(Start, Dot - Start);
        // "Name.Owner" is the component itself, written from outside its owner.
        if (!SameText(Part, "Owner"))
            Result = Result->FindComponent(Part);
    }
    return Result;
}
