/*
 * Gives each test its own folder, created with mkdtemp in the system temporary folder and named
 * rvx-Suite.Name plus a random suffix. The destructor deletes the folder and everything in it,
 * unless the running test has already failed, in which case it prints the path and keeps the
 * files.
 */
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace {
// "Suite.Name" of the running test, with characters a file name should not hold replaced.
std::string TestName() {
    const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string Name = Info ? std::string(Info->test_suite_name()) + "." + Info->name() : "test";
    // Parameterised test names contain '/', which would otherwise add a directory level to the
    // path.
    for (char& C : Name)
        if (C == '/' || C == ' ')
            C = '_';
    return Name;
}
} // namespace

TTestFolder::TTestFolder() {
    std::string Template =
        (std::filesystem::temp_directory_path() / ("rvx-" + TestName() + "-XXXXXX")).string();
    if (!mkdtemp(Template.data()))
        throw std::runtime_error("cannot create a folder like " + Template);
    FPath = Template;
}

TTestFolder::~TTestFolder() {
    const auto* Info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (Info && Info->result()->Failed()) {
        std::printf("the test's files are kept in %s\n", FPath.c_str());
        return;
    }
    std::error_code Ignored;
    std::filesystem::remove_all(FPath, Ignored);
}
