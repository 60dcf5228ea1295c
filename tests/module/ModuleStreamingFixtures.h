// Designed components with events, references and sub-objects for the module's event binding,
// streaming and clipboard tests, and a host that answers the module's streaming events.
#pragma once

#include "ModuleTestSupport.h"

#include "classes/Collection.h"
#include "classes/MemoryStream.h"
#include "classes/NotifyEvent.h"
#include "rtl/ClassRegistry.h"
#include "rtl/PropAccess.h"

#include <functional>
#include <string>
#include <vector>

// A control-like component: events, a caption, a reference to another component.
class TEvtButton : public TComponent {
    RVX_CLASS(TEvtButton, TComponent)
public:
    using TComponent::TComponent;
    TNotifyEvent FOnClick;
    TNotifyEvent FOnEnter;
    std::string FCaption;
    TComponent* FBuddy = nullptr;
    static void Publish(TPublisher<TEvtButton>& P) {
        P.Property("Buddy", &TEvtButton::FBuddy);
        P.Property("Caption", &TEvtButton::FCaption);
        P.Property("OnClick", &TEvtButton::FOnClick);
        P.Property("OnEnter", &TEvtButton::FOnEnter);
    }
};

// A persistent sub-object with an event of its own.
class TEvtOptions : public TPersistent {
    RVX_CLASS(TEvtOptions, TPersistent)
public:
    TNotifyEvent FOnChange;
    static void Publish(TPublisher<TEvtOptions>& P) {
        P.Property("OnChange", &TEvtOptions::FOnChange);
    }
};

class TEvtPanelItem : public TCollectionItem {
    RVX_CLASS(TEvtPanelItem, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    TNotifyEvent FOnDraw;
    static void Publish(TPublisher<TEvtPanelItem>& P) {
        P.Property("OnDraw", &TEvtPanelItem::FOnDraw);
    }
};

// A component with a collection and a sub-object, both carrying events.
class TEvtStatusBar : public TComponent {
    RVX_CLASS(TEvtStatusBar, TComponent)
public:
    explicit TEvtStatusBar(TComponent* AOwner)
        : TComponent(AOwner), FPanels(TOwnedCollection::Create(this, TEvtPanelItem::StaticClass())),
          FOptions(TEvtOptions::Create()) {}
    ~TEvtStatusBar() override {
        FPanels->Free();
        FOptions->Free();
    }
    TCollection* Panels() const { return FPanels; }
    TEvtOptions* Options() const { return FOptions; }
    static void Publish(TPublisher<TEvtStatusBar>& P) {
        P.ReadOnly("Options", &TEvtStatusBar::Options);
        P.ReadOnly("Panels", &TEvtStatusBar::Panels);
    }

private:
    TCollection* FPanels;
    TEvtOptions* FOptions;
};

// A root that streams what it owns, as forms and frames do.
class TEvtContainer : public TComponent {
    RVX_CLASS(TEvtContainer, TComponent)
public:
    using TComponent::TComponent;
    void GetChildren(TGetChildProc Proc, TComponent*) override {
        for (TComponent* Child : ComponentList())
            Proc(Child);
    }
};

// The designed root: an event of its own and one real compiled method.
class TEvtForm : public TEvtContainer {
    RVX_CLASS(TEvtForm, TEvtContainer)
public:
    using TEvtContainer::TEvtContainer;
    TNotifyEvent FOnCreate;
    int RealClicks = 0;
    void RealClick(TObject*) { ++RealClicks; }
    static void Publish(TPublisher<TEvtForm>& P) {
        P.Property("OnCreate", &TEvtForm::FOnCreate);
        P.Method<&TEvtForm::RealClick>("RealClick");
    }
};

// A frame class: its parts are made by its constructor, as a compiled frame's are.
class TEvtFrame : public TEvtContainer {
    RVX_CLASS(TEvtFrame, TEvtContainer)
public:
    explicit TEvtFrame(TComponent* AOwner) : TEvtContainer(AOwner) {
        Button = TEvtButton::Create(this);
        Button->SetName("FrameButton");
        Button->FCaption = "Frame";
    }
    TEvtButton* Button;
};

inline void RegisterStreamingClasses() {
    RegisterClasses({TEvtButton::StaticClass(), TEvtStatusBar::StaticClass(),
                     TEvtForm::StaticClass(), TEvtFrame::StaticClass()});
}

// The text form ends its lines as the platform's does.
inline std::string CrLf(const std::string& AText) {
    std::string Result;
    for (char C : AText) {
        if (C == '\n')
            Result += '\r';
        Result += C;
    }
    return Result;
}

inline PPropInfo Prop(TObject* AInstance, const char* AName) {
    return FindPropInfo(AInstance, AName);
}

inline std::string StreamText(TMemoryStream& AStream) {
    return std::string(static_cast<const char*>(AStream.Memory()),
                       static_cast<size_t>(AStream.Size()));
}

// The text form of what the module saves.
inline std::string SavedText(TRVXModule* AModule) {
    TMemoryStream Stream;
    AModule->SaveToStream(Stream, sofText);
    return StreamText(Stream);
}

inline void LoadText(TRVXModule* AModule, const std::string& AText) {
    TMemoryStream Stream;
    Stream.WriteBuffer(AText.data(), static_cast<Int64>(AText.size()));
    Stream.SetPosition(0);
    AModule->LoadFromStream(Stream);
}

// Answers the module's streaming events through replaceable functions and logs them.
class TStreamHost : public TComponent {
    RVX_CLASS(TStreamHost, TComponent)
public:
    using TComponent::TComponent;
    std::vector<std::string> Log;
    std::function<void(const TRVXString&, TRVXModuleFrameQueryKind, TRVXModuleFrameContext*)>
        FrameData;
    bool HandleLoadErrors = false;

    void QueryFrameData(TObject*, const TRVXString& AName, TRVXModuleFrameQueryKind AKind,
                        TRVXModuleFrameContext* AContext) {
        Log.push_back("QueryFrameData " + AName + " " + std::to_string(AKind));
        if (FrameData)
            FrameData(AName, AKind, AContext);
    }
    void LoadError(TObject*, const TRVXString& AMessage, bool& AHandled) {
        Log.push_back("LoadError " + AMessage);
        AHandled = HandleLoadErrors;
    }
};
