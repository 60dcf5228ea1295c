// What a name typed into a file dialog means, seen from the folder the dialog shows: a folder to
// open, a mask to list with, or a file to accept (with the default extension added), or an error
// to tell the user.
#pragma once

#include <string>

struct TNameRules {
    std::string DefaultExt; // without the dot ("frm")
    bool FileMustExist = false;
    bool PathMustExist = false;
    bool OverwritePrompt = false;
};

enum class TNameOutcome {
    Nothing,    // blank
    OpenFolder, // Path is a folder to show
    UseMask,    // show Path (a folder) listing only what matches Mask
    Accept,     // Path is the chosen file; ask first when AskOverwrite
    Refuse,     // Message tells why
};

struct TNameResult {
    TNameOutcome Outcome = TNameOutcome::Nothing;
    std::string Path;
    std::string Mask;
    std::string Message;
    bool AskOverwrite = false;
};

// Typed is taken literally (no shell, no "~"); relative names are relative to Dir.
TNameResult ResolveTypedName(const std::string& Dir, const std::string& Typed,
                             const TNameRules& Rules);
// Name with "." + DefaultExt added when its file part has no extension (and DefaultExt is set).
std::string WithDefaultExt(const std::string& Name, const std::string& DefaultExt);
// The question asked before an existing file is replaced.
std::string OverwriteQuestion(const std::string& Path);
