// X keysyms to virtual keys.
#include "X11Backend.h"

#include "win32/Win32Messages.h"

#include <X11/keysym.h>

#include <unordered_map>

// Returns the virtual key for a keysym, checking contiguous ranges before the table, or 0 when
// none fits.
unsigned KeySymToVirtualKey(unsigned long Sym) {
    // Letter keys take the upper-case character as their virtual key: for XK_q, Sym - XK_a is 16,
    // giving 'Q'.
    if (Sym >= XK_a && Sym <= XK_z)
        return unsigned('A' + (Sym - XK_a));
    // Shifted letters name the same key as unshifted ones.
    if (Sym >= XK_A && Sym <= XK_Z)
        return unsigned('A' + (Sym - XK_A));
    // Top-row digits map to their own characters: XK_7 gives '7'.
    if (Sym >= XK_0 && Sym <= XK_9)
        return unsigned('0' + (Sym - XK_0));
    // F1 to F12 run in order in both sets, so XK_F5 gives VK_F1 + 4; F13 and higher are not in the
    // table and give 0.
    if (Sym >= XK_F1 && Sym <= XK_F12)
        return VK_F1 + unsigned(Sym - XK_F1);
    // Only keypad digits are covered by this range; the keypad's operators, Enter and Delete are
    // in the table, and its other keysyms give 0.
    if (Sym >= XK_KP_0 && Sym <= XK_KP_9)
        return VK_NUMPAD0 + unsigned(Sym - XK_KP_0);
    // Built once, on the first call that gets past the ranges. Both symbols a key can produce map
    // to that key's virtual key, since the key, not the character, is named: semicolon and colon
    // both give VK_OEM_1, and XK_ISO_Left_Tab (Shift+Tab) is still Tab. Left and right Shift,
    // Control and Alt give one shared key each, while Super keeps its two sides.
    static const std::unordered_map<unsigned long, unsigned> Table = {{XK_BackSpace, VK_BACK},
                                                                      {XK_Tab, VK_TAB},
                                                                      {XK_ISO_Left_Tab, VK_TAB},
                                                                      {XK_Return, VK_RETURN},
                                                                      {XK_KP_Enter, VK_RETURN},
                                                                      {XK_Escape, VK_ESCAPE},
                                                                      {XK_space, VK_SPACE},
                                                                      {XK_Prior, VK_PRIOR},
                                                                      {XK_Next, VK_NEXT},
                                                                      {XK_End, VK_END},
                                                                      {XK_Home, VK_HOME},
                                                                      {XK_Left, VK_LEFT},
                                                                      {XK_Up, VK_UP},
                                                                      {XK_Right, VK_RIGHT},
                                                                      {XK_Down, VK_DOWN},
                                                                      {XK_Insert, VK_INSERT},
                                                                      {XK_Delete, VK_DELETE},
                                                                      {XK_KP_Delete, VK_DELETE},
                                                                      {XK_Shift_L, VK_SHIFT},
                                                                      {XK_Shift_R, VK_SHIFT},
                                                                      {XK_Control_L, VK_CONTROL},
                                                                      {XK_Control_R, VK_CONTROL},
                                                                      {XK_Alt_L, VK_MENU},
                                                                      {XK_Alt_R, VK_MENU},
                                                                      {XK_Meta_L, VK_MENU},
                                                                      {XK_Menu, VK_APPS},
                                                                      {XK_Pause, VK_PAUSE},
                                                                      {XK_Caps_Lock, VK_CAPITAL},
                                                                      {XK_Num_Lock, VK_NUMLOCK},
                                                                      {XK_Scroll_Lock, VK_SCROLL},
                                                                      {XK_Super_L, VK_LWIN},
                                                                      {XK_Super_R, VK_RWIN},
                                                                      {XK_KP_Multiply, VK_MULTIPLY},
                                                                      {XK_KP_Add, VK_ADD},
                                                                      {XK_KP_Subtract, VK_SUBTRACT},
                                                                      {XK_KP_Decimal, VK_DECIMAL},
                                                                      {XK_KP_Divide, VK_DIVIDE},
                                                                      {XK_semicolon, VK_OEM_1},
                                                                      {XK_colon, VK_OEM_1},
                                                                      {XK_plus, VK_OEM_PLUS},
                                                                      {XK_equal, VK_OEM_PLUS},
                                                                      {XK_comma, VK_OEM_COMMA},
                                                                      {XK_less, VK_OEM_COMMA},
                                                                      {XK_minus, VK_OEM_MINUS},
                                                                      {XK_underscore, VK_OEM_MINUS},
                                                                      {XK_period, VK_OEM_PERIOD},
                                                                      {XK_greater, VK_OEM_PERIOD},
                                                                      {XK_slash, VK_OEM_2},
                                                                      {XK_question, VK_OEM_2},
                                                                      {XK_grave, VK_OEM_3},
                                                                      {XK_asciitilde, VK_OEM_3},
                                                                      {XK_bracketleft, VK_OEM_4},
                                                                      {XK_braceleft, VK_OEM_4},
                                                                      {XK_backslash, VK_OEM_5},
                                                                      {XK_bar, VK_OEM_5},
                                                                      {XK_bracketright, VK_OEM_6},
                                                                      {XK_braceright, VK_OEM_6},
                                                                      {XK_apostrophe, VK_OEM_7},
                                                                      {XK_quotedbl, VK_OEM_7}};
    // A keysym found nowhere gives 0; DispatchKey then retries with the key's unshifted keysym.
    auto It = Table.find(Sym);
    return It == Table.end() ? 0 : It->second;
}
