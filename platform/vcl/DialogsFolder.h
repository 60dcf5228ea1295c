// What a file dialog lists for a folder: its sub-folders, then the files that pass the filter.
#pragma once

#include <string>
#include <vector>

struct TFolderEntry {
    std::string Name;
    bool IsFolder = false;
};

// Folders first (".." on top unless Dir is the root), then the files matching Masks (all files
// when Masks is empty), each group sorted by name without regard to case. Names starting with a
// dot are hidden unless ShowHidden. A folder that cannot be read raises EOSError with the folder
// and the system's reason.
std::vector<TFolderEntry> ListFolder(const std::string& Dir, const std::vector<std::string>& Masks,
                                     bool ShowHidden);
