// An older peer ("74", "51": the two-player protocol) that goes first, on
// either side of a real loopback connection: the table announces the card
// the older peer holds, and its first move is taken.
#include <gtest/gtest.h>

#include <string>

#include "table/frm_grisk.h"
#include "engine/player_record.h"
#include "engine/state.h"
#include "hosting_fixture.h"
#include "net/deal_lines.h"
#include "net/state.h"
#include "platform/msgbox.h"
#include "platform/random.h"
#include "platform/vb.h"

using namespace grisk;
using grisk_test::ScriptedPeer;

namespace {

QString versionText(const QString& code) { return QString(" %1. %2. 0").arg(code[0]).arg(code[1]); }

class OldPeerFirstTest : public grisk_test::HostingTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        HostingTest::SetUp();
        vb::msgbox_script::setAnswerRule([](const vb::ShownBox& b) { return b.title == "Save Game" ? int(vb::vbNo) : 0; });
    }
    // The announcement of a first player who holds the higher card.
    static QString announced(int higher, int lower) {
        return "My " + vb::Str(higher) + " beats\nyour" + vb::Str(lower) + "\nSo I go FIRST!";
    }
    static bool refusedAMove() {
        for (const vb::ShownBox& b : vb::msgbox_script::shown())
            if (b.prompt.contains("cannot take")) return true;
        return false;
    }
    void joinOlderHostThatBegins(bool moveInTheSameWrite);
};

// This machine hosts the older peer, whose pay-off card is the higher.
TEST_P(OldPeerFirstTest, AsTheRemotePlayerItsCardIsAnnouncedAndItsMoveTaken) {
    const QString code = GetParam();
    ScriptedPeer ann;
    ann.answers = {{"IP", "IP Quenmoor Online^" + versionText(code)}, {"NM", "NM Ann"}, {"GS", "GS"}, {"DK", "DK"}};
    bool moved = false;
    ann.onLine = [&](const QString& line) {
        // It begins when the host says so (its own seat is the host's 2).
        if (line == "TR  2") {
            ann.sendLine("TR");
            ann.sendLine("PC  2# 7");
            moved = true;
        } else if (line.startsWith("TR")) {
            ann.sendLine("TR");
        }
        if (line == "PC" && moved) ann.sendLine("OK");
    };
    vb::Randomize(1);  // a deal in which the older peer holds the higher card
    grisk_test::RemoteTurnsStop stop(1);
    hostWith(ann);
    ASSERT_TRUE(moved) << "the deal of this seed lets the older peer begin";
    EXPECT_EQ(frmGrisk().Label9(2).Caption(), announced(eng.Player2.Side(1, eng.Player2.RecSideCount),
                                                        eng.PlayerSide(1, eng.SideCount)));
    EXPECT_FALSE(refusedAMove());
    ann.got(static_cast<int>(ann.lines.indexOf("TR  2")) + 3);
    EXPECT_EQ(ann.lines.mid(ann.lines.indexOf("TR  2") + 1, 2), (QStringList{"PC", "OK"}))
        << ann.lines.join(',').right(60).toStdString();
    EXPECT_EQ(eng.Pturn, 1) << "its turn is over; this machine's human is to move";
}

// This machine joins the older peer's game; the host's pay-off card is the
// higher (a King against an Ace), so it begins. Its first move comes after
// its turn line, or in the same write (nothing on a host waits between them).
void OldPeerFirstTest::joinOlderHostThatBegins(bool moveInTheSameWrite) {
    const QString code = GetParam();
    vb::Array<int, 2> deck{{0, 2}, {0, 104}};
    for (int i = 1; i <= 104; ++i) deck(0, i) = i;
    std::swap(deck(0, 65), deck(0, 66));  // the host's top: the King 65; this machine's: the Ace 66
    for (int i = 1; i <= 104; ++i) deck(1, i) = (deck(0, i) - 1) % 13 + 1;
    ScriptedPeer hal;
    const int port = hal.host([&] { hal.sendLine("IP Quenmoor Online^" + versionText(code)); });
    hal.answers = {{"IP", "NM Hal"},
                   {"NM", "GS"},
                   {"GS", BuildDeckLine(deck, 104, code, DeckRules{19, 0, false, false})},
                   {"PC", "OK"}};
    if (moveInTheSameWrite) {
        hal.answers["DK"] = "TR  1\nPC  2# 7";
    } else {
        hal.answers["DK"] = "TR  1";
        hal.answers["TR"] = "PC  2# 7";
    }
    queueWindow(false, port);
    SetupInternet();
    EXPECT_EQ(frmGrisk().Label9(2).Caption(), announced(13, 1));
    EXPECT_FALSE(refusedAMove());
    hal.got(static_cast<int>(hal.lines.indexOf("TR")) + 3);
    EXPECT_EQ(hal.lines.mid(hal.lines.indexOf("TR")), (QStringList{"TR", "PC", "OK"}));
    EXPECT_EQ(eng.Pturn, 1) << "its turn is over; this machine's human is to move";
    EXPECT_EQ(inet.NetPeers, 1);
}

TEST_P(OldPeerFirstTest, AsTheHostItsCardIsAnnouncedAndItsMoveTaken) { joinOlderHostThatBegins(false); }

TEST_P(OldPeerFirstTest, AsTheHostWritingItsMoveWithItsTurnLineItsCardIsAnnouncedAndItsMoveTaken) {
    joinOlderHostThatBegins(true);
}

INSTANTIATE_TEST_SUITE_P(Versions, OldPeerFirstTest, ::testing::Values("74", "51"),
                         [](const auto& info) { return std::string("Version") + info.param; });

}  // namespace
