// TTextBuffer: text built by appending, as the conversion to the text form writes it. An append
// is a room check and a copy, inline; the memory comes from the large-block allocator, so a big
// text is not first touched page by page.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

class TTextBuffer {
public:
    explicit TTextBuffer(size_t Capacity);
    ~TTextBuffer();
    TTextBuffer(const TTextBuffer&) = delete;
    TTextBuffer& operator=(const TTextBuffer&) = delete;

    void Append(std::string_view Text) {
        std::memcpy(Claim(Text.size()), Text.data(), Text.size());
    }
    void Append(char C) { *Claim(1) = C; }
    void AppendFill(size_t Count, char C) { std::memset(Claim(Count), C, Count); }
    // Room for up to Count bytes written in place; Commit(End) keeps those before End.
    char* Room(size_t Count) {
        if (static_cast<size_t>(FLimit - FEnd) < Count)
            Grow(Count);
        return FEnd;
    }
    void Commit(char* End) { FEnd = End; }

    size_t Size() const { return static_cast<size_t>(FEnd - FStart); }
    std::string_view View() const { return {FStart, Size()}; }

private:
    char* Claim(size_t Count) {
        char* At = Room(Count);
        FEnd += Count;
        return At;
    }
    void Grow(size_t Count);

    char* FStart = nullptr;
    char* FEnd = nullptr;
    char* FLimit = nullptr;
};
