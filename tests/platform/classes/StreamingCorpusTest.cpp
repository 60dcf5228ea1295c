// Real form files read through TReader into components that record whatever they meet, then
// written back through TWriter: the reader copes with real files, and the writer puts the same
// structure (flags, names, nesting, property order) back byte for byte.
#include "StreamingTestClasses.h"

#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Copies one value of the binary form, as raw bytes, through the reader's public reads.
void CopyRawValue(TReader& R, std::string& Out) {
    auto Bytes = [&](size_t Count) {
        char Chunk[4096];
        while (Count > 0) {
            size_t Now = std::min(Count, sizeof Chunk);
            R.Read(Chunk, Now);
            Out.append(Chunk, Now);
            Count -= Now;
        }
    };
    auto ShortString = [&] {
        uint8_t Length = 0;
        R.Read(&Length, 1);
        Out += static_cast<char>(Length);
        Bytes(Length);
        return Length;
    };
    auto Long = [&](size_t Unit) {
        uint32_t Length = 0;
        R.Read(&Length, 4);
        Out.append(reinterpret_cast<const char*>(&Length), 4);
        Bytes(size_t{Length} * Unit);
    };
    TValueType Type = R.ReadValue();
    Out += static_cast<char>(Type);
    switch (Type) {
    case vaInt8:
        return Bytes(1);
    case vaInt16:
        return Bytes(2);
    case vaInt32:
    case vaSingle:
        return Bytes(4);
    case vaInt64:
    case vaCurrency:
    case vaDate:
    case vaQWord:
        return Bytes(8);
    case vaExtended:
        return Bytes(10);
    case vaString:
    case vaIdent:
        ShortString();
        return;
    case vaLString:
    case vaUTF8String:
    case vaBinary:
        return Long(1);
    case vaWString:
    case vaUString:
        return Long(2);
    case vaSet:
        while (ShortString() != 0) {
        }
        return;
    case vaList:
        while (!R.EndOfList())
            CopyRawValue(R, Out);
        Out += static_cast<char>(R.ReadValue());
        return;
    case vaCollection:
        while (!R.EndOfList()) {
            if (R.NextValue() != vaList)
                CopyRawValue(R, Out); // the item's index
            Out += static_cast<char>(R.ReadValue());
            while (!R.EndOfList()) {
                ShortString();
                CopyRawValue(R, Out);
            }
            Out += static_cast<char>(R.ReadValue());
        }
        Out += static_cast<char>(R.ReadValue());
        return;
    default:
        return;
    }
}

// A component of any class: its class answers the name the stream gave, properties are kept as
// raw values in stream order, children in stream order.
class TRecorder : public TComponent {
    RVX_CLASS(TRecorder, TComponent)
public:
    using TComponent::TComponent;
    std::vector<std::pair<std::string, std::string>> FProps;
    std::vector<TRecorder*> FChildren;
    TRecorder* FParentRecorder = nullptr;

    bool PositionIsPublished() const override { return true; }
    bool HasParent() const override { return true; }
    void SetParentComponent(TComponent* Value) override {
        FParentRecorder = dynamic_cast<TRecorder*>(Value);
        if (FParentRecorder)
            FParentRecorder->FChildren.push_back(this);
    }
    void GetChildren(TGetChildProc Proc, TComponent*) override {
        for (TRecorder* Child : FChildren)
            Proc(Child);
    }
    void DefineProperties(TFiler* Filer) override {
        if (auto* Reader = dynamic_cast<TReader*>(Filer)) {
            std::string Name = Reader->PropName();
            Filer->DefineProperty(
                Name,
                [this, Name](TReader* R) {
                    FProps.emplace_back(Name, std::string());
                    CopyRawValue(*R, FProps.back().second);
                },
                nullptr, false);
            return;
        }
        for (const auto& [Name, Raw] : FProps)
            Filer->DefineProperty(
                Name, nullptr, [&Raw](TWriter* W) { W->Write(Raw.data(), Raw.size()); }, true);
    }
};

// One meta-object per class name met, descending from TRecorder.
TClass RecordedClass(const std::string& Name) {
    static std::map<std::string, std::unique_ptr<TMetaClass>> Classes;
    auto It = Classes.find(Name);
    if (It == Classes.end()) {
        It = Classes.emplace(Name, nullptr).first;
        It->second = std::make_unique<TMetaClass>(
            TMetaClass::TInit{It->first.c_str(), TRecorder::StaticClass(), nullptr, nullptr});
    }
    return It->second.get();
}

class TRecorded final : public TRecorder {
public:
    TRecorded(TComponent* AOwner, TClass Class) : TRecorder(AOwner), FClass(Class) {}
    TClass ClassType() const override { return FClass; }

private:
    TClass FClass;
};

struct THooks : THookLog {
    void FindClass(TReader*, const std::string& ClassName, TClass& Class) {
        Class = RecordedClass(ClassName);
    }
    void Create(TReader* Reader, TClass Class, TComponent*& Component) {
        Component = CreateObject<TRecorded>(Reader->Owner(), RecordedClass(Class->ClassName()));
    }
    // A descendant form's root is written against an ancestor so that it is flagged again.
    TComponent* InheritedRoot = nullptr;
    TOwnedPtr<TComponent> Dummy{TComponent::Create(nullptr)};
    void FindAncestor(TWriter*, TComponent* Component, const std::string&, TComponent*& Ancestor,
                      TComponent*& RootAncestor) {
        if (Component == InheritedRoot) {
            Ancestor = Dummy.get();
            RootAncestor = Dummy.get();
        }
    }
};

// The class name of the stream's root, and whether it is flagged inherited (a descendant form).
std::string RootClassName(const std::string& Bytes, bool& Inherited) {
    size_t At = 4;
    Inherited = (static_cast<uint8_t>(Bytes[At]) & 0xF1) == 0xF1;
    if ((static_cast<uint8_t>(Bytes[At]) & 0xF0) == 0xF0)
        ++At; // form files carry no child position on the root
    uint8_t Length = static_cast<uint8_t>(Bytes[At]);
    return Bytes.substr(At + 1, Length);
}

TEST(StreamingCorpus, RealFormsReadIntoRecordersAndWriteBackUnchanged) {
    RVX_REQUIRE_SHARED_FOLDER();
    TOwnedPtr<THooks> Hooks(CreateObject<THooks>());
    int Files = 0, Converted = 0, Read = 0, Identical = 0;
    std::vector<std::string> ReadFailures, Different;
    for (const auto& Path : CorpusFiles("dfm")) {
        if (Path.extension() != ".dfm")
            continue;
        ++Files;
        std::string Bytes;
        try {
            Bytes = TextToBinary(ReadFileBytes(Path));
        } catch (const Exception&) {
            continue; // the text conversion's own tests cover these
        }
        ++Converted;
        bool Inherited = false;
        TOwnedPtr<TRecorded> Root(
            CreateObject<TRecorded>(nullptr, RecordedClass(RootClassName(Bytes, Inherited))));
        Hooks->InheritedRoot = Inherited ? Root.get() : nullptr;
        auto Prepare = [&](TWriter& W) {
            W.OnFindAncestor = MakeEvent<&THooks::FindAncestor>(Hooks.get());
        };
        try {
            ReadFromBytes(Bytes, Root.get(), [&](TReader& R) {
                R.OnFindComponentClass = MakeEvent<&THooks::FindClass>(Hooks.get());
                R.OnCreateComponent = MakeEvent<&THooks::Create>(Hooks.get());
            });
        } catch (const Exception& E) {
            ReadFailures.push_back(CorpusName(Path) + ": " + E.Message());
            continue;
        }
        ++Read;
        if (WriteToBytes(Root.get(), nullptr, Prepare) == Bytes)
            ++Identical;
        else
            Different.push_back(CorpusName(Path));
    }
    // A recorder cannot stand in for what these files need: the ancestor form of a descendant
    // whose inherited children must already exist, and a grid that owns its detail panel (two
    // panels of the same name in one form), or the ancestor's child order.
    int NeedAncestor = 0;
    for (const auto& Failure : ReadFailures) {
        if (Failure.find(": Ancestor for '") != std::string::npos)
            ++NeedAncestor;
        else
            EXPECT_EQ(Failure, "sprokushev__Delphi/MASTER__oper_ree.dfm: A component named "
                               "RowDetailData already exists");
    }
    EXPECT_LE(ReadFailures.size(), static_cast<size_t>(NeedAncestor + 1));
    EXPECT_EQ(Different,
              std::vector<std::string>{
                  "LuckySpacy__Delphi-XE7-Projekte/DokuOrga__Formulare__fnt_DataExport.dfm"});
    std::printf("corpus: %d files, %d converted, %d read (%d need their ancestor form), "
                "%d written back byte for byte\n",
                Files, Converted, Read, NeedAncestor, Identical);
    EXPECT_GT(Converted, Files * 9 / 10);
    EXPECT_EQ(Identical + static_cast<int>(Different.size()), Read);
}

} // namespace
