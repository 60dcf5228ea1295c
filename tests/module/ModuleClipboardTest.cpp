// The clipboard stream: entries per component and one end marker, pasting under the same root
// with clashing names replaced and references among the pasted copies redirected to them.
#include "ModuleStreamingFixtures.h"

#include "module/ModuleStreamRecords.h"

#include <gtest/gtest.h>

namespace {

// Fixture with a root form holding three buttons: Button1 and UpDown point at each other through
// FBuddy, and UpDown's OnClick is bound to the record "UpDownClick". This lets a test check that
// references among pasted copies are redirected to the copies.
class Clipboard : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStreamingClasses();
        Module = TRVXModule::Create(nullptr);
        Form = Named<TEvtForm>(nullptr, "Form1");
        Button1 = Named<TEvtButton>(Form, "Button1");
        UpDown = Named<TEvtButton>(Form, "UpDown1");
        Other = Named<TEvtButton>(Form, "Other");
        Button1->FBuddy = UpDown;
        UpDown->FBuddy = Button1;
        Module->SetRoot(Form);
        // The event value passes no owner, yet the pasted copy reads back Form as the owner, so an
        // absent owner ends up as the root.
        Module->SetEventProp(UpDown, Prop(UpDown, "OnClick"), {nullptr, "UpDownClick"});
    }
    void TearDown() override {
        Module->Free();
        Form->Free();
    }
    // Copies the components, in this order, to a clipboard stream.
    void Copy(TMemoryStream& AStream, std::initializer_list<TComponent*> AComponents) {
        TList List;
        for (TComponent* Component : AComponents)
            List.Add(Component);
        // ClipboardSave writes the list in its order, so Pasted[0] later matches the first
        // component given here; the rewind lets the stream be inspected from its first byte.
        Module->ClipboardSave(AStream, &List);
        AStream.SetPosition(0);
    }
    std::vector<TEvtButton*> Paste(TMemoryStream& AStream) {
        std::vector<TEvtButton*> Pasted;
        // Rewinds on every call so that one stream can be pasted again and again, as the first
        // test does twice.
        AStream.SetPosition(0);
        // The callback receives each created component in stream order; a component that is not a
        // TEvtButton becomes a null entry through dynamic_cast.
        Module->ClipboardLoad(AStream, Form, [&](TComponent* Component) {
            Pasted.push_back(dynamic_cast<TEvtButton*>(Component));
        });
        return Pasted;
    }

    TRVXModule* Module = nullptr;
    TEvtForm* Form = nullptr;
    TEvtButton* Button1 = nullptr;
    TEvtButton* UpDown = nullptr;
    TEvtButton* Other = nullptr;
};

TEST_F(Clipboard, PastedCopiesReferToEachOtherWhateverTheirOrder) {
    TMemoryStream Stream;
    Copy(Stream, {UpDown, Button1});
    // Pasting twice from one stream moves the names on to the next free ones (EvtButton3 and
    // EvtButton4 in the second round), while each pair's buddies still point within their own pair
    // and not at the first paste's copies.
    for (int Round = 0; Round < 2; ++Round) {
        std::vector<TEvtButton*> Pasted = Paste(Stream);
        ASSERT_EQ(Pasted.size(), 2u);
        TEvtButton* NewUpDown = Pasted[0];
        TEvtButton* NewButton = Pasted[1];
        // Class-based names, the lowest free ones.
        EXPECT_EQ(NewUpDown->Name(), Round == 0 ? "EvtButton1" : "EvtButton3");
        EXPECT_EQ(NewButton->Name(), Round == 0 ? "EvtButton2" : "EvtButton4");
        // The copies point to each other because both were in the copy; Pasted[0] is the UpDown
        // copy because Copy listed UpDown first.
        EXPECT_EQ(NewUpDown->FBuddy, NewButton);
        EXPECT_EQ(NewButton->FBuddy, NewUpDown);
        // The pasted copy reuses the existing "UpDownClick" record, which the handler count of one
        // at the end confirms.
        EXPECT_EQ(Module->GetEventProp(NewUpDown, Prop(NewUpDown, "OnClick")),
                  (TRVXEventValue{Form, "UpDownClick"}));
    }
    // The originals keep their own buddies; only references inside the pasted copies are
    // redirected.
    EXPECT_EQ(Button1->FBuddy, UpDown);
    EXPECT_EQ(UpDown->FBuddy, Button1);
    EXPECT_EQ(Module->EventHandlerCount(), 1);
    // The reading state must be cleared once the paste has finished.
    EXPECT_FALSE(Module->State().Contains(msReading));
}

TEST_F(Clipboard, ReferencesOutsideTheCopyAndFreeNamesAreKept) {
    // Points Button1's buddy at Other, which is left out of the copy.
    Button1->FBuddy = Other;
    TMemoryStream Stream;
    Copy(Stream, {Button1});
    // Into the same root the reference still reaches the original.
    std::vector<TEvtButton*> Pasted = Paste(Stream);
    ASSERT_EQ(Pasted.size(), 1u);
    EXPECT_EQ(Pasted[0]->FBuddy, Other);

    // Into a root without the name: kept as it was.
    TOwnedPtr<TEvtForm> Second(Named<TEvtForm>(nullptr, "Form2"));
    auto* Other2 = Named<TEvtButton>(Second.get(), "Other");
    // Paste still passes Form, yet the copy ends up owned by Second, so the owner follows the
    // module's root; there "Button1" has no clash and keeps its name, and the buddy is resolved to
    // Second's own "Other".
    Module->SetRoot(Second.get());
    Pasted = Paste(Stream);
    ASSERT_EQ(Pasted.size(), 1u);
    EXPECT_EQ(Pasted[0]->Name(), "Button1");
    EXPECT_EQ(Pasted[0]->FBuddy, Other2);
    EXPECT_EQ(Pasted[0]->Owner(), Second.get());
    // Restores the fixture's root before Second is destroyed at the end of the scope.
    Module->SetRoot(Form);
}

TEST_F(Clipboard, AnEmptyListIsOnlyTheEndMarker) {
    TMemoryStream Stream;
    Copy(Stream, {});
    // With nothing to copy, the stream is just the end marker, a single zero byte; pasting it
    // creates nothing and leaves Form with its three buttons.
    ASSERT_EQ(Stream.Size(), 1);
    EXPECT_EQ(StreamText(Stream), std::string(1, '\0'));
    EXPECT_TRUE(Paste(Stream).empty());
    EXPECT_EQ(Form->ComponentCount(), 3);
}

TEST_F(Clipboard, EachEntryStartsWithTheSignature) {
    TMemoryStream Stream;
    Copy(Stream, {Button1, Other});
    const std::string Bytes = StreamText(Stream);
    // Each entry begins with "TPF0", so finding it again after the first four bytes shows the
    // second entry; the last byte is the end marker.
    EXPECT_EQ(Bytes.substr(0, 4), "TPF0");
    EXPECT_NE(Bytes.find("TPF0", 4), std::string::npos);
    EXPECT_EQ(Bytes.back(), '\0');
    // A damaged stream fails in the reader; the table is gone and the state clean.
    TMemoryStream Damaged;
    // Dropping the final byte removes the end marker, so the reader throws on the truncated
    // stream.
    Damaged.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size() - 1));
    EXPECT_THROW(Paste(Damaged), Exception);
    // Even after the exception, both the reading state and the read level are back at rest.
    EXPECT_FALSE(Module->State().Contains(msReading));
    EXPECT_EQ(Module->ReadLevel(), 0);
}

// Lookup ignores letter case and returns the first match, so the later "BUTTON1" entry is never
// found; a dotted path does not match a plain name.
TEST(NameReplaces, FirstMatchWithoutRegardToCase) {
    TNameReplaces Table;
    Table.Add("Button1", "Button4");
    Table.Add("BUTTON1", "Button5");
    EXPECT_EQ(Table.IndexOf("button1"), 0);
    EXPECT_EQ(Table.DestName(0), "Button4");
    EXPECT_EQ(Table.IndexOf("Form2.Button1"), -1);
    Table.Clear();
    EXPECT_EQ(Table.IndexOf("Button1"), -1);
}

} // namespace
