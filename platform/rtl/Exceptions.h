// The exception classes of the platform. All derive from Exception, which carries a message.
#pragma once

#include "Format.h"

#include <exception>
#include <string>
#include <string_view>

// what() points into the stored message, so that pointer stays valid until SetMessage or
// destruction.
class Exception : public std::exception {
public:
    explicit Exception(std::string Msg) : FMessage(std::move(Msg)) {}
    // The message is formatted at construction. A bad format or a mismatched argument raises
    // EConvertError from Format instead.
    Exception(std::string_view Fmt, std::initializer_list<TVarRec> Args)
        : FMessage(Format(Fmt, Args)) {}

    const std::string& Message() const { return FMessage; }
    void SetMessage(std::string Msg) { FMessage = std::move(Msg); }
    const char* what() const noexcept override { return FMessage.c_str(); }
    // The class name as the platform reports it ("EListError").
    virtual const char* ClassName() const { return "Exception"; }

private:
    std::string FMessage;
};

// Each class made by RVX_EXCEPTION takes all of Parent's constructors and reports its own name as
// ClassName: EWriteError reports "EWriteError". Catching a parent also catches its children; for
// example, EStreamError catches the whole filer family below.
#define RVX_EXCEPTION(Name, Parent)                                                                \
    class Name : public Parent {                                                                   \
    public:                                                                                        \
        using Parent::Parent;                                                                      \
        const char* ClassName() const override { return #Name; }                                   \
    }

RVX_EXCEPTION(EAbort, Exception);
RVX_EXCEPTION(EListError, Exception);
RVX_EXCEPTION(EStringListError, Exception);
RVX_EXCEPTION(EConvertError, Exception);
RVX_EXCEPTION(EAbstractError, Exception);
RVX_EXCEPTION(EAssertionFailed, Exception);
RVX_EXCEPTION(EInvalidOperation, Exception);
RVX_EXCEPTION(EInvalidCast, Exception);
RVX_EXCEPTION(EInvalidPointer, Exception);
RVX_EXCEPTION(EOutOfMemory, Exception);
RVX_EXCEPTION(EOSError, Exception);
RVX_EXCEPTION(EComponentError, Exception);
RVX_EXCEPTION(EPropertyError, Exception);
RVX_EXCEPTION(EPropertyConvertError, Exception);
RVX_EXCEPTION(EParserError, Exception);
RVX_EXCEPTION(EStreamError, Exception);
RVX_EXCEPTION(EFCreateError, EStreamError);
RVX_EXCEPTION(EFOpenError, EStreamError);
// EReadError, EWriteError, EClassNotFound, EMethodNotFound and EInvalidImage all derive from this,
// and it derives from EStreamError.
RVX_EXCEPTION(EFilerError, EStreamError);
RVX_EXCEPTION(EReadError, EFilerError);
RVX_EXCEPTION(EWriteError, EFilerError);
RVX_EXCEPTION(EClassNotFound, EFilerError);
RVX_EXCEPTION(EMethodNotFound, EFilerError);
RVX_EXCEPTION(EInvalidImage, EFilerError);

// Raises EAbort, the silent exception.
[[noreturn]] void Abort();

// Raises EAssertionFailed with "Message (Unit, line N)"; an empty message reads "Assertion failure".
[[noreturn]] void AssertFailed(std::string_view Message, std::string_view Unit, int Line);

// The do/while(false) makes the macro a single statement, safe before an else. Message and Unit
// are evaluated only when the condition fails, and __LINE__ is the line of the assertion's use.
#define RVX_ASSERT(Condition, Message, Unit)                                                       \
    do {                                                                                           \
        if (!(Condition))                                                                          \
            ::AssertFailed((Message), (Unit), __LINE__);                                           \
    } while (false)
