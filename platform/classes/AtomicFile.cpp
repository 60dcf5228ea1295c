/*
 * Replaces a file's content through a temporary file that is renamed over the file at the end of
 * the target's symbolic-link chain. ReplaceFileAtomically runs the steps in order: FollowLinks
 * resolves the target, CreateTemporary opens an exclusively created file with a random name,
 * TakeOverAttributes copies the old mode and owner, the caller's Write fills a TFileStream, then
 * fsync, rename and SyncFolder. The fsync comes before the rename so the new name never points at
 * content that is not yet on disk. The folder sync comes after so the rename itself is on disk.
 * Any failure before the rename completes removes the temporary and passes the exception on.
 */
#include "AtomicFile.h"

#include "FileStream.h"

#include "rtl/Exceptions.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Chains longer than this many links are reported as ELOOP.
constexpr int MaxLinkHops = 40;
// Number of random names tried before giving up with EEXIST.
constexpr int MaxNameTries = 100;

[[noreturn]] void CannotCreate(const std::string& FileName, int Error) {
    throw EFCreateError("Cannot create file \"" + FileName + "\". " + std::strerror(Error));
}

// Examples: "a" gives ".", "/a" gives "/", "dir/sub/a" gives "dir/sub".
std::string FolderOf(const std::string& Path) {
    size_t Slash = Path.rfind('/');
    if (Slash == std::string::npos)
        return ".";
    return Slash == 0 ? "/" : Path.substr(0, Slash);
}

// The file at the end of a chain of symbolic links (it need not exist yet).
std::string FollowLinks(const std::string& FileName) {
    std::string Path = FileName;
    for (int Hops = 0;; ++Hops) {
        struct stat Info {};
        // A failed lstat (for example, a missing file) ends the walk, which is how a target that
        // does not exist yet is accepted.
        if (lstat(Path.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
            return Path;
        if (Hops == MaxLinkHops)
            CannotCreate(FileName, ELOOP);
        char Target[PATH_MAX];
        ssize_t Length = readlink(Path.c_str(), Target, sizeof Target);
        // readlink adds no terminator, and a result that fills the buffer may be cut short, so it
        // is treated as too long.
        if (Length < 0 || size_t(Length) == sizeof Target)
            CannotCreate(FileName, Length < 0 ? errno : ENAMETOOLONG);
        std::string Link(Target, size_t(Length));
        // A relative target is resolved from the link's own folder: link "/etc/a" holding "b"
        // gives "/etc/b".
        Path = Link.starts_with('/') ? Link : FolderOf(Path) + "/" + Link;
    }
}

std::string RandomSuffix() {
    // One generator per thread, seeded once, so concurrent saves share no state.
    static thread_local std::mt19937_64 Generator{std::random_device{}()};
    char Text[17];
    // Sixteen hex digits of a 64-bit value; the seventeenth byte holds the terminator.
    std::snprintf(Text, sizeof Text, "%016llx", static_cast<unsigned long long>(Generator()));
    return Text;
}

// A new file beside Target that nobody else can have opened, named in Name.
int CreateTemporary(const std::string& Target, std::string& Name) {
    for (int Try = 0; Try < MaxNameTries; ++Try) {
        // The name is in the target's own folder, so the final rename stays in one directory.
        Name = Target + ".~" + RandomSuffix() + ".tmp";
        int Handle;
        do
            Handle = open(Name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        while (Handle < 0 && errno == EINTR);
        if (Handle >= 0)
            return Handle;
        // Errors other than a name collision give up at once and leave errno for the caller.
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// The replaced file's mode (and owner, where the process may give it away) carry over.
void TakeOverAttributes(int Handle, const std::string& Target) {
    struct stat Old {};
    // stat follows links. If there is no regular file to copy from, the temporary keeps the mode
    // that open and the umask gave it.
    if (stat(Target.c_str(), &Old) != 0 || !S_ISREG(Old.st_mode))
        return; // a new file: the umask decided its mode
    if (Old.st_uid != geteuid() || Old.st_gid != getegid())
        (void)!fchown(Handle, Old.st_uid, Old.st_gid);
    // Keeps the permission, set-id and sticky bits and drops the file-type bits. This runs after
    // fchown, which can clear set-id bits.
    if (fchmod(Handle, Old.st_mode & 07777) != 0)
        throw EWriteError("Cannot keep the mode of \"" + Target + "\". " + std::strerror(errno));
}

void SyncFolder(const std::string& Folder) {
    int Handle = open(Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is not synced, and no error is raised.
    if (Handle < 0)
        return;
    int Result = fsync(Handle);
    // errno is saved before close can overwrite it.
    int Error = errno;
    close(Handle);
    // Some file systems cannot sync a folder; the rename itself has happened.
    if (Result != 0 && Error != EINVAL && Error != EROFS)
        throw EWriteError("Cannot sync folder \"" + Folder + "\". " + std::strerror(Error));
}
} // namespace

void ReplaceFileAtomically(const std::string& FileName,
                           const std::function<void(TStream&)>& Write) {
    const std::string Target = FollowLinks(FileName);
    std::string Temporary;
    int Handle = CreateTemporary(Target, Temporary);
    // Errors name the caller's FileName, not the resolved target.
    if (Handle < 0)
        CannotCreate(FileName, errno);
    try {
        {
            // The inner block ends the stream's lifetime before the rename and before the
            // temporary can be unlinked.
            TFileStream Stream(Handle, Temporary);
            TakeOverAttributes(Handle, Target);
            Write(Stream);
            if (fsync(Handle) != 0)
                throw EWriteError("Stream write error: " + std::string(std::strerror(errno)));
        }
        // rename replaces the target in one step; readers see either the old file or the new one.
        if (rename(Temporary.c_str(), Target.c_str()) != 0)
            CannotCreate(FileName, errno);
    } catch (...) {
        // Until the rename succeeds, the old file is untouched, so removing the temporary restores
        // the prior state.
        unlink(Temporary.c_str());
        throw;
    }
    // Outside the try block: after a successful rename the temporary name is gone, so a
    // folder-sync failure must not unlink anything.
    SyncFolder(FolderOf(Target));
}
