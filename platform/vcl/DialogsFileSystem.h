// The file and folder helpers the file dialogs and their callers need: existence tests, the
// current folder, and the parts of a path. Paths are UTF-8 with "/" between the parts; nothing
// goes through a shell, so spaces, quotes and wildcard characters in names are plain characters.
#pragma once

#include <string>
#include <string_view>

bool FileExists(const std::string& Name);      // an existing file (or a link to one), not a folder
bool DirectoryExists(const std::string& Name); // an existing folder (or a link to one)
std::string GetCurrentDir();

// "/a/b/c.frm" -> "/a/b/", "c.frm", ".frm". A name that starts with a dot and has no other dot
// (".profile") has no extension.
std::string ExtractFilePath(std::string_view Name);
std::string ExtractFileName(std::string_view Name);
std::string ExtractFileExt(std::string_view Name);
std::string IncludeTrailingPathDelimiter(std::string_view Path);
// Name made absolute against BaseDir (when relative) with "." and ".." parts resolved by text;
// "~" is not expanded.
std::string ExpandFileName(std::string_view Name, std::string_view BaseDir);
// The folder above Dir ("/" stays "/").
std::string ParentDirectory(std::string_view Dir);
