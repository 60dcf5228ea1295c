/*
 * Emulates movable global memory blocks with one process-wide table that owns every block and is
 * keyed by the block's own address, which also serves as its HGLOBAL. Each function looks the
 * handle up in that table first, so a freed or unknown handle fails with ERROR_INVALID_HANDLE
 * instead of being dereferenced. A block holds zero-filled bytes and a lock count, and its data
 * never moves while it lives. GlobalFromBytes and GlobalToBytes copy whole blocks to and from
 * std::string.
 */
#include "GlobalMemory.h"
#include "Win32Styles.h"
#include "WinBase.h"

#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {
// One allocation may not exceed this; larger requests fail as out of memory.
constexpr size_t MaxBlock = size_t(1) << 30;

// Data's size is fixed at allocation, so pointers returned by GlobalLock stay valid until
// GlobalFree erases the block.
struct TGlobalBlock {
    std::vector<uint8_t> Data;
    int Locks = 0;
};

// A function-local static, so the table exists before its first use from any other static
// initialiser.
std::unordered_map<TGlobalBlock*, std::unique_ptr<TGlobalBlock>>& Blocks() {
    static std::unordered_map<TGlobalBlock*, std::unique_ptr<TGlobalBlock>> Table;
    return Table;
}

TGlobalBlock* FindBlock(HGLOBAL H) {
    auto It = Blocks().find(reinterpret_cast<TGlobalBlock*>(H));
    if (It == Blocks().end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return It->second.get();
}
} // namespace

// The flags are ignored: every block is movable in the same way and zero-filled.
HGLOBAL GlobalAlloc(UINT, size_t Bytes) {
    if (Bytes > MaxBlock) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto B = std::make_unique<TGlobalBlock>();
    B->Data.assign(Bytes, 0);
    TGlobalBlock* Raw = B.get();
    Blocks()[Raw] = std::move(B);
    return reinterpret_cast<HGLOBAL>(Raw);
}

void* GlobalLock(HGLOBAL Block) {
    TGlobalBlock* B = FindBlock(Block);
    // A zero-byte block cannot be locked; it has no address to hand out.
    if (!B || B->Data.empty())
        return nullptr;
    ++B->Locks;
    return B->Data.data();
}

BOOL GlobalUnlock(HGLOBAL Block) {
    TGlobalBlock* B = FindBlock(Block);
    if (!B || B->Locks == 0)
        return FALSE;
    // TRUE while other locks remain: two locks then one unlock give TRUE, the second unlock gives
    // FALSE. Unlocking an unlocked block is also FALSE.
    return --B->Locks > 0 ? TRUE : FALSE;
}

size_t GlobalSize(HGLOBAL Block) {
    TGlobalBlock* B = FindBlock(Block);
    return B ? B->Data.size() : 0;
}

// Returns null on success and the handle itself when it is unknown.
HGLOBAL GlobalFree(HGLOBAL Block) {
    if (!FindBlock(Block))
        return Block;
    Blocks().erase(reinterpret_cast<TGlobalBlock*>(Block));
    return nullptr;
}

HGLOBAL GlobalFromBytes(const std::string& Bytes) {
    HGLOBAL H = GlobalAlloc(GMEM_MOVEABLE, Bytes.size());
    if (H && !Bytes.empty())
        std::memcpy(FindBlock(H)->Data.data(), Bytes.data(), Bytes.size());
    return H;
}

std::string GlobalToBytes(HGLOBAL Block) {
    TGlobalBlock* B = FindBlock(Block);
    return B ? std::string(B->Data.begin(), B->Data.end()) : std::string();
}

bool IsGlobalBlock(HGLOBAL Block) {
    return Blocks().count(reinterpret_cast<TGlobalBlock*>(Block)) != 0;
}
