/*
 * Opens a file with POSIX open, maps the share mode onto an advisory flock on the descriptor, and
 * only once the lock is held truncates a file being created. Reads, writes and seeks go straight
 * to the descriptor; the open, reads and writes retry when interrupted by a signal. Any lock
 * belongs to the descriptor and ends when the destructor closes it.
 */
#include "FileStream.h"

#include "rtl/Exceptions.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr uint16_t ShareMask = 0x00F0;
constexpr uint16_t AccessMask = 0x0003;
constexpr const char* SharingViolation =
    "The process cannot access the file because it is being used by another process";

bool IsCreate(uint16_t Mode) {
    // fmCreate is 0xFF00, so all eight high bits must be set; a mode such as 0x0100 does not count
    // as create.
    return (Mode & fmCreate) == fmCreate;
}

int OpenFlags(uint16_t Mode) {
    // Creating opens read-write with O_CREAT but without O_TRUNC; the constructor truncates later,
    // after the share lock succeeds.
    if (IsCreate(Mode))
        return O_RDWR | O_CREAT;
    switch (Mode & AccessMask) {
    case fmOpenWrite:
        return O_WRONLY;
    case fmOpenReadWrite:
        return O_RDWR;
    // An access value of 3, which has no named mode, opens read-only here.
    default:
        return O_RDONLY;
    }
}

bool WantsWrite(uint16_t Mode) {
    // Any access bits other than fmOpenRead count as writing, the unnamed value 3 included.
    return IsCreate(Mode) || (Mode & AccessMask) != fmOpenRead;
}

// LOCK_NB makes a conflicting lock fail at once instead of waiting for the other holder.
bool TryLock(int Handle, int Operation) {
    int Result;
    do
        Result = flock(Handle, Operation | LOCK_NB);
    while (Result != 0 && errno == EINTR);
    return Result == 0;
}

// Shared locks stand for "deny write", exclusive ones for "deny read" (and everything more); a
// stream that denies nothing only checks that nobody denies it what it asks for.
bool ApplyShareMode(int Handle, uint16_t Mode) {
    switch (Mode & ShareMask) {
    case fmShareDenyWrite:
        return TryLock(Handle, WantsWrite(Mode) ? LOCK_EX : LOCK_SH);
    case fmShareDenyNone:
        if (!TryLock(Handle, WantsWrite(Mode) ? LOCK_EX : LOCK_SH))
            return false;
        // The test lock is released straight away, so a deny-none stream holds no lock afterwards.
        flock(Handle, LOCK_UN);
        return true;
    default: // compat, exclusive, deny read
        return TryLock(Handle, LOCK_EX);
    }
}

std::string Quoted(std::string_view FileName) {
    return "\"" + std::string(FileName) + "\"";
}
} // namespace

TFileStream::TFileStream(std::string_view FileName, uint16_t Mode) : FFileName(FileName) {
    bool Creating = IsCreate(Mode);
    // The lambda closes the descriptor itself: a constructor that throws never reaches the
    // destructor.
    auto Fail = [&](const std::string& Reason) {
        if (FHandle >= 0)
            close(FHandle);
        if (Creating)
            throw EFCreateError("Cannot create file " + Quoted(FileName) + ". " + Reason);
        throw EFOpenError("Cannot open file " + Quoted(FileName) + ". " + Reason);
    };
    do
        FHandle = open(FFileName.c_str(), OpenFlags(Mode) | O_CLOEXEC, 0666);
    while (FHandle < 0 && errno == EINTR);
    if (FHandle < 0)
        Fail(std::strerror(errno));
    // If fstat fails, Info stays zeroed, so neither the directory test nor the truncation applies.
    struct stat Info {};
    if (fstat(FHandle, &Info) == 0 && S_ISDIR(Info.st_mode))
        Fail(std::strerror(EISDIR));
    if (!ApplyShareMode(FHandle, Mode))
        Fail(SharingViolation);
    // Truncated only once the lock is held, so a denied create leaves the file alone.
    if (Creating && S_ISREG(Info.st_mode) && ftruncate(FHandle, 0) != 0)
        Fail(std::strerror(errno));
}

TFileStream::TFileStream(int Handle, std::string_view FileName)
    : FFileName(FileName), FHandle(Handle) {}

TFileStream::~TFileStream() {
    if (FHandle >= 0)
        close(FHandle);
}

Longint TFileStream::Read(void* Buffer, Longint Count) {
    if (Count <= 0)
        return 0;
    ssize_t Got;
    do
        Got = read(FHandle, Buffer, static_cast<size_t>(Count));
    while (Got < 0 && errno == EINTR);
    // A read error returns 0, the same as end of file.
    return Got < 0 ? 0 : static_cast<Longint>(Got);
}

Longint TFileStream::Write(const void* Buffer, Longint Count) {
    const auto* Source = static_cast<const char*>(Buffer);
    Longint Done = 0;
    // Loops over partial writes; it stops early and returns the bytes written so far when write
    // returns 0 or fails with anything but EINTR. Count of 0 or less returns 0.
    while (Done < Count) {
        ssize_t Put = write(FHandle, Source + Done, static_cast<size_t>(Count - Done));
        if (Put < 0 && errno == EINTR)
            continue;
        if (Put <= 0)
            break;
        Done += static_cast<Longint>(Put);
    }
    return Done;
}

Int64 TFileStream::Seek(Int64 Offset, TSeekOrigin Origin) {
    // Any origin other than soBeginning and soCurrent is taken as SEEK_END.
    int Whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
    off_t Result = lseek(FHandle, static_cast<off_t>(Offset), Whence);
    if (Result < 0)
        throw EStreamError("Cannot seek in file " + Quoted(FFileName) + ". " +
                           std::strerror(errno));
    return static_cast<Int64>(Result);
}

Int64 TFileStream::Size() {
    struct stat Info {};
    if (fstat(FHandle, &Info) == 0 && S_ISREG(Info.st_mode))
        return static_cast<Int64>(Info.st_size);
    // Pipes, devices and other non-regular files fall back to the base class's size.
    return TStream::Size();
}

void TFileStream::SetSize(Int64 NewSize) {
    if (ftruncate(FHandle, static_cast<off_t>(NewSize)) != 0)
        throw EWriteError("Stream write error: " + std::string(std::strerror(errno)));
    // After shrinking, the position is pulled back so it never lies past the new end.
    if (Position() > NewSize)
        SetPosition(NewSize);
}
