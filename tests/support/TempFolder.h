// A fresh folder of one test's own in the temporary folder, removed with all it holds at the end.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

class TTempFolder {
public:
    explicit TTempFolder(const std::string& Prefix) {
        std::string Pattern =
            (std::filesystem::temp_directory_path() / (Prefix + "-XXXXXX")).string();
        if (!mkdtemp(Pattern.data()))
            throw std::runtime_error("cannot create a folder like " + Pattern);
        FPath = Pattern;
    }
    ~TTempFolder() {
        std::error_code Ignored;
        std::filesystem::remove_all(FPath, Ignored);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    std::filesystem::path operator/(const std::string& Name) const { return FPath / Name; }

private:
    std::filesystem::path FPath;
};
