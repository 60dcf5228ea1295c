#include "X11Input.h"
#include "X11Backend.h"

#include "rtl/Unicode.h"

#include <X11/keysym.h>

#include <clocale>

namespace {
bool WantedChar(char32_t C, KeySym Sym) {
    const bool Control = C < 32 || C == 127;
    return !Control || Sym == XK_Return || Sym == XK_Tab || Sym == XK_BackSpace || Sym == XK_Escape;
}

std::u32string Decode(const std::string& Utf8) {
    std::u32string Out;
    size_t Pos = 0;
    while (Pos < Utf8.size())
        Out.push_back(DecodeUtf8(Utf8, Pos));
    return Out;
}
} // namespace

XIM OpenInputMethod(Display* D) {
    // The input method follows the character type of the user's locale; one Xlib cannot use
    // gives way to UTF-8.
    if (!std::setlocale(LC_CTYPE, "") || !XSupportsLocale())
        std::setlocale(LC_CTYPE, "C.UTF-8");
    XSetLocaleModifiers("");
    XIM Im = XOpenIM(D, nullptr, nullptr, nullptr);
    if (!Im) { // no input method server: Xlib's own still composes
        XSetLocaleModifiers("@im=none");
        Im = XOpenIM(D, nullptr, nullptr, nullptr);
    }
    return Im;
}

XIC CreateInputContext(TX11Connection& X, Window W) {
    if (!X.Im)
        return nullptr;
    XIC Ic = XCreateIC(X.Im, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, W,
                       XNFocusWindow, W, nullptr);
    if (!Ic)
        return nullptr;
    // Some input methods need events of their own on the window.
    long Filter = 0;
    if (!XGetICValues(Ic, XNFilterEvents, &Filter, nullptr) && Filter) {
        XWindowAttributes A;
        if (XGetWindowAttributes(X.Dpy, W, &A))
            XSelectInput(X.Dpy, W, A.your_event_mask | Filter);
    }
    return Ic;
}

std::u32string TypedText(XKeyEvent& K, XIC Ic, KeySym* Sym) {
    std::string Bytes(64, '\0');
    int N = 0;
    *Sym = NoSymbol;
    if (Ic && K.type == KeyPress) {
        Status S = 0;
        N = Xutf8LookupString(Ic, &K, Bytes.data(), int(Bytes.size()), Sym, &S);
        if (S == XBufferOverflow) {
            Bytes.resize(size_t(N) + 1);
            N = Xutf8LookupString(Ic, &K, Bytes.data(), int(Bytes.size()), Sym, &S);
        }
        if (S != XLookupChars && S != XLookupBoth)
            N = 0;
    } else {
        N = XLookupString(&K, Bytes.data(), int(Bytes.size()) - 1, Sym, nullptr);
        // Without an input method the bytes are Latin-1.
        std::string Utf8;
        for (int I = 0; I < N; ++I)
            AppendUtf8(Utf8, static_cast<unsigned char>(Bytes[size_t(I)]));
        Bytes = Utf8;
        N = int(Utf8.size());
    }
    if (K.type != KeyPress || N <= 0)
        return {};
    std::u32string Out;
    for (char32_t C : Decode(Bytes.substr(0, size_t(N))))
        if (WantedChar(C, *Sym))
            Out.push_back(C);
    return Out;
}

void TX11Connection::DispatchKey(XKeyEvent& K, HWND Top) {
    auto It = Windows.find(Top);
    XIC Ic = It != Windows.end() ? It->second.Ic : nullptr;
    KeySym Sym = NoSymbol;
    const std::u32string Text = TypedText(K, Ic, &Sym);
    UINT Vk = KeySymToVirtualKey(Sym);
    if (!Vk)
        Vk = KeySymToVirtualKey(XLookupKeysym(&K, 0));
    const bool Down = K.type == KeyPress;
    size_t First = 0;
    if (Vk) // the key, with the first character it typed
        InputKey(Vk, Down, Text.empty() ? 0 : Text[First++]);
    for (size_t I = First; I < Text.size(); ++I) // the rest come without a key
        InputChar(Text[I]);
}
