// The Internet player set-up window: loading, the panels, the avatars, the
// score file choice, saving a panel and closing.
#include "net/frm_multi_net.h"

#include <algorithm>

#include "table/frm_grisk.h"
#include "engine/general.h"
#include "engine/state.h"
#include "net/frm_chat.h"
#include "net/frm_sounds.h"
#include "net/internet_scores.h"
#include "net/internet_setup.h"
#include "net/state.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "platform/vberror.h"
#include "records/personality.h"
#include "records/profile.h"
#include "records/record_checks.h"
#include "records/record_fields.h"
#include "records/state.h"
#include "records/user_files.h"
#include "records/user_pictures.h"
#include "table/avatar.h"
#include "table/form_scaling.h"
#include "table/table_labels.h"

namespace grisk {

namespace {

// Prefix of every lblScoreFile caption; the score file name in force, or "Default", follows it.
const QString kUseScoreFile = QStringLiteral("Use Score File: ");

// What went wrong while a panel was saved, as the player is told it.
void reportSaveProblem(int number, const QString& description) {
    // The number and description come from the caller, not from a raised error, so the box reads
    // like a runtime error though none was thrown.
    vb::MsgBox("Here's the problem:\r\nError " + QString::number(number) +
                   "\r\nUnanticipated error in Internet Player Setup: " + description,
               vb::vbExclamation);
}

// Panels 0 and 1 give Player2 and Player3, and any other value gives Player4; the player's own
// panel, 3, is handled apart and never reaches here.
PlayerRecord& panelRecord(int panel) {
    return panel == 0 ? eng.Player2 : panel == 1 ? eng.Player3 : eng.Player4;
}

}  // namespace

void FrmMultiNet::Form_Load() {
    // Scaling happens only for a known screen width below 10000 twips; zero or wider screens keep
    // the designed size.
    if (eng.ScreenWidthTw > 0 && eng.ScreenWidthTw < 10000) ScaleFormToScreen(*this, kScaleToScreen, 0);
    cmdDone.setEnabled(false);
    const FrmGrisk& main = frmGrisk();
    // Right edges and tops line up with the main window, clamped at 0; e.g. main left 1000, main
    // width 9000 and this width 7000 give left 3000.
    Move(std::max(0.0, main.Left() + main.Width() - Width()), std::max(0.0, main.Top()), Width(), Height());
    // Opponent buttons open by player count: 3 players enable button 1, 4 players enable buttons 1
    // and 2.
    CmdSetup(1).setEnabled(eng.NumPlayers > 2);
    CmdSetup(2).setEnabled(eng.NumPlayers == 4);
    lblChoose.setCaption(QStringLiteral("Click on the Opponent buttons below to setup up individual opponents."));
    ListAvatarFiles();
    // Max stays at least 1, so the bar is never below its designed Min of 1, even with no avatars.
    HScrollAvatar.setMax(std::max(1, recs.NumAvatars));
    ckShowAvatar.setValue(main.ImgAvatar.Visible() ? 1 : 0);
    TxtOpponent(0).setText(eng.PlayerName);
    TxtOpponent(1).setText(eng.Player2.Name);
    // A score file already named selects the competition option; the handler is then called
    // directly, so the combo is filled or disabled just as on a click.
    const int score = inet.RuleSetName.isEmpty() ? 0 : 1;
    vb::SelectOption(optNetScore(score));
    optNetScore_Click(score);
    CmdApply.setEnabled(false);
    ChangedSetting = false;
    SeatPanel = 0;
    AvatarChoice.clear();
    // SeatPanel is 0 and ChangedSetting false here, so no save question is asked and opponent 1's
    // panel is shown first.
    CmdSetup_Click(0);
}

// Control arrays are matched by name and get their index passed on; single controls are matched by
// identity, and any control not listed is ignored.
void FrmMultiNet::Click(vb::Control& c) {
    const QString& n = c.Name();
    if (n == QLatin1String("CmdSetup")) CmdSetup_Click(c.Index());
    else if (n == QLatin1String("optNetScore")) optNetScore_Click(c.Index());
    else if (&c == &CboComment) CboComment_Click();
    else if (&c == &CboOpponent) CboOpponent_Click();
    else if (&c == &ckShowAvatar) ckShowAvatar_Click();
    else if (&c == &ckNoPlayerAvatar) ckNoPlayerAvatar_Click();
    else if (&c == &Command1) Command1_Click();
    else if (&c == &cmdExport) cmdExport_Click();
    else if (&c == &cmdSounds) cmdSounds_Click();
    else if (&c == &Combo1) Combo1_Click();
    else if (&c == &CmdApply) CmdApply_Click();
    else if (&c == &cmdDone) cmdDone_Click();
    else if (&c == &CmdCancel) CmdCancel_Click();
}

void FrmMultiNet::Change(vb::Control& c) {
    if (&c == &HScrollAvatar) HScrollAvatar_Change();
    else if (&c == &Combo1) Combo1_Change();
    else if (&c == &CboOpponent) CboOpponent_Click();  // its Change does as its Click
    else if (c.Name() == QLatin1String("TxtOpponent")) TxtOpponent_KeyDown(c.Index());
}

// Marks the panel shown as unsaved; switching panels, Done and closing ask to save while
// ChangedSetting is set.
void FrmMultiNet::panelEdited() {
    ChangedSetting = true;
    CmdApply.setEnabled(true);
}

// ---- The panels -----------------------------------------------------------

void FrmMultiNet::CmdSetup_Click(int Index) {
    // The old panel is offered for saving before SeatPanel changes, since the save goes through
    // CmdApply_Click, which acts on SeatPanel. Clicking the panel already shown asks nothing.
    if (Index != SeatPanel && ChangedSetting) AskSaveSettings(SeatPanel);
    if (Index >= 0 && Index <= 2) {
        lblAvatar.setCaption(QStringLiteral("Avatar:"));
        CmdApply.setCaption(QStringLiteral("Save &Opponent"));
        lblOppName.setCaption(QStringLiteral("Opponent Name:"));
        for (vb::Control* c : {&TxtOpponent(0), &lblOppSet(2), &CboComment, &CboOpponent, &ckNoPlayerAvatar})
            c->setVisible(false);
        TxtOpponent(1).setVisible(true);
        ckShowAvatar.setVisible(true);
        SeatPanel = Index;
        Frame1.setCaption("Setup for Opponent" + vb::Str(Index + 1));
        AvatarChoice = LoadNetPlayerAvatar(panelRecord(Index));
        // The hint to leave the name blank shows only while the name box is empty.
        lblNameNote.setVisible(TxtOpponent(1).Text().isEmpty());
        HScrollAvatar_Change();
    } else if (Index == 3) {
        // A stored player avatar ticks the box and moves the bar to it; with none, the box is
        // unticked and the preview cleared.
        if (!eng.PlayerAvatar.isEmpty()) {
            ckNoPlayerAvatar.setValue(1);
            SetAvatarHscroll(eng.PlayerAvatar);
            HScrollAvatar_Change();
        } else {
            ckNoPlayerAvatar.setValue(0);
            ClearAvatarPreview(imgOppAvatar);
            // No picture of the player's own: the panel saves none.
            AvatarChoice.clear();
        }
        ckShowAvatar.setVisible(false);
        lblNameNote.setVisible(false);
        for (vb::Control* c : {&ckNoPlayerAvatar, &CboComment, &lblOppSet(2)}) c->setVisible(true);
        lblOppName.setCaption(QStringLiteral("Your Name:"));
        CheckCommentChoice(*this, 0);
        // The personality list appears only while the comment choice is the default personality
        // entry.
        CboOpponent.setVisible(CboComment.Text() == QLatin1String(kDefaultPersonality));
        Frame1.setCaption(QStringLiteral("Setup for Player"));
        TxtOpponent(0).setVisible(true);
        TxtOpponent(1).setVisible(false);
        lblAvatar.setCaption(QStringLiteral("Your Avatar:"));
        CmdApply.setCaption(QStringLiteral("Save Player"));
        SeatPanel = 3;
    }
    // Reset last because HScrollAvatar_Change above marks the panel edited; a panel just shown
    // starts with nothing to save.
    ChangedSetting = false;
    CmdApply.setEnabled(false);
}

QString FrmMultiNet::LoadNetPlayerAvatar(PlayerRecord& Rec) {
    // While NetPeers is 99 the name box keeps what it holds; otherwise it shows the record's name.
    if (inet.NetPeers != 99) TxtOpponent(1).setText(Rec.Name);
    AvatarFileLookup(Rec, false);
    // The bar moves only when the record has an avatar; an empty one leaves the bar where it was
    // and is still returned.
    if (!Rec.Avatar.isEmpty()) SetAvatarHscroll(Rec.Avatar);
    return Rec.Avatar;
}

// ---- The avatars ------------------------------------------------------------

void FrmMultiNet::SetAvatarHscroll(const QString& ThisAvatar) {
    // Entries are trimmed before comparing and counted from 1 to match the bar; a name not in the
    // list falls back to position 1.
    int found = 1;
    for (int i = 1; i <= recs.NumAvatars; ++i)
        if (vb::Trim(recs.AvatarFiles(i)) == ThisAvatar) {
            found = i;
            break;
        }
    // An unchanged position returns without reading the choice again or marking the panel edited.
    if (HScrollAvatar.Value() == found) return;
    HScrollAvatar.setValue(found);
    HScrollAvatar_Change();
}

void FrmMultiNet::HScrollAvatar_Change() {
    const int i = HScrollAvatar.Value();
    // The position is checked against both NumAvatars and the array's own range; outside either,
    // the choice is empty.
    AvatarChoice = i >= 1 && i <= recs.NumAvatars && recs.AvatarFiles.inRange({i}) ? recs.AvatarFiles(i) : QString();
    ShowAvatarPreview(imgOppAvatar, AvatarChoice);
    // On the player's panel a picture chosen is a picture wanted.
    if (ckNoPlayerAvatar.Visible()) ckNoPlayerAvatar.setValue(1);
    panelEdited();
}

void FrmMultiNet::ckNoPlayerAvatar_Click() {
    // Unticking clears the choice, so the player's panel saves no picture; ticking starts again at
    // the first avatar.
    if (ckNoPlayerAvatar.Value() == 0) {
        ClearAvatarPreview(imgOppAvatar);
        AvatarChoice.clear();
    } else {
        HScrollAvatar.setValue(1);
        HScrollAvatar_Change();
    }
    CmdApply.setEnabled(true);
}

void FrmMultiNet::ckShowAvatar_Click() {
    // Applies to the main window at once, whether or not the panel is saved.
    frmGrisk().ImgAvatar.setVisible(ckShowAvatar.Value() == 1);
    CmdApply.setEnabled(true);
}

void FrmMultiNet::Command1_Click() {
    // A failed or cancelled import changes nothing; otherwise the bar moves to the file named in
    // recs.AvatarFile.
    if (!ImportAvatarToList(HScrollAvatar)) return;
    SetAvatarHscroll(recs.AvatarFile);
    // The list under the bar changed: the choice is read again.
    HScrollAvatar_Change();
}

void FrmMultiNet::cmdExport_Click() { ExportAvatar(AvatarChoice); }

void FrmMultiNet::cmdSounds_Click() {
    ShowSoundsWindow();
    GetSoundList();
}

// ---- The comment file and the names ---------------------------------------

void FrmMultiNet::CboComment_Click() {
    panelEdited();
    CboOpponent.setVisible(CboComment.Text() == QLatin1String(kDefaultPersonality));
}

void FrmMultiNet::CboOpponent_Click() { panelEdited(); }

void FrmMultiNet::TxtOpponent_KeyDown(int Index) {
    // The competitions belong to the name: a new name plays in its default
    // score file.
    if (Index == 0 && optNetScore(0).Value() != 1) {
        vb::SelectOption(optNetScore(0));
        optNetScore_Click(0);
    }
    // Only the player's own name box resets the score option; typing an opponent's name just
    // enables saving.
    CmdApply.setEnabled(true);
}

// ---- The score file -----------------------------------------------------------

void FrmMultiNet::optNetScore_Click(int Index) {
    // The competition option refills the combo; the default option empties the pending
    // RuleSetChoice, which validation uses while that option is chosen.
    if (Index == 1) {
        FillScoreFileList(*this);
        Combo1.setEnabled(true);
    } else {
        inet.RuleSetChoice.clear();
        lblScoreFile.setCaption(kUseScoreFile + "Default");
        Combo1.setEnabled(false);
    }
}

void FrmMultiNet::Combo1_Click() {
    // A clicked score file becomes pending in RuleSetChoice; an empty pick shows as "Default".
    inet.RuleSetChoice = Combo1.Text();
    lblScoreFile.setCaption(kUseScoreFile + (inet.RuleSetChoice.isEmpty() ? QStringLiteral("Default") : inet.RuleSetChoice));
}

// A competition name being typed shows as it stands, even empty, without touching RuleSetChoice.
void FrmMultiNet::Combo1_Change() { lblScoreFile.setCaption(kUseScoreFile + Combo1.Text()); }

// The current rule set, if any, is listed first and skipped among the files found, so it appears
// once.
void FillScoreFileList(FrmMultiNet& Frm) {
    vb::Control& list = Frm.Combo1;
    list.Clear();
    list.setText(QString());
    inet.NumCompetitionFiles = 0;
    if (!inet.RuleSetName.isEmpty()) {
        Frm.lblScoreFile.setCaption(kUseScoreFile + inet.RuleSetName);
        list.AddItem(inet.RuleSetName);
    } else {
        Frm.lblScoreFile.setCaption(kUseScoreFile + "Default");
    }
    // Files are looked up by the trimmed player name and player count; e.g. "Ann" with 3 players
    // gives "Ann_3", the Trim removing the leading space vb::Str puts before a number.
    const bool found =
        ListCompetitionFiles(vb::Trim(Frm.TxtOpponent(0).Text()) + "_" + vb::Trim(vb::Str(eng.NumPlayers)));
    for (int i = 1; i <= inet.NumCompetitionFiles; ++i)
        if (inet.CompetitionFiles(i) != inet.RuleSetName) list.AddItem(inet.CompetitionFiles(i));
    // The first entry is selected, which is the current rule set when there is one.
    if (list.ListCount() > 0) list.setListIndex(0);
    // With no current rule set, the caption names the first file only when ListCompetitionFiles
    // reports a find.
    if (inet.RuleSetName.isEmpty() && found && list.ListCount() > 0)
        Frm.lblScoreFile.setCaption(kUseScoreFile + list.Text());
}

// ---- Saving a panel -------------------------------------------------------------

void FrmMultiNet::CmdApply_Click() {
    // SeatPanel 3 is the player's panel; 0 to 2 are the opponents.
    if (SeatPanel == 3)
        savePlayer();
    else
        saveOpponent();
}

void FrmMultiNet::savePlayer() {
    // The profile record is read again and written back with the player's
    // choices; a record that cannot be read is not written over.
    vb::RecordFile& profile = SetupProfileFile();
    PlayerProfileRecord stored;
    // A closed profile file counts as unreadable, and only a record read as a sound profile is
    // written back.
    const Stored read =
        profile.isOpen() ? ReadStored(profile, recs.CurrentProfile, stored, IsSoundProfile) : Stored::Unreadable;
    // Any result other than Sound returns without saving; only Unreadable and Missing are
    // reported.
    if (read != Stored::Sound) {
        if (read == Stored::Unreadable)
            reportSaveProblem(52, QStringLiteral("Bad file name or number"));
        else if (read == Stored::Missing)
            reportSaveProblem(62, QStringLiteral("Input past end of file"));
        return;  // a damaged record was told as such
    }
    eng.PlayerAvatar = AvatarChoice;
    recs.ProfileRec = stored;
    // The stored fields are cut to 30 and 100 characters, and the rest of the record is kept as it
    // was read.
    recs.ProfileRec.Seats(0).Avatar = vb::Left(AvatarChoice, 30);
    recs.ProfileRec.Seats(0).Comments = vb::Left(CboComment.Text(), 100);
    PutSetupProfile();
    // The avatar is shown at once only while Pturn is 1 or less.
    if (!eng.PlayerAvatar.isEmpty() && eng.Pturn <= 1) ShowAvatar(eng.PlayerAvatar);
    const QString choice = CboComment.Text();
    // The default personality entry loads the personality picked in CboOpponent; the no-comments
    // entry loads nothing.
    if (choice == QLatin1String(kDefaultPersonality)) {
        inet.NetCommentFile = CboOpponent.Text();
        LoadPersonalityComments(inet.NetCommentFile);
    } else if (choice != QLatin1String(kNoComments)) {
        LoadCommentFile(choice);
    }
    // Unless NetPeers is 99, chat buttons 1 to 20 that exist get the comments as tips; missing
    // indexes are skipped.
    if (inet.NetPeers != 99) {
        FrmChat& chat = frmChat();
        for (int i = 1; i <= 20; ++i)
            if (chat.CmdChat.exists(i)) chat.CmdChat(i).setToolTipText(eng.Comments(i));
    }
    ChangedSetting = false;
    CmdApply.setEnabled(false);
}

void FrmMultiNet::saveOpponent() {
    // A name holding a character not allowed in file names ends the save here, leaving the panel
    // unsaved.
    if (HasBadFileNameChar(TxtOpponent(1).Text())) return;
    const QString name = vb::Trim(TxtOpponent(1).Text());
    // The name goes to the connection that plays this seat; without one
    // typed, the seat goes by its player's own name again.
    QString seatName = name;
    // Each active slot seated at this panel (seat = panel + 1, so panel 0 is seat 1) gets the
    // name; with a blank name each takes its peer's own name, or keeps its slot name if the peer
    // has none.
    for (int k = 1; k <= 3; ++k) {
        NetSlot& slot = inet.NetSlots(k);
        if (slot.Status == 0 || slot.Seat != SeatPanel + 1) continue;
        if (name.isEmpty()) seatName = inet.PeerOwnName(k).isEmpty() ? slot.SlotName : inet.PeerOwnName(k);
        slot.SlotName = seatName;
    }
    PlayerRecord& rec = panelRecord(SeatPanel);
    // A blank name with no matching slot leaves the record's name as it was.
    if (!seatName.isEmpty()) rec.Name = seatName;
    rec.Avatar = AvatarChoice;
    // A picture that could not be remembered leaves the panel unsaved.
    const bool remembered = AvatarFileLookup(rec, true);
    if (!remembered) reportSaveProblem(75, QStringLiteral("Path/File access error"));
    // The avatar is shown on this seat's turn (Pturn = panel + 2) even when remembering failed;
    // only the unsaved state remains.
    if (eng.Pturn == SeatPanel + 2) ShowAvatar(AvatarChoice);
    if (!remembered) return;
    ChangedSetting = false;
    CmdApply.setEnabled(false);
}

void FrmMultiNet::AskSaveSettings(int Index) {
    // The callback saves whatever panel SeatPanel names, so callers ask before SeatPanel moves.
    AskSavePanel(*this, Index, QStringLiteral("Did you want to save your settings?"), CmdApply,
                 [this] { CmdApply_Click(); });
}

// ---- Closing ------------------------------------------------------------------

void FrmMultiNet::cmdDone_Click() {
    // Validation runs before the save question, so a refused Done keeps the panel and its edits.
    if (!ValidateNetPlayerSetup(*this)) return;
    if (ChangedSetting) AskSaveSettings(SeatPanel);
    // With NetSetupCancelled set, Form_QueryUnload does not call PutSetupProfile.
    inet.NetSetupCancelled = true;
    Unload();
}

void FrmMultiNet::CmdCancel_Click() {
    inet.NetSetupCancelled = true;
    // Cancel keeps the running game.
    eng.SkipGameSave = true;
    Unload();
}

// Closing from the window's control menu counts as Cancel; any other close writes the profile
// unless a button already set NetSetupCancelled.
void FrmMultiNet::Form_QueryUnload(int&, int unloadMode) {
    if (ChangedSetting) AskSaveSettings(SeatPanel);
    if (unloadMode == vb::vbFormControlMenu) {
        inet.NetSetupCancelled = true;
        eng.SkipGameSave = true;
    }
    if (!inet.NetSetupCancelled) PutSetupProfile();
}

bool ValidateNetPlayerSetup(FrmMultiNet& Frm) {
    vb::Control& own = Frm.TxtOpponent(0);
    for (const QString& text : {own.Text(), Frm.TxtOpponent(1).Text(), Frm.Combo1.Text()})
        if (HasBadFileNameChar(text)) return false;
    // The name is trimmed and upper-cased first, so " grisk " is refused too.
    if (vb::UCase(vb::Trim(own.Text())) == QLatin1String("GRISK")) {
        vb::MsgBox(QStringLiteral(
            "Pick a different player name. There is only ONE Grisk and he doesn't play on the Internet."));
        // The name box is on the player's panel: that panel is shown first.
        if (!own.Visible()) Frm.CmdSetup_Click(3);
        own.SetFocus();
        own.setSelStart(0);
        own.setSelLength(static_cast<int>(own.Text().size()));
        return false;
    }
    // A refused Done leaves the score file in force as it was.
    const bool competition = Frm.optNetScore(1).Value() == 1;
    if (competition && Frm.Combo1.Text().isEmpty()) {
        vb::MsgBox(QStringLiteral("Pick a Score file name, enter a new competition filename,\r\nor switch back to "
                                  "default."),
                   vb::vbInformation, QStringLiteral("Which Score File?"));
        return false;
    }
    // With the default option, RuleSetChoice is used, which optNetScore_Click(0) leaves empty.
    inet.RuleSetName = competition ? Frm.Combo1.Text() : inet.RuleSetChoice;
    // An emptied own-name box falls back to the current player name before it is trimmed and
    // stored.
    if (own.Text().isEmpty()) own.setText(eng.PlayerName);
    eng.PlayerName = vb::Trim(own.Text());
    ShowPlayerName(eng.PlayerName);
    return true;
}

// All three helpers work on the same DefaultInstance of the window.
FrmMultiNet& frmMultiNet() { return vb::DefaultInstance<FrmMultiNet>::get(); }
bool FrmMultiNetExists() { return vb::DefaultInstance<FrmMultiNet>::exists(); }
void ReleaseFrmMultiNet() { vb::DefaultInstance<FrmMultiNet>::release(); }

void ShowInternetPlayerSetup() {
    FrmMultiNet& w = frmMultiNet();
    // Unload and then LoadAsDesigned reset any earlier state before the opponent lists are filled
    // and the window shown.
    w.Unload();
    w.LoadAsDesigned();
    FillOpponentLists(w);
    w.Show(true);
}

}  // namespace grisk
