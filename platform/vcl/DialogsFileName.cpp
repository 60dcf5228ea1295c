/*
 * Turns a name typed into a file dialog into one decision: open a folder, list with a mask, accept
 * a file, or refuse with a message. ResolveTypedName tests the cases in a fixed order (existing
 * folder, then mask, then file), expanding against the shown folder and adding the default
 * extension before the last existence checks. WithDefaultExt and OverwriteQuestion serve it and
 * the dialog.
 */
#include "DialogsFileName.h"

#include "DialogsFileSystem.h"
#include "DialogsFilter.h"

#include "rtl/Format.h"
#include "rtl/StrUtils.h"

namespace {

TNameResult Refuse(const std::string& Message) {
    TNameResult Result;
    Result.Outcome = TNameOutcome::Refuse;
    Result.Message = Message;
    return Result;
}

TNameResult MissingFolder(const std::string& Folder) {
    return Refuse(
        Format("The folder \"%s\" does not exist.\nCheck the path and try again.", {Folder}));
}

} // namespace

std::string WithDefaultExt(const std::string& Name, const std::string& DefaultExt) {
    if (DefaultExt.empty() || !ExtractFileExt(Name).empty())
        return Name;
    // A leading dot is dropped, so "frm" and ".frm" both turn "a" into "a.frm"; a DefaultExt of
    // just "." leaves Name as it is.
    const std::string Ext = DefaultExt[0] == '.' ? DefaultExt.substr(1) : DefaultExt;
    return Ext.empty() ? Name : Name + "." + Ext;
}

std::string OverwriteQuestion(const std::string& Path) {
    return Format("File \"%s\" already exists.\nDo you want to replace it?", {Path});
}

TNameResult ResolveTypedName(const std::string& Dir, const std::string& Typed,
                             const TNameRules& Rules) {
    TNameResult Result;
    if (Trim(Typed).empty())
        return Result;
    const std::string Full = ExpandFileName(Typed, Dir);
    if (DirectoryExists(Full)) {
        Result.Outcome = TNameOutcome::OpenFolder;
        Result.Path = Full;
        return Result;
    }
    // The folder holding Full, without its trailing slash: "/a/b/c.frm" gives "/a/b/".
    const std::string Folder = ExpandFileName(ExtractFilePath(Full), "/");
    // A file whose name holds "*" or "?" is still that file, not a mask.
    if (IsMask(ExtractFileName(Typed)) && !FileExists(Full)) {
        if (!DirectoryExists(Folder))
            return MissingFolder(Folder);
        Result.Outcome = TNameOutcome::UseMask;
        Result.Path = Folder;
        Result.Mask = ExtractFileName(Typed);
        return Result;
    }
    // Typed is not blank here, so back() has a character; a name ending in "/" that is not an
    // existing folder is reported as a missing folder, not taken as a file name.
    if (Typed.back() == '/')
        return MissingFolder(Full);
    if ((Rules.PathMustExist || Rules.FileMustExist) && !DirectoryExists(Folder))
        return MissingFolder(Folder);
    Result.Path = WithDefaultExt(Full, Rules.DefaultExt);
    if (DirectoryExists(Result.Path)) {
        // "name" + ".ext" happens to be a folder: open it rather than choose it.
        Result.Outcome = TNameOutcome::OpenFolder;
        return Result;
    }
    const bool Exists = FileExists(Result.Path);
    if (Rules.FileMustExist && !Exists)
        return Refuse(
            Format("File \"%s\" not found.\nCheck the file name and try again.", {Result.Path}));
    Result.Outcome = TNameOutcome::Accept;
    Result.AskOverwrite = Rules.OverwritePrompt && Exists;
    return Result;
}
