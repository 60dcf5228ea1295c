/*
 * Bodies of Abort and AssertFailed; AssertFailed joins message, unit and line into one text.
 */
#include "Exceptions.h"

void Abort() { throw EAbort("Operation aborted"); }

void AssertFailed(std::string_view Message, std::string_view Unit, int Line) {
    std::string Text(Message.empty() ? std::string_view("Assertion failure") : Message);
    throw EAssertionFailed(Format("%s (%s, line %d)", {Text, std::string(Unit), Line}));
}
