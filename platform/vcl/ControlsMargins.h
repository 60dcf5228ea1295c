// How a control is laid out in its parent: the alignment and anchor kinds, the space kept
// around an aligned control (Margins) and inside a container (Padding), and size limits.
#pragma once

#include "classes/NotifyEvent.h"
#include "classes/Persistent.h"

#include "rtl/Types.h"

RVX_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom)
RVX_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom)
RVX_SET(TAnchors, TAnchorKind)

// Four distances; a change runs OnChange (the control lays its children out again).
class TCustomMargins : public TPersistent {
    RVX_CLASS(TCustomMargins, TPersistent)
public:
    Integer Left() const { return FLeft; }
    Integer Top() const { return FTop; }
    Integer Right() const { return FRight; }
    Integer Bottom() const { return FBottom; }
    void SetLeft(Integer Value) { Change(FLeft, Value); }
    void SetTop(Integer Value) { Change(FTop, Value); }
    void SetRight(Integer Value) { Change(FRight, Value); }
    void SetBottom(Integer Value) { Change(FBottom, Value); }
    void SetBounds(Integer ALeft, Integer ATop, Integer ARight, Integer ABottom);
    void Assign(TPersistent* Source) override;

    TNotifyEvent OnChange;

protected:
    explicit TCustomMargins(Integer Default)
        : FLeft(Default), FTop(Default), FRight(Default), FBottom(Default) {}
    template <class C>
    static void PublishSides(TPublisher<C>& P, Integer Default) {
        P.Property("Left", &TCustomMargins::Left, &TCustomMargins::SetLeft).Default(Default);
        P.Property("Top", &TCustomMargins::Top, &TCustomMargins::SetTop).Default(Default);
        P.Property("Right", &TCustomMargins::Right, &TCustomMargins::SetRight).Default(Default);
        P.Property("Bottom", &TCustomMargins::Bottom, &TCustomMargins::SetBottom).Default(Default);
    }

private:
    void Change(Integer& Side, Integer Value);

    Integer FLeft, FTop, FRight, FBottom;
};

// Space around a control aligned with AlignWithMargins: 3 pixels on each side unless set.
class TMargins : public TCustomMargins {
    RVX_CLASS(TMargins, TCustomMargins)
public:
    TMargins() : TCustomMargins(3) {}
    static void Publish(TPublisher<TMargins>& P) { PublishSides(P, 3); }
};

// Space inside a container that its aligned children keep free.
class TPadding : public TCustomMargins {
    RVX_CLASS(TPadding, TCustomMargins)
public:
    TPadding() : TCustomMargins(0) {}
    static void Publish(TPublisher<TPadding>& P) { PublishSides(P, 0); }
};

// Limits of a control's size; 0 is no limit.
class TSizeConstraints : public TPersistent {
    RVX_CLASS(TSizeConstraints, TPersistent)
public:
    static void Publish(TPublisher<TSizeConstraints>& P);
    Integer MaxHeight() const { return FMaxHeight; }
    Integer MaxWidth() const { return FMaxWidth; }
    Integer MinHeight() const { return FMinHeight; }
    Integer MinWidth() const { return FMinWidth; }
    void SetMaxHeight(Integer Value) { Change(FMaxHeight, Value); }
    void SetMaxWidth(Integer Value) { Change(FMaxWidth, Value); }
    void SetMinHeight(Integer Value) { Change(FMinHeight, Value); }
    void SetMinWidth(Integer Value) { Change(FMinWidth, Value); }
    void Assign(TPersistent* Source) override;
    // A width (height) brought within the limits.
    Integer ConstrainWidth(Integer Width) const { return Constrain(Width, FMinWidth, FMaxWidth); }
    Integer ConstrainHeight(Integer Height) const {
        return Constrain(Height, FMinHeight, FMaxHeight);
    }

    TNotifyEvent OnChange;

private:
    static Integer Constrain(Integer Value, Integer Min, Integer Max);
    void Change(Integer& Limit, Integer Value);

    Integer FMaxHeight = 0, FMaxWidth = 0, FMinHeight = 0, FMinWidth = 0;
};
