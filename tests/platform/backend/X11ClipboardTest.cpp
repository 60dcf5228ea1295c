// The X11 backend reading the clipboard of another client, here one driven by hand with Xlib in
// a child process: an answer that comes late belongs to its own request and is never taken for a
// later one; an owner that does not answer is an error and is not waited for again; one that goes
// away ends the wait at once; a refusal is no data, not an error.
#include "X11Backend.h"
#include "XvfbTest.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const std::string Format = "RVX-FormBench Controls";

// A client of its own in a child process; the test and it talk through two pipes, a byte at a
// time.
class TOtherClient {
public:
    using TBody = std::function<void(Display*, TOtherClient&)>;
    TOtherClient(const std::string& DisplayName, const TBody& Body) {
        int Down[2], Up[2];
        if (pipe(Down) != 0 || pipe(Up) != 0)
            return;
        FPid = fork();
        if (FPid == 0) {
            FIn = Down[0];
            FOut = Up[1];
            Display* D = XOpenDisplay(DisplayName.c_str());
            if (D)
                Body(D, *this);
            _exit(0);
        }
        close(Down[0]);
        close(Up[1]);
        FOut = Down[1];
        FIn = Up[0];
    }
    ~TOtherClient() {
        if (FPid > 0) {
            kill(FPid, SIGKILL);
            waitpid(FPid, nullptr, 0);
        }
        close(FIn);
        close(FOut);
    }
    void Tell(char C) { [[maybe_unused]] auto N = write(FOut, &C, 1); }
    // The next byte from the other side, or 0 when none comes within five seconds.
    char Hear() {
        pollfd P{FIn, POLLIN, 0};
        char C = 0;
        if (poll(&P, 1, 5000) > 0 && read(FIn, &C, 1) != 1)
            C = 0;
        return C;
    }

private:
    int FPid = -1, FIn = -1, FOut = -1;
};

Atom Clipboard(Display* D) {
    return XInternAtom(D, "CLIPBOARD", False);
}

// A window of the other client that owns the clipboard.
Window Own(Display* D) {
    Window W = XCreateSimpleWindow(D, DefaultRootWindow(D), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(D, Clipboard(D), W, CurrentTime);
    XSync(D, False);
    return W;
}

XSelectionRequestEvent TakeRequest(Display* D) {
    XEvent E;
    do
        XNextEvent(D, &E);
    while (E.type != SelectionRequest);
    return E.xselectionrequest;
}

// Answers with Data, or refuses when there is none.
void Answer(Display* D, const XSelectionRequestEvent& R, const char* Data) {
    XSelectionEvent Reply{};
    Reply.type = SelectionNotify;
    Reply.requestor = R.requestor;
    Reply.selection = R.selection;
    Reply.target = R.target;
    Reply.time = R.time;
    Reply.property = Data ? R.property : None;
    if (Data)
        XChangeProperty(D, R.requestor, R.property, R.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(Data), int(std::strlen(Data)));
    XSendEvent(D, R.requestor, False, 0, reinterpret_cast<XEvent*>(&Reply));
    XSync(D, False);
}

class X11Clipboard : public XvfbTest {
protected:
    void SetUp() override {
        XvfbTest::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        setenv("DISPLAY", X->Name().c_str(), 1);
        Backend = TX11Backend::Open();
        ASSERT_NE(Backend, nullptr);
    }
    // Reads the clipboard's data of the format; how long it took goes to Ms.
    TForeignClipboard<std::string> Read(long& Ms) {
        const auto Start = std::chrono::steady_clock::now();
        auto Result = Backend->ForeignClipboardData(Format);
        Ms = long(std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - Start)
                      .count());
        return Result;
    }
    std::unique_ptr<TX11Backend> Backend;
};

TEST_F(X11Clipboard, ALateAnswerIsNotTakenForTheNextRequest) {
    TOtherClient Owner(X->Name(), [](Display* D, TOtherClient& Test) {
        Own(D);
        Test.Tell('o');
        const XSelectionRequestEvent First = TakeRequest(D); // left unanswered for now
        Test.Hear();
        Own(D); // a new window of the same client takes the clipboard
        Test.Tell('o');
        const XSelectionRequestEvent Second = TakeRequest(D);
        Answer(D, First, "late answer to the first request");
        Answer(D, Second, "answer to the second request");
        Test.Hear();
    });
    ASSERT_EQ(Owner.Hear(), 'o');
    long Ms = 0;
    TForeignClipboard<std::string> First = Read(Ms);
    EXPECT_EQ(First.Error, ERROR_TIMEOUT);
    EXPECT_FALSE(First.Value);
    // The same owner again: not waited for a second time.
    TForeignClipboard<std::string> Again = Read(Ms);
    EXPECT_EQ(Again.Error, ERROR_TIMEOUT);
    EXPECT_LT(Ms, 1000);
    Owner.Tell('n');
    ASSERT_EQ(Owner.Hear(), 'o');
    TForeignClipboard<std::string> Second = Read(Ms);
    EXPECT_EQ(Second.Error, ERROR_SUCCESS);
    EXPECT_EQ(Second.Value.value_or("(none)"), "answer to the second request");
    Owner.Tell('e');
}

TEST_F(X11Clipboard, AnOwnerThatGoesAwayEndsTheWaitAtOnce) {
    TOtherClient Owner(X->Name(), [](Display* D, TOtherClient& Test) {
        Window W = Own(D);
        Test.Tell('o');
        TakeRequest(D);
        XDestroyWindow(D, W);
        XSync(D, False);
        Test.Hear();
    });
    ASSERT_EQ(Owner.Hear(), 'o');
    long Ms = 0;
    TForeignClipboard<std::string> Read1 = Read(Ms);
    EXPECT_EQ(Read1.Error, ERROR_INVALID_DATA);
    EXPECT_FALSE(Read1.Value);
    Owner.Tell('e');
}

TEST_F(X11Clipboard, ARefusalIsNoDataAndNoError) {
    TOtherClient Owner(X->Name(), [](Display* D, TOtherClient& Test) {
        Own(D);
        Test.Tell('o');
        Answer(D, TakeRequest(D), nullptr);
        Test.Hear();
    });
    ASSERT_EQ(Owner.Hear(), 'o');
    long Ms = 0;
    TForeignClipboard<std::string> Refused = Read(Ms);
    EXPECT_EQ(Refused.Error, ERROR_SUCCESS);
    EXPECT_FALSE(Refused.Value);
    Owner.Tell('e');
}
} // namespace
