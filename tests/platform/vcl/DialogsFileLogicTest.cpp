// The file dialogs' plain logic on a real folder tree: filter texts, masks, folder listings and
// what a typed name means.
#include "DialogsTestTree.h"

#include "vcl/DialogsFileName.h"
#include "vcl/DialogsFileSystem.h"
#include "vcl/DialogsFilter.h"
#include "vcl/DialogsFolder.h"

#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Turns a listing into names with a trailing "/" on folders, so a single comparison checks order,
// names and kind at once.
std::vector<std::string> Names(const std::vector<TFolderEntry>& Entries) {
    std::vector<std::string> Result;
    for (const TFolderEntry& E : Entries)
        Result.push_back(E.IsFolder ? E.Name + "/" : E.Name);
    return Result;
}

using Strings = std::vector<std::string>;

} // namespace

TEST(DialogsFilter, ParsesDescriptionsAndMaskLists) {
    // Descriptions and mask lists alternate, separated by "|", so four parts give two filter
    // entries.
    auto Demo = ParseFilter("Forms (*.frm)|*.frm|All files (*.*)|*.*");
    ASSERT_EQ(Demo.size(), 2u);
    EXPECT_EQ(Demo[0].Description, "Forms (*.frm)");
    EXPECT_EQ(Demo[0].Masks, Strings{"*.frm"});
    EXPECT_EQ(Demo[1].Masks, Strings{"*.*"});

    // The masks are split on ";" with the spaces trimmed and empty pieces dropped, which gives
    // three masks. The trailing "Text" with no mask list still becomes a second entry.
    auto Several = ParseFilter("Compound files|*.doc; *.xls;;*.ppt|Text");
    ASSERT_EQ(Several.size(), 2u);
    EXPECT_EQ(Several[0].Masks, (Strings{"*.doc", "*.xls", "*.ppt"}));
    // A description whose masks are missing lists everything.
    EXPECT_EQ(Several[1].Description, "Text");
    EXPECT_TRUE(Several[1].Masks.empty());

    // Neither an empty text nor bare separators yield any entry.
    EXPECT_TRUE(ParseFilter("").empty());
    EXPECT_TRUE(ParseFilter("||").empty());
}

TEST(DialogsFilter, MatchesMasksWithoutRegardToCase) {
    struct Case {
        const char* Name;
        const char* Mask;
        bool Matches;
    };
    // A mask must cover the whole name, so "form.frm.bak" fails "*.frm". "*.*" also matches names
    // without a dot, "?" takes exactly one character even if it is non-ASCII, case is ignored
    // beyond ASCII too, and brackets are literal. The last name contains no "c", so however the
    // stars are placed the match must fail.
    const Case Cases[] = {
        {"form.frm", "*.frm", true},
        {"FORM.FRM", "*.frm", true},
        {"form.frm.bak", "*.frm", false},
        {"noext", "*.*", true},
        {"a.b.c", "*.c", true},
        {"ab", "a?", true},
        {"a", "a?", false},
        {"äb.frm", "?b.frm", true}, // "?" is one character, not one byte
        {"ÄB.FRM", "äb.*", true},
        {"data1.txt", "data*.t?t", true},
        {"with space.frm", "with *.frm", true},
        {"[x].frm", "[x]*", true}, // brackets are plain characters
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(MatchesMask(C.Name, C.Mask), C.Matches) << C.Name << " ~ " << C.Mask;
    EXPECT_TRUE(MatchesAnyMask("x.pas", {"*.frm", "*.pas"}));
    // An empty mask list matches any name, so a filter entry without masks lists everything.
    EXPECT_TRUE(MatchesAnyMask("anything", {}));
}

TEST(DialogsFileSystem, SplitsAndExpandsPaths) {
    EXPECT_EQ(ExtractFilePath("/a/b/c.frm"), "/a/b/");
    EXPECT_EQ(ExtractFileName("/a/b/c.frm"), "c.frm");
    // Only a dot in the last name part counts, a leading dot starts no extension, and only the
    // last extension is returned. ExpandFileName resolves "." and ".." against the base:
    // "../x/./y" from "/a/b" gives "/a/x/y". "~" is taken as a plain name, the parent of the root
    // is the root, and a default extension is added only when the name has none, with or without
    // its leading dot.
    EXPECT_EQ(ExtractFileExt("/a/b.d/c"), "");
    EXPECT_EQ(ExtractFileExt("/a/.profile"), "");
    EXPECT_EQ(ExtractFileExt("c.tar.gz"), ".gz");
    EXPECT_EQ(ExpandFileName("../x/./y", "/a/b"), "/a/x/y");
    EXPECT_EQ(ExpandFileName("/abs", "/a/b"), "/abs");
    EXPECT_EQ(ExpandFileName("~/f", "/a"), "/a/~/f");
    EXPECT_EQ(ParentDirectory("/a/b"), "/a");
    EXPECT_EQ(ParentDirectory("/"), "/");
    EXPECT_EQ(WithDefaultExt("/d/name", "frm"), "/d/name.frm");
    EXPECT_EQ(WithDefaultExt("/d/name.txt", "frm"), "/d/name.txt");
    EXPECT_EQ(WithDefaultExt("/d.x/name", ".frm"), "/d.x/name.frm");
    EXPECT_EQ(WithDefaultExt("/d/name", ""), "/d/name");
}

TEST(DialogsFolder, ListsFoldersFirstThenFilteredFiles) {
    TTempTree Tree;
    // The listing starts with "..", then folders, then matching files, each group sorted without
    // regard to case ("A.FRM" before "b.frm"). Entries starting with a dot appear only when the
    // last argument is true, and folders are listed whatever the masks, so "folder.frm/" shows
    // even under "*.txt".
    Tree.Make({"b.frm", "A.FRM", "notes.txt", "with space.frm", "quote\"d.frm", "ünï.frm",
               ".hidden.frm", "zeta/", "Sub/", ".git/", "folder.frm/"});
    EXPECT_EQ(Names(ListFolder(Tree.Root(), {"*.frm"}, false)),
              (Strings{"../", "folder.frm/", "Sub/", "zeta/", "A.FRM", "b.frm", "quote\"d.frm",
                       "with space.frm", "ünï.frm"}));
    EXPECT_EQ(Names(ListFolder(Tree.Root(), {"*.txt", "*.nothing"}, true)),
              (Strings{"../", ".git/", "folder.frm/", "Sub/", "zeta/", "notes.txt"}));
    // The root folder gets no ".." entry.
    EXPECT_EQ(ListFolder("/", {}, false).front().Name == "..", false);
}

TEST(DialogsFolder, UnreadableFoldersRaiseAClearError) {
    TTempTree Tree;
    Tree.Make({"file.frm"});
    // A missing folder and a plain file both raise EOSError, with the quoted path in the message.
    for (const std::string& Dir : {Tree.Path("missing"), Tree.Path("file.frm")}) {
        try {
            ListFolder(Dir, {}, false);
            ADD_FAILURE() << Dir;
        } catch (const EOSError& E) {
            EXPECT_NE(E.Message().find("Cannot open the folder \"" + Dir + "\""), std::string::npos)
                << E.Message();
        }
    }
}

TEST(DialogsFileName, TypedNamesResolveAgainstTheShownFolder) {
    TTempTree Tree;
    Tree.Make(
        {"old.frm", "plain", "sub/", "sub/in.frm", "dir.frm/", "with space.frm", "odd*?.frm"});
    const std::string R = Tree.Root();
    const TNameRules Save{"frm", false, true, true};
    const TNameRules Open{"frm", true, true, false};
    struct Case {
        std::string Typed;
        const TNameRules& Rules;
        TNameOutcome Outcome;
        std::string Path;
        bool Ask;
    };
    // A blank name does nothing, and a typed extension stops the default one from being added.
    // Under Save an existing file asks about overwriting; under Open a missing file is refused. A
    // folder name opens that folder, even when it is reached through the default extension ("dir"
    // gives "dir.frm"). Relative paths are normalised against the shown folder, "~" stays literal,
    // and saving into a missing folder is refused. Wildcards give UseMask with the folder they
    // name, unless the typed text is itself an existing file.
    const Case Cases[] = {
        {"   ", Save, TNameOutcome::Nothing, "", false},
        {"new", Save, TNameOutcome::Accept, R + "/new.frm", false},
        {"new.txt", Save, TNameOutcome::Accept, R + "/new.txt", false},
        {"old", Save, TNameOutcome::Accept, R + "/old.frm", true},
        {"old", Open, TNameOutcome::Accept, R + "/old.frm", false},
        {"plain", Open, TNameOutcome::Refuse, "", false}, // "plain.frm" is wanted
        {"plain.", Open, TNameOutcome::Refuse, "", false},
        {"with space", Open, TNameOutcome::Accept, R + "/with space.frm", false},
        {"sub", Open, TNameOutcome::OpenFolder, R + "/sub", false},
        {"sub/../sub/in", Open, TNameOutcome::Accept, R + "/sub/in.frm", false},
        {"..", Open, TNameOutcome::OpenFolder, ParentDirectory(R), false},
        {"dir", Open, TNameOutcome::OpenFolder, R + "/dir.frm", false},
        {R + "/sub/in.frm", Open, TNameOutcome::Accept, R + "/sub/in.frm", false},
        {"nowhere/x", Save, TNameOutcome::Refuse, "", false},
        {"nowhere/", Save, TNameOutcome::Refuse, "", false},
        {"~", Save, TNameOutcome::Accept, R + "/~.frm", false},
        {"*.txt", Open, TNameOutcome::UseMask, R, false},
        {"sub/*", Open, TNameOutcome::UseMask, R + "/sub", false},
        {"nowhere/*", Open, TNameOutcome::Refuse, "", false},
        {"odd*?.frm", Open, TNameOutcome::Accept, R + "/odd*?.frm", false},
        {"odd*", Open, TNameOutcome::UseMask, R, false},
    };
    for (const Case& C : Cases) {
        const TNameResult Result = ResolveTypedName(R, C.Typed, C.Rules);
        EXPECT_EQ(Result.Outcome, C.Outcome) << C.Typed;
        // The path is compared only when the name is not refused; a refusal must instead carry a
        // message.
        if (C.Outcome != TNameOutcome::Refuse)
            EXPECT_EQ(Result.Path, C.Path) << C.Typed;
        else
            EXPECT_FALSE(Result.Message.empty()) << C.Typed;
        EXPECT_EQ(Result.AskOverwrite, C.Ask) << C.Typed;
    }
    // For a typed mask with a folder, Mask keeps only the part after the folder.
    EXPECT_EQ(ResolveTypedName(R, "sub/*.t?t", Open).Mask, "*.t?t");
    // The not-found message names the file with the default extension added.
    EXPECT_EQ(ResolveTypedName(R, "gone", Open).Message,
              "File \"" + R + "/gone.frm\" not found.\nCheck the file name and try again.");
}
