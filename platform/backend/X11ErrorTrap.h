// Catches the X errors of the requests made while it lives, so that a request on another
// client's window that fails (the window is gone, the server is out of memory) becomes a result
// instead of passing unnoticed. Errors of earlier requests go on to the handler that was there.
#pragma once

#include <X11/Xlib.h>

class TXErrorTrap {
public:
    explicit TXErrorTrap(Display* D) : FDpy(D), FOuter(Active) {
        XSync(D, False);
        FFirstSerial = NextRequest(D);
        FPrevious = XSetErrorHandler(Record);
        Active = this;
    }
    ~TXErrorTrap() {
        XSync(FDpy, False);
        XSetErrorHandler(FPrevious);
        Active = FOuter;
    }
    TXErrorTrap(const TXErrorTrap&) = delete;
    TXErrorTrap& operator=(const TXErrorTrap&) = delete;

    // Whether a request made so far failed (waits for the server's answers).
    bool Failed() {
        XSync(FDpy, False);
        return FError != 0;
    }

private:
    // The innermost trap that was set before the failed request records it.
    static int Record(Display* D, XErrorEvent* E) {
        TXErrorTrap* Outermost = nullptr;
        for (TXErrorTrap* Trap = Active; Trap; Trap = Trap->FOuter) {
            if (E->serial >= Trap->FFirstSerial) {
                if (!Trap->FError)
                    Trap->FError = E->error_code;
                return 0;
            }
            Outermost = Trap;
        }
        return Outermost && Outermost->FPrevious ? Outermost->FPrevious(D, E) : 0;
    }

    static inline TXErrorTrap* Active = nullptr;
    Display* FDpy;
    TXErrorTrap* FOuter;
    XErrorHandler FPrevious = nullptr;
    unsigned long FFirstSerial = 0;
    int FError = 0;
};
