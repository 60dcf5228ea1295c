// The lock state as an XML document. The bytes written are fixed (byte order mark, declaration,
// CR LF and TABs, attribute order), so the writer is our own; documents are read with pugixml,
// which takes any well-formed document and ignores what it does not know.
#include "LockModes.h"

#include "designer/engine/Engine.h"

#include "classes/FileStream.h"
#include "classes/MemoryStream.h"
#include "classes/Stream.h"
#include "rtl/StrUtils.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {
const char* const LockAttributeNames[] = {
    "nomove",  "noresize", "nodelete", "noinsertin", "nocopy",  "custom1", "custom2",
    "custom3", "custom4",  "custom5",  "custom6",    "custom7", "custom8"};
constexpr int LockItemCount = 13;

std::string EscapeAttribute(const std::string& Value) {
    std::string Out;
    Out.reserve(Value.size());
    for (char C : Value) {
        switch (C) {
        case '&':
            Out += "&amp;";
            break;
        case '<':
            Out += "&lt;";
            break;
        case '>':
            Out += "&gt;";
            break;
        case '"':
            Out += "&quot;";
            break;
        default:
            Out += C;
        }
    }
    return Out;
}

class TLockWriter {
public:
    explicit TLockWriter(TRVXCustomDesigner* ADesigner) : FDesigner(ADesigner) {}

    // The elements of the components AOwner owns, at nesting level ALevel.
    void WriteElements(TComponent* AOwner, int ALevel, std::string& Out) {
        for (TComponent* X : AOwner->ComponentList()) {
            const bool Frame = TEngine::IsInlineFrame(X) && FrameHasLocks(X);
            TRVXDesignerLockMode Mode;
            const bool Locked = FDesigner->TryGetLockMode(X, Mode) && Mode.Bits() != 0;
            if (!Locked && !Frame)
                continue;
            const std::string Indent = "\r\n" + std::string(static_cast<size_t>(ALevel), '\t');
            Out += Indent + "<component name=\"" + EscapeAttribute(X->Name()) + "\"";
            for (int Item = 0; Item < LockItemCount; ++Item)
                if (Mode.Contains(static_cast<TRVXDesignerLockModeItem>(Item)))
                    Out += std::string(" ") + LockAttributeNames[Item] + "=\"1\"";
            std::string Children;
            if (Frame)
                WriteElements(X, ALevel + 1, Children);
            if (Children.empty())
                Out += "/>";
            else
                Out += ">" + Children + Indent + "</component>";
        }
    }

private:
    bool FrameHasLocks(TComponent* AFrame) {
        for (TComponent* C : AFrame->ComponentList())
            if (FDesigner->GetLockMode(C).Bits() != 0 ||
                (TEngine::IsInlineFrame(C) && FrameHasLocks(C)))
                return true;
        return false;
    }

    TRVXCustomDesigner* FDesigner;
};

void ReadElements(TRVXCustomDesigner* Designer, const pugi::xml_node& E, TComponent* AOwner) {
    for (pugi::xml_node Child : E.children()) {
        if (Child.type() != pugi::node_element || std::string(Child.name()) != "component")
            continue;
        pugi::xml_attribute Name = Child.attribute("name");
        if (!Name)
            continue;
        TComponent* Component = AOwner->FindComponent(Name.value());
        if (!Component)
            continue;
        TRVXDesignerLockMode Mode;
        for (int Item = 0; Item < LockItemCount; ++Item) {
            // A value that does not read as a boolean is not true: the item stays out.
            pugi::xml_attribute A = Child.attribute(LockAttributeNames[Item]);
            bool Value = false;
            if (A && TryStrToBool(A.value(), Value) && Value)
                Mode.Include(static_cast<TRVXDesignerLockModeItem>(Item));
        }
        Designer->LockComponent(Component, Mode);
        if (TEngine::IsInlineFrame(Component))
            ReadElements(Designer, Child, Component);
    }
}
} // namespace

void TRVXCustomDesigner::SaveLockState(TStream& AStream) {
    CheckActive();
    std::string Elements;
    TLockWriter(this).WriteElements(FEng->Root(), 1, Elements);
    std::string Document = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n";
    Document += Elements.empty() ? "<locklist/>" : "<locklist>" + Elements + "\r\n</locklist>";
    AStream.WriteBuffer(Document.data(), static_cast<Longint>(Document.size()));
}

void TRVXCustomDesigner::LoadLockState(TStream& AStream) {
    CheckActive();
    const Int64 Size = AStream.Size() - AStream.Position();
    std::vector<char> Bytes(static_cast<size_t>(std::max<Int64>(Size, 0)));
    if (!Bytes.empty())
        AStream.ReadBuffer(Bytes.data(), static_cast<Longint>(Bytes.size()));
    pugi::xml_document Doc;
    // Entities are never expanded beyond the predefined ones, so a crafted document cannot blow up.
    const pugi::xml_parse_result Result =
        Doc.load_buffer(Bytes.data(), Bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!Result)
        throw ERVXDesigner(std::string("Lock state is not a valid XML document: ") +
                           Result.description() + " at offset " + std::to_string(Result.offset));
    ReadElements(this, Doc.document_element(), FEng->Root());
}

// The document is built in memory first and written beside the file, then renamed over it, so a
// failed save never leaves an empty or half-written file in place of the previous one.
void TRVXCustomDesigner::SaveLockState(const TRVXString& AFileName) {
    CheckActive();
    TMemoryStream Document;
    SaveLockState(Document);
    const TRVXString Temporary = AFileName + ".saving";
    try {
        TFileStream File(Temporary, fmCreate);
        File.WriteBuffer(Document.Memory(), Document.Size());
    } catch (...) {
        std::remove(Temporary.c_str());
        throw;
    }
    if (std::rename(Temporary.c_str(), AFileName.c_str()) != 0) {
        std::remove(Temporary.c_str());
        throw EFCreateError("Cannot create file \"" + AFileName + "\". " + std::strerror(errno));
    }
}

void TRVXCustomDesigner::LoadLockState(const TRVXString& AFileName) {
    CheckActive();
    TFileStream File(AFileName, fmOpenRead | fmShareDenyWrite);
    LoadLockState(File);
}
