// The clipboard commands: data of a named format put on the clipboard or read from it, as text
// or as the bytes of a file, between processes.
#pragma once

#include <string>

// Puts Bytes on the clipboard as the format Name and prints "clipboard-set"; throws EOSError
// when it cannot.
void ClipboardPut(const std::string& Name, const std::string& Bytes);

// Reads the data of the format Name and prints "clipboard: TEXT", or with ToFile writes it there
// and prints "clipboard: N bytes"; "clipboard: (none)" when nobody offers it. A transfer that
// fails prints "clipboard-error: WHY" and gives 1.
int ClipboardGet(const std::string& Name, const std::string& ToFile);

// The bytes of a file; throws EFOpenError when it cannot be read.
std::string FileContents(const std::string& Path);
