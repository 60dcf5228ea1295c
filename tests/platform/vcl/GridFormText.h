// The text form file of a root, as the stock-control tests compare what the writer stores.
#pragma once

#include "classes/Component.h"
#include "classes/MemoryStream.h"
#include "classes/StreamFormat.h"
#include "classes/Writer.h"

#include <string>

inline std::string SaveAsText(TComponent* Root) {
    TMemoryStream Binary, Text;
    {
        TWriter Writer(Binary, 4096);
        Writer.WriteRootComponent(Root);
    }
    Binary.SetPosition(0);
    ObjectBinaryToText(Binary, Text);
    return std::string(static_cast<const char*>(Text.Memory()), static_cast<size_t>(Text.Size()));
}
