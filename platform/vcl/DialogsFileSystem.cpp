/*
 * Thin wrappers over std::filesystem plus plain string slicing at "/" for the dialogs' path
 * handling. The existence tests pass an error_code, so a path that cannot be examined reads as
 * absent instead of throwing.
 */
#include "DialogsFileSystem.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

bool FileExists(const std::string& Name) {
    std::error_code Error;
    const fs::file_status Status = fs::status(fs::path(Name), Error);
    return !Error && fs::exists(Status) && !fs::is_directory(Status);
}

bool DirectoryExists(const std::string& Name) {
    std::error_code Error;
    return !Name.empty() && fs::is_directory(fs::path(Name), Error);
}

std::string GetCurrentDir() {
    std::error_code Error;
    const fs::path Dir = fs::current_path(Error);
    // When the working folder cannot be read, "/" is returned, so callers always get an absolute
    // path.
    return Error ? std::string("/") : Dir.string();
}

std::string ExtractFilePath(std::string_view Name) {
    const size_t Slash = Name.rfind('/');
    return Slash == std::string_view::npos ? std::string() : std::string(Name.substr(0, Slash + 1));
}

std::string ExtractFileName(std::string_view Name) {
    const size_t Slash = Name.rfind('/');
    return std::string(Slash == std::string_view::npos ? Name : Name.substr(Slash + 1));
}

std::string ExtractFileExt(std::string_view Name) {
    const std::string Base = ExtractFileName(Name);
    const size_t Dot = Base.rfind('.');
    // Dot == 0 keeps ".profile" without extension; "a.tar.gz" gives ".gz", the part from the last
    // dot on.
    return Dot == std::string::npos || Dot == 0 ? std::string() : Base.substr(Dot);
}

std::string IncludeTrailingPathDelimiter(std::string_view Path) {
    std::string Result(Path);
    if (Result.empty() || Result.back() != '/')
        Result += '/';
    return Result;
}

std::string ExpandFileName(std::string_view Name, std::string_view BaseDir) {
    fs::path Path(Name);
    if (Path.is_relative())
        Path = fs::path(BaseDir) / Path;
    // lexically_normal works on the text only, so ".." steps to the textual parent even past a
    // link: "/a/b/../c" gives "/a/c".
    std::string Result = Path.lexically_normal().string();
    // "/a/b/" normalises to "/a/b/"; keep folders without the trailing slash, except the root.
    while (Result.size() > 1 && Result.back() == '/')
        Result.pop_back();
    return Result.empty() ? std::string("/") : Result;
}

std::string ParentDirectory(std::string_view Dir) {
    return ExpandFileName("..", Dir);
}
