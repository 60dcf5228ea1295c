/*
 * Converts the text form into binary form in memory and streams that into Root with a reader,
 * rewinding each stream before it is read.
 */
#include "FormText.h"

#include "classes/MemoryStream.h"
#include "classes/Reader.h"
#include "classes/StreamFormat.h"

void ReadComponentText(TComponent* Root, std::string_view Text) {
    TMemoryStream Source, Binary;
    Source.WriteBuffer(Text.data(), static_cast<Int64>(Text.size()));
    Source.SetPosition(0);
    ObjectTextToBinary(Source, Binary);
    Binary.SetPosition(0);
    TReader Reader(Binary, 4096);
    Reader.ReadRootComponent(Root);
}
