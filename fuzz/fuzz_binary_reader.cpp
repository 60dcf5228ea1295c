// Any bytes as a binary component stream (with or without resource header): the conversion to
// text either succeeds or raises the platform's exceptions, and text it writes reads back into
// a binary form whose text is the same (but for infinities and NaNs, which have no text that
// reads back, as on the platform we follow).
#include "classes/MemoryStream.h"
#include "classes/StreamFormat.h"
#include "rtl/Exceptions.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TMemoryStream In, Text;
    In.WriteBuffer(Data, static_cast<Int64>(Size));
    In.SetPosition(0);
    try {
        if (Size > 0 && Data[0] == 0xFF)
            ObjectResourceToText(In, Text);
        else
            ObjectBinaryToText(In, Text);
    } catch (const EFilerError&) {
        return 0;
    } catch (const EStreamError&) {
        return 0;
    }
    TMemoryStream Binary, Again;
    Text.SetPosition(0);
    try {
        ObjectTextToBinary(Text, Binary);
    } catch (const EParserError&) {
        std::string_view Written = Text.Bytes();
        if (Written.find("INF") != Written.npos || Written.find("NAN") != Written.npos)
            return 0;
        throw;
    }
    Binary.SetPosition(0);
    ObjectBinaryToText(Binary, Again);
    if (Again.Bytes() != Text.Bytes())
        std::abort();
    return 0;
}
