// The designer's clipboard format: registered by name with the window system, so two programs
// that use the same name exchange components.
#include "RVXDsgDesigner.h"

#include "win32/Windows.h"

void TRVXCustomDesigner::SetClipboardFormat(const TRVXString& Value) {
    if (Value == FClipboardFormat)
        return;
    FClipboardFormat = Value;
    FClipbrdFormatRegistered = false;
    RegisterClipboardFormatName();
}

void TRVXCustomDesigner::RegisterClipboardFormatName() {
    FClipboardFormatWord = static_cast<uint16_t>(RegisterClipboardFormat(FClipboardFormat.c_str()));
    FClipbrdFormatRegistered = true;
}

UINT TRVXCustomDesigner::ClipboardFormatWord() {
    if (!FClipbrdFormatRegistered)
        RegisterClipboardFormatName();
    return FClipboardFormatWord;
}
