// wingallery under Xvfb, driven with real X input from xdotool: the trace lines, the rubber
// band on the screen and the pattern dots, and a named clipboard format between two processes:
// short text, ten megabytes sent in pieces, and an owner that does not answer.
#include "FileBytes.h"
#include "TestFolder.h"
#include "XvfbTest.h"

#include <csignal>
#include <cstdio>
#include <memory>

namespace {
const std::string Gallery = std::string(RVX_BIN_DIR) + "/wingallery";
constexpr uint32_t Black = 0x000000, White = 0xFFFFFF;

using WingalleryE2E = XvfbTest;

struct TGallery {
    std::unique_ptr<TChild> Process;
    int OX = 0, OY = 0; // the canvas's client origin on the screen
};

TGallery StartGallery(const TXvfb& X) {
    TGallery G;
    G.Process = std::make_unique<TChild>(X.Name(), std::vector<std::string>{Gallery, "--trace"});
    std::string Origin = G.Process->WaitForLine("canvas-origin ");
    std::sscanf(Origin.c_str(), "canvas-origin %d,%d", &G.OX, &G.OY);
    G.Process->WaitForLine("ready");
    return G;
}

std::string At(int X, int Y) {
    return std::to_string(X) + " " + std::to_string(Y);
}

TEST_F(WingalleryE2E, DragDrawsAnXorRubberBandThatIsGoneAfterTheRelease) {
    TGallery G = StartGallery(*X);
    ASSERT_GT(G.OX, 0) << "no canvas-origin line";
    TScreenShot Before = TakeScreenShot(*X);
    ASSERT_EQ(Before.Width, 1280);
    // The pattern brush puts one dot per 8 x 8 tile, at the canvas's client origin.
    for (int TY = 0; TY < 4; ++TY)
        for (int TX = 0; TX < 4; ++TX) {
            int SX = G.OX + TX * 8, SY = G.OY + TY * 8;
            EXPECT_EQ(Before.At(SX, SY), Black) << TX << "," << TY;
            EXPECT_EQ(Before.At(SX + 1, SY), White);
            EXPECT_EQ(Before.At(SX + 4, SY + 3), White);
        }
    EXPECT_EQ(Xdo("mousemove " + At(G.OX + 20, G.OY + 20) + " mousedown 1 mousemove " +
                  At(G.OX + 60, G.OY + 50) + " mousemove " + At(G.OX + 100, G.OY + 90)),
              "");
    EXPECT_EQ(G.Process->WaitForLine("WM_LBUTTONDOWN canvas 20,20"), "WM_LBUTTONDOWN canvas 20,20");
    EXPECT_NE(G.Process->WaitForLine("WM_MOUSEMOVE canvas 100,90"), "");
    TScreenShot During = TakeScreenShot(*X);
    // The band's dotted outline starts "on" at its first corner: white XOR white.
    EXPECT_EQ(During.At(G.OX + 20, G.OY + 20), Black);
    EXPECT_EQ(During.At(G.OX + 22, G.OY + 20), Black);
    EXPECT_EQ(During.At(G.OX + 21, G.OY + 20), White);
    EXPECT_EQ(Xdo("mouseup 1"), "");
    EXPECT_EQ(G.Process->WaitForLine("rubberband "), "rubberband 20,20,100,90");
    EXPECT_EQ(G.Process->WaitForLine("WM_LBUTTONUP "), "WM_LBUTTONUP canvas 100,90");
    TScreenShot After = TakeScreenShot(*X);
    int Differences = 0;
    for (int Y = G.OY; Y < G.OY + 200; ++Y)
        for (int X2 = G.OX; X2 < G.OX + 250; ++X2)
            Differences += Before.At(X2, Y) != After.At(X2, Y);
    EXPECT_EQ(Differences, 0);
}

TEST_F(WingalleryE2E, KeysWheelAndRightClickReachTheFocusedCanvas) {
    TGallery G = StartGallery(*X);
    EXPECT_EQ(Xdo("mousemove " + At(G.OX + 30, G.OY + 40) + " click 1"), "");
    EXPECT_NE(G.Process->WaitForLine("WM_SETFOCUS canvas"), "");
    EXPECT_EQ(Xdo("key a"), "");
    EXPECT_EQ(G.Process->WaitForLine("WM_KEYDOWN canvas"), "WM_KEYDOWN canvas 65");
    EXPECT_EQ(G.Process->WaitForLine("WM_CHAR canvas"), "WM_CHAR canvas 97");
    // A character the keyboard has no key for: xdotool binds a spare key to it for the length of
    // the delay only, and the program must read the changed keyboard before the key loses it.
    // A loaded machine may take longer than xdotool's default 12 ms to get there.
    EXPECT_EQ(Xdo("type --delay 250 'é'"), "");
    EXPECT_EQ(G.Process->WaitForLine("WM_CHAR canvas"), "WM_CHAR canvas 233");
    EXPECT_EQ(Xdo("click 5"), "");
    EXPECT_EQ(G.Process->WaitForLine("WM_MOUSEWHEEL"), "WM_MOUSEWHEEL canvas -120");
    EXPECT_EQ(Xdo("click 3"), "");
    EXPECT_EQ(G.Process->WaitForLine("WM_CONTEXTMENU"), "WM_CONTEXTMENU canvas " +
                                                            std::to_string(G.OX + 30) + "," +
                                                            std::to_string(G.OY + 40));
}

TEST_F(WingalleryE2E, TwoProcessesExchangeDataOfANamedClipboardFormat) {
    const std::string Format = "RVX-FormBench Controls";
    TChild Owner(X->Name(),
                 {Gallery, "--clip-put", Format, "TPF0 payload", "--exit-after", "8000"});
    ASSERT_EQ(Owner.WaitForLine("clipboard-set"), "clipboard-set");
    TChild Reader(X->Name(), {Gallery, "--clip-get", Format});
    EXPECT_EQ(Reader.WaitForLine("clipboard: "), "clipboard: TPF0 payload");
    EXPECT_EQ(Reader.Wait(), 0);
    TChild Other(X->Name(), {Gallery, "--clip-get", "Some Other Format"});
    EXPECT_EQ(Other.WaitForLine("clipboard: "), "clipboard: (none)");
}

TEST_F(WingalleryE2E, TwoProcessesExchangeTenMegabytesInPieces) {
    const TTestFolder Files;
    // Every byte value, zeros included, in an order that shows a piece out of place.
    std::string Data(10 << 20, '\0');
    uint32_t Next = 1;
    for (char& C : Data) {
        Next = Next * 1103515245u + 12345u;
        C = char(Next >> 24);
    }
    WriteFileBytes(Files / "sent.bin", Data);
    const std::string Format = "RVX-FormBench Controls";
    TChild Owner(X->Name(), {Gallery, "--clip-put-file", Format, (Files / "sent.bin").string(),
                             "--exit-after", "30000"});
    ASSERT_EQ(Owner.WaitForLine("clipboard-set"), "clipboard-set");
    TChild Reader(X->Name(), {Gallery, "--clip-get-file", Format, (Files / "got.bin").string()});
    EXPECT_EQ(Reader.WaitForLine("clipboard", 20000), "clipboard: 10485760 bytes");
    EXPECT_EQ(Reader.Wait(), 0);
    EXPECT_TRUE(ReadFileBytes(Files / "got.bin") == Data) << "the data came back changed";
}

TEST_F(WingalleryE2E, AnOwnerThatDoesNotAnswerIsAnError) {
    const std::string Format = "RVX-FormBench Controls";
    TChild Owner(X->Name(), {Gallery, "--clip-put", Format, "text", "--exit-after", "30000"});
    ASSERT_EQ(Owner.WaitForLine("clipboard-set"), "clipboard-set");
    kill(Owner.Pid(), SIGSTOP);
    // The reader says so once its wait of two seconds is over.
    TChild Reader(X->Name(), {Gallery, "--clip-get", Format});
    EXPECT_EQ(Reader.WaitForLine("clipboard", 3500),
              "clipboard-error: This operation returned because the timeout period expired");
    EXPECT_EQ(Reader.Wait(), 1);
    kill(Owner.Pid(), SIGCONT);
}
} // namespace
