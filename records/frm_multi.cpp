// The opponent set-up window: loading, the player count and centre piles,
// the panels, saving a panel and closing. The avatars and the sound panel
// are in frm_multi_avatars.cpp and frm_multi_sounds.cpp.
#include "records/frm_multi.h"

#include <QFile>
#include <algorithm>

#include "table/frm_grisk.h"
#include "engine/paths.h"
#include "engine/state.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "records/personality.h"
#include "records/profile.h"
#include "records/record_fields.h"
#include "records/state.h"
#include "records/user_files.h"
#include "table/form_scaling.h"

namespace grisk {

namespace {

// The default personality, whose sound copies are never deleted.
const QString kGrisk = QStringLiteral("Grisk");

// The seat entry's field lengths in the profile.
constexpr int kSeatNameLength = 20;
// Seat fields are cut to these lengths before they are written to the profile.
constexpr int kSeatAvatarLength = 30;
constexpr int kSeatCommentsLength = 100;

// Clamps a stored level to 0..2. Any other value, such as 3 or -1, becomes 0, the first
// CboOppLevel entry.
int level(int stored) { return (stored >= 0 && stored <= 2) ? stored : 0; }

// The list entry whose text is name, ignoring the letters' case; -1 for none.
int entryIgnoringCase(const vb::Control& list, const QString& name) {
    // Linear search, so the first entry matching in any case wins.
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Deletes the copies of a personality's sounds in the user's "Sounds"
// folder once no opponent seat plays that personality any longer (the
// default one's are kept).
void dropUnusedSoundCopies(const QString& personality) {
    if (personality == kGrisk) return;
    for (int s = 1; s <= 3; ++s) {
        OpponentSeatRecord& seat = recs.ProfileRec.Seats(s);
        // Each seat's name is normalised with StoredText and written back before the comparison. A
        // seat still naming the personality, matched case-sensitively, keeps the copies.
        seat.Name = StoredText(seat.Name);
        if (seat.Name == personality) return;
    }
    // Each copy listed for the personality is removed from the user's sounds folder.
    for (const QString& copy : PersonalitySoundCopies(personality)) QFile::remove(UserSoundsFolder() + copy);
}

}  // namespace

void FrmMulti::Form_Load() {
    // Scaling applies only when the screen width is positive and below 10000. A zero width or a
    // wider screen keeps the designed size.
    if (eng.ScreenWidthTw > 0 && eng.ScreenWidthTw < 10000) ScaleFormToScreen(*this, kScaleToScreen, 0);
    // FullWidth is the whole window. NarrowWidth ends 200 past Frame1's right edge and hides the
    // sound panel. Both are measured after scaling.
    FullWidth = Width();
    NarrowWidth = Frame1.Left() + Frame1.Width() + 200;

    // The window's state starts afresh.
    ChangedSetting = false;
    ChangedPerson = false;
    SeatLevels.clear();
    PlayersChoice = 0;
    SeatPanel = 0;
    CentersChoice = 0;
    SoundChoice = 0;
    AvatarChoice.clear();
    SeatPersonality.clear();
    SoundTable.clear();
    SoundEvent = 0;
    SoundsWarned = false;

    lblChoose.setCaption(
        QStringLiteral("Click on the buttons below to customize each Opponent's Setup and your Player Avatar."));
    ListAvatarFiles();
    // max keeps the scroll range at 1 or more when no avatars are counted.
    HScrollAvatar.setMax(std::max(1, recs.NumAvatars));
    ckShowAvatar.setValue(frmGrisk().ImgAvatar.Visible() ? 1 : 0);

    CboOppLevel.Clear();
    for (const char* name : {"Average", "Clever", "Ruthless"}) CboOppLevel.AddItem(QString::fromLatin1(name));
    // The first seat's stored level, clamped, starts as the selected level.
    SeatLevels(0) = level(recs.ProfileRec.Seats(1).Level);
    CboOppLevel.setListIndex(SeatLevels(0));

    Check1(0).setValue(recs.SkipLoseShow ? 1 : 0);
    Check1(1).setValue(recs.SkipWinShow ? 1 : 0);
    // The centre frame is shown only for two players. Three centres selects option 0; any other
    // count selects option 1, and either sets CentersChoice.
    if (eng.NumPlayers == 2) {
        fraCenters.setVisible(true);
        selectCenters(eng.NumCenters == 3 ? 0 : 1);
    }
    // Apply stays disabled until a panel is edited.
    CmdApply.setEnabled(false);

    // Over the middle of the table, with the sound panel hidden.
    const FrmGrisk& main = frmGrisk();
    // Centred using NarrowWidth rather than the current width and clamped at 0. Example: main Left
    // 0, Width 3000, NarrowWidth 5000 gives -1000, so the dialog is placed at 0.
    Move(std::max(0.0, main.Left() + (main.Width() - NarrowWidth) / 2),
         std::max(0.0, main.Top() + (main.Height() - Height()) / 2), NarrowWidth, Height());
}

void FrmMulti::Click(vb::Control& c) {
    // Array controls are matched by name and pass their index; single controls are matched by
    // identity.
    const QString& n = c.Name();
    const int i = c.Index();
    if (n == QLatin1String("Option1")) Option1_Click(i);
    else if (n == QLatin1String("optCenters")) optCenters_Click(i);
    else if (n == QLatin1String("CmdSetup")) CmdSetup_Click(i);
    else if (n == QLatin1String("OptWav")) OptWav_Click(i);
    else if (n == QLatin1String("OptPlay")) OptPlay_Click(i);
    else if (n == QLatin1String("Check1")) Check1_Click(i);
    else if (&c == &CboOpponent) CboOpponent_Click();
    else if (&c == &CboOppLevel) CboOppLevel_Click();
    else if (&c == &CboComment) CboComment_Click();
    else if (&c == &Command1) Command1_Click();
    else if (&c == &cmdExport) cmdExport_Click();
    else if (&c == &ckShowAvatar) ckShowAvatar_Click();
    else if (&c == &ckNoPlayerAvatar) ckNoPlayerAvatar_Click();
    else if (&c == &cmdSounds) cmdSounds_Click();
    else if (&c == &CmdChangeSound) CmdChangeSound_Click();
    else if (&c == &cmdResetSounds) cmdResetSounds_Click();
    else if (&c == &CmdSaveSounds) CmdSaveSounds_Click();
    else if (&c == &CmdApply) CmdApply_Click();
    else if (&c == &cmdDone) cmdDone_Click();
    else if (&c == &CmdCancel) CmdCancel_Click();
    else if (&c == &cmdHelp) cmdHelp_Click();
}

void FrmMulti::Change(vb::Control& c) {
    if (&c == &HScrollAvatar) HScrollAvatar_Change();
}

// Only the mouse button is passed on; shift and coordinates are dropped.
void FrmMulti::MouseDown(vb::Control& c, int button, int, double, double) {
    if (&c == &imgOppAvatar) imgOppAvatar_MouseDown(button);
}

// The click handler is run after selecting, so the state changes just as they would from a user
// click.
void FrmMulti::SelectPlayerCount(int index) {
    vb::SelectOption(Option1(index));
    Option1_Click(index);
}

// ---- The player count and the centre piles -------------------------------

void FrmMulti::selectCenters(int Index) {
    vb::SelectOption(optCenters(Index));
    optCenters_Click(Index);
}

// Index 0 is two players: opponents 2 and 3 are disabled and the centre frame is shown. Index 1 is
// three players, with four centres forced and the frame hidden. Index 2 also enables opponent 3
// for four players. The panel with the same index opens last, so index 2 opens Opponent 3.
void FrmMulti::Option1_Click(int Index) {
    if (Index == 0) {
        PlayersChoice = 2;
        CmdSetup(1).setEnabled(false);
        CmdSetup(2).setEnabled(false);
        fraCenters.setVisible(true);
        // Four centre piles stay chosen only on a table of two already.
        if (eng.NumPlayers != 2 || eng.NumCenters == 3) selectCenters(0);
    } else {
        PlayersChoice = 3;
        CmdSetup(1).setEnabled(true);
        CmdSetup(2).setEnabled(false);
        selectCenters(1);
        fraCenters.setVisible(false);
        if (Index == 2) {
            PlayersChoice = 4;
            CmdSetup(2).setEnabled(true);
        }
    }
    CmdSetup_Click(Index);
}

// Option 0 means 3 centre piles; any other index means 4.
void FrmMulti::optCenters_Click(int Index) { CentersChoice = Index != 0 ? 4 : 3; }

// ---- The panels ---------------------------------------------------------

void FrmMulti::narrow() { setWidth(NarrowWidth); }

// Any panel change marks the panel as unsaved and enables Apply.
void FrmMulti::panelEdited() {
    ChangedSetting = true;
    CmdApply.setEnabled(true);
}

void FrmMulti::CmdSetup_Click(int Index) {
    // Unsaved edits are offered for saving under the old SeatPanel before it changes. Indices 0..2
    // open opponents and 3 the player; any other index only narrows the window.
    if (Index != SeatPanel && ChangedSetting) AskSaveSeat(SeatPanel);
    narrow();
    if (Index >= 0 && Index <= 2)
        openOpponentPanel(Index);
    else if (Index == 3)
        openPlayerPanel();
}

void FrmMulti::openOpponentPanel(int Index) {
    // Seats are numbered from 1, so panel 0 is seat 1.
    const int s = Index + 1;
    lblAvatar.setCaption(QStringLiteral("Avatar:"));
    CmdApply.setCaption(QStringLiteral("&Save Opponent"));
    for (vb::Control* c : controls())
        if (c != &imgPoint && c != &ckNoPlayerAvatar && c != &fraCenters) c->setVisible(true);
    ckShowAvatar.setVisible(true);
    ckNoPlayerAvatar.setVisible(false);
    lblPlayer.setVisible(false);
    SeatPanel = Index;
    Frame1.setCaption("Setup for Opponent" + vb::Str(s));

    OpponentSeatRecord& seat = recs.ProfileRec.Seats(s);
    seat.Name = StoredText(seat.Name);
    if (seat.Name.isEmpty() && CboOpponent.ListCount() > 0) {
        // A seat never written: the personality in the list at its place
        // (the first one when the list is shorter), written at once.
        const int row = Index < CboOpponent.ListCount() ? Index : 0;
        CboOpponent.setListIndex(row);
        seat.Name = CboOpponent.List(row);
        seat.Level = 0;
        seat.Avatar = seat.Name + ".jpg";
        SelectAvatarByName(seat.Avatar);
        seat.SoundSource = 0;
        seat.Comments = CboComment.Text();
        // The filled seat is written to the profile immediately.
        PutSetupProfile();
    }

    SeatPersonality = StoredText(seat.Name);
    // A personality whose file has gone plays as the first one (Grisk).
    const int row = std::max(0, entryIgnoringCase(CboOpponent, SeatPersonality));
    // Row 0 is selected only when the list has entries.
    if (row < CboOpponent.ListCount()) CboOpponent.setListIndex(row);
    // The description changes only when OppTable has that row.
    if (recs.OppTable.inRange({row, 0})) lblDescription.setCaption(recs.OppTable(row, 0));
    CboOppLevel.setListIndex(level(seat.Level));
    seat.Avatar = StoredText(seat.Avatar);
    SelectAvatarByName(seat.Avatar);
    HScrollAvatar_Change();
    // Any stored source other than 1 counts as 0.
    selectSoundSource(seat.SoundSource == 1 ? 1 : 0);
    AvatarChoice = seat.Avatar;
    SeatLevels(Index) = level(seat.Level);
    CheckCommentChoice(*this, s);
    // The sound source selection above runs panelEdited, so the flags are reset last to leave the
    // freshly opened panel counted as unedited.
    ChangedSetting = false;
    ChangedPerson = false;
    CmdApply.setEnabled(false);
}

void FrmMulti::openPlayerPanel() {
    // A non-empty PlayerAvatar ticks ckNoPlayerAvatar and selects that picture. An empty one
    // unticks it and clears the preview.
    if (!eng.PlayerAvatar.isEmpty()) {
        ckNoPlayerAvatar.setValue(1);
        SelectAvatarByName(eng.PlayerAvatar);
    } else {
        ckNoPlayerAvatar.setValue(0);
        clearPreview();
    }
    // The panel starts from the player's own choice.
    AvatarChoice = eng.PlayerAvatar;
    ckNoPlayerAvatar.setVisible(true);
    lblPlayer.setVisible(true);
    ckShowAvatar.setVisible(false);
    Frame1.setCaption(QStringLiteral("Setup for Player"));
    // The opponent-only controls are hidden.
    for (vb::Control* c : {&CboOpponent, &CboOppLevel, &CboComment, &OptWav(0), &OptWav(1), &lblDescription,
                           &lblNoSoundNow, &cmdSounds})
        c->setVisible(false);
    for (int i = 0; i <= 3; ++i) lblOppSet(i).setVisible(false);
    lblAvatar.setCaption(QStringLiteral("Your Avatar:"));
    lblPlayer.setCaption(
        QStringLiteral("If you would like to use your own picture during your turn for multiplayer games, check the "
                       "Show Player Avatar box and select a picture."));
    CmdApply.setCaption(QStringLiteral("Save Player"));
    ChangedSetting = false;
    // SeatPanel 3 tells CmdApply_Click and CmdSetup_Click that this is the player panel.
    SeatPanel = 3;
}

void FrmMulti::CboOpponent_Click() {
    // A new personality resets the panel to its defaults: the avatar named after it, level 0, the
    // first comment entry and sound source 0.
    const QString name = CboOpponent.Text();
    showPreview(name + ".jpg");
    SelectAvatarByName(name + ".jpg");
    CboOppLevel.setListIndex(0);
    CboOppLevel_Click();
    const int row = CboOpponent.ListIndex();
    if (recs.OppTable.inRange({row, 0})) lblDescription.setCaption(recs.OppTable(row, 0));
    CboComment.setListIndex(0);
    selectSoundSource(0);
    narrow();
    ChangedSetting = true;
    ChangedPerson = true;
    CmdApply.setEnabled(true);
}

void FrmMulti::CboOppLevel_Click() {
    // The level is kept only for opponent panels 0..2. A ListIndex of -1 (nothing selected)
    // becomes 0.
    if (SeatPanel >= 0 && SeatPanel <= 2) SeatLevels(SeatPanel) = std::max(0, CboOppLevel.ListIndex());
    panelEdited();
}

void FrmMulti::CboComment_Click() { panelEdited(); }

void FrmMulti::selectSoundSource(int Index) {
    vb::SelectOption(OptWav(Index));
    OptWav_Click(Index);
}

void FrmMulti::OptWav_Click(int Index) {
    SoundChoice = Index;
    // Only source 1 enables the three sound buttons. Source 0 also narrows the window to hide the
    // sound panel.
    const bool custom = Index == 1;
    cmdSounds.setEnabled(custom);
    CmdChangeSound.setEnabled(custom);
    CmdSaveSounds.setEnabled(custom);
    if (!custom) narrow();
    panelEdited();
}

// ---- The switches -------------------------------------------------------

void FrmMulti::Check1_Click(int) {
    // Both skip switches are re-read on any click, whichever index was clicked.
    recs.SkipLoseShow = Check1(0).Value() == 1;
    recs.SkipWinShow = Check1(1).Value() == 1;
    // Ticking Check1(2) raises a sound level of 0 to 1 (other levels are kept), forces source 0
    // and locks both OptWav options. Unticking it sets level 0 and unlocks them.
    if (Check1(2).Value() == 1) {
        if (recs.SoundLevel == 0) recs.SoundLevel = 1;
        // The player's panel has no sound source to change.
        if (SeatPanel <= 2) {
            selectSoundSource(0);
        } else {
            // Only the option and SoundChoice change, without panelEdited marking the player panel
            // as edited.
            vb::SelectOption(OptWav(0));
            SoundChoice = 0;
        }
        OptWav(0).setEnabled(false);
        OptWav(1).setEnabled(false);
        narrow();
    } else {
        if (recs.SoundLevel != 0) recs.SoundLevel = 0;
        OptWav(0).setEnabled(true);
        OptWav(1).setEnabled(true);
    }
}

// ---- Saving a panel -----------------------------------------------------

void FrmMulti::CmdApply_Click() {
    if (SeatPanel == 3) {
        // The player panel stores only the avatar choice in eng.PlayerAvatar; nothing is written
        // to the profile here.
        eng.PlayerAvatar = AvatarChoice;
    } else {
        const int s = SeatPanel + 1;
        OpponentSeatRecord& seat = recs.ProfileRec.Seats(s);
        // Example: a 25-letter name keeps its first 20 letters. It is trimmed later, before the
        // comparison.
        seat.Name = CboOpponent.Text().left(kSeatNameLength);
        CheckPersonalitySounds();
        seat.Level = SeatLevels(SeatPanel);
        seat.Avatar = vb::Trim(AvatarChoice).left(kSeatAvatarLength);
        seat.Comments = vb::Trim(CboComment.Text()).left(kSeatCommentsLength);
        seat.SoundSource = SoundChoice;
        // Only the first opponent's choice silences the remarks at once:
        // another seat's comes with its turns.
        if (s == 1) {
            // eng.Comments 1..33 are emptied when seat 1 chooses kNoComments.
            eng.NoComments = seat.Comments == QLatin1String(kNoComments);
            if (eng.NoComments)
                for (int i = 1; i <= 33; ++i) eng.Comments(i).clear();
        }
        seat.Name = vb::Trim(seat.Name);
        // seat.Name is already the new name, so the old personality's copies go only if no seat
        // still names it. This runs before the profile is written.
        if (seat.Name != SeatPersonality) dropUnusedSoundCopies(SeatPersonality);
        PutSetupProfile();
        ReloadSeatPersonality();
        ChangedPerson = false;
        // The seat holds its new personality from now on.
        SeatPersonality = seat.Name;
    }
    ChangedSetting = false;
    CmdApply.setEnabled(false);
}

void FrmMulti::ReloadSeatPersonality() {
    // This is called only from the opponent branch, so SeatPanel is 0..2. Seat 1 loads into
    // Player2 with 1 and then ChangePerson; seats 2 and 3 load into Player3 and Player4 with 0.
    if (SeatPanel == 0) {
        CopySeatToPlayer(eng.Player2, 1);
        LoadOpponentPersonality(eng.Player2, 1);
        ChangePerson();
    } else if (SeatPanel == 1) {
        CopySeatToPlayer(eng.Player3, 2);
        LoadOpponentPersonality(eng.Player3, 0);
    } else {
        CopySeatToPlayer(eng.Player4, 3);
        LoadOpponentPersonality(eng.Player4, 0);
    }
}

void FrmMulti::AskSaveSeat(int Index) {
    // Saving goes through CmdApply_Click, so a yes stores the panel just as the Save button does.
    AskSavePanel(*this, Index, QStringLiteral("Did you want to save your Avatar?"), CmdApply,
                 [this] { CmdApply_Click(); });
}

// ---- Closing ------------------------------------------------------------

void FrmMulti::cmdDone_Click() {
    // Unsaved panel edits are offered for saving before the chosen player and centre counts are
    // applied and the window unloads.
    if (ChangedSetting) AskSaveSeat(SeatPanel);
    ApplyChosenCounts(PlayersChoice, CentersChoice);
    Unload();
}

void FrmMulti::CmdCancel_Click() {
    // Sets eng.SkipGameSave, as closing from the control menu does.
    eng.SkipGameSave = true;
    // Cancel leaves the panel's edits unsaved without asking.
    ChangedSetting = false;
    Unload();
}

void FrmMulti::Form_QueryUnload(int&, int unloadMode) {
    if (ChangedSetting) AskSaveSeat(SeatPanel);
    // Only closing from the window's control menu sets SkipGameSave here; other unload modes only
    // ask about unsaved edits.
    if (unloadMode == vb::vbFormControlMenu) eng.SkipGameSave = true;
}

void FrmMulti::cmdHelp_Click() { ShowHelp(); }

bool IsStockAvatar(const QString& Name) {
    static const QStringList stock{"Grisk.jpg", "Varnok.jpg", "Raz.jpg",  "Bruce.jpg",  "Zozida.jpg",
                                   "Sport.jpg", "Voze.jpg",   "Tony.jpg", "Virgil.jpg", "Warren.jpg"};
    // The match is exact and case-sensitive, so "grisk.jpg" does not count as stock.
    return stock.contains(Name, Qt::CaseSensitive);
}

// The single shared form is created on first use, checked by FrmMultiExists and freed by
// ReleaseFrmMulti.
FrmMulti& frmMulti() { return vb::DefaultInstance<FrmMulti>::get(); }
bool FrmMultiExists() { return vb::DefaultInstance<FrmMulti>::exists(); }
void ReleaseFrmMulti() { vb::DefaultInstance<FrmMulti>::release(); }

}  // namespace grisk
