#include "XDisplay.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {
bool Exists(const std::string& Path) {
    struct stat S;
    return stat(Path.c_str(), &S) == 0;
}

std::string FindProgram(const char* Name) {
    for (const char* Dir : {"/usr/bin/", "/usr/local/bin/", "/bin/"})
        if (Exists(std::string(Dir) + Name))
            return std::string(Dir) + Name;
    return {};
}

void StopProcess(int Pid) {
    if (Pid <= 0)
        return;
    kill(Pid, SIGTERM);
    for (int I = 0; I < 100; ++I) {
        if (waitpid(Pid, nullptr, WNOHANG) == Pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(Pid, SIGKILL);
    waitpid(Pid, nullptr, 0);
}

uint32_t BigEndian(const unsigned char* P) {
    return uint32_t(P[0]) << 24 | uint32_t(P[1]) << 16 | uint32_t(P[2]) << 8 | P[3];
}
} // namespace

TXvfb::TXvfb() {
    std::string Xvfb = FindProgram("Xvfb");
    if (Xvfb.empty() || FindProgram("xdotool").empty() || FindProgram("xwd").empty()) {
        FWhy = "Xvfb, xdotool or xwd is not installed";
        return;
    }
    for (int N = 91 + int(getpid() % 40); N < 200; ++N) {
        std::string Socket = "/tmp/.X11-unix/X" + std::to_string(N);
        if (Exists(Socket) || Exists("/tmp/.X" + std::to_string(N) + "-lock"))
            continue;
        FName = ":" + std::to_string(N);
        int Pid = fork();
        if (Pid == 0) {
            int Null = open("/dev/null", O_WRONLY);
            dup2(Null, 1);
            dup2(Null, 2);
            execl(Xvfb.c_str(), "Xvfb", FName.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
                  "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        for (int I = 0; I < 250 && !Exists(Socket); ++I) {
            if (waitpid(Pid, nullptr, WNOHANG) == Pid)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (Exists(Socket)) {
            FPid = Pid;
            return;
        }
        StopProcess(Pid);
    }
    FWhy = "Xvfb did not start on any free display";
}

TXvfb::~TXvfb() {
    StopProcess(FPid);
}

int TXvfb::Run(const std::string& Command) const {
    std::string Full = "DISPLAY=" + FName + " " + Command;
    int Status = std::system(Full.c_str());
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

TChild::TChild(const std::string& Display, const std::vector<std::string>& Argv,
               const std::string& WorkDir) {
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return;
    FPid = fork();
    if (FPid == 0) {
        dup2(Pipe[1], 1);
        close(Pipe[0]);
        close(Pipe[1]);
        setenv("DISPLAY", Display.c_str(), 1);
        setenv("RVX_BACKEND", "x11", 1);
        if (!WorkDir.empty() && chdir(WorkDir.c_str()) != 0)
            _exit(126);
        std::vector<char*> Args;
        for (auto& A : Argv)
            Args.push_back(const_cast<char*>(A.c_str()));
        Args.push_back(nullptr);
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
    if (poll(&P, 1, TimeoutMs) <= 0)
        return false;
    char Buffer[4096];
    ssize_t N = read(FOut, Buffer, sizeof(Buffer));
    if (N <= 0)
        return false;
    FPending.append(Buffer, size_t(N));
    size_t End;
    while ((End = FPending.find('\n')) != std::string::npos) {
        FLines.push_back(FPending.substr(0, End));
        FPending.erase(0, End + 1);
    }
    return true;
}

std::string TChild::WaitForLine(const std::string& Prefix, int TimeoutMs) {
    auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    for (;;) {
        for (; FScanned < FLines.size(); ++FScanned)
            if (FLines[FScanned].rfind(Prefix, 0) == 0)
                return FLines[FScanned++];
        auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
                        Deadline - std::chrono::steady_clock::now())
                        .count();
        if (Left <= 0 || (!ReadSome(int(Left)) && std::chrono::steady_clock::now() >= Deadline))
            return {};
    }
}

int TChild::Wait(int TimeoutMs) {
    for (int I = 0; I < TimeoutMs / 10; ++I) {
        int Status;
        ReadSome(0);
        if (waitpid(FPid, &Status, WNOHANG) == FPid) {
            while (ReadSome(0)) {
            }
            FPid = -1;
            return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

TScreenShot TakeScreenShot(const TXvfb& X) {
    TScreenShot Shot;
    std::string Path = "/tmp/rvx_e2e_" + std::to_string(getpid()) + ".xwd";
    if (X.Run("xwd -root -silent > " + Path) != 0)
        return Shot;
    std::ifstream In(Path, std::ios::binary);
    std::vector<unsigned char> Data((std::istreambuf_iterator<char>(In)), {});
    std::remove(Path.c_str());
    if (Data.size() < 100)
        return Shot;
    auto Field = [&](int I) {
        return BigEndian(&Data[size_t(I) * 4]);
    };
    uint32_t HeaderSize = Field(0), Width = Field(4), Height = Field(5), Bpp = Field(11),
             Stride = Field(12), Colors = Field(19);
    size_t Start = HeaderSize + size_t(Colors) * 12;
    if (Bpp != 32 || Start + size_t(Stride) * Height > Data.size())
        return Shot;
    Shot.Width = int(Width);
    Shot.Height = int(Height);
    bool LittleEndian = Field(7) == 0;
    for (uint32_t Y = 0; Y < Height; ++Y)
        for (uint32_t X2 = 0; X2 < Width; ++X2) {
            const unsigned char* P = &Data[Start + size_t(Y) * Stride + size_t(X2) * 4];
            uint32_t V = LittleEndian ? (uint32_t(P[2]) << 16 | uint32_t(P[1]) << 8 | P[0])
                                      : (uint32_t(P[1]) << 16 | uint32_t(P[2]) << 8 | P[3]);
            Shot.Pixels.push_back(V);
        }
    return Shot;
}
