// The clipboard: one item per format, owned by this process or read from another through the
// backend. Registered formats are named; the name is what other processes see.
#include "Backend.h"
#include "GlobalMemory.h"
#include "Input.h"
#include "WinBase.h"
#include "WindowImpl.h"

#include "rtl/Unicode.h"

#include <algorithm>
#include <cstring>

namespace {
// One store is shared by every clipboard call in the process. Items map a format id to a global
// block that the store owns and frees. Open pairs OpenClipboard with CloseClipboard. Changed
// records that EmptyClipboard or SetClipboardData ran during the current open session.
struct TClipboardStore {
    std::map<UINT, HGLOBAL> Items; // ours, or foreign data fetched while open
    bool Open = false;
    bool Changed = false;
    bool Local = true; // false once another process took the clipboard over
    HWND Owner = nullptr;
};

// The function-local static is built on first use, so every caller gets the same store whatever
// the order of startup.
TClipboardStore& Store() {
    static TClipboardStore S;
    return S;
}

// Text formats map to fixed names, and any other format uses its registered atom name. A format
// that was never registered gets an empty name, which matches no foreign format.
std::string FormatName(UINT Format) {
    if (Format == CF_TEXT)
        return "UTF8_STRING";
    if (Format == CF_UNICODETEXT)
        return "text/x-utf16";
    const std::string* Name = AtomName(Format);
    return Name ? *Name : std::string();
}

// Each block is freed before the map is cleared, so the map never keeps a handle that has already
// been freed.
void FreeItems() {
    for (auto& [Format, Block] : Store().Items)
        GlobalFree(Block);
    Store().Items.clear();
}

// The error is set only on failure. Callers return at once when this gives false.
bool RequireOpen() {
    if (!Store().Open)
        SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return Store().Open;
}

// The formats of another process that owns the clipboard (else nullopt); none readable when it
// did not tell them, with the error set.
std::optional<std::vector<std::string>> ForeignFormats() {
    auto* B = CurrentBackend();
    auto Foreign = B ? B->ForeignClipboardFormats() : std::nullopt;
    if (!Foreign)
        return std::nullopt;
    if (Foreign->Error)
        SetLastError(Foreign->Error);
    return Foreign->Value.value_or(std::vector<std::string>());
}
} // namespace

UINT RegisterClipboardFormat(const char* Name) {
    // An id of zero means the name could not be registered.
    UINT Id = RegisterAtomName(Name);
    if (!Id)
        SetLastError(ERROR_INVALID_PARAMETER);
    return Id;
}

UINT RegisterClipboardFormatW(const char16_t* Name) {
    if (!Name)
        return RegisterClipboardFormat(nullptr);
    // Wide names are converted to UTF-8, so both variants share one atom table and give the same
    // id for the same name.
    return RegisterClipboardFormat(Utf16ToUtf8(Name).c_str());
}

int GetClipboardFormatName(UINT Format, char* Buffer, int Size) {
    const std::string* Name = AtomName(Format);
    if (!Name || !Buffer || Size <= 0)
        return 0;
    // At most Size - 1 bytes are copied, leaving room for the terminator. For example, the name
    // "abcdef" with Size 4 becomes "abc" and the call returns 3.
    std::string N = Name->substr(0, size_t(Size - 1));
    std::memcpy(Buffer, N.data(), N.size());
    Buffer[N.size()] = 0;
    return int(N.size());
}

BOOL OpenClipboard(HWND Owner) {
    auto& S = Store();
    // Opens do not nest, so a second open before CloseClipboard fails.
    if (S.Open)
        return FALSE;
    if (Owner && !CheckWnd(Owner))
        return FALSE;
    S.Open = true;
    // Changed starts clear, so CloseClipboard reports only the changes made in this session.
    S.Changed = false;
    S.Owner = Owner;
    // Another process may own the clipboard now; its data is fetched on demand.
    if (ForeignFormats()) {
        // Items kept from before are dropped because another process now owns the data. Local
        // false sends later reads to the backend.
        S.Local = false;
        FreeItems();
    }
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!RequireOpen())
        return FALSE;
    FreeItems();
    // Emptying takes the clipboard back for this process, and CloseClipboard then reports the
    // takeover.
    Store().Local = true;
    Store().Changed = true;
    return TRUE;
}

HGLOBAL SetClipboardData(UINT Format, HGLOBAL Data) {
    if (!RequireOpen())
        return nullptr;
    // Format zero and handles that are not global blocks are rejected before the store changes.
    if (!Format || !IsGlobalBlock(Data)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto& Items = Store().Items;
    auto It = Items.find(Format);
    // The old block is freed unless the same handle is set again. Freeing it in that case would
    // free the block that is about to be stored.
    if (It != Items.end() && It->second != Data)
        GlobalFree(It->second);
    // From here on the store owns Data and frees it in FreeItems.
    Items[Format] = Data;
    Store().Local = true;
    Store().Changed = true;
    return Data;
}

HGLOBAL GetClipboardData(UINT Format) {
    if (!RequireOpen())
        return nullptr;
    auto& S = Store();
    auto It = S.Items.find(Format);
    // A cached item is returned first, so a foreign format is fetched only once while it stays
    // cached.
    if (It != S.Items.end())
        return It->second;
    // Local data has no fallback: a missing format is simply absent.
    if (S.Local)
        return nullptr;
    auto* B = CurrentBackend();
    if (!B)
        return nullptr;
    TForeignClipboard<std::string> Read = B->ForeignClipboardData(FormatName(Format));
    if (Read.Error)
        SetLastError(Read.Error);
    if (!Read.Value)
        return nullptr;
    HGLOBAL H = GlobalFromBytes(*Read.Value);
    // The fetched bytes are cached under the format, and the store owns the new block.
    if (H)
        S.Items[Format] = H;
    return H;
}

BOOL CloseClipboard() {
    auto& S = Store();
    if (!RequireOpen())
        return FALSE;
    // The clipboard closes before the backend is asked, so it stays closed even when FALSE comes
    // back.
    S.Open = false;
    // The backend hears of a takeover only when this session changed local data.
    const bool Taken = S.Changed && S.Local;
    S.Changed = false;
    if (auto* B = CurrentBackend(); B && Taken)
        if (DWORD Error = B->ClipboardTaken()) {
            SetLastError(Error);
            return FALSE;
        }
    return TRUE;
}

BOOL IsClipboardFormatAvailable(UINT Format) {
    auto& S = Store();
    // While another process owns the clipboard, the answer is found by name. An empty foreign list
    // therefore answers FALSE for every format.
    if (auto Foreign = ForeignFormats()) {
        std::string Name = FormatName(Format);
        return std::find(Foreign->begin(), Foreign->end(), Name) != Foreign->end();
    }
    return S.Local && S.Items.count(Format) ? TRUE : FALSE;
}

UINT EnumClipboardFormats(UINT Format) {
    auto& Items = Store().Items;
    // std::map keeps items in id order, so upper_bound gives the next larger id. With items 1 and
    // 13, calls with 0, 1 and 13 return 1, 13 and 0.
    auto It = Items.upper_bound(Format);
    return It == Items.end() ? 0 : It->first;
}

HWND GetClipboardOwner() {
    // A foreign owner is not a window of this process, so the result is null.
    return Store().Local ? Store().Owner : nullptr;
}

std::vector<std::pair<std::string, std::string>> ClipboardItemsForExport() {
    std::vector<std::pair<std::string, std::string>> Out;
    // Foreign data is never exported back.
    if (!Store().Local)
        return Out;
    for (auto& [Format, Block] : Store().Items)
        Out.push_back({FormatName(Format), GlobalToBytes(Block)});
    return Out;
}

void ClipboardLost() {
    // Lost ownership is ignored while the clipboard is open, so handles returned during the
    // session stay valid.
    if (Store().Open)
        return;
    FreeItems();
    Store().Local = false;
}
