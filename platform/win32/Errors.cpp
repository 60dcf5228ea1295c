// Last-error bookkeeping, module and thread identity.
#include "Win32Styles.h"
#include "WinBase.h"

#include "rtl/Exceptions.h"

#include <sys/syscall.h>
#include <unistd.h>

// Each thread keeps its own last-error code, starting at ERROR_SUCCESS, so a failure recorded on
// one thread never shows through GetLastError on another.
static thread_local DWORD GLastError = ERROR_SUCCESS;

DWORD GetLastError() {
    return GLastError;
}
void SetLastError(DWORD Code) {
    GLastError = Code;
}

// Maps a code to fixed text; any code not listed falls back to a formatted "Unknown error" line
// that carries the number.
std::string SysErrorMessage(DWORD Code) {
    switch (Code) {
    case ERROR_SUCCESS:
        return "The operation completed successfully";
    case ERROR_INVALID_HANDLE:
        return "The handle is invalid";
    case ERROR_NOT_ENOUGH_MEMORY:
        return "Not enough memory resources are available to process this command";
    case ERROR_INVALID_DATA:
        return "The data is invalid";
    case ERROR_TIMEOUT:
        return "This operation returned because the timeout period expired";
    case ERROR_INVALID_PARAMETER:
        return "The parameter is incorrect";
    case ERROR_INVALID_WINDOW_HANDLE:
        return "Invalid window handle";
    case ERROR_CANNOT_FIND_WND_CLASS:
        return "Cannot find window class";
    case ERROR_CLASS_ALREADY_EXISTS:
        return "Class already exists";
    case ERROR_INVALID_HOOK_HANDLE:
        return "Invalid hook handle";
    case ERROR_CLIPBOARD_NOT_OPEN:
        return "Thread does not have a clipboard open";
    default:
        return Format("Unknown error %d", {Code});
    }
}

// Always throws EOSError; when the last error is zero it still throws, with generic text instead
// of a code and message.
void RaiseLastOSError() {
    DWORD Code = GetLastError();
    if (Code == ERROR_SUCCESS)
        throw EOSError("A call to an OS function failed");
    throw EOSError(Format("System Error.  Code: %d.\n%s", {Code, SysErrorMessage(Code)}));
}

// The name argument is ignored, so every call returns the same address.
HMODULE GetModuleHandle(const char*) {
    // The program's own image: any stable, non-zero value identifies it.
    static char Anchor;
    return reinterpret_cast<HMODULE>(&Anchor);
}

// Asks the kernel for the calling thread's id through gettid, so each thread of the process gets
// its own value.
DWORD GetCurrentThreadId() {
    return static_cast<DWORD>(::syscall(SYS_gettid));
}
