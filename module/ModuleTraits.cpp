// TWin32Traits on our own class meta-objects: a level-0 write gives the root's class (and the
// classes of inline frames under it) a method table that ends with one entry per handler record,
// so the writer names handler ids; class names are replaced through the meta-object. Both are
// given back when the outermost write ends.
#include "ModuleTraits.h"
#include "EventIterator.h"
#include "RVXDsgModule.h"

#include "rtl/PropAccess.h"

#include <algorithm>
#include <unordered_set>

namespace {
// Handler ids live in the code part of a method value; real code is never this low.
bool IsHandlerId(const void* Code) {
    return Code && !IsCallableCode(Code);
}

void* HandlerCode(const TEventHandler* Handler) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(Handler->Id));
}

// The classes whose method tables the writer consults: the root's, and each inline frame's under
// it (the writer names the events of a frame's parts through the frame's class).
void CollectLookupClasses(TComponent* AComponent, std::vector<TClass>& AClasses,
                          std::unordered_set<TClass>& ASeen) {
    if (ASeen.insert(AComponent->ClassType()).second)
        AClasses.push_back(AComponent->ClassType());
    for (TComponent* Child : AComponent->ComponentList())
        if (Child->ComponentState().Contains(csInline))
            CollectLookupClasses(Child, AClasses, ASeen);
}
} // namespace

TWin32Traits::~TWin32Traits() {
    RestoreMethodTables();
    RestoreClassNames();
}

void TWin32Traits::ClearEventHandlers(TComponent*) {}

void TWin32Traits::MarkEventHandlers() {
    TEventIterator::Iterate(FModule->Root(), [this](TPersistent* Instance, PPropInfo PropInfo) {
        if (TEventHandler* Handler = GetEventProp(Instance, PropInfo))
            Handler->MarkFlag = true;
    });
}

TEventHandler* TWin32Traits::GetEventProp(TPersistent* AInstance, PPropInfo APropInfo) {
    TMethod Value = GetMethodProp(AInstance, APropInfo);
    if (!IsHandlerId(Value.Code))
        return nullptr;
    return FModule->FindEventHandlerById(
        static_cast<int32_t>(reinterpret_cast<uintptr_t>(Value.Code)));
}

void TWin32Traits::SetEventProp(TPersistent* AInstance, PPropInfo APropInfo,
                                TEventHandler* AEventHandler) {
    TMethod Value;
    if (AEventHandler)
        Value.Code = HandlerCode(AEventHandler);
    SetMethodProp(AInstance, APropInfo, Value);
}

void TWin32Traits::BeforeRead(int, TReader* AReader) {
    AReader->OnFindMethod = MakeEvent<&TWin32Traits::FindMethod>(this);
}

void TWin32Traits::AfterRead(int) {}

// A published method of the root's class loads as that method; any other name as a handler of
// the reading owner. Never fails, so an unknown handler name never stops a load.
void TWin32Traits::FindMethod(TReader* Reader, const std::string& MethodName, void*& Address,
                              bool& Error) {
    TComponent* Root = Reader->Root();
    void* Real = Root ? Root->MethodAddress(MethodName) : nullptr;
    if (Real) {
        Address = Real;
    } else {
        TComponent* Owner = FModule->ReadingEventOwner() ? FModule->ReadingEventOwner() : Root;
        Address = HandlerCode(FModule->GetOrCreateEventHandler(Owner, MethodName));
    }
    Error = false;
}

void TWin32Traits::BeforeWrite(int ALevel, TWriter*) {
    if (ALevel != 0 || !FModule->Root())
        return;
    FMdTbl.clear();
    for (int I = 0; I < FModule->EventHandlerCount(); ++I) {
        TEventHandler* Handler = FModule->EventHandlers(I);
        FMdTbl.push_back({Handler->Name, HandlerCode(Handler), nullptr});
    }
    std::vector<TClass> Classes;
    std::unordered_set<TClass> Seen;
    CollectLookupClasses(FModule->Root(), Classes, Seen);
    for (TClass Class : Classes)
        InstallHandlerTable(Class);
}

void TWin32Traits::InstallHandlerTable(TClass AClass) {
    const TMethodTable* Before = AClass->MethodTable();
    auto BeforeCopy = Before ? std::make_shared<const TMethodTable>(*Before) : nullptr;
    FOldTbl.push_back({AClass, Before, BeforeCopy});
    auto Table = std::make_shared<TMethodTable>();
    if (Before)
        for (size_t I = 0; I < Before->Count(); ++I)
            Table->Add((*Before)[I]);
    for (const TMethodEntry& Entry : FMdTbl)
        Table->Add(Entry);
    // With no entries at all the class has no table for the write.
    AClass->ReplaceMethodTable(Table->Count() ? std::move(Table) : nullptr);
}

void TWin32Traits::AfterWrite(int ALevel) {
    if (ALevel != 0)
        return;
    RestoreMethodTables();
    RestoreClassNames();
}

void TWin32Traits::RestoreMethodTables() {
    for (auto It = FOldTbl.rbegin(); It != FOldTbl.rend(); ++It) {
        It->Class_->RestoreMethodTable();
        // The class carried someone else's replacement before: give that back.
        if (It->Class_->MethodTable() != It->Before)
            It->Class_->ReplaceMethodTable(It->BeforeCopy);
    }
    FOldTbl.clear();
    FMdTbl.clear();
}

void TWin32Traits::ReplaceClassName(TClass AClass, const TRVXString& ANewName) {
    if (AClass->ClassName() == ANewName)
        return;
    auto It = std::find_if(FClsNameRepls.begin(), FClsNameRepls.end(),
                           [&](const auto& Repl) { return Repl->Class_ == AClass; });
    TWin32ClassNameRepl* Repl;
    if (It == FClsNameRepls.end()) {
        FClsNameRepls.push_back(std::make_unique<TWin32ClassNameRepl>(AClass));
        Repl = FClsNameRepls.back().get();
        Repl->OriginName = AClass->ClassName();
    } else {
        Repl = It->get();
    }
    Repl->CurName = ANewName;
    AClass->ReplaceClassName(Repl->CurName);
}

void TWin32Traits::RestoreClassNames() {
    for (const auto& Repl : FClsNameRepls)
        Repl->Class_->ReplaceClassName(Repl->OriginName);
    FClsNameRepls.clear();
}
