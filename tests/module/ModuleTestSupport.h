// Small components and a host with handlers for the module's events.
#pragma once

#include "module/RVXDsgModule.h"

#include <functional>
#include <string>
#include <vector>

class TButton : public TComponent {
    RVX_CLASS(TButton, TComponent)
public:
    using TComponent::TComponent;
};

class TSpeedButton : public TButton {
    RVX_CLASS(TSpeedButton, TButton)
public:
    using TButton::TButton;
};

class TEdit : public TComponent {
    RVX_CLASS(TEdit, TComponent)
public:
    using TComponent::TComponent;
};

// Creates a component of class T owned by AOwner with a name.
template <class T>
T* Named(TComponent* AOwner, const std::string& AName) {
    T* Component = T::Create(AOwner);
    Component->SetName(AName);
    return Component;
}

// Records what the module tells it and answers its events through replaceable functions.
class TModuleHost : public TComponent {
    RVX_CLASS(TModuleHost, TComponent)
public:
    using TComponent::TComponent;
    std::vector<std::string> Log;
    std::function<void(const TRVXString&, TRVXString&)> UniqueName;
    std::function<void(const TRVXString&, bool&, TRVXString&)> Validate;

    void CompsModified(TObject*) { Log.push_back("CompsModified"); }
    void GetUniqueCompName(TObject*, const TRVXString& ABaseName, TRVXString& AUniqueName) {
        Log.push_back("GetUniqueCompName " + ABaseName);
        if (UniqueName)
            UniqueName(ABaseName, AUniqueName);
    }
    void ValidateCompName(TObject*, TComponent*, const TRVXString& AName, bool& AIsValid,
                          TRVXString& AErrorMsg) {
        Log.push_back("ValidateCompName " + AName);
        if (Validate)
            Validate(AName, AIsValid, AErrorMsg);
    }
};
