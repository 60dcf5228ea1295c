// Movable global memory blocks, errors, module and thread identity.
#pragma once

#include "Win32Types.h"

#include <string>

HGLOBAL GlobalAlloc(UINT Flags, size_t Bytes);
void* GlobalLock(HGLOBAL Block);
BOOL GlobalUnlock(HGLOBAL Block);
size_t GlobalSize(HGLOBAL Block);
HGLOBAL GlobalFree(HGLOBAL Block); // nullptr on success, the block on failure

DWORD GetLastError();
void SetLastError(DWORD Code);
std::string SysErrorMessage(DWORD Code);
// Raises EOSError with the text of the last error.
[[noreturn]] void RaiseLastOSError();

HMODULE GetModuleHandle(const char* Name);
DWORD GetCurrentThreadId();
