// Every grab handle window of an engine, in the order the handles joined (by serial). A handle
// joins at the end and leaves by a binary search, leaving a hole that a later pass closes, so
// thousands come and go in little time and the list is walked without chasing tree nodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TMouseHandleBase;

class TMouseHandleList {
public:
    // AHandle's serial is above those of the handles listed (each handle gets a new one).
    void Insert(TMouseHandleBase* AHandle);
    void Erase(TMouseHandleBase* AHandle);
    // The handles listed, in order: a copy, so handles may come and go while it is walked.
    std::vector<TMouseHandleBase*> Snapshot() const;
    size_t size() const { return FSlots.size() - FHoles; }

private:
    struct TSlot {
        uint64_t Serial;
        TMouseHandleBase* Handle; // none once it left
    };

public:
    // Walks the handles listed, in order, while none comes or goes.
    class TIterator {
    public:
        TIterator(std::vector<TSlot>::const_iterator At, std::vector<TSlot>::const_iterator End)
            : FAt(At), FEnd(End) {
            SkipHoles();
        }
        TMouseHandleBase* operator*() const { return FAt->Handle; }
        TIterator& operator++() {
            ++FAt;
            SkipHoles();
            return *this;
        }
        bool operator!=(const TIterator& Other) const { return FAt != Other.FAt; }

    private:
        void SkipHoles() {
            while (FAt != FEnd && !FAt->Handle)
                ++FAt;
        }
        std::vector<TSlot>::const_iterator FAt, FEnd;
    };
    TIterator begin() const { return {FSlots.begin(), FSlots.end()}; }
    TIterator end() const { return {FSlots.end(), FSlots.end()}; }

private:
    // The first slot whose serial is above Serial.
    std::vector<TSlot>::iterator After(uint64_t Serial);

    std::vector<TSlot> FSlots; // by serial
    size_t FHoles = 0;
};
