/*
 * The global Screen keeps the list of existing forms and the active form and control, reports the
 * screen size from system metrics and hands out cursor handles. A handle registered for a TCursor
 * wins; otherwise a standard system cursor is loaded for that shape. Its constructor also
 * registers FindScreenForm so that names can resolve to forms.
 */
#include "Screen.h"

#include "Forms.h"

#include "classes/Reader.h"

#include "rtl/StrUtils.h"
#include "win32/WinUser.h"

#include <algorithm>

TScreen* Screen = TScreen::Create(nullptr);

// Shapes without a case here, crDefault included, give the arrow.
static const char* StandardCursorId(TCursor Cursor) {
    switch (Cursor) {
    case crIBeam:
        return IDC_IBEAM;
    case crCross:
        return IDC_CROSS;
    case crSizeNESW:
        return IDC_SIZENESW;
    case crSizeNS:
        return IDC_SIZENS;
    case crSizeNWSE:
        return IDC_SIZENWSE;
    case crSizeWE:
        return IDC_SIZEWE;
    case crSizeAll:
        return IDC_SIZEALL;
    case crUpArrow:
        return IDC_UPARROW;
    case crHourGlass:
        return IDC_WAIT;
    case crNo:
    case crNoDrop:
        return IDC_NO;
    case crHandPoint:
        return IDC_HAND;
    case crAppStart:
        return IDC_APPSTARTING;
    case crHelp:
        return IDC_HELP;
    default:
        return IDC_ARROW;
    }
}

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {
    FHintFont = TFont::Create();
    FHintFont->SetName("Tahoma");
    FHintFont->SetHeight(-11);
    FHintFont->SetColor(clInfoText);
    RegisterFindGlobalComponentProc(&FindScreenForm);
}

TScreen::~TScreen() {
    FHintFont->Free();
}

Integer TScreen::Width() const {
    return GetSystemMetrics(SM_CXSCREEN);
}

Integer TScreen::Height() const {
    return GetSystemMetrics(SM_CYSCREEN);
}

HCURSOR TScreen::Cursors(TCursor Index) const {
    auto It = FCursors.find(Index);
    if (It != FCursors.end())
        return It->second;
    // crNone gives no cursor unless a handle was registered for it.
    if (Index == crNone)
        return nullptr;
    return LoadCursor(nullptr, StandardCursorId(Index));
}

void TScreen::SetCursors(TCursor Index, HCURSOR Value) {
    // A null handle removes the registration, so the shape falls back to its standard cursor.
    if (Value)
        FCursors[Index] = Value;
    else
        FCursors.erase(Index);
}

void TScreen::SetCursor(TCursor Value) {
    FCursor = Value;
    POINT P;
    GetCursorPos(&P);
    // WM_SETCURSOR goes at once to the window under the mouse, as for a client-area mouse move, so
    // the new shape shows without waiting for the mouse to move.
    if (HWND W = WindowFromPoint(P))
        SendMessage(W, WM_SETCURSOR, reinterpret_cast<WPARAM>(W),
                    MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

void TScreen::AddForm(TCustomForm* Form) {
    FForms.push_back(Form);
}

void TScreen::RemoveForm(TCustomForm* Form) {
    std::erase(FForms, Form);
    // Removing the active form clears the active control too.
    if (FActiveForm == Form)
        SetActive(nullptr, nullptr);
}

void TScreen::SetActive(TCustomForm* Form, TWinControl* Control) {
    FActiveForm = Form;
    FActiveControl = Control;
}

TComponent* FindScreenForm(std::string_view Name) {
    for (Integer I = 0; I < Screen->FormCount(); ++I) {
        TCustomForm* Form = Screen->Forms(I);
        // Names compare without regard to case, and the first form in the order they were added
        // wins.
        if (SameText(Form->Name(), Name))
            return Form;
    }
    return nullptr;
}
