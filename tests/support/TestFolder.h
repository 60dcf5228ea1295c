// A fresh folder for what one test writes, under the system's temporary folder and named after
// the test, so that tests never write into the build tree nor into each other's files. It is
// removed when the test passes and kept, with its place in the log, when the test fails.
#pragma once

#include <filesystem>
#include <string>

class TTestFolder {
public:
    TTestFolder();
    ~TTestFolder();
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;

    const std::filesystem::path& Path() const { return FPath; }
    std::filesystem::path operator/(const std::string& Name) const { return FPath / Name; }

private:
    std::filesystem::path FPath;
};
