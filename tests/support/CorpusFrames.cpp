/*
 * Decides which corpus form files have a frame as root, for tests that load them. CorpusFrameFiles
 * reads MANIFEST.tsv once into a cached set of paths whose features include frame. IsCorpusFrame
 * maps a path to its manifest form and falls back to scanning the file's root properties for a
 * TabOrder.
 */
#include "CorpusFrames.h"
#include "TestRequirements.h"

#include <fstream>
#include <sstream>
#include <string_view>

namespace {

std::filesystem::path CorpusFolder() {
    return SharedFolder() / "corpus";
}

// The manifest's last column: the file's features, comma separated.
constexpr int FeaturesColumn = 5;

bool StartsWith(std::string_view Text, std::string_view Prefix) {
    return Text.substr(0, Prefix.size()) == Prefix;
}

// The root's own properties are the lines indented by two spaces before its first child.
bool RootStoresTabOrder(const std::filesystem::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::string Line;
    std::getline(In, Line); // the root's header
    while (std::getline(In, Line)) {
        if (!StartsWith(Line, "  ") || StartsWith(Line, "   "))
            continue;
        const std::string_view Content = std::string_view(Line).substr(2);
        for (std::string_view Child : {"object ", "inherited ", "inline "})
            if (StartsWith(Content, Child))
                return false;
        if (StartsWith(Content, "TabOrder ="))
            return true;
    }
    return false;
}

} // namespace

const std::set<std::string>& CorpusFrameFiles() {
    // Built once, on the first call. If the manifest cannot be opened, the set stays empty.
    static const std::set<std::string> Files = [] {
        std::set<std::string> Out;
        std::ifstream In(CorpusFolder() / "MANIFEST.tsv");
        for (std::string Line; std::getline(In, Line);) {
            std::istringstream Fields(Line);
            std::string Path, Field, Features;
            std::getline(Fields, Path, '\t');
            // Keeps the last field read out of up to five after the path, which is the sixth
            // column, or the last column on a shorter row.
            for (int I = 0; I < FeaturesColumn && std::getline(Fields, Field, '\t'); ++I)
                Features = Field;
            // Wrapping in commas matches frame only as a whole item: "a,frame" matches, "frameset"
            // does not.
            if (("," + Features + ",").find(",frame,") != std::string::npos)
                Out.insert(Path);
        }
        return Out;
    }();
    return Files;
}

bool IsCorpusFrame(const std::filesystem::path& Path) {
    // Both sides are canonicalised so that symlinks and ".." resolve alike, and generic_string
    // gives the forward slashes the manifest uses.
    const std::filesystem::path Relative =
        std::filesystem::weakly_canonical(Path).lexically_relative(
            std::filesystem::weakly_canonical(CorpusFolder()));
    return CorpusFrameFiles().count(Relative.generic_string()) > 0 || RootStoresTabOrder(Path);
}
