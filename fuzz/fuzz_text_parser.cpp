// Any bytes as a text form: the conversion either succeeds or raises EParserError, and what it
// reads comes back from its own text into the same binary form.
#include "classes/MemoryStream.h"
#include "classes/StreamFormat.h"
#include "rtl/Exceptions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TMemoryStream In, Binary;
    In.WriteBuffer(Data, static_cast<Int64>(Size));
    In.SetPosition(0);
    try {
        ObjectTextToBinary(In, Binary);
    } catch (const EParserError&) {
        return 0;
    } catch (const EWriteError&) {
        return 0; // a name longer than the binary form allows
    }
    TMemoryStream Text, Again;
    Binary.SetPosition(0);
    ObjectBinaryToText(Binary, Text);
    Text.SetPosition(0);
    ObjectTextToBinary(Text, Again);
    if (Again.Bytes() != Binary.Bytes())
        std::abort();
    return 0;
}
