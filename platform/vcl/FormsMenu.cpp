// The form's main menu and icon, both kept as form files store them.
#include "ComponentReference.h"
#include "Forms.h"

#include "GraphicsIcon.h"
#include "Menus.h"

void TCustomForm::SetIcon(TIcon* Value) {
    FIcon->Assign(Value);
}

bool TCustomForm::IsIconStored() const {
    return !FIcon->Empty();
}

void TCustomForm::SetMenu(TMainMenu* Value) {
    ReplaceReference(this, FMenu, Value);
}
