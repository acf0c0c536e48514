/*
 * Sets up, runs and ends this machine's Internet connections. SetupInternet drives a start: the
 * players window, then ConnectToHost for a joining player or StartHosting for a host, a wait for
 * the opponent, and then either a full setup for a peer of "74" or older or only the setup flag
 * for a newer one. Winsock1_ConnectionRequest gives each incoming request on the listening socket
 * a slot, then greets it or refuses it with the busy notice. Winsock1_Error reports socket
 * failures. NetCleanUp puts the shared inet, eng and recs state back to a game without
 * connections. IsHost 9 marks a start that failed, which SetupInternet then reports and clears.
 */
#include "net/connection.h"

#include "engine/cards.h"
#include "engine/deal.h"
#include "engine/player_record.h"
#include "table/frm_grisk.h"
#include "engine/general.h"
#include "engine/menu_hint.h"
#include "engine/own_table.h"
#include "engine/rules.h"
#include "engine/state.h"
#include "net/answer_rounds.h"
#include "net/chat_lines.h"
#include "net/dispatcher.h"
#include "net/frm_chat.h"
#include "net/frm_players.h"
#include "net/frm_sounds.h"
#include "net/protocol.h"
#include "net/receive.h"
#include "net/sockets.h"
#include "net/state.h"
#include "platform/loaded_forms.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "platform/winsock.h"
#include "records/move_log.h"
#include "records/profile.h"
#include "records/state.h"
#include "shell/menu_commands.h"
#include "shell/state.h"
#include "table/layout_reset.h"
#include "table/status_bar.h"
#include "table/table_labels.h"

namespace grisk {

namespace {

constexpr char kNobodyText[] = "Nobody to connect to!\r\nYou must be on the Internet first.";

// Example: number 10061 gives "Here's the problem:", "Error" and Str's form of the number, and the
// description, on three lines.
QString problemText(int number, const QString& description) {
    return "Here's the problem:\r\nError " + vb::Str(number) + "\r\n" + description;
}

// A box about a refused connection is open: further refusals open none.
bool refusalBoxOpen = false;

// Ends a running Internet game from this side: the others hear the quit
// notice and "GO" while the connection stands.
void endInternetGame() {
    if (vb::MsgBox(QStringLiteral("Do you want to end this Quenmoor Online Game?"), vb::vbYesNo,
                   QStringLiteral("TERMINATE Quenmoor Connection")) != vb::vbYes)
        return;
    // For a host, the game counts as connected if socket 0 or any socket 1 to kMaxSockets is
    // connected; a joining player checks only its own socket.
    bool connected = SocketConnected(inet.NetSockIndex);
    for (int k = 1; k <= kMaxSockets && inet.IsHost == 1; ++k) connected = connected || SocketConnected(k);
    if (connected && inet.NetPeers != 0) {
        // The quit notice and "GO" go out only while someone can still receive them.
        NetSendToPeers(BuildChatLine(NextChatNumber(), QuitNoticeBody(eng.PlayerName)));
        NetSendToPeers(QStringLiteral("GO"));
    }
    // Closed at once (what was sent still goes out): the others close their
    // ends too, which is no news here.
    CloseAllSockets();
    Pause(0.5);
    AskSaveEndedNetGame();
    NetCleanUp();
    inet.IsHost = 0;
}

// The connection window said no: the first opponent from the profile.
void connectionCancelled() {
    TakeProfileSeats();
    frmGrisk().Label9(4).setCaption(eng.Player2.Name);
    ShowOpponentNames();
}

void connectionFailed() {
    vb::MsgBox(inet.NetFailText.isEmpty() ? QStringLiteral("Network connection failed.") : inet.NetFailText,
               vb::vbExclamation);
    inet.IsHost = 0;
    CloseSocket(inet.NetSockIndex);
    NetCleanUp();
}

}  // namespace

void SetupInternet() {
    // A session already runs (NetPeers nonzero), so the command ends it instead of starting one,
    // unless NetEndOverdueConnection deals with a player kept waiting too long.
    if (inet.NetPeers != 0) {
        // A player the host has waited on too long is let go alone.
        if (!NetEndOverdueConnection()) endInternetGame();
        return;
    }
    FrmGrisk& f = frmGrisk();
    frmPlayers().ShowModal();
    // The players window left NetPeers at 0: cancelled, so the profile's opponents sit again.
    if (inet.NetPeers == 0) {
        connectionCancelled();
        return;
    }
    // The computer's move delay is saved and nearly zeroed for the session; NetCleanUp restores it
    // only when a nonzero value was saved.
    inet.SavedMoveDelay = eng.CompDelay;
    eng.CompDelay = 0.01;
    inet.SavedTable = KeepOwnTable();
    // 0 while the connection is being set up; ConnectionRequest waits on a new player only once
    // this is 1 again.
    inet.NetSetupDone = 0;
    f.cmdDeal.setVisible(false);
    UnloadFormNamed(QStringLiteral("frmCounter"));
    FrmChat& chat = frmChat();
    // A chat window opened again starts as designed.
    if (!chat.isLoaded()) chat.LoadAsDesigned();
    chat.Show();
    if (inet.IsHost == 1) {
        chat.Text2.SetFocus();
        chat.Text2.setSelStart(static_cast<int>(chat.Text2.Text().size()));
    }
    f.Label9(2).setCaption(QString());
    inet.MyVersion = QStringLiteral(" 9. 6. 0");
    ShowRulesSummary();
    if (inet.IsHost == 1) GetIPAddress();

    if (inet.IsHost == 0) {
        ConnectToHost();
        // ConnectToHost sets IsHost 9 when there is no local address, and then there is nothing to
        // wait for.
        if (inet.IsHost != 9) NetWaitForOpponent();
    } else {
        inet.NetSlotCount = 0;
        StartHosting();
        if (inet.IsHost == 1) {
            for (int seat = 2; seat <= 4; ++seat) SeatRecord(seat).Name.clear();
            ShowOpponentNames();
            NetWaitForOpponent();
        }
    }
    if (eng.Quitting) return;
    // A connection the socket's error ended has been told about and
    // cleaned up there: no further box.
    if (inet.NetPeers == 0) {
        if (inet.IsHost == 9) inet.IsHost = 0;
        return;
    }
    // A failure is a start marked 9, a joining player left with NetPeers 99, or NetPeers 99
    // without a move having arrived.
    if (inet.IsHost == 9 || (inet.IsHost == 0 && inet.NetPeers == 99) || (inet.NetPeers == 99 && !inet.MoveArrived)) {
        connectionFailed();
        return;
    }
    if (recs.AutoSaveOn) {
        OpenMoveLog(false);
        inet.NetSetUp = true;
    }
    // With an old peer this side runs the whole setup and deals at once, but deals only if SetUp
    // succeeds and the peers are still there. With a newer peer only the flag is set.
    if (PeerVersionAtMost(inet.PeerVersion, "74")) {
        if (!SetUp()) return;
        inet.NetSetupDone = 1;
        if (inet.IsHost == 1) {
            eng.DealAllowed = true;
            eng.GameRestored = true;
        }
        if (inet.NetPeers != 0) GoDeal();
    } else {
        inet.NetSetupDone = 1;
    }
}

void ConnectToHost() {
    inet.NetFailText.clear();
    inet.NetSockIndex = 0;
    vb::Winsock& s = Winsock1(0);
    // Socket 0 is closed first unless already closed, so Connect starts from a fresh socket.
    if (s.State() != vb::Winsock::sckClosed) CloseSocket(0);
    NetNewConnection(0);
    s.RemoteHost = inet.HostAddress;
    s.RemotePort = inet.NetPort;
    if (s.LocalIP().isEmpty()) {
        vb::MsgBox(QLatin1String(kNobodyText), vb::vbCritical, QStringLiteral("Quenmoor"));
        inet.IsHost = 9;
        return;
    }
    // A local port of 0 lets the system pick the outgoing port; only RemotePort must match the
    // host.
    s.SetLocalPort(0);
    s.Connect();
    NoteConnectStarted();
    ShowStatusNotice(QStringLiteral("Waiting for Host confirmation...\r\n"));
}

void StartHosting() {
    FrmGrisk& f = frmGrisk();
    inet.NetFailText.clear();
    inet.NetSockIndex = 0;
    CloseSocket(0);
    vb::Winsock& s = Winsock1(0);
    s.SetLocalPort(0);
    s.SetLocalPort(inet.NetPort);
    // Listen returns an error number, 0 on success. A failure is only stored in NetFailText with
    // IsHost 9, and connectionFailed in SetupInternet shows it.
    const int refused = s.Listen();
    if (refused != 0) {
        QString text = problemText(refused, vb::ErrorDescription(refused));
        // Two errors get advice added: port permission (ports up to 1023) and a port another
        // program holds.
        if (refused == vb::Winsock::sckPermissionDenied)
            text += "\r\n\r\nThis machine does not let the game use port" + vb::Str(inet.NetPort) +
                    ".\r\nChoose a port above 1023 in the connection window.";
        else if (refused == vb::Winsock::sckAddressInUse)
            text += "\r\n\r\nAnother program already uses port" + vb::Str(inet.NetPort) +
                    ".\r\nChoose another port in the connection window.";
        inet.NetFailText = text;
        inet.IsHost = 9;
        return;
    }
    if (s.LocalIP().isEmpty()) {
        vb::MsgBox(QLatin1String(kNobodyText), vb::vbCritical, QStringLiteral("Quenmoor"));
        inet.IsHost = 9;
        return;
    }
    f.Label9(1).setCaption(QString());
    f.Label9(2).setCaption(QString());
    vb::Beep();
    ShowStatusNotice(QStringLiteral("Give your IP address to the player(s)\r\nwaiting to connect to your game."));
}

void Winsock1_ConnectionRequest(int index, int requestID) {
    // Only the listening socket 0 takes requests, only on a host, and only while a session runs.
    if (index != 0 || inet.IsHost != 1 || inet.NetPeers == 0) return;
    inet.HelloVersion.clear();
    int slot = 0;
    // Choosing a slot. While the slot count is at most NetPeers, a new slot is added: count 1 with
    // 2 peers gives slot 2. At kMaxSockets the first free slot (Status 0) is reused instead. With
    // more slots than peers, the first free slot is reused before another is added. If no slot can
    // be found, the request is simply not accepted.
    if (inet.NetSlotCount <= inet.NetPeers) {
        if (inet.NetSlotCount >= kMaxSockets) {
            for (int k = 1; k <= kMaxSockets && slot == 0; ++k)
                if (inet.NetSlots(k).Status == 0) slot = k;
            if (slot == 0) return;  // no element left: the request is dropped
        } else {
            inet.NetSlotCount += 1;
            slot = inet.NetSlotCount;
        }
    } else {
        for (int k = 1; k <= inet.NetSlotCount && slot == 0; ++k)
            if (inet.NetSlots(k).Status == 0) slot = k;
        if (slot == 0) {
            if (inet.NetSlotCount >= kMaxSockets) return;
            inet.NetSlotCount += 1;
            slot = inet.NetSlotCount;
        }
    }
    vb::Winsock& s = Winsock1(slot);
    s.SetLocalPort(inet.NetPort);
    s.Accept(Winsock1(0), requestID);
    NetNewConnection(slot);
    // The first connection takes slot 1 and is greeted without the player-count check.
    if (inet.NetSlotCount < 2) {
        NetSlot& first = inet.NetSlots(1);
        first = NetSlot{};
        first.Status = 7;
        first.SocketIndex = 1;
        inet.NetSockIndex = 1;
        NetSendHello(1);
        if (inet.NetSetupDone == 1) NetWaitForOpponent([] { return inet.NetSlots(1).Status == 0; });
        return;
    }
    bool accepted = false;
    if (s.State() == vb::Winsock::sckConnected) {
        NetSlot& rec = inet.NetSlots(slot);
        rec = NetSlot{};
        rec.Status = 7;
        rec.SocketIndex = slot;
        // Peers of 99 count as none. A newcomer is taken only from a newer peer, on a slot other
        // than the last socket, and while a seat is left: with NumPlayers 3, one peer gives 2 < 3
        // (accepted), two peers give 3 < 3 (refused).
        const int peers = inet.NetPeers == 99 ? 0 : inet.NetPeers;
        const bool old = PeerVersionAtMost(inet.PeerVersion, "74");
        accepted = !old && slot != kMaxSockets && peers + 1 < eng.NumPlayers;
        if (!accepted) {
            inet.PendingHello = 0;
            NetRefuseConnection(slot);
            // Behind an old peer the session keeps exactly one opponent.
            if (old && inet.NetPeers != 99) inet.NetPeers = 1;
            // A refusal that arrives while this box is still open shows no second box.
            if (!refusalBoxOpen) {
                refusalBoxOpen = true;
                QString text = QStringLiteral("A new opponent tried to join this game.\r\n");
                if (!old)
                    text += "Your game is setup for " + QString::number(eng.NumPlayers) +
                            " players. Change the Player Setup if you want to add a player. Then ask the new "
                            "opponent to connect.";
                else
                    text += QStringLiteral("Your current opponent does not have Quenmoor Multiplayer so new players "
                                           "cannot join this game.");
                vb::MsgBox(text, vb::vbInformation, QStringLiteral("Connection Request Denied"));
                refusalBoxOpen = false;
            }
            inet.NetState = nsIdle;
            return;
        }
        // One hello runs at a time and one more may wait in PendingHello; a third request is
        // refused.
        if (!inet.HelloBusy) {
            inet.HelloBusy = true;
            NetSendHello(slot);
        } else if (inet.PendingHello == 0) {
            inet.PendingHello = slot;
        } else {
            NetRefuseConnection(slot);  // one hello waits already
            return;
        }
    }
    // A later player's handshake: it ends with the seat list answered, or
    // with the connection refused or gone.
    if (inet.NetSetupDone == 1) NetWaitForOpponent([slot] { return inet.NetSlots(slot).Status == 0; });
}

void Winsock1_Error(int index, int number, const QString& description) {
    // Errors are ignored when no session runs.
    if (inet.NetPeers == 0) return;
    FrmGrisk& f = frmGrisk();
    const QString title = QStringLiteral("Quenmoor");
    const QString problem = problemText(number, description);
    switch (number) {
    case vb::Winsock::sckConnectionRefused:
        vb::MsgBox(inet.IsHost == 1
                       ? QStringLiteral("If you are acting as the HOST, your Firewall may be blocking the game.\r\n"
                                        "Change your Firewall settings to allow Quenmoor to act as a server.\r\n")
                       : QStringLiteral("The HOST is not listening!\r\n"
                                        "HOST must obtain IP ADDRESS first and have started their Connection.\r\n"
                                        "Check that you have the correct IP ADDRESS from the HOST.\r\n"),
                   vb::vbCritical, title);
        vb::MsgBox("Restart Quenmoor to connect correctly.\r\nError " + vb::Str(number) + "\r\n" + description,
                   vb::vbInformation);
        NetCleanUp();
        inet.IsHost = 9;
        break;
    case vb::Winsock::sckAddressInUse:
        vb::MsgBox("Resetting the Local Port!\r\nError " + vb::Str(number) + "\r\n" + description +
                       "\r\n(No problem, just do the Quenmoor connection again.)",
                   vb::vbCritical, title);
        // Only an index inside the socket range has its local port reset.
        if (index >= 0 && index <= kMaxSockets) Winsock1(index).SetLocalPort(0);
        break;
    case vb::Winsock::sckConnectionReset:
        vb::MsgBox(problem, vb::vbInformation);
        vb::MsgBox(QStringLiteral("That means somebody got bumped off line.\r\n"
                                  "And GRISK had absolutely nothing to do with it!"),
                   vb::vbCritical, title);
        break;
    default: vb::MsgBox(problem, vb::vbInformation); break;
    }
    f.StatusMsg.setVisible(false);
    // A host's connection to one of its players: that player leaves, the
    // others play on.
    if (inet.IsHost == 1 && index >= 1 && inet.NetSlots.inRange({index}) && inet.NetSlots(index).Status != 0) {
        inet.NetState = nsGone;
        NetPeerGone(index);
        return;
    }
    // The save question comes only while a turn is under way.
    if (eng.Pturn != 0 && inet.NetPeers != 0 &&
        vb::MsgBox(QStringLiteral("Do you want to save this game?"), vb::vbYesNo, QStringLiteral("Save Game")) ==
            vb::vbYes) {
        recs.EndedNetGameSave = true;
        MenuGameCommand(3);
    }
    if (inet.IsHost != 9) NetCleanUp();
    // Set after every error that ends the session, whatever the host's role; SetupInternet reads
    // it when it judges whether a start with NetPeers 99 failed.
    inet.MoveArrived = true;
}

void NetRefuseConnection(int slot) {
    // The busy notice always goes with number 1, not the next ChatCount.
    inet.NetOutMsg =
        BuildChatLine(1, QLatin1String(kBusyNotice)) + inet.NetTerminator;
    if (slot >= 1 && slot <= inet.NetSlotCount && slot <= kMaxSockets) {
        vb::Winsock& s = Winsock1(slot);
        s.SendData(inet.NetOutMsg);
        // "GO" follows only while the socket is still connected.
        if (s.State() == vb::Winsock::sckConnected) s.SendData(QStringLiteral("GO") + inet.NetTerminator);
        CloseSocket(slot);
        if (slot == inet.NetSlotCount) inet.NetSlotCount -= 1;
        inet.NetSlots(slot) = NetSlot{};
    }
    if (inet.NetPeers == 0) inet.NetState = nsGone;
}

void NetCleanUp() {
    FrmGrisk& f = frmGrisk();
    CloseAllSockets();
    // Every slot's record and its per-slot hello, kind and partial-text state are reset, across
    // the array's whole bounds.
    for (int k = inet.NetSlots.lbound(); k <= inet.NetSlots.ubound(); ++k) {
        inet.NetSlots(k) = NetSlot{};
        inet.PeerOwnName(k).clear();
        inet.HelloStage(k) = 0;
        inet.LastKind(k) = 0;
        inet.PartialText(k).clear();
    }
    inet.NetSockIndex = 0;
    inet.NetSlotCount = 0;
    f.StatusMsg.setVisible(false);
    f.imgIcon.setVisible(false);
    if (inet.SavedMoveDelay != 0) eng.CompDelay = inet.SavedMoveDelay;
    inet.SavedMoveDelay = 0;
    // Read before NetPeers is zeroed: only a session that was on restores the opponents and shows
    // the menu hint.
    const bool wasOn = inet.NetPeers != 0;
    inet.NetPeers = 0;
    inet.IsHost = 0;
    inet.PartialPending = false;
    inet.MoveSender = -1;
    NetForgetLines();
    NetForgetTurnHandOver();
    inet.HelloBusy = false;
    inet.PendingHello = 0;
    // Left at 1, so that outside a session nothing counts as still being set up.
    inet.NetSetupDone = 1;
    inet.MySeat = 0;
    if (FrmChatExists()) frmChat().Unload();
    UnloadFormNamed(QStringLiteral("frmMultiNET"));
    UnloadFormNamed(QStringLiteral("frmHold"));
    inet.NetCommentFile.clear();
    eng.DealAllowed = false;
    // The player's own table and house rules, as they were before the
    // Internet session set its own.
    PutOwnTableBack(inet.SavedTable, NetSetTableCounts);
    if (wasOn) {
        NetCleanUpOpponents();
        StatusBar_Clear();  // the local opponent's name, no remote player's
    }
    f.imgSlap.setVisible(false);
    inet.NetOutMsg.clear();
    inet.PeerVersion.clear();
    for (int i = 0; i <= 2; ++i) f.Label9(i).setCaption(QString());
    f.LabelPeek.setCaption(QString());
    f.LabelPeek.setVisible(false);
    eng.Peeking = false;
    inet.NetSessionGames = 0;
    inet.NetSessionWins = 0;
    inet.NetSessionMargin = 0;
    inet.ScoreFileReported = false;
    f.cmdDeal.setVisible(true);
    inet.OldPeer = false;
    // The move log is reopened only if SetupInternet's autosave opened it for the session.
    if (inet.NetSetUp) {
        inet.NetSetUp = false;
        OpenMoveLog(true);
    }
    ShowRulesSummary();
    inet.HostName = QStringLiteral("Grisk");
    eng.Pturn = 0;
    recs.TurnCount = 0;
    EnablePileRange(true, 1, 10);
    if (wasOn) ShowMenuHint(2);
}

void NetCleanUpOpponents() {
    // Nothing is reseated while the program quits.
    if (eng.Quitting) return;
    TakeProfileSeats();
    recs.OppName = eng.Player2.Name;
    ShowOpponentNames();
    // The personality sounds picked for the chat go, but for those of the
    // opponents now seated.
    for (int i = 1; i <= 3; ++i) {
        // Each of the three sound sets is cleared; its sounds are also removed unless an opponent
        // now seated has that name, compared in any case.
        QString& name = inet.ChatSoundSets(i);
        bool seated = false;
        for (int seat = 2; seat <= 4; ++seat)
            seated = seated || SeatRecord(seat).Name.compare(name, Qt::CaseInsensitive) == 0;
        if (!name.isEmpty() && !seated) RemovePersonalitySounds(name);
        name.clear();
    }
}

bool SocketsInitialize() {
    // Fails only when there is no host address and socket 0 reports no local IP either.
    if (vb::HostAddresses().isEmpty() && Winsock1(0).LocalIP().isEmpty()) {
        vb::MsgBox(QStringLiteral("Winsock.dll is not responding."));
        return false;
    }
    return true;
}

// Nothing to release: the sockets close through CloseAllSockets in NetCleanUp.
void SocketsCleanup() {}

void GetIPAddress() {
    // Every host address goes on its own line in the chat window's Text1, so the host can pass it
    // to the players joining.
    const QStringList addresses = vb::HostAddresses();
    QString text;
    if (addresses.isEmpty()) {
        text = QStringLiteral("Winsock.dll is not responding.");
    } else {
        text = QStringLiteral("You can verify the IP Address by going to the Help Menu, Visit the Internet Site, "
                              "IP Address Check\r\n\r\nHOST IP ADDRESS:");
        for (const QString& a : addresses) text += "\r\n" + a;
    }
    frmChat().Text1.setText(text);
}

}  // namespace grisk
