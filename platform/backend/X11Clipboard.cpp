// The CLIPBOARD selection: this process serves its items by format name; another process's
// items are read by converting the selection to the wanted name.
#include "X11Backend.h"
#include "X11Connection.h"

#include "win32/Input.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <chrono>
#include <poll.h>

namespace {
// Upper bound on the whole wait for the owner's answer in Convert.
constexpr int TransferTimeoutMs = 2000;
}

void TX11Backend::ClipboardTaken() {
    // The hidden helper window becomes the CLIPBOARD owner, so requests for it reach
    // AnswerSelectionRequest through Dispatch, and SelectionClear tells when another client takes
    // it.
    XSetSelectionOwner(FX->Dpy, FX->Clipboard, FX->Helper, CurrentTime);
    XFlush(FX->Dpy);
}

std::optional<std::vector<std::string>> TX11Backend::ForeignClipboardFormats() {
    Window Owner = XGetSelectionOwner(FX->Dpy, FX->Clipboard);
    // With no owner, or our own helper as owner, there is nothing foreign to read: nullopt, unlike
    // the empty list returned when the owner's answer is unusable.
    if (Owner == None || Owner == FX->Helper)
        return std::nullopt;
    Atom Type = 0;
    auto Bytes = FX->Convert(FX->Targets, &Type);
    std::vector<std::string> Names;
    if (!Bytes || Type != XA_ATOM)
        return Names;
    // 32-bit property items arrive as longs.
    size_t Count = Bytes->size() / sizeof(long);
    const auto* Atoms = reinterpret_cast<const long*>(Bytes->data());
    for (size_t I = 0; I < Count; ++I) {
        char* Name = XGetAtomName(FX->Dpy, Atom(Atoms[I]));
        if (Name) {
            Names.emplace_back(Name);
            XFree(Name);
        }
    }
    return Names;
}

std::optional<std::string> TX11Backend::ForeignClipboardData(const std::string& Format) {
    Window Owner = XGetSelectionOwner(FX->Dpy, FX->Clipboard);
    if (Owner == None || Owner == FX->Helper)
        return std::nullopt;
    Atom Type = 0;
    // The format name is interned so the owner is asked for exactly that target; the reported type
    // is discarded.
    return FX->Convert(XInternAtom(FX->Dpy, Format.c_str(), False), &Type);
}

std::optional<std::string> TX11Connection::Convert(Atom Target, Atom* Type) {
    // Clears what an earlier transfer left, so the answer's property is read fresh.
    XDeleteProperty(Dpy, Helper, Transfer);
    XConvertSelection(Dpy, Clipboard, Target, Transfer, Helper, CurrentTime);
    XFlush(Dpy);
    auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TransferTimeoutMs);
    XEvent E;
    for (;;) {
        if (XCheckTypedWindowEvent(Dpy, Helper, SelectionNotify, &E))
            break;
        // Requests for our own selection may arrive meanwhile: answer them.
        if (XCheckTypedEvent(Dpy, SelectionRequest, &E)) {
            AnswerSelectionRequest(E.xselectionrequest);
            continue;
        }
        auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        Deadline - std::chrono::steady_clock::now())
                        .count();
        // Left is recomputed on each turn; once the deadline passes with no answer the conversion
        // gives nullopt.
        if (Left <= 0)
            return std::nullopt;
        pollfd P{ConnectionNumber(Dpy), POLLIN, 0};
        // Sleeps at most 50 ms at a time, then XPending pulls newly arrived events into Xlib's
        // queue for the next checks.
        poll(&P, 1, int(std::min<long>(Left, 50)));
        XPending(Dpy);
    }
    // None as the property means the owner refused or lacks the target.
    if (E.xselection.property == None)
        return std::nullopt;
    Atom ActualType;
    int Format;
    unsigned long Items, After;
    unsigned char* Data = nullptr;
    if (XGetWindowProperty(Dpy, Helper, Transfer, 0, 1L << 24, True, AnyPropertyType, &ActualType,
                           &Format, &Items, &After, &Data) != Success)
        return std::nullopt;
    std::string Out;
    if (Data && ActualType != Incr) {
        // Format 32 items come as longs, so each takes sizeof(long) bytes; formats 8 and 16 take 1
        // and 2.
        size_t Unit = Format == 32 ? sizeof(long) : size_t(Format / 8);
        Out.assign(reinterpret_cast<const char*>(Data), Items * Unit);
    }
    if (Data)
        XFree(Data);
    *Type = ActualType;
    // INCR means the owner would send the data in pieces: Type is still reported, but no data is
    // returned.
    if (ActualType == Incr)
        return std::nullopt; // incremental transfers of very large items are not supported
    return Out;
}

void TX11Connection::AnswerSelectionRequest(const XSelectionRequestEvent& R) {
    XSelectionEvent Reply{};
    Reply.type = SelectionNotify;
    Reply.display = R.display;
    Reply.requestor = R.requestor;
    Reply.selection = R.selection;
    Reply.target = R.target;
    Reply.time = R.time;
    Reply.property = None;
    // A requestor that names no property gets the data under the target atom.
    Atom Property = R.property == None ? R.target : R.property;
    auto Items = ClipboardItemsForExport();
    // TARGETS is answered with TARGETS itself followed by one atom per exported format name.
    if (R.selection == Clipboard && R.target == Targets) {
        std::vector<long> List{long(Targets)};
        for (auto& [Name, Bytes] : Items)
            List.push_back(long(XInternAtom(Dpy, Name.c_str(), False)));
        XChangeProperty(Dpy, R.requestor, Property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(List.data()), int(List.size()));
        Reply.property = Property;
    } else if (R.selection == Clipboard) {
        char* Wanted = XGetAtomName(Dpy, R.target);
        // Other targets are matched by atom name; the first matching item is written as 8-bit data
        // typed with the requested target.
        for (auto& [Name, Bytes] : Items)
            if (Wanted && Name == Wanted) {
                XChangeProperty(Dpy, R.requestor, Property, R.target, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(Bytes.data()),
                                int(Bytes.size()));
                Reply.property = Property;
                break;
            }
        if (Wanted)
            XFree(Wanted);
    }
    // The reply is always sent; property None tells the requestor that the conversion failed.
    XSendEvent(Dpy, R.requestor, False, 0, reinterpret_cast<XEvent*>(&Reply));
    XFlush(Dpy);
}
