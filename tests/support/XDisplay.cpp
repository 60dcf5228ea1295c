/*
 * Starts a private Xvfb and talks to it through shell commands, runs a program whose standard
 * output is split into lines, and reads the screen back from an xwd dump. Every wait (Xvfb
 * reporting its display, a trace line, a process ending) is bounded by a deadline, and MsLeft
 * turns that deadline into the remaining timeout for each poll. StopProcess ends and reaps both
 * Xvfb and the child from their destructors. A TChild's lines build up in FLines, and WaitForLine
 * scans them from FScanned on, so each line can be returned only once.
 */
#include "XDisplay.h"
#include "TestRequirements.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;

// Clamped at 0 because a negative poll timeout would block forever, while 0 makes poll return at
// once.
int MsLeft(Clock::time_point Deadline) {
    auto Left =
        std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now()).count();
    return Left > 0 ? int(Left) : 0;
}

// Waits until the process ends (its exit status), or the time is up (-1). The process's own
// descriptor tells when it ends: no polling.
int WaitForExit(int Pid, int TimeoutMs) {
    // A process that has already ended is reaped here without opening a descriptor.
    int Status = 0;
    if (waitpid(Pid, &Status, WNOHANG) == Pid)
        return Status;
    // A pidfd becomes readable when the process ends; if it cannot be opened, no waiting happens
    // and only the second check below is made.
    int Handle = int(syscall(SYS_pidfd_open, Pid, 0));
    if (Handle >= 0) {
        pollfd P{Handle, POLLIN, 0};
        poll(&P, 1, TimeoutMs);
        close(Handle);
    }
    // Still -1 while the process runs, so the caller can tell a timeout from an exit status.
    return waitpid(Pid, &Status, WNOHANG) == Pid ? Status : -1;
}

void StopProcess(int Pid) {
    if (Pid <= 0)
        return;
    // SIGTERM first with a 2 s grace, then SIGKILL and a blocking waitpid, so the process never
    // stays a zombie.
    kill(Pid, SIGTERM);
    if (WaitForExit(Pid, 2000) != -1)
        return;
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
}

// Reads a line from a descriptor (without its end), or what came before it ended or timed out.
std::string ReadLine(int Fd, int TimeoutMs) {
    // One deadline covers the whole line, so many slow bytes cannot stretch the wait past
    // TimeoutMs.
    const auto Deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    std::string Line;
    char C;
    for (;;) {
        pollfd P{Fd, POLLIN, 0};
        // One byte per read, so nothing after the newline is taken from the descriptor.
        if (poll(&P, 1, MsLeft(Deadline)) <= 0 || read(Fd, &C, 1) != 1 || C == '\n')
            return Line;
        Line += C;
    }
}

uint32_t BigEndian(const unsigned char* P) {
    return uint32_t(P[0]) << 24 | uint32_t(P[1]) << 16 | uint32_t(P[2]) << 8 | P[3];
}
} // namespace

TXvfb::TXvfb() {
    // When a program is missing, FPid stays -1, so Ok() is false and Why() names what is missing.
    FWhy = MissingPrograms({"Xvfb", "xdotool", "xwd"});
    if (!FWhy.empty())
        return;
    int Pipe[2];
    // O_CLOEXEC keeps both ends out of anything else this process execs.
    if (pipe2(Pipe, O_CLOEXEC) != 0) {
        FWhy = "no pipe for Xvfb";
        return;
    }
    const std::string WriteEnd = std::to_string(Pipe[1]);
    int Pid = fork();
    if (Pid == 0) {
        // Only Xvfb's copy of the write end loses close-on-exec, so -displayfd can write to it.
        fcntl(Pipe[1], F_SETFD, 0); // the write end stays open for Xvfb
        int Null = open("/dev/null", O_WRONLY);
        dup2(Null, 1);
        dup2(Null, 2);
        execlp("Xvfb", "Xvfb", "-displayfd", WriteEnd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, ReadLine sees end of file if Xvfb exits without
    // reporting.
    close(Pipe[1]);
    // Xvfb writes its display number once it accepts connections.
    const std::string Number = Pid > 0 ? ReadLine(Pipe[0], 20000) : "";
    close(Pipe[0]);
    // Only digits are taken; for example "42" becomes the name ":42".
    if (Number.empty() || Number.find_first_not_of("0123456789") != std::string::npos) {
        StopProcess(Pid);
        FWhy = "Xvfb did not report a display";
        return;
    }
    FName = ":" + Number;
    // FPid is set only here, so the destructor stops nothing when startup failed.
    FPid = Pid;
}

TXvfb::~TXvfb() {
    StopProcess(FPid);
}

int TXvfb::Run(const std::string& Command) const {
    std::string Full = "DISPLAY=" + FName + " " + Command;
    int Status = std::system(Full.c_str());
    // A command killed by a signal gives -1.
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

std::string TXvfb::Output(const std::string& Command) const {
    std::string Full = "DISPLAY=" + FName + " " + Command, Out;
    // Reads until end of file; empty when popen fails.
    FILE* Pipe = popen(Full.c_str(), "r");
    if (!Pipe)
        return Out;
    char Buffer[65536];
    for (size_t N; (N = std::fread(Buffer, 1, sizeof Buffer, Pipe)) > 0;)
        Out.append(Buffer, N);
    pclose(Pipe);
    return Out;
}

TChild::TChild(const std::string& Display, const std::vector<std::string>& Argv,
               const std::string& WorkDir) {
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0)
        return;
    // Built before fork; the pointers stay valid because Argv outlives the exec.
    std::vector<char*> Args;
    for (auto& A : Argv)
        Args.push_back(const_cast<char*>(A.c_str()));
    Args.push_back(nullptr);
    FPid = fork();
    if (FPid == 0) {
        // The dup2 copy of the descriptor has no close-on-exec, so the program's standard output
        // stays on the pipe while the original ends close at exec.
        dup2(Pipe[1], 1);
        setenv("DISPLAY", Display.c_str(), 1);
        setenv("RVX_BACKEND", "x11", 1);
        // Exit codes 126 (chdir failed) and 127 (execv failed) let Wait report why the program
        // never ran; execv does not search the PATH.
        if (!WorkDir.empty() && chdir(WorkDir.c_str()) != 0)
            _exit(126);
        execv(Args[0], Args.data());
        _exit(127);
    }
    close(Pipe[1]);
    FOut = Pipe[0];
}

TChild::~TChild() {
    StopProcess(FPid);
    if (FOut >= 0)
        close(FOut);
}

bool TChild::ReadSome(int TimeoutMs) {
    pollfd P{FOut, POLLIN, 0};
    if (FOut < 0 || poll(&P, 1, TimeoutMs) <= 0)
        return false;
    char Buffer[4096];
    ssize_t N = read(FOut, Buffer, sizeof(Buffer));
    if (N <= 0)
        return false;
    // A partial last line stays in FPending: "ab\ncd" adds "ab" to FLines and keeps "cd".
    FPending.append(Buffer, size_t(N));
    size_t End;
    while ((End = FPending.find('\n')) != std::string::npos) {
        FLines.push_back(FPending.substr(0, End));
        FPending.erase(0, End + 1);
    }
    return true;
}

std::string TChild::WaitForLine(const std::string& Prefix, int TimeoutMs) {
    const auto Deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        // Resumes at FScanned, so lines before it are never matched again; rfind at 0 tests for
        // the prefix.
        for (; FScanned < FLines.size(); ++FScanned)
            if (FLines[FScanned].rfind(Prefix, 0) == 0)
                return FLines[FScanned++];
        if (!ReadSome(MsLeft(Deadline)))
            return {};
    }
}

int TChild::Wait(int TimeoutMs) {
    const auto Deadline = Clock::now() + std::chrono::milliseconds(TimeoutMs);
    // The output ends when the program does.
    while (ReadSome(MsLeft(Deadline))) {
    }
    int Status = WaitForExit(FPid, MsLeft(Deadline));
    if (Status == -1)
        return -1;
    // Cleared only after reaping, so on timeout the destructor still stops the process.
    FPid = -1;
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

TScreenShot TakeScreenShot(const TXvfb& X) {
    TScreenShot Shot;
    const std::string Dump = X.Output("xwd -root -silent");
    const auto* Data = reinterpret_cast<const unsigned char*>(Dump.data());
    // Too short for the header words read below; an empty shot has Width 0.
    if (Dump.size() < 100)
        return Shot;
    auto Field = [&](int I) {
        return BigEndian(&Data[size_t(I) * 4]);
    };
    // The header is read as big-endian 32-bit words: 0 header size, 4 width, 5 height, 7 byte
    // order, 11 bits per pixel, 12 bytes per line, 19 colormap entries.
    uint32_t HeaderSize = Field(0), Width = Field(4), Height = Field(5), Bpp = Field(11),
             Stride = Field(12), Colors = Field(19);
    // Pixels follow the header and the colormap entries of 12 bytes each.
    size_t Start = HeaderSize + size_t(Colors) * 12;
    if (Bpp != 32 || Start + size_t(Stride) * Height > Dump.size())
        return Shot;
    Shot.Width = int(Width);
    Shot.Height = int(Height);
    Shot.Pixels.reserve(size_t(Width) * Height);
    bool LittleEndian = Field(7) == 0;
    for (uint32_t Y = 0; Y < Height; ++Y)
        for (uint32_t X2 = 0; X2 < Width; ++X2) {
            // With Width 1280 and Stride 5120, pixel (2, 1) lies at Start + 5120 + 8.
            const unsigned char* P = &Data[Start + size_t(Y) * Stride + size_t(X2) * 4];
            // Little-endian pixels lie as blue, green, red and a spare byte; big-endian ones as a
            // spare byte, red, green and blue; both give 0xRRGGBB.
            uint32_t V = LittleEndian ? (uint32_t(P[2]) << 16 | uint32_t(P[1]) << 8 | P[0])
                                      : (uint32_t(P[1]) << 16 | uint32_t(P[2]) << 8 | P[3]);
            Shot.Pixels.push_back(V);
        }
    return Shot;
}
