// TMemoryStream: a growable stream held in memory.
#pragma once

#include "Stream.h"

#include <string_view>

class TMemoryStream : public TStream {
    RVX_CLASS(TMemoryStream, TStream)
public:
    TMemoryStream() = default;
    ~TMemoryStream() override;

    Longint Read(void* Buffer, Longint Count) override;
    Longint Write(const void* Buffer, Longint Count) override;
    Int64 Seek(Int64 Offset, TSeekOrigin Origin) override;
    Int64 Size() override { return FSize; }
    // Growing keeps the content and zero-fills; the position stays unless it is past the end.
    void SetSize(Int64 NewSize) override;

    void* Memory() { return FMemory; }
    const void* Memory() const { return FMemory; }
    std::string_view Bytes() const { return {static_cast<const char*>(FMemory), FSize}; }
    Int64 Capacity() const { return static_cast<Int64>(FCapacity); }
    void SetCapacity(Int64 NewCapacity);
    void Clear();

    void LoadFromStream(TStream& Stream);
    void LoadFromFile(std::string_view FileName);
    void SaveToStream(TStream& Stream);
    void SaveToFile(std::string_view FileName);

private:
    // Room for at least MinCapacity bytes, grown geometrically so that appends stay amortised O(1).
    void Reserve(size_t MinCapacity);

    char* FMemory = nullptr;
    size_t FSize = 0;
    size_t FCapacity = 0;
    size_t FPosition = 0;
};
