// The module's platform traits: what lets the platform's own stream reader and writer carry
// handler names for handler ids, and write a class under another name. Our class meta-objects
// hold a replaceable name and method table, so the traits change those for the outermost write
// and give every class back what it had when the write ends, also when it fails.
#pragma once

#include "EventHandler.h"

#include "classes/Reader.h"
#include "classes/Writer.h"

#include <memory>
#include <vector>

class TRVXModule;

class IModuleTraits : public TObject {
    RVX_CLASS(IModuleTraits, TObject)
public:
    // Forgets platform data of AOwner's handlers (of all handlers for none).
    virtual void ClearEventHandlers(TComponent* AOwner) = 0;
    // Sets MarkFlag on every record an event property under the root refers to.
    virtual void MarkEventHandlers() = 0;
    // AClass is written as ANewName until the outermost write ends.
    virtual void ReplaceClassName(TClass AClass, const TRVXString& ANewName) = 0;
    // ALevel: the read or write level before it is raised; for the After calls, after lowering.
    virtual void BeforeRead(int ALevel, TReader* AReader) = 0;
    virtual void AfterRead(int ALevel) = 0;
    virtual void BeforeWrite(int ALevel, TWriter* AWriter) = 0;
    virtual void AfterWrite(int ALevel) = 0;
    virtual TEventHandler* GetEventProp(TPersistent* AInstance, PPropInfo APropInfo) = 0;
    virtual void SetEventProp(TPersistent* AInstance, PPropInfo APropInfo,
                              TEventHandler* AEventHandler) = 0;
};

// One class whose name is replaced during the current write.
class TWin32ClassNameRepl : public TObject {
    RVX_CLASS(TWin32ClassNameRepl, TObject)
public:
    explicit TWin32ClassNameRepl(TClass AClass) : Class_(AClass) {}
    TClass Class_;
    // The name the class had before its first replacement; empty until then.
    TRVXString OriginName;
    TRVXString CurName;
};

class TWin32Traits : public IModuleTraits {
    RVX_CLASS(TWin32Traits, IModuleTraits)
public:
    explicit TWin32Traits(TRVXModule* AModule) : FModule(AModule) {}
    ~TWin32Traits() override;

    void ClearEventHandlers(TComponent* AOwner) override;
    void MarkEventHandlers() override;
    void ReplaceClassName(TClass AClass, const TRVXString& ANewName) override;
    void BeforeRead(int ALevel, TReader* AReader) override;
    void AfterRead(int ALevel) override;
    void BeforeWrite(int ALevel, TWriter* AWriter) override;
    void AfterWrite(int ALevel) override;
    TEventHandler* GetEventProp(TPersistent* AInstance, PPropInfo APropInfo) override;
    void SetEventProp(TPersistent* AInstance, PPropInfo APropInfo,
                      TEventHandler* AEventHandler) override;

private:
    // A class whose method table is replaced for the write, with what to give it back.
    struct TOldTable {
        TClass Class_;
        const TMethodTable* Before;
        std::shared_ptr<const TMethodTable> BeforeCopy;
    };
    void FindMethod(TReader* Reader, const std::string& MethodName, void*& Address, bool& Error);
    void InstallHandlerTable(TClass AClass);
    void RestoreMethodTables();
    void RestoreClassNames();

    TRVXModule* FModule;
    std::vector<TOldTable> FOldTbl;
    // The handler entries every replaced table ends with.
    std::vector<TMethodEntry> FMdTbl;
    std::vector<std::unique_ptr<TWin32ClassNameRepl>> FClsNameRepls;
};
