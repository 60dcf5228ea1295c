// Streams: memory and file streams, all-or-nothing transfers, share modes among streams and
// processes, and the resource headers of module files.
#include "TestFolder.h"
#include "classes/FileStream.h"
#include "classes/MemoryStream.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Copies the whole content regardless of Position, embedded zero bytes included, so it can be
// compared with sized literals.
std::string Bytes(TMemoryStream& S) {
    return std::string(S.Bytes());
}

// Gives each test its own TTestFolder; File answers the full path of a name inside it for as long
// as the TempDir lives.
class TempDir {
public:
    std::string File(const std::string& Name) const { return (FFolder / Name).string(); }

private:
    TTestFolder FFolder;
};
} // namespace

TEST(MemoryStream, WritesReadsSeeksAndGrows) {
    TMemoryStream S;
    S.WriteBuffer("hello", 5);
    EXPECT_EQ(S.Position(), 5);
    EXPECT_EQ(S.Size(), 5);
    // Writing past the end fills the gap with zeros.
    S.SetPosition(8);
    S.WriteBuffer("!", 1);
    EXPECT_EQ(Bytes(S), std::string("hello\0\0\0!", 9));
    EXPECT_EQ(S.Seek(-4, soEnd), 5);
    char Out[4];
    // The gap fill left size 9 and the seek landed at 5. Read answers the count it got instead of
    // raising: only 4 bytes lie between 5 and 9, and the next call, at the end, gets 0.
    EXPECT_EQ(S.Read(Out, 10), 4);
    EXPECT_EQ(S.Read(Out, 10), 0);
    // Many small writes stay cheap: capacity grows geometrically, not per write.
    TMemoryStream Big;
    int Growths = 0;
    for (int I = 0; I < 100000; ++I) {
        Int64 Before = Big.Capacity();
        Big.WriteBuffer("x", 1);
        Growths += Big.Capacity() != Before;
    }
    // Doubling would reach 100000 bytes in about 17 growths. The bound of 30 leaves room for a
    // smaller factor but fails growth on every write.
    EXPECT_LT(Growths, 30);
}

TEST(MemoryStream, SetSizeKeepsContentAndClampsPosition) {
    TMemoryStream S;
    S.WriteBuffer("abcdef", 6);
    // Shrinking below the position pulls the position back from 6 to 3. Growing again to 5 keeps
    // abc and fills the new bytes with zeros.
    S.SetSize(3);
    EXPECT_EQ(S.Position(), 3);
    S.SetSize(5);
    EXPECT_EQ(Bytes(S), std::string("abc\0\0", 5));
    S.Clear();
    EXPECT_EQ(S.Size(), 0);
    EXPECT_EQ(S.Memory(), nullptr);
}

TEST(Stream, ShortTransfersRaiseAndCopyFromCopiesAll) {
    TMemoryStream S;
    S.WriteBuffer("abc", 3);
    S.SetPosition(1);
    char Out[8];
    try {
        // Only 2 bytes follow position 1, so asking for 5 raises instead of returning a short
        // count.
        S.ReadBuffer(Out, 5);
        FAIL() << "a short read must raise";
    } catch (const EReadError& E) {
        EXPECT_EQ(E.Message(), "Stream read error");
    }
    TMemoryStream Copy;
    S.SetPosition(2);
    EXPECT_EQ(Copy.CopyFrom(S, 0), 3); // 0: all of it, from the start
    EXPECT_EQ(Bytes(Copy), "abc");
    S.SetPosition(1);
    // A nonzero count copies from the source's current position, here bc, and appends at Copy's
    // position 3.
    EXPECT_EQ(Copy.CopyFrom(S, 2), 2);
    EXPECT_EQ(Bytes(Copy), "abcbc");
    // The source now sits at its end, so even 1 byte is too many and CopyFrom raises rather than
    // copying nothing.
    EXPECT_THROW(Copy.CopyFrom(S, 1), EReadError);
}

TEST(FileStream, CreatesTruncatesAndReadsBack) {
    TempDir Dir;
    std::string Name = Dir.File("a.bin");
    {
        TFileStream F(Name, fmCreate);
        F.WriteBuffer("0123456789", 10);
        F.SetSize(4);
        EXPECT_EQ(F.Size(), 4);
    }
    {
        TFileStream F(Name, fmOpenRead | fmShareDenyWrite);
        EXPECT_EQ(F.Size(), 4);
        F.SetPosition(1);
        char Out[3];
        F.ReadBuffer(Out, 3);
        EXPECT_EQ(std::string(Out, 3), "123");
        EXPECT_THROW(F.WriteBuffer("x", 1), EWriteError);
    }
    TMemoryStream M;
    M.LoadFromFile(Name);
    EXPECT_EQ(Bytes(M), "0123");
    { TFileStream F(Name, fmCreate); } // an existing file is replaced by an empty one
    EXPECT_EQ(std::filesystem::file_size(Name), 0u);
}

TEST(FileStream, FailuresNameTheFileAndTheReason) {
    TempDir Dir;
    try {
        TFileStream F(Dir.File("missing"), fmOpenRead);
        FAIL();
    } catch (const EFOpenError& E) {
        EXPECT_EQ(E.Message(),
                  "Cannot open file \"" + Dir.File("missing") + "\". No such file or directory");
    }
    try {
        // A missing directory is a create failure: it raises EFCreateError with the system's
        // reason, not an open error.
        TFileStream F(Dir.File("no/such/dir"), fmCreate);
        FAIL();
    } catch (const EFCreateError& E) {
        EXPECT_EQ(E.Message(), "Cannot create file \"" + Dir.File("no/such/dir") +
                                   "\". No such file or directory");
    }
}

TEST(FileStream, FullDiskRaisesWriteError) {
    if (access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    TFileStream F("/dev/full", fmOpenWrite | fmShareDenyNone);
    EXPECT_THROW(F.WriteBuffer("data", 4), EWriteError);
}

TEST(FileStream, ShareModesAmongStreams) {
    TempDir Dir;
    std::string Name = Dir.File("shared.txt");
    { TFileStream F(Name, fmCreate); }
    struct Case {
        uint16_t First, Second;
        bool SecondOpens;
    };
    // The first stream stays open while the second tries, and a request clashes with either side's
    // deny flags. In the last row the first stream already writes, so a second one denying writes
    // cannot open.
    const Case Cases[] = {
        {fmOpenRead | fmShareDenyWrite, fmOpenRead | fmShareDenyWrite, true},
        {fmOpenRead | fmShareDenyWrite, fmOpenReadWrite | fmShareDenyNone, false},
        {fmOpenRead | fmShareDenyWrite, fmOpenRead | fmShareDenyNone, true},
        {fmOpenRead | fmShareExclusive, fmOpenRead | fmShareDenyNone, false},
        {fmOpenReadWrite | fmShareDenyRead, fmOpenRead | fmShareDenyWrite, false},
        {fmOpenRead | fmShareDenyNone, fmOpenReadWrite | fmShareDenyNone, true},
        {fmOpenRead | fmShareDenyWrite, fmCreate, false}, // create asks for exclusive use
        {fmOpenReadWrite | fmShareDenyWrite, fmOpenRead | fmShareDenyWrite, false},
    };
    for (const Case& C : Cases) {
        // Declared inside the loop so it closes before the next case, which keeps each row free of
        // earlier locks.
        TFileStream First(Name, C.First);
        bool Opened = true;
        try {
            TFileStream Second(Name, C.Second);
        } catch (const EFOpenError&) {
            Opened = false;
        } catch (const EFCreateError&) {
            Opened = false;
        }
        EXPECT_EQ(Opened, C.SecondOpens) << std::hex << C.First << " then " << C.Second;
    }
    // Released with the stream.
    { TFileStream F(Name, fmOpenRead | fmShareExclusive); }
    // The closed stream's exclusive hold is gone, so a second exclusive open succeeds.
    EXPECT_NO_THROW(TFileStream(Name, fmOpenRead | fmShareExclusive));
}

TEST(FileStream, ShareModeHoldsAgainstAnotherProcess) {
    TempDir Dir;
    std::string Name = Dir.File("locked.txt");
    { TFileStream F(Name, fmCreate); }
    // Ready tells the parent that the child holds the file; Done tells the child that it may close
    // the file and exit.
    int Ready[2], Done[2];
    ASSERT_EQ(pipe(Ready), 0);
    ASSERT_EQ(pipe(Done), 0);
    pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0) {
        TFileStream F(Name, fmOpenReadWrite | fmShareExclusive);
        char C = 1;
        (void)!write(Ready[1], &C, 1);
        (void)!read(Done[0], &C, 1);
        // _exit skips atexit handlers and the stdio buffers inherited from the parent, so the
        // child does not run the test runner's shutdown.
        _exit(0);
    }
    char C;
    // Blocks until the child has opened the file, so the attempt below cannot run before the lock
    // exists.
    ASSERT_EQ(read(Ready[0], &C, 1), 1);
    try {
        TFileStream F(Name, fmOpenRead | fmShareDenyWrite);
        ADD_FAILURE() << "the other process holds the file exclusively";
    } catch (const EFOpenError& E) {
        EXPECT_NE(E.Message().find("being used by another process"), std::string::npos);
    }
    (void)!write(Done[1], &C, 1);
    int Status = 0;
    waitpid(Child, &Status, 0);
    EXPECT_NO_THROW(TFileStream(Name, fmOpenRead | fmShareDenyWrite));
    for (int Fd : {Ready[0], Ready[1], Done[0], Done[1]})
        close(Fd);
}
