/*
 * Implements the reference count that frees the editor utilities on the last release, a list form
 * of SetObjects that builds a TList and forwards to the virtual overload, and the default search
 * for an unused component name.
 */
#include "RVXInsEditorUtils.h"

#include "objects/ComponentNaming.h"

TRVXEditorUtils* TRVXEditorUtils::AddRef() {
    ++FRefCounter;
    return this;
}

void TRVXEditorUtils::Release(bool AReset) {
    if (AReset)
        FIsReset = true;
    if (--FRefCounter <= 0)
        Free();
}

void TRVXEditorUtils::SetObjects(std::initializer_list<TPersistent*> AObjects) {
    TList Objects;
    for (TPersistent* Object : AObjects)
        Objects.Add(Object);
    SetObjects(&Objects);
}

TRVXString TRVXEditorUtils::GetUniqueCompName(TComponent* AComp) {
    const std::string Stem = UniqueNameStem(AComp->ClassName());
    // Without an owner nothing is taken: the first candidate stands.
    const TComponent* Owner = AComp->Owner();
    // Tries N = 1, 2, 3 in turn: with Button1 held by the owner, N = 1 is taken and N = 2 is
    // returned.
    for (int N = 1;; ++N) {
        std::string Candidate = NumberedName(Stem, N);
        if (!Owner || !Owner->FindComponent(Candidate))
            return Candidate;
    }
}
