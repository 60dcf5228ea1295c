// TFileStream: a stream on a file, with the platform's open modes and share modes. Share modes
// hold among processes (and among streams of one process) through advisory whole-file locks, as
// far as Linux allows: a stream that denies others anything holds a lock for its lifetime.
#pragma once

#include "Stream.h"

#include <string>
#include <string_view>

enum : uint16_t {
    fmCreate = 0xFF00, // create or truncate, then read and write
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareCompat = 0x0000, // as exclusive
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
};

class TFileStream : public TStream {
    RVX_CLASS(TFileStream, TStream)
public:
    // EFCreateError "Cannot create file "<name>". <reason>" for fmCreate, EFOpenError
    // "Cannot open file "<name>". <reason>" otherwise.
    TFileStream(std::string_view FileName, uint16_t Mode);
    // Takes over a handle opened elsewhere (closed with the stream), no lock taken.
    TFileStream(int Handle, std::string_view FileName);
    ~TFileStream() override;

    Longint Read(void* Buffer, Longint Count) override;
    Longint Write(const void* Buffer, Longint Count) override;
    Int64 Seek(Int64 Offset, TSeekOrigin Origin) override;
    Int64 Size() override;
    void SetSize(Int64 NewSize) override;

    const std::string& FileName() const { return FFileName; }
    int Handle() const { return FHandle; }

private:
    std::string FFileName;
    int FHandle = -1;
};
