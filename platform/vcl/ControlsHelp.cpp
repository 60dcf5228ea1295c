// Help of a control: setting a context number or a keyword also says which of the two is used.
#include "Controls.h"

void TControl::SetHelpContext(Integer Value) {
    if (!ComponentState().Contains(csLoading))
        FHelpType = htContext;
    FHelpContext = Value;
}

void TControl::SetHelpKeyword(const std::string& Value) {
    if (!ComponentState().Contains(csLoading))
        FHelpType = htKeyword;
    FHelpKeyword = Value;
}
