/*
 * Reads a text form into Root like the plain reader, but keeps and returns the parts the reader
 * cannot place, after registering the placeholder classes. It then writes Root once to a scratch
 * stream with baseline capture on, so later writes can tell changed parts from unchanged ones.
 */
#include "FormTextKeeping.h"

#include "ControlPlaceholder.h"

#include "classes/MemoryStream.h"
#include "classes/StreamFormat.h"
#include "classes/Writer.h"

std::vector<TKeptPart> ReadComponentTextKeeping(TComponent* Root, std::string_view Text) {
    RegisterControlPlaceholders();
    TMemoryStream Source, Binary;
    Source.WriteBuffer(Text.data(), static_cast<Int64>(Text.size()));
    Source.SetPosition(0);
    ObjectTextToBinary(Source, Binary);
    Binary.SetPosition(0);
    std::vector<TKeptPart> Kept;
    {
        TReader Reader(Binary, 4096);
        Reader.SetKeepUnknown(true);
        Reader.ReadRootComponent(Root);
        // The kept parts are copied out and the reader's scope ends before the baseline write
        // begins.
        Kept = Reader.KeptParts();
    }
    // What the writer stores right after the read is the baseline changes are told from.
    TMemoryStream Scratch;
    TWriter Writer(Scratch, 4096);
    Writer.SetCaptureBaseline(true);
    Writer.WriteDescendent(Root, nullptr);
    return Kept;
}
