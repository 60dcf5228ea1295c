/*
 * Keeps four side distances and four size limits, and runs OnChange when a setter, SetBounds or
 * Assign stores new values. Single-side setters go through Change, which does nothing when the
 * value is unchanged. SetBounds and the Assign methods replace all fields together, so listeners
 * hear one notification instead of one per field. Size limits refuse negative values, and
 * Constrain treats 0 as no limit.
 */
#include "ControlsMargins.h"

#include "rtl/Exceptions.h"
#include "rtl/Format.h"

void TCustomMargins::Change(Integer& Side, Integer Value) {
    if (Side == Value)
        return;
    Side = Value;
    OnChange(this);
}

void TCustomMargins::SetBounds(Integer ALeft, Integer ATop, Integer ARight, Integer ABottom) {
    // Comparing all four sides first means that setting the same bounds again raises no OnChange,
    // and a real change raises exactly one.
    if (FLeft == ALeft && FTop == ATop && FRight == ARight && FBottom == ABottom)
        return;
    FLeft = ALeft;
    FTop = ATop;
    FRight = ARight;
    FBottom = ABottom;
    OnChange(this);
}

void TCustomMargins::Assign(TPersistent* Source) {
    // Only another margins object is copied side by side; any other source goes to the base
    // Assign.
    if (auto* M = dynamic_cast<TCustomMargins*>(Source)) {
        SetBounds(M->FLeft, M->FTop, M->FRight, M->FBottom);
        return;
    }
    inherited::Assign(Source);
}

void TSizeConstraints::Publish(TPublisher<TSizeConstraints>& P) {
    P.Property("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight)
        .Default(0);
    P.Property("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth).Default(0);
    P.Property("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight)
        .Default(0);
    P.Property("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth).Default(0);
}

void TSizeConstraints::Change(Integer& Limit, Integer Value) {
    // A negative limit throws before anything is stored, so the old limit stays and no OnChange
    // runs.
    if (Value < 0)
        throw EInvalidOperation(Format("Size limit must not be negative (%d)", {Value}));
    if (Limit == Value)
        return;
    Limit = Value;
    OnChange(this);
}

Integer TSizeConstraints::Constrain(Integer Value, Integer Min, Integer Max) {
    // Max is applied before Min, so Min wins when the two conflict: Value 50, Min 100, Max 80
    // gives 80 and then 100.
    if (Max > 0 && Value > Max)
        Value = Max;
    if (Min > 0 && Value < Min)
        Value = Min;
    return Value;
}

void TSizeConstraints::Assign(TPersistent* Source) {
    if (auto* C = dynamic_cast<TSizeConstraints*>(Source)) {
        FMaxHeight = C->FMaxHeight;
        FMaxWidth = C->FMaxWidth;
        FMinHeight = C->FMinHeight;
        FMinWidth = C->FMinWidth;
        // Runs once for all four limits, even when they already matched the source.
        OnChange(this);
        return;
    }
    inherited::Assign(Source);
}
