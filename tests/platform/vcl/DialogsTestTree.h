// A throw-away folder tree for the file dialog tests, removed again at the end.
#pragma once

#include "TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>

class TTempTree {
public:
    const std::string& Root() const { return FRoot; }
    std::string Path(const std::string& Relative) const { return FRoot + "/" + Relative; }
    // Names ending in "/" are folders, the others files holding their own name.
    void Make(std::initializer_list<std::string> Names) const {
        for (const std::string& Name : Names) {
            if (Name.back() == '/') {
                std::filesystem::create_directories(Path(Name));
            } else {
                std::filesystem::create_directories(
                    std::filesystem::path(Path(Name)).parent_path());
                std::ofstream(Path(Name)) << Name;
            }
        }
    }
    std::string Read(const std::string& Relative) const {
        std::ifstream In(Path(Relative));
        return std::string(std::istreambuf_iterator<char>(In), {});
    }

private:
    const TTestFolder FFolder;
    const std::string FRoot = FFolder.Path().string();
};
