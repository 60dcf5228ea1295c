// Keys through the desktop's input method: compose sequences, dead keys and every keyboard
// layout give their characters (as UTF-8 from Xutf8LookupString), not only Latin-1.
#pragma once

#include "X11Connection.h"

// The desktop's input method, or Xlib's own (which still composes); nullptr when neither opens,
// and keys are then read without one.
XIM OpenInputMethod(Display* D);
// An input context for a window's keys; nullptr without an input method.
XIC CreateInputContext(TX11Connection& X, Window W);
// The characters a key press typed, as code points: through the window's input context when it
// has one. Control characters other than Return, Tab, Backspace and Escape are left out (the
// window system makes those from Ctrl itself).
std::u32string TypedText(XKeyEvent& K, XIC Ic, KeySym* Sym);
