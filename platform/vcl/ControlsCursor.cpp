/*
 * Converts between cursor values and their names through one table, in both directions, and
 * registers the same two conversions for TCursor with the integer-constant registry so streamed
 * properties can use the names. RegisterCursorIdents needs to run only once.
 */
#include "ControlsCursor.h"

#include "rtl/IntegerConsts.h"

#include <iterator>

// crSize has no entry because it has the same value as crSizeAll, so -22 is named crSizeAll and
// the name crSize is not recognised.
static const TIdentMapEntry CursorNames[] = {
    {crDefault, "crDefault"},
    {crNone, "crNone"},
    {crArrow, "crArrow"},
    {crCross, "crCross"},
    {crIBeam, "crIBeam"},
    {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},
    {crSizeNWSE, "crSizeNWSE"},
    {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},
    {crHourGlass, "crHourGlass"},
    {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},
    {crHSplit, "crHSplit"},
    {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"},
    {crNo, "crNo"},
    {crAppStart, "crAppStart"},
    {crHelp, "crHelp"},
    {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},
};

bool CursorToIdent(int32_t Cursor, std::string& Ident) {
    return IntToIdent(Cursor, Ident, CursorNames, std::size(CursorNames));
}

bool IdentToCursor(std::string_view Ident, int32_t& Cursor) {
    int64_t Value = 0;
    if (!IdentToInt(Ident, Value, CursorNames, std::size(CursorNames)))
        return false;
    Cursor = static_cast<int32_t>(Value);
    return true;
}

void RegisterCursorIdents() {
    // The function-local static runs the registration once, however often this is called.
    static const bool Done = [] {
        RegisterIntegerConsts(
            TypeInfo<TCursor>(),
            [](std::string_view Ident, int64_t& Value) {
                return IdentToInt(Ident, Value, CursorNames, std::size(CursorNames));
            },
            [](int64_t Value, std::string& Ident) {
                return IntToIdent(Value, Ident, CursorNames, std::size(CursorNames));
            });
        return true;
    }();
    (void)Done;
}
