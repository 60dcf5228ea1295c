/*
 * Reads one folder into the list a file dialog shows, collecting sub-folders and files that pass
 * the masks separately and then joining them as "..", folders, files. Failures while opening or
 * stepping through the folder become an EOSError naming the folder.
 */
#include "DialogsFolder.h"

#include "DialogsFilter.h"

#include "rtl/Exceptions.h"
#include "rtl/StrUtils.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void RaiseFolderError(const std::string& Dir, const std::error_code& Error) {
    throw EOSError("Cannot open the folder \"%s\": %s", {Dir, Error.message()});
}

void SortByName(std::vector<TFolderEntry>& Entries, size_t From) {
    std::sort(Entries.begin() + static_cast<std::ptrdiff_t>(From), Entries.end(),
              [](const TFolderEntry& A, const TFolderEntry& B) {
                  const int ByText = CompareText(A.Name, B.Name);
                  // Names that CompareText calls equal are ordered by their bytes, so "Readme" and
                  // "README" always come out in the same order.
                  return ByText != 0 ? ByText < 0 : A.Name < B.Name;
              });
}

} // namespace

std::vector<TFolderEntry> ListFolder(const std::string& Dir, const std::vector<std::string>& Masks,
                                     bool ShowHidden) {
    std::error_code Error;
    fs::directory_iterator It(fs::path(Dir), Error);
    if (Error)
        RaiseFolderError(Dir, Error);
    std::vector<TFolderEntry> Folders, Files;
    // increment(Error) reports a failure through Error instead of throwing filesystem_error.
    for (; It != fs::directory_iterator(); It.increment(Error)) {
        if (Error)
            RaiseFolderError(Dir, Error);
        std::string Name = It->path().filename().string();
        if (!ShowHidden && !Name.empty() && Name[0] == '.')
            continue;
        std::error_code StatusError;
        // A link counts as what it points to; a broken link is listed as a file.
        if (It->is_directory(StatusError))
            Folders.push_back({std::move(Name), true});
        else if (MatchesAnyMask(Name, Masks))
            Files.push_back({std::move(Name), false});
    }
    std::vector<TFolderEntry> Entries;
    Entries.reserve(Folders.size() + Files.size() + 1);
    // Comparing normalised paths makes "/" and "/./" both count as the root, which gets no "..".
    if (fs::path(Dir).lexically_normal() != fs::path("/"))
        Entries.push_back({"..", true});
    const size_t FirstFolder = Entries.size();
    Entries.insert(Entries.end(), Folders.begin(), Folders.end());
    // Each group is sorted from its own start index, so ".." stays on top and folders never mix
    // with files.
    SortByName(Entries, FirstFolder);
    const size_t FirstFile = Entries.size();
    Entries.insert(Entries.end(), Files.begin(), Files.end());
    SortByName(Entries, FirstFile);
    return Entries;
}
