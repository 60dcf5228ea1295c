/*
 * Helpers that report whether a test's outside needs are met. Each returns an empty string when
 * everything is present and a reason otherwise. The shared folder comes from RVX_SHARED_DIR or the
 * built-in default.
 */
#include "TestRequirements.h"

#include <cstdlib>
#include <sstream>
#include <string_view>
#include <unistd.h>

bool RunningUnderCI() {
    const char* CI = std::getenv("CI");
    return CI && std::string_view(CI) == "true";
}

std::filesystem::path SharedFolder() {
    const char* Override = std::getenv("RVX_SHARED_DIR");
    // An empty RVX_SHARED_DIR is treated like an unset one.
    return Override && *Override ? std::filesystem::path(Override)
                                 : std::filesystem::path(RVX_SHARED_DIR);
}

std::string MissingSharedFolder() {
    const std::filesystem::path Folder = SharedFolder();
    std::error_code Error;
    if (std::filesystem::is_directory(Folder / "corpus", Error))
        return {};
    return "the shared folder " + Folder.string() +
           " (form corpus, test vectors, peer sources) is not beside the project";
}

std::string MissingPrograms(std::initializer_list<const char*> Names) {
    const char* Path = std::getenv("PATH");
    std::string Missing;
    for (const char* Name : Names) {
        bool Found = false;
        // Falls back to /usr/bin:/bin when PATH is unset.
        std::istringstream Folders(Path ? Path : "/usr/bin:/bin");
        for (std::string Folder; !Found && std::getline(Folders, Folder, ':');)
            Found = !Folder.empty() && access((Folder + "/" + Name).c_str(), X_OK) == 0;
        if (!Found)
            Missing += (Missing.empty() ? "" : ", ") + std::string(Name);
    }
    return Missing.empty() ? "" : Missing + " not installed (setup.sh installs it)";
}
