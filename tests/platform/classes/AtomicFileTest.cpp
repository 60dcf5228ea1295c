// Replacing a file all at once: the content, the mode and links survive, a failure leaves the old
// file and no temporary behind.
#include "../../support/FileBytes.h"
#include "TestFolder.h"

#include "classes/AtomicFile.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
class AtomicFile : public testing::Test {
protected:
    // The new content is written through the TStream that ReplaceFileAtomically hands to the
    // writer callback.
    static void Save(const fs::path& File, const std::string& Bytes) {
        ReplaceFileAtomically(File.string(), [&](TStream& Stream) {
            Stream.WriteBuffer(Bytes.data(), static_cast<Int64>(Bytes.size()));
        });
    }
    static mode_t ModeOf(const fs::path& File) {
        struct stat Info {};
        EXPECT_EQ(stat(File.c_str(), &Info), 0);
        // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
        // file type, so the result compares directly with chmod modes.
        return Info.st_mode & 07777;
    }
    // Names are sorted, so a test can compare the whole folder and see that no temporary file is
    // left next to the target.
    std::vector<std::string> Entries() const {
        std::vector<std::string> Names;
        for (const auto& Entry : fs::directory_iterator(Dir))
            Names.push_back(Entry.path().filename().string());
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    // Temp must be declared before Dir, because Dir is initialised from Temp.Path().
    const TTestFolder Temp;
    const fs::path Dir = Temp.Path();
};
} // namespace

TEST_F(AtomicFile, ANewFileTakesTheUmasksMode) {
    // With umask 027, the expected 0640 is 0666 with the 027 bits removed. The old mask is
    // restored right after the save so the rest of the process keeps it.
    mode_t Mask = umask(027);
    Save(Dir / "new", "content");
    umask(Mask);
    EXPECT_EQ(ReadFileBytes(Dir / "new"), "content");
    EXPECT_EQ(ModeOf(Dir / "new"), 0640u);
    EXPECT_EQ(Entries(), std::vector<std::string>{"new"});
}

TEST_F(AtomicFile, AReplacedFileKeepsItsMode) {
    // 0444 shows that a read-only file is still replaced, and that it keeps its read-only mode.
    for (mode_t Mode : {0600, 0644, 0640, 0755, 0444}) {
        SCOPED_TRACE(Mode);
        const fs::path File = Dir / "file";
        WriteFileBytes(File, "old");
        ASSERT_EQ(chmod(File.c_str(), Mode), 0);
        Save(File, "new");
        EXPECT_EQ(ReadFileBytes(File), "new");
        EXPECT_EQ(ModeOf(File), Mode);
        // Each round starts from a newly written file.
        fs::remove(File);
    }
}

TEST_F(AtomicFile, ALinkIsWrittenThroughAndStaysALink) {
    fs::create_directory(Dir / "real");
    const fs::path Real = Dir / "real" / "form.dfm";
    WriteFileBytes(Real, "old");
    ASSERT_EQ(chmod(Real.c_str(), 0640), 0);
    // The three links test a relative target resolved from the link's folder, an absolute target,
    // and a chain (chain to relative to the real file). Every save must write into real/form.dfm,
    // leave the link itself a symlink, and keep the real file's 0640 mode.
    fs::create_symlink("real/form.dfm", Dir / "relative");
    fs::create_symlink(Real, Dir / "absolute");
    fs::create_symlink("relative", Dir / "chain");
    for (const char* Link : {"relative", "absolute", "chain"}) {
        SCOPED_TRACE(Link);
        Save(Dir / Link, Link);
        EXPECT_TRUE(fs::is_symlink(Dir / Link));
        EXPECT_EQ(ReadFileBytes(Real), Link);
        EXPECT_EQ(ModeOf(Real), 0640u);
    }
    // No new names in the folder: the writes went through to real/, and no temporary was left
    // anywhere.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"absolute", "chain", "real", "relative"}));
    // A link to a file not there yet creates that file.
    fs::create_symlink("real/later.dfm", Dir / "dangling");
    Save(Dir / "dangling", "later");
    EXPECT_EQ(ReadFileBytes(Dir / "real" / "later.dfm"), "later");
}

// Writers that patch a header once the body is written read and seek in the stream.
TEST_F(AtomicFile, TheWriterMaySeekBackAndRead) {
    ReplaceFileAtomically((Dir / "file").string(), [](TStream& Stream) {
        Stream.WriteBuffer("size:?? body", 12);
        Stream.SetPosition(0);
        char Head[5];
        Stream.ReadBuffer(Head, 5);
        Stream.WriteBuffer("12", 2);
    });
    EXPECT_EQ(ReadFileBytes(Dir / "file"), "size:12 body");
}

TEST_F(AtomicFile, AFailureLeavesTheOldFileAndNoTemporary) {
    const fs::path File = Dir / "file";
    WriteFileBytes(File, "old");
    // The writer fails half-way.
    EXPECT_THROW(ReplaceFileAtomically(File.string(),
                                       [](TStream& Stream) {
                                           Stream.WriteBuffer("partial", 7);
                                           throw EWriteError("Stream write error");
                                       }),
                 EWriteError);
    // The name is a folder: the rename fails after the content was written.
    fs::create_directory(Dir / "folder");
    // The folder has content, so the rename onto it fails. The message must name the folder that
    // was asked for.
    WriteFileBytes(Dir / "folder" / "inside", "x");
    try {
        Save(Dir / "folder", "content");
        ADD_FAILURE() << "a folder was replaced";
    } catch (const EFCreateError& E) {
        EXPECT_NE(E.Message().find("Cannot create file \"" + (Dir / "folder").string() + "\""),
                  std::string::npos)
            << E.Message();
    }
    // After both failures the old file still holds "old", and the folder has no extra entry.
    EXPECT_EQ(ReadFileBytes(File), "old");
    EXPECT_EQ(Entries(), (std::vector<std::string>{"file", "folder"}));
    EXPECT_EQ(ReadFileBytes(Dir / "folder" / "inside"), "x");
    // No folder to put the temporary in: the error names the file asked for.
    try {
        Save(Dir / "missing" / "file", "content");
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const EFCreateError& E) {
        EXPECT_EQ(E.Message(), "Cannot create file \"" + (Dir / "missing" / "file").string() +
                                   "\". No such file or directory");
    }
}

TEST_F(AtomicFile, ALinkLoopIsAnError) {
    fs::create_symlink("b", Dir / "a");
    fs::create_symlink("a", Dir / "b");
    EXPECT_THROW(Save(Dir / "a", "content"), EFCreateError);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b"}));
}
