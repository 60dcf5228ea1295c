// What a test needs of the machine beyond the project itself: the shared folder laid beside it
// (the form corpus, the test vectors, the peer's sources) and a few programs. When one is missing
// the test is skipped with a message saying what is missing, so a clone of the project alone
// passes; under CI (CI=true), where setup.sh installs the programs and the shared folder is laid
// beside the clone, a missing one fails the test instead, so CI cannot pass without running it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

// Whether this is CI's run (CI=true in the environment).
bool RunningUnderCI();

// The shared folder: $RVX_SHARED_DIR when set, else "shared" beside the source tree.
std::filesystem::path SharedFolder();
// Empty when the shared folder is there; else the message that says it is not.
std::string MissingSharedFolder();

// Empty when every program is found on the PATH; else which are missing.
std::string MissingPrograms(std::initializer_list<const char*> Names);

// Skips the current test with the reason Why (fails it under CI); nothing when Why is empty.
// For a test body or SetUp.
#define RVX_REQUIRE(Why)                                                                           \
    do {                                                                                           \
        if (const std::string RvxMissing_ = (Why); !RvxMissing_.empty()) {                         \
            if (RunningUnderCI())                                                                  \
                GTEST_FAIL() << RvxMissing_ << " (required under CI)";                             \
            else                                                                                   \
                GTEST_SKIP() << RvxMissing_;                                                       \
        }                                                                                          \
    } while (false)

// Skips (fails under CI) the current test unless the shared folder is there.
#define RVX_REQUIRE_SHARED_FOLDER() RVX_REQUIRE(MissingSharedFolder())
