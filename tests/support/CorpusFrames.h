// Which files of the real form-file corpus have a frame as their root. Such files are read into
// a TFrame, the others into a form.
#pragma once

#include <filesystem>
#include <set>
#include <string>

// The files whose features in the manifest say "frame", as paths relative to the corpus folder
// ("dfm/<repo>/<file>.dfm").
const std::set<std::string>& CorpusFrameFiles();
// Whether the corpus file at Path is a frame: the manifest says so, or its root stores a tab
// order, which a form does not have (the manifest misses a few frames).
bool IsCorpusFrame(const std::filesystem::path& Path);
