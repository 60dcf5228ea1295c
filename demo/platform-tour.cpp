// platform-tour: a short walk through the platform layer (the designer's demonstration program
// is not built yet). It builds a small component tree with published properties and events,
// shows naming, ownership and free notification, and converts a form between its text and binary
// forms.
#include "classes/Component.h"
#include "classes/MemoryStream.h"
#include "classes/NotifyEvent.h"
#include "classes/StreamFormat.h"

#include "rtl/ClassRegistry.h"
#include "rtl/Exceptions.h"
#include "rtl/PropAccess.h"

#include <cstdio>
#include <string>

namespace {

// Declaring the enum this way lets shapes be set by name, as SetEnumProp does with "shRoundRect"
// below.
RVX_ENUM(TShape, shRectangle, shEllipse, shRoundRect)

class TGadget : public TComponent {
    RVX_CLASS(TGadget, TComponent)
public:
    explicit TGadget(TComponent* AOwner) : TComponent(AOwner) {}
    std::string FCaption;
    int32_t FWidth = 75;
    TShape FShape = shRectangle;
    TGadget* FBuddy = nullptr;
    TNotifyEvent FOnClick;

    // Moves the free-notification registration from the old buddy to the new one, so only the
    // current buddy tells this gadget when it is freed.
    void SetBuddy(TGadget* const& Value) {
        if (FBuddy)
            FBuddy->RemoveFreeNotification(this);
        FBuddy = Value;
        if (FBuddy)
            FBuddy->FreeNotification(this);
    }
    TGadget* Buddy() const { return FBuddy; }
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TComponent::Notification(AComponent, Operation);
        // Clearing FBuddy when the buddy is removed keeps the pointer from outliving the
        // component.
        if (Operation == opRemove && AComponent == FBuddy) {
            std::printf("  %s hears that its buddy %s goes away\n", Name().c_str(),
                        AComponent->Name().c_str());
            FBuddy = nullptr;
        }
    }
    static void Publish(TPublisher<TGadget>& P) {
        P.Property("Caption", &TGadget::FCaption);
        // The defaults match the field initializers, 75 and shRectangle.
        P.Property("Width", &TGadget::FWidth).Default(75);
        P.Property("Shape", &TGadget::FShape).Default(shRectangle);
        // Buddy is read and written through its getter and setter, so setting it as a property
        // also moves the free notification.
        P.Property("Buddy", &TGadget::Buddy, &TGadget::SetBuddy);
        P.Property("OnClick", &TGadget::FOnClick);
    }
};

class TPanelForm : public TComponent {
    RVX_CLASS(TPanelForm, TComponent)
public:
    explicit TPanelForm(TComponent* AOwner) : TComponent(AOwner) {}
    TGadget* OkButton = nullptr;
    int Clicks = 0;
    void OkButtonClick(TObject*) { ++Clicks; }
    static void Publish(TPublisher<TPanelForm>& P) {
        P.Field("OkButton", &TPanelForm::OkButton);
        // Publishing the method by name lets MethodAddress("OkButtonClick") in main find it.
        P.Method<&TPanelForm::OkButtonClick>("OkButtonClick");
    }
};

void ShowProperties(TObject* Instance) {
    std::printf("Published properties of %s, sorted:\n", Instance->ClassName().c_str());
    // Values are formatted by property kind. Method properties show the method's name on their
    // target object, and kinds not listed show "?".
    for (PPropInfo P : GetPropList(Instance)) {
        std::string Value;
        switch (P->Kind()) {
        case tkEnumeration:
            Value = GetEnumProp(Instance, P);
            break;
        case tkInteger:
        case tkInt64:
            Value = std::to_string(GetOrdProp(Instance, P));
            break;
        case tkUString:
            Value = "'" + GetStrProp(Instance, P) + "'";
            break;
        case tkClass: {
            auto* C = dynamic_cast<TComponent*>(GetObjectProp(Instance, P));
            // A class property holding something that is not a TComponent also shows "nil".
            Value = C ? C->Name() : "nil";
            break;
        }
        case tkMethod: {
            TMethod M = GetMethodProp(Instance, P);
            auto* Target = static_cast<TObject*>(M.Data);
            Value = Target ? Target->MethodName(M.Code) : "nil";
            break;
        }
        default:
            Value = "?";
        }
        std::printf("  %-8s %-10s = %s\n", P->Name.c_str(), P->PropType->Name.c_str(),
                    Value.c_str());
    }
}

// A text form with a nested object, a set property and a caption written with # character codes.
// It is converted to binary and back below.
const char* const SampleForm = "object Form1: TForm1\n"
                               "  Left = 10\n"
                               "  Caption = 'Caf'#233' '#20013#25991\n"
                               "  Font.Style = [fsBold, fsItalic]\n"
                               "  object Button1: TButton\n"
                               "    Width = 300\n"
                               "    OnClick = Button1Click\n"
                               "  end\n"
                               "end\n";

} // namespace

int main() {
    std::printf("platform-tour: the designer's demonstration is not built yet; this program shows "
                "what the platform layer does.\n\n");
    // Registering both classes lets FindClass look TGadget up by name below.
    RegisterClasses({TGadget::StaticClass(), TPanelForm::StaticClass()});

    // The form has no owner; TOwnedPtr frees it, and with it the components it owns, when main
    // returns.
    TOwnedPtr<TPanelForm> Form(TPanelForm::Create(nullptr));
    Form->SetName("PanelForm1");
    auto* Ok = static_cast<TGadget*>(CreateComponent(FindClass("tgadget"), Form.get()));
    Ok->SetName("OkButton");
    auto* Help = TGadget::Create(Form.get());
    Help->SetName("HelpButton");
    std::printf("%s owns %d components; the published field OkButton is %s\n", Form->Name().c_str(),
                Form->ComponentCount(),
                Form->OkButton == Ok ? "bound to the component named OkButton" : "unbound");

    SetStrProp(Ok, "Caption", "OK");
    SetEnumProp(Ok, GetPropInfo(Ok, "Shape"), "shRoundRect");
    SetObjectProp(Ok, GetPropInfo(Ok, "Buddy"), Help);
    // The method value pairs the code address with Form as its data, so calling FOnClick runs
    // Form->OkButtonClick and Clicks becomes 1.
    SetMethodProp(Ok, "OnClick", {Form->MethodAddress("OkButtonClick"), Form.get()});
    Ok->FOnClick(Ok);
    std::printf("OnClick bound by name to %s; one click counted %d\n\n",
                Form->MethodName(GetMethodProp(Ok, "OnClick").Code).c_str(), Form->Clicks);
    ShowProperties(Ok);

    try {
        // Any exception this rename raises is printed, and the tour carries on.
        Help->SetName("okbutton");
    } catch (const Exception& E) {
        std::printf("\nRenaming HelpButton to okbutton: %s: %s\n", E.ClassName(),
                    E.Message().c_str());
    }
    std::printf("FindComponent(\"OKBUTTON\") finds %s\n\n",
                Form->FindComponent("OKBUTTON") ? "OkButton" : "nothing");
    std::printf("Freeing HelpButton:\n");
    // SetBuddy registered Ok for free notification, so freeing Help runs Ok's Notification, which
    // prints a line and clears FBuddy.
    Help->Free();

    std::printf("\nA text form converted to the binary form and back:\n");
    try {
        TMemoryStream Text, Binary, Back;
        // Writes the text without its terminating zero. The position is then set back to 0 because
        // the conversion reads from the current position.
        Text.Write(SampleForm, static_cast<Longint>(std::char_traits<char>::length(SampleForm)));
        Text.SetPosition(0);
        ObjectTextToBinary(Text, Binary);
        // %.4s prints at most four bytes of the binary form, stopping early at a zero byte.
        std::printf("  %lld bytes of binary form, starting with \"%.4s\"\n",
                    static_cast<long long>(Binary.Size()),
                    static_cast<const char*>(Binary.Memory()));
        Binary.SetPosition(0);
        // Rewinding Binary makes the reverse conversion start at its first byte.
        ObjectBinaryToText(Binary, Back);
        // Back holds no terminating zero, so its size limits what is printed.
        std::printf("%.*s", static_cast<int>(Back.Size()), static_cast<const char*>(Back.Memory()));
    } catch (const Exception& E) {
        std::printf("  conversion failed: %s\n", E.Message().c_str());
        return 1;
    }
    return 0;
}
