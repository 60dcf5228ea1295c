// Cross-check with an independent implementation of the format (the Free Pascal peer): for every
// real text form, the peer reads our binary into the text it makes of its own binary, and we read
// the peer's binary into the text we make of ours.
#include "StreamFormatSupport.h"
#include "TestFolder.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <future>
#include <map>
#include <set>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {
// Text the peer cannot read: identifiers with non-ASCII letters.
const std::set<std::string> PeerRejectsText = {
    "LuckySpacy__Delphi-XE7-Projekte/TSI2__Einstellung__Form__Form.SchnittstelleBearb.dfm",
    "LuckySpacy__Delphi-XE7-Projekte/TSI__Kurse Laden__Form__Form.BoersenindexBearb.dfm",
    "LuckySpacy__Delphi-XE7-Projekte/TSI__TSI__Frame__Frame.Aktie.dfm",
    "LuckySpacy__Delphi-XE7-Projekte/TSI__TSI__Frame__Frame.Kurse.dfm",
    "alberteije__T2TiERP-1-Delphi/conciliacao_contabil__ERP__Cliente__Conciliação Contábil__Tela__"
    "UConciliaContabilLancamento.dfm",
    "marcosgregori__Gestwin-Delphi/Client__Gdm00__a_usr.dfm",
    "marcosgregori__Gestwin-Delphi/Client__Gdm207__b_2fa.dfm",
    "marcosgregori__Gestwin-Delphi/Client__Gdm70__a_lmp.dfm",
    "marcosgregori__Gestwin-Delphi/Client__Gdm90__a_pdc.dfm",
};

// Values the peer stores otherwise, so it cannot read ours: typed dates and currency (it keeps a
// plain float, so our text of its binary differs too) and Null (it keeps an identifier).
const std::map<std::string, std::string> PeerStoresOtherwise = {
    {"flrizzato__DelphiAcademy/03-REST&JSON__RESTDemo__uMain_frm.dfm", "date"},
    {"flrizzato__DelphiAcademy/10-FireDACMigration__MastAppBDE__DataMod.dfm", "date"},
    {"zhugecaomao__DelphiSourceCodeCollection/HMIS__DataModule.dfm", "date"},
    {"flrizzato__DelphiAcademy/10-FireDACMigration__MSAccess__fGettingStarted.dfm", "Null"},
    {"CornelCZ__DelphiAz/Purchasing__Code__uNewInternalTransfer.dfm", "Null"},
    {"CornelCZ__DelphiAz/Theme Modelling__Code__uEditDiscount.dfm", "Null"},
    {"CornelCZ__DelphiAz/Instant Stocks__Code__uConfig.dfm", "Null"},
    {"CornelCZ__DelphiAz/Theme Modelling__Code__uADO.dfm", "Null"},
    {"CornelCZ__DelphiAz/Product Modelling__Code__uADOBarcodeRanges.dfm", "Null"},
    {"CornelCZ__DelphiAz/Standard Pricing__Code__uSABands.dfm", "Null"},
};

// The peer decodes a 4-byte UTF-8 sequence of our UTF-8 strings into one wrong code
// (U+1F4C8 becomes #4323016).
const std::set<std::string> PeerMisreadsUtf8 = {"winscp__winscp/source__forms__CopyParams.dfm"};

// Runs the peer and answers whether it succeeded (no shell, so it may run on many threads).
bool RunPeer(const std::string& Peer, std::vector<std::string> Args) {
    Args.insert(Args.begin(), Peer);
    std::vector<char*> Argv;
    for (std::string& A : Args)
        Argv.push_back(A.data());
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t Pid;
    int Failed = posix_spawn(&Pid, Peer.c_str(), &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    if (Failed)
        return false;
    int Status = 0;
    waitpid(Pid, &Status, 0);
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

// The peer, built with the tests; empty when fpc was not there when the build was configured.
const std::string PeerProgram = RVX_PEER_PROGRAM;

struct TOutcome {
    std::string Name;
    std::string Failure; // empty when the file passed
};

TOutcome CrossCheck(const std::string& Peer, const fs::path& Path, const fs::path& Work) {
    std::string Name = CorpusName(Path);
    auto Fail = [&](std::string Why) {
        return TOutcome{Name, std::move(Why)};
    };
    fs::path PeerBin = Work / "peer.bin", PeerText = Work / "peer.txt";
    fs::path OurBin = Work / "our.bin", PeerOfOurs = Work / "peer-of-ours.txt";
    if (!RunPeer(Peer, {"t2b", Path.string(), PeerBin.string()}))
        return PeerRejectsText.contains(Name) ? TOutcome{Name, {}}
                                              : Fail("the peer cannot read the text");
    if (PeerRejectsText.contains(Name))
        return Fail("listed as unreadable for the peer, but it reads it");
    std::string Ours = TextToBinary(ReadFileBytes(Path));
    std::string PeersBinary = ReadFileBytes(PeerBin);
    auto Other = PeerStoresOtherwise.find(Name);
    bool TypedDate = Other != PeerStoresOtherwise.end() && Other->second == "date";
    // We read the peer's binary into the text we make of ours.
    if ((BinaryToText(PeersBinary) == BinaryToText(Ours)) == TypedDate)
        return Fail(TypedDate ? "listed as typed differently, but our texts agree"
                              : "our text of the peer's binary differs");
    // The peer reads our binary into the text it makes of its own (the same bytes need no look).
    if (Other != PeerStoresOtherwise.end() || Ours == PeersBinary)
        return {Name, {}};
    WriteFileBytes(OurBin, Ours);
    if (!RunPeer(Peer, {"b2t", PeerBin.string(), PeerText.string()}) ||
        !RunPeer(Peer, {"b2t", OurBin.string(), PeerOfOurs.string()}))
        return Fail("the peer cannot read a binary");
    if ((ReadFileBytes(PeerText) == ReadFileBytes(PeerOfOurs)) == PeerMisreadsUtf8.contains(Name))
        return Fail(PeerMisreadsUtf8.contains(Name) ? "listed as misread, but the peer reads it"
                                                    : "the peer's text of our binary differs");
    return {Name, {}};
}
} // namespace

TEST(CorpusPeer, PeerAndWeReadEachOthersBinary) {
    RVX_REQUIRE_SHARED_FOLDER();
    RVX_REQUIRE(PeerProgram.empty() ? "fpc was not installed when the build was configured "
                                      "(setup.sh installs fp-compiler): no peer to compare"
                                    : "");
    const std::string& Peer = PeerProgram;
    std::vector<fs::path> Files = CorpusFiles("dfm");
    const TTestFolder Work;
    // A few files at a time: most of the time is spent in the peer's processes.
    const size_t Lanes = 4;
    std::vector<TOutcome> Outcomes(Files.size());
    std::vector<std::future<void>> Running;
    for (size_t Lane = 0; Lane < Lanes; ++Lane) {
        fs::create_directory(Work / std::to_string(Lane));
        Running.push_back(std::async(std::launch::async, [&, Lane] {
            for (size_t I = Lane; I < Files.size(); I += Lanes) {
                try {
                    Outcomes[I] = CrossCheck(Peer, Files[I], Work / std::to_string(Lane));
                } catch (const Exception& E) {
                    Outcomes[I] = {CorpusName(Files[I]), E.Message()};
                }
            }
        }));
    }
    for (auto& Lane : Running)
        Lane.get();
    for (const TOutcome& O : Outcomes)
        EXPECT_TRUE(O.Failure.empty()) << O.Name << ": " << O.Failure;
}
