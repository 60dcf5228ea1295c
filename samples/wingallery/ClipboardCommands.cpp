/*
 * Moves data of a named clipboard format onto the clipboard and off it, and reads whole files for
 * it. The name is registered on every call, so a process that puts and one that gets agree on the
 * same format number. A get copies the whole global block, as large as GlobalSize reports it.
 */
#include "ClipboardCommands.h"

#include "win32/Windows.h"

#include "rtl/Exceptions.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

void ClipboardPut(const std::string& Name, const std::string& Bytes) {
    UINT Format = RegisterClipboardFormat(Name.c_str());
    // The block is allocated before the clipboard is opened. An empty Bytes gives a zero-size
    // block and skips the copy.
    HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, Bytes.size());
    if (!Format || !Block || !OpenClipboard(nullptr))
        throw EOSError("Cannot put data on the clipboard");
    if (!Bytes.empty())
        std::memcpy(GlobalLock(Block), Bytes.data(), Bytes.size());
    GlobalUnlock(Block);
    // Emptying first drops every other format, so afterwards only Format is offered.
    EmptyClipboard();
    SetClipboardData(Format, Block);
    if (!CloseClipboard())
        throw EOSError("Cannot put data on the clipboard: " + SysErrorMessage(GetLastError()));
    std::printf("clipboard-set\n");
    std::fflush(stdout);
}

int ClipboardGet(const std::string& Name, const std::string& ToFile) {
    UINT Format = RegisterClipboardFormat(Name.c_str());
    // Cleared first so that any nonzero code afterwards comes from the calls below. A format
    // nobody offers sets no error and ends in "(none)".
    SetLastError(ERROR_SUCCESS);
    std::optional<std::string> Data;
    if (IsClipboardFormatAvailable(Format) && OpenClipboard(nullptr)) {
        if (HGLOBAL Block = GetClipboardData(Format)) {
            auto* Bytes = static_cast<const char*>(GlobalLock(Block));
            Data = Bytes ? std::string(Bytes, GlobalSize(Block)) : std::string();
            GlobalUnlock(Block);
        }
        CloseClipboard();
    }
    if (DWORD Error = GetLastError()) {
        std::printf("clipboard-error: %s\n", SysErrorMessage(Error).c_str());
        return 1;
    }
    if (!Data)
        std::printf("clipboard: (none)\n");
    else if (ToFile.empty())
        std::printf("clipboard: %s\n", Data->c_str());
    else {
        // A temporary stream, closed at the end of this statement before the size is printed.
        std::ofstream(ToFile, std::ios::binary) << *Data;
        std::printf("clipboard: %zu bytes\n", Data->size());
    }
    return 0;
}

std::string FileContents(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    if (!In)
        throw EFOpenError("Cannot open file \"" + Path + "\"");
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}
