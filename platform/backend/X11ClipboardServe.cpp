// Serving this process's clipboard items to other clients, by format name. Data larger than one
// request goes in pieces (INCR): each piece is written once the requestor has deleted the one
// before. A requestor that goes away or a write that fails ends the transfer; a conversion that
// cannot be written is refused, so the requestor hears at once instead of waiting.
#include "X11Backend.h"
#include "X11Connection.h"
#include "X11ErrorTrap.h"
#include "X11EventWait.h"

#include "win32/Input.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <string>

namespace {
// How long a requestor may take to ask for each next piece.
constexpr int PieceTimeoutMs = 2000;
// Pieces are at most this large, and smaller than the server's largest request.
constexpr size_t LargestPiece = 256 * 1024;

size_t PieceSize(Display* D) {
    const size_t Largest = size_t(XMaxRequestSize(D)) * 4;
    return std::min(LargestPiece, Largest > 1024 ? Largest - 1024 : Largest / 2);
}

// Sends Bytes in pieces into the requestor's property, which holds the INCR announcement now.
void SendInPieces(Display* D, Window Requestor, Atom Property, Atom Type,
                  const std::string& Bytes) {
    const size_t Piece = PieceSize(D);
    XEvent E;
    for (size_t Offset = 0;;) {
        const bool Asked = WaitForXEvent(D, E, XDeadlineIn(PieceTimeoutMs), [&](const XEvent& Ev) {
            return (Ev.type == PropertyNotify && Ev.xproperty.window == Requestor &&
                    Ev.xproperty.atom == Property && Ev.xproperty.state == PropertyDelete) ||
                   (Ev.type == DestroyNotify && Ev.xdestroywindow.window == Requestor);
        });
        if (!Asked || E.type == DestroyNotify)
            return;
        const size_t Size = std::min(Piece, Bytes.size() - Offset);
        TXErrorTrap Trap(D);
        XChangeProperty(D, Requestor, Property, Type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(Bytes.data() + Offset), int(Size));
        if (Trap.Failed() || Size == 0) // an empty piece ends the data
            return;
        Offset += Size;
    }
}
} // namespace

DWORD TX11Backend::ClipboardTaken() {
    XSetSelectionOwner(FX->Dpy, FX->Clipboard, FX->Helper, CurrentTime);
    return XGetSelectionOwner(FX->Dpy, FX->Clipboard) == FX->Helper ? ERROR_SUCCESS
                                                                    : ERROR_INVALID_DATA;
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
    const Atom Property = R.property == None ? R.target : R.property;
    const auto Items = ClipboardItemsForExport();
    const std::string* Bytes = nullptr;
    TXErrorTrap Trap(Dpy);
    if (R.selection == Clipboard && R.target == Targets) {
        std::vector<long> List{long(Targets)};
        for (auto& [Name, Data] : Items)
            List.push_back(long(XInternAtom(Dpy, Name.c_str(), False)));
        XChangeProperty(Dpy, R.requestor, Property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(List.data()), int(List.size()));
        Reply.property = Property;
    } else if (R.selection == Clipboard) {
        char* Wanted = XGetAtomName(Dpy, R.target);
        for (auto& [Name, Data] : Items)
            if (Wanted && Name == Wanted)
                Bytes = &Data;
        if (Wanted)
            XFree(Wanted);
    }
    const bool InPieces = Bytes && Bytes->size() > PieceSize(Dpy);
    if (Bytes && InPieces) {
        // Told when the requestor deletes the property (asks for the next piece) or goes away.
        XSelectInput(Dpy, R.requestor, PropertyChangeMask | StructureNotifyMask);
        const long Size = long(Bytes->size());
        XChangeProperty(Dpy, R.requestor, Property, Incr, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&Size), 1);
        Reply.property = Property;
    } else if (Bytes) {
        XChangeProperty(Dpy, R.requestor, Property, R.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(Bytes->data()), int(Bytes->size()));
        Reply.property = Property;
    }
    if (Trap.Failed())
        Reply.property = None; // what could not be written is refused
    XSendEvent(Dpy, R.requestor, False, 0, reinterpret_cast<XEvent*>(&Reply));
    if (Trap.Failed() || !InPieces || Reply.property == None)
        return;
    SendInPieces(Dpy, R.requestor, Property, R.target, *Bytes);
    XSelectInput(Dpy, R.requestor, NoEventMask);
}
