// Reading another client's CLIPBOARD selection. Each conversion asks for the data in a property
// of its own, at a server time of its own, so that a late answer to an earlier conversion is never
// taken for the current one; data too large for one property comes in pieces (INCR); an owner
// that goes away ends the wait at once, and one that does not answer is not waited for again.
#include "X11Backend.h"
#include "X11Connection.h"
#include "X11ErrorTrap.h"
#include "X11EventWait.h"

#include "win32/Input.h"

#include <X11/Xatom.h>

#include <string>

namespace {
// How long the owner may take to answer, and to send each piece of a transfer in pieces.
constexpr int AnswerTimeoutMs = 2000;
// Larger data is refused with an error, never cut.
constexpr size_t MaxTransferBytes = size_t(1) << 30;
// Properties are read this many 32-bit units at a time.
constexpr long ReadUnits = 1L << 20;
// Conversions use this many properties in turn.
constexpr unsigned TransferProperties = 8;

struct TProperty {
    Atom Type = None;  // None: there was no such property
    std::string Bytes; // 32-bit items as longs, as Xlib hands them
};

// The whole property, read in parts and deleted; nullopt (with the error) when it cannot be read
// or is too large.
std::optional<TProperty> TakeProperty(Display* D, Window W, Atom Property, DWORD& Error) {
    TProperty P;
    for (long Offset = 0;;) {
        Atom Type;
        int Format;
        unsigned long Items, After;
        unsigned char* Data = nullptr;
        if (XGetWindowProperty(D, W, Property, Offset, ReadUnits, False, AnyPropertyType, &Type,
                               &Format, &Items, &After, &Data) != Success) {
            Error = ERROR_INVALID_DATA;
            return std::nullopt;
        }
        if (Type == None)
            return P;
        const size_t Unit = Format == 32 ? sizeof(long) : size_t(Format / 8);
        P.Type = Type;
        if (Data)
            P.Bytes.append(reinterpret_cast<const char*>(Data), Items * Unit);
        if (Data)
            XFree(Data);
        if (P.Bytes.size() > MaxTransferBytes) {
            XDeleteProperty(D, W, Property);
            Error = ERROR_NOT_ENOUGH_MEMORY;
            return std::nullopt;
        }
        if (After == 0)
            break;
        // The offset counts 32-bit units; parts before the last are whole units.
        Offset += long(Format == 32 ? Items : Items * size_t(Format / 8) / 4);
    }
    XDeleteProperty(D, W, Property);
    return P;
}

TForeignClipboard<std::string> Failure(DWORD Error) {
    return {std::nullopt, Error};
}
} // namespace

TForeignClipboard<std::string> TX11Connection::Convert(Window Owner, Atom Target, Atom* Type) {
    if (Owner == SilentOwner)
        return Failure(ERROR_TIMEOUT);
    const Atom Property = XInternAtom(
        Dpy, ("RVX_TRANSFER_" + std::to_string(Conversions++ % TransferProperties)).c_str(), False);
    TXErrorTrap Trap(Dpy);
    // Told when the owner goes away; an owner already gone fails the selection of its events.
    XSelectInput(Dpy, Owner, StructureNotifyMask);
    if (Trap.Failed())
        return Failure(ERROR_INVALID_DATA);
    struct TStopListening {
        Display* Dpy;
        Window Owner;
        ~TStopListening() { XSelectInput(Dpy, Owner, NoEventMask); }
    } StopListening{Dpy, Owner};

    const auto HelperProperty = [&](const XEvent& E, int State) {
        return E.type == PropertyNotify && E.xproperty.window == Helper &&
               E.xproperty.atom == Property && E.xproperty.state == State;
    };
    const auto OwnerGone = [&](const XEvent& E) {
        return E.type == DestroyNotify && E.xdestroywindow.window == Owner;
    };
    // What an earlier conversion left of this property is dropped.
    XEvent E;
    XPropertyEvent Of{};
    Of.window = Helper;
    Of.atom = Property;
    const auto SameProperty = [](Display*, XEvent* Ev, XPointer Arg) -> Bool {
        const auto* P = reinterpret_cast<const XPropertyEvent*>(Arg);
        return Ev->type == PropertyNotify && Ev->xproperty.window == P->window &&
               Ev->xproperty.atom == P->atom;
    };
    while (XCheckIfEvent(Dpy, &E, SameProperty, reinterpret_cast<XPointer>(&Of))) {
    }
    XDeleteProperty(Dpy, Helper, Property);
    // The server's time for this conversion: a change to a property of ours tells it.
    const Atom Stamp = XInternAtom(Dpy, "RVX_TIMESTAMP", False);
    XChangeProperty(Dpy, Helper, Stamp, XA_STRING, 8, PropModeReplace, nullptr, 0);
    if (!WaitForXEvent(Dpy, E, XDeadlineIn(AnswerTimeoutMs), [&](const XEvent& Ev) {
            return Ev.type == PropertyNotify && Ev.xproperty.window == Helper &&
                   Ev.xproperty.atom == Stamp && Ev.xproperty.state == PropertyNewValue;
        }))
        return Failure(ERROR_TIMEOUT);
    const Time When = E.xproperty.time;
    XConvertSelection(Dpy, Clipboard, Target, Property, Helper, When);

    // The answer: the one to this conversion, while requests for our own items are served.
    for (;;) {
        const bool Arrived =
            WaitForXEvent(Dpy, E, XDeadlineIn(AnswerTimeoutMs), [&](const XEvent& Ev) {
                return (Ev.type == SelectionNotify && Ev.xselection.requestor == Helper) ||
                       Ev.type == SelectionRequest || OwnerGone(Ev);
            });
        if (!Arrived) {
            SilentOwner = Owner;
            return Failure(ERROR_TIMEOUT);
        }
        if (E.type == SelectionRequest) {
            AnswerSelectionRequest(E.xselectionrequest);
            continue;
        }
        if (OwnerGone(E))
            return Failure(ERROR_INVALID_DATA);
        const XSelectionEvent& Answer = E.xselection;
        if (Answer.selection == Clipboard && Answer.target == Target &&
            (Answer.time == When || Answer.time == CurrentTime) &&
            (Answer.property == Property || Answer.property == None))
            break;
    }
    if (E.xselection.property == None)
        return {}; // the owner has no such format
    DWORD Error = ERROR_SUCCESS;
    std::optional<TProperty> First = TakeProperty(Dpy, Helper, Property, Error);
    if (!First || First->Type == None)
        return Failure(First ? ERROR_INVALID_DATA : Error);
    if (First->Type != Incr) {
        *Type = First->Type;
        return {std::move(First->Bytes), ERROR_SUCCESS};
    }

    // In pieces: each piece is a new value of the property, which we delete to ask for the next;
    // an empty piece ends the data.
    std::string Data;
    for (;;) {
        if (!WaitForXEvent(Dpy, E, XDeadlineIn(AnswerTimeoutMs), [&](const XEvent& Ev) {
                return HelperProperty(Ev, PropertyNewValue) || OwnerGone(Ev);
            }))
            return Failure(ERROR_TIMEOUT);
        if (OwnerGone(E))
            return Failure(ERROR_INVALID_DATA);
        std::optional<TProperty> Piece = TakeProperty(Dpy, Helper, Property, Error);
        if (!Piece)
            return Failure(Error);
        if (Piece->Type == None)
            continue; // the news of a value already taken
        if (Piece->Bytes.empty()) {
            *Type = Piece->Type;
            return {std::move(Data), Trap.Failed() ? ERROR_INVALID_DATA : ERROR_SUCCESS};
        }
        if (Data.size() + Piece->Bytes.size() > MaxTransferBytes)
            return Failure(ERROR_NOT_ENOUGH_MEMORY);
        Data += Piece->Bytes;
    }
}

std::optional<TForeignClipboard<std::vector<std::string>>> TX11Backend::ForeignClipboardFormats() {
    Window Owner = XGetSelectionOwner(FX->Dpy, FX->Clipboard);
    if (Owner == None || Owner == FX->Helper)
        return std::nullopt;
    Atom Type = None;
    TForeignClipboard<std::string> Targets = FX->Convert(Owner, FX->Targets, &Type);
    TForeignClipboard<std::vector<std::string>> Names{std::vector<std::string>(), Targets.Error};
    if (!Targets.Value || Type != XA_ATOM)
        return Names;
    // 32-bit property items arrive as longs.
    const size_t Count = Targets.Value->size() / sizeof(long);
    const auto* Atoms = reinterpret_cast<const long*>(Targets.Value->data());
    for (size_t I = 0; I < Count; ++I) {
        char* Name = XGetAtomName(FX->Dpy, Atom(Atoms[I]));
        if (Name) {
            Names.Value->emplace_back(Name);
            XFree(Name);
        }
    }
    return Names;
}

TForeignClipboard<std::string> TX11Backend::ForeignClipboardData(const std::string& Format) {
    Window Owner = XGetSelectionOwner(FX->Dpy, FX->Clipboard);
    if (Owner == None || Owner == FX->Helper)
        return {};
    Atom Type = None;
    return FX->Convert(Owner, XInternAtom(FX->Dpy, Format.c_str(), False), &Type);
}
