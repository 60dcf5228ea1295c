// Helpers of the stream format tests: the transforms on strings, and files of the shared corpus.
#pragma once

#include "../../support/FileBytes.h"
#include "TestRequirements.h"
#include "classes/MemoryStream.h"
#include "classes/StreamFormat.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

inline const std::filesystem::path SharedDir = SharedFolder();

inline std::string WithoutCR(std::string Text) {
    std::erase(Text, '\r');
    return Text;
}

// Runs a transform from one string of bytes to another.
template <class TTransform>
std::string Transformed(std::string_view Input, TTransform Transform) {
    TMemoryStream In, Out;
    In.WriteBuffer(Input.data(), static_cast<Int64>(Input.size()));
    In.SetPosition(0);
    Transform(In, Out);
    return std::string(Out.Bytes());
}

inline std::string TextToBinary(std::string_view Text) {
    return Transformed(Text, [](TStream& I, TStream& O) { ObjectTextToBinary(I, O); });
}

inline std::string BinaryToText(std::string_view Binary, TTextFormOptions Options = {}) {
    return Transformed(Binary, [&](TStream& I, TStream& O) { ObjectBinaryToText(I, O, Options); });
}

inline std::string ResourceToText(std::string_view Binary) {
    return Transformed(Binary, [](TStream& I, TStream& O) { ObjectResourceToText(I, O); });
}

inline std::string TextToResource(std::string_view Text) {
    return Transformed(Text, [](TStream& I, TStream& O) { ObjectTextToResource(I, O); });
}

// The files of a corpus folder (one level of repository folders below it), sorted.
inline std::vector<std::filesystem::path> CorpusFiles(const std::string& Folder) {
    std::vector<std::filesystem::path> Files;
    for (const auto& Entry :
         std::filesystem::recursive_directory_iterator(SharedDir / "corpus" / Folder))
        if (Entry.is_regular_file())
            Files.push_back(Entry.path());
    std::sort(Files.begin(), Files.end());
    return Files;
}

// The name a corpus file has in the manifest: "<owner>__<repo>/<file>".
inline std::string CorpusName(const std::filesystem::path& Path) {
    return Path.parent_path().filename().string() + "/" + Path.filename().string();
}
