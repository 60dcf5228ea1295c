// Writing a root component as a text form file, as the designer saves it (line ends without
// carriage returns, for comparing).
#pragma once

#include "classes/Component.h"
#include "classes/MemoryStream.h"
#include "classes/StreamFormat.h"
#include "classes/Writer.h"

#include <string>

inline std::string WriteFormText(TComponent* Root) {
    TMemoryStream Binary, Text;
    {
        TWriter Writer(Binary, 4096);
        Writer.WriteDescendent(Root, nullptr);
    }
    Binary.SetPosition(0);
    ObjectBinaryToText(Binary, Text);
    std::string Result(static_cast<const char*>(Text.Memory()), static_cast<size_t>(Text.Size()));
    std::erase(Result, '\r');
    return Result;
}
