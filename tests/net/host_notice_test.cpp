// The host's notices on the table of an Internet game ("Give your IP
// address...", "Number of players is ...", the waits for the others) on
// the screens where the chat window stands over the table: the notice
// reads whole, clear of the chat window, with nothing of the table painted
// over it or showing through it, and stays so after the table is laid out
// again (a resize, a redraw, new names, another player joining).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

#include "table/frm_grisk.h"
#include "net/frm_chat.h"
#include "net/state.h"
#include "platform/twips.h"
#include "shell/state.h"
#include "table/layout_redraw.h"
#include "table/layout_reset.h"
#include "table/table_geometry.h"
#include "hosting_fixture.h"
#include "scripted_peer.h"

using namespace grisk;
using grisk_test::contrastRatio;
using grisk_test::where;

namespace {

struct NoticeCase {
    int players;
    double screenWidthTw;  // a screen of four by three
};

std::ostream& operator<<(std::ostream& os, const NoticeCase& c) {
    return os << c.players << " players on a screen " << c.screenWidthTw / 15 << " pixels wide";
}

class HostNoticeTest : public grisk_test::HostingTest, public ::testing::WithParamInterface<NoticeCase> {
protected:
    void SetUp() override {
        grisk_test::HostingTest::SetUp();
        screen::Metrics m;
        m.widthTw = GetParam().screenWidthTw;
        m.heightTw = m.widthTw * 3 / 4;
        screen::Inject(m);
        buildTable(GetParam().players, GetParam().players == 2 ? 3 : 4, 0, m.widthTw);
        // The welcome that stands on the remark line when the player hosts.
        f().Label9(2).setCaption(QStringLiteral("Welcome Ottilie to Grisk's World"));
    }

    // The chat window where it stands on the screen, in pixels of the
    // table's inner area.
    QRectF chatOnTable() {
        const FrmChat& chat = frmChat();
        const double leftTw = f().Left() + vb::FrameWidthTw() / 2;
        const double topTw = f().Top() + vb::FrameHeightTw() - vb::FrameWidthTw() / 2;
        return QRectF(screen::TwipsToPixels(chat.Left() - leftTw), screen::TwipsToPixels(chat.Top() - topTw),
                      screen::TwipsToPixels(chat.Width()), screen::TwipsToPixels(chat.Height()));
    }

    // The notice shows whole on the table, its text inside its box, on a
    // backdrop of its own that its text stands out on; clear of the chat
    // window, and nothing the window paints after it meets it.
    void expectNoticeReadable(const char* when) {
        SCOPED_TRACE(when);
        const vb::Control& notice = f().StatusMsg;
        ASSERT_TRUE(notice.Visible());
        const QRectF box = notice.rectPx();
        EXPECT_TRUE(TableInnerRect().contains(box)) << where(box);
        EXPECT_TRUE(box.contains(vb::CaptionRectPx(notice))) << "its text runs out of its box at " << where(box);
        EXPECT_EQ(notice.BackStyle(), 1) << "the table under it shows through";
        EXPECT_GE(contrastRatio(notice.ForeColor(), notice.BackColor()), 4.5);
        ASSERT_TRUE(FrmChatExists() && frmChat().Visible());
        EXPECT_FALSE(box.intersects(chatOnTable()))
            << "the notice at " << where(box) << " lies under the chat window at " << where(chatOnTable());
        const std::vector<vb::Control*> order = f().paintOrder();
        const auto at = std::find(order.begin(), order.end(), &notice);
        for (auto it = at + 1; it != order.end(); ++it) {
            const vb::Control* c = *it;
            if (!c->shown() || c->rectPx().isEmpty() || c == &f().picPanel || c == &f().StatusBar1) continue;
            EXPECT_FALSE(box.intersects(c->rectPx()))
                << c->Name().toStdString() << "(" << c->Index() << ") at " << where(c->rectPx())
                << " is painted over the notice at " << where(box);
        }
    }
};

TEST_P(HostNoticeTest, TheHostsNoticesReadWholeBesideTheChatWindowAfterEveryLayout) {
    grisk_test::ScriptedPeer ann, bob;
    scriptClient(ann, "Ann");
    scriptClient(bob, "Bob");
    // Hosting: the chat window opens, then the address notice shows.
    const int port = grisk_test::FreePort();
    queueWindow(true, port);
    whenTrue([] { return Winsock1(0).State() == vb::Winsock::sckListening; },
             [this] {
                 expectNoticeReadable("while waiting for the players");
                 // The chat window made smaller and larger again.
                 vb::UserClicks(frmChat().cmdSize);
                 vb::UserClicks(frmChat().cmdSize);
                 expectNoticeReadable("after the chat window changed its size");
             });
    whenTrue([] { return Winsock1(0).State() == vb::Winsock::sckListening; }, [&ann, port] { ann.join(port); });
    SetupInternet();
    ASSERT_EQ(inet.NetPeers, 1);
    ASSERT_TRUE(f().StatusMsg.Caption().startsWith("Number of players is"));
    expectNoticeReadable("the host's set-up, once a player joined");

    // Later layouts: the window resized, the table redrawn, long names.
    cmd.FormLoading = false;
    f().setScaleMode(vb::ScaleMode::Twips);
    f().setHeight(f().Height() - 600);
    f().Form_Resize();
    expectNoticeReadable("after the window was made lower");
    RedrawTable();
    expectNoticeReadable("after the table was redrawn");
    eng.Player2.Name = QStringLiteral("Bartholomew Featherstonehaugh");
    ShowOpponentNames();
    expectNoticeReadable("after the names were shown again");
    if (GetParam().players > 2) {
        vb::msgbox_script::pushAnswer(vb::vbYes);
        bob.join(port);
        ASSERT_TRUE(grisk_test::RunEventsUntil([] { return inet.NetPeers == 2; }));
        expectNoticeReadable("after a second player joined");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HostNoticeTest,
                         ::testing::Values(NoticeCase{2, 9600}, NoticeCase{2, 12000}, NoticeCase{3, 9600},
                                           NoticeCase{4, 9600}, NoticeCase{4, 12000}, NoticeCase{2, 15360}),
                         [](const ::testing::TestParamInfo<NoticeCase>& info) {
                             return "p" + std::to_string(info.param.players) + "w" +
                                    std::to_string(static_cast<int>(info.param.screenWidthTw));
                         });

}  // namespace
