// TComponent's part in streaming: its data, and the designer position of non-visual components.
#include "Component.h"
#include "Reader.h"
#include "Writer.h"

namespace {
uint16_t LowWord(int32_t Value) {
    return static_cast<uint16_t>(static_cast<uint32_t>(Value) & 0xFFFF);
}
uint16_t HighWord(int32_t Value) {
    return static_cast<uint16_t>(static_cast<uint32_t>(Value) >> 16);
}
int32_t MakeLong(uint16_t Low, uint16_t High) {
    return static_cast<int32_t>(static_cast<uint32_t>(High) << 16 | Low);
}
} // namespace

void TComponent::ReadState(TReader* Reader) {
    if (Reader->Parent() && HasParent())
        SetParentComponent(Reader->Parent());
    Reader->ReadData(this);
}

void TComponent::WriteState(TWriter* Writer) {
    Writer->WriteData(this);
}

void TComponent::DefineProperties(TFiler* Filer) {
    TPersistent::DefineProperties(Filer);
    if (PositionIsPublished())
        return;
    auto* Ancestor = dynamic_cast<TComponent*>(Filer->Ancestor());
    int32_t Inherited = Ancestor ? Ancestor->FDesignInfo : 0;
    // The words are unsigned; the stream keeps only 16 bits of what it holds.
    Filer->DefineProperty(
        "Left",
        [this](TReader* R) {
            FDesignInfo = MakeLong(static_cast<uint16_t>(R->ReadInteger()), HighWord(FDesignInfo));
        },
        [this](TWriter* W) { W->WriteInteger(LowWord(FDesignInfo)); },
        LowWord(FDesignInfo) != LowWord(Inherited));
    Filer->DefineProperty(
        "Top",
        [this](TReader* R) {
            FDesignInfo = MakeLong(LowWord(FDesignInfo), static_cast<uint16_t>(R->ReadInteger()));
        },
        [this](TWriter* W) { W->WriteInteger(HighWord(FDesignInfo)); },
        HighWord(FDesignInfo) != HighWord(Inherited));
}
