// Waiting for one kind of X event during a clipboard transfer: the next event a test picks is
// taken from the queue, the others stay there, in order, for the message loop.
#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <poll.h>

using TXDeadline = std::chrono::steady_clock::time_point;

inline TXDeadline XDeadlineIn(int Ms) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(Ms);
}

// False when the deadline passes first.
template <class TPicks>
bool WaitForXEvent(Display* D, XEvent& Out, TXDeadline Deadline, TPicks Picks) {
    auto Test = [](Display*, XEvent* E, XPointer Arg) -> Bool {
        return (*reinterpret_cast<TPicks*>(Arg))(*E) ? True : False;
    };
    for (;;) {
        // Looks at the queue and at what the connection has already received.
        if (XCheckIfEvent(D, &Out, Test, reinterpret_cast<XPointer>(&Picks)))
            return true;
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              Deadline - std::chrono::steady_clock::now())
                              .count();
        if (Left <= 0)
            return false;
        pollfd P{ConnectionNumber(D), POLLIN, 0};
        poll(&P, 1, int(Left));
    }
}
