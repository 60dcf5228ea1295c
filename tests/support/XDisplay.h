// A private Xvfb display for end-to-end tests, a child process with a readable trace, and
// screenshots read back from the X server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Starts Xvfb on a display it picks itself (-displayfd), so test processes running at the same
// time never share one; Ok() is false (with Why()) when it cannot.
class TXvfb {
public:
    TXvfb();
    ~TXvfb();
    bool Ok() const { return FPid > 0; }
    const std::string& Why() const { return FWhy; }
    const std::string& Name() const { return FName; } // ":N"
    // Runs a shell command with DISPLAY set to this display; its exit code.
    int Run(const std::string& Command) const;
    // Runs a shell command with DISPLAY set to this display; what it printed.
    std::string Output(const std::string& Command) const;

private:
    int FPid = -1;
    std::string FName;
    std::string FWhy;
};

// A program started with arguments (in WorkDir when one is given), its standard output read
// line by line.
class TChild {
public:
    TChild(const std::string& Display, const std::vector<std::string>& Argv,
           const std::string& WorkDir = {});
    ~TChild();
    TChild(const TChild&) = delete;
    TChild& operator=(const TChild&) = delete;
    // Reads lines until one equals Line or starts with it; empty when TimeoutMs passes first or
    // the program ends.
    std::string WaitForLine(const std::string& Prefix, int TimeoutMs = 5000);
    const std::vector<std::string>& Lines() const { return FLines; }
    int Pid() const { return FPid; }
    // Waits for the program to end; its exit code (-1 on timeout).
    int Wait(int TimeoutMs = 5000);

private:
    bool ReadSome(int TimeoutMs);
    int FPid = -1;
    int FOut = -1;
    std::string FPending;
    std::vector<std::string> FLines;
    size_t FScanned = 0;
};

// The screen as 0xRRGGBB pixels, read with xwd.
struct TScreenShot {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
    uint32_t At(int X, int Y) const { return Pixels[size_t(Y) * size_t(Width) + size_t(X)]; }
};
TScreenShot TakeScreenShot(const TXvfb& X);
