// What the game asks of the screen, and nothing else. The engine and the
// computer player change the model first and then tell the display; a
// display shows, it never changes the model, and it runs no steps of the
// game. The table's display (table/table_display.h) draws the main window;
// the silent one does nothing, so that the engine, the planner and the
// simulator run with no window at all. Whoever starts the game installs one.
#pragma once

#include <QString>

namespace vb {
class Control;
class ControlArray;
}  // namespace vb

namespace grisk {

struct PlayerRecord;

// The sound number DrawCard takes for "show the pile's empty mark".
inline constexpr int kEmptyMark = 88;

// A row of the table's piles as the game names them: the stock (0) and the
// centre piles (1..4); or a seat's piles (1 the human's slots 1..10, 2..4
// the others'; element 0 of seat 2's row is the card that flies).
enum class PileRow : int { Centre = 0, Seat1 = 1, Seat2 = 2, Seat3 = 3, Seat4 = 4 };
// The row of seat 1..4 (another seat raises a subscript error).
PileRow SeatRow(int seat);
// The seat whose row this is (0 for the centre).
inline int SeatOf(PileRow row) { return static_cast<int>(row); }

class Display {
public:
    virtual ~Display() = default;

    // Cards and piles: a card face (or back, cardNo 0) on a pile picture with
    // its sound (1..5, kEmptyMark for the empty mark); a card's flight; the
    // winner's card flow; a hold pile's outline; a pile's empty mark; the
    // pay-off stacks; the whole table drawn anew.
    virtual void DrawCard(PileRow row, int index, int cardNo, int sound) = 0;
    virtual void AnimateCardMove(PileRow from, int fromIndex, PileRow to, int toIndex) = 0;
    virtual void AnimateCardsFlow(int displayStyle) = 0;
    virtual void ShowPileOutline(PileRow row, int index, bool show, int holdPile) = 0;
    virtual void ShowEmptyPile(PileRow row, int index) = 0;
    // The human's pile in slot 1..10 takes the pointer, or no longer does.
    virtual void EnableHumanPile(int slot, bool flag) = 0;
    virtual void ShowStackShapes(bool show) = 0;
    virtual void RedrawTable() = 0;
    // The table's pictures as a new deal finds them (the model already reset).
    virtual void ResetTablePictures() = 0;
    virtual void SetHoldImagePicture() = 0;
    // The card that flies takes the small size (a computer's turn at a table
    // of three or four), or the large one again where the display is large.
    virtual void SizeFlyingCard(bool small) = 0;
    // The stock shows the card back (a stalemate that could not be recovered).
    virtual void ShowStockBack() = 0;
    // The table rebuilt for another number of players or centre piles (the
    // model's counts already set, its arrays sized by SizePilesForTable).
    virtual void ArrangeForPlayers(int players, int centres) = 0;
    // The human's card pictures' templates take the size of the display
    // mode in force.
    virtual void SizeCardTemplates() = 0;

    // A pile picture shown or hidden as it stands; a pile that shows
    // nothing (hidden, its picture dropped); a pile brought to the front;
    // the paper behind a pile's card; whether the table has a picture for
    // the pile (the silent display has every pile).
    virtual void SetPileShown(PileRow row, int index, bool shown) = 0;
    virtual void ClearPile(PileRow row, int index) = 0;
    virtual void RaisePile(PileRow row, int index) = 0;
    virtual void SetPileBackColor(PileRow row, int index, int colour) = 0;
    virtual bool HasPile(PileRow row, int index) = 0;
    // The card that flies from the stock shows its back, over the stock.
    virtual void ShowFlyingCardAtStock() = 0;
    // The human's card in slot 1..10 goes back to where its drag or flight
    // began (a refused discard, a card dropped on a centre pile); the card
    // in slot lies at home now (a move made with no drag).
    virtual void ReturnCardHome(int slot) = 0;
    virtual void NoteCardHome(int slot) = 0;
    // A centre pile's wild mark: the count a King stands for (empty: no
    // mark, and no tip on the pile); the mark hidden (a cleared pile).
    virtual void MarkCentreWild(int centre, const QString& value) = 0;
    virtual void HideCentreWildMark(int centre) = 0;
    // The human's pay-off stack shape 1..25 taken away; the hold piles'
    // outlines 1..count hidden; the pay-off piles drawn without borders.
    virtual void HidePayOffShape(int shape) = 0;
    virtual void HideHoldOutlines(int count) = 0;
    virtual void DropPayOffBorders() = 0;
    // The picture of the held pay-off card shown, or taken away.
    virtual void ShowHoldImage(bool shown) = 0;

    // The table's lines: the banner (its text, and whether it shows), the
    // message line, the remark line, and the session's scores (on the
    // remark line, two points smaller).
    virtual void ShowBanner(const QString& text) = 0;
    virtual void SetBannerShown(bool shown) = 0;
    virtual void ShowMessageLine(const QString& text) = 0;
    virtual void ShowRemark(const QString& text) = 0;
    virtual void ShowSessionScores(const QString& text) = 0;
    // Whose turn the markers show: the human's, the others'.
    virtual void ShowTurnMarkers(bool human, bool others) = 0;
    // The Deal button shown or hidden; the opponent's level; the avatar
    // emptied; the emotion icon, the table's notice and the peek label
    // hidden; the tutorial's pointers hidden; the menu strip kept in front.
    virtual void ShowDealButton(bool shown) = 0;
    virtual void ShowLevel(const QString& name) = 0;
    virtual void ClearAvatar() = 0;
    virtual void HideEmotionIcon() = 0;
    virtual void HideStatusNotice() = 0;
    virtual void HidePeekLabel() = 0;
    virtual void HideTutorialPointers() = 0;
    virtual void KeepMenuStripInFront() = 0;
    // The idle timer that makes the waiting opponent speak: started with
    // its interval, or stopped.
    virtual void StartIdleTimer(int intervalMs) = 0;
    virtual void StopIdleTimer() = 0;
    // The winning computer player's show (its row of the opponent table).
    virtual void Flash(int person) = 0;
    // The pile-information window closed (a new game begins).
    virtual void ClosePileInfo() = 0;

    // Counters and status: the card counter window (when open), the wild
    // counters, a seat's summary, a best-run row's text on a status panel,
    // the rules labels, the status bar emptied, the table's notice.
    virtual void UpdateCardCounter() = 0;
    // Whether the card counter window is open (the computer player counts
    // a card as seen only where the human could have counted it).
    virtual bool CardCounterOpen() = 0;
    virtual void WildUpdate() = 0;
    virtual void ShowPlayerStatus(const PlayerRecord& rec) = 0;
    virtual void ShowRunText(int panel, int row) = 0;
    // A run panel and the one after it emptied.
    virtual void ClearRunPanels(int panel) = 0;
    virtual void ShowRulesSummary() = 0;
    // RulesText as the rules label words ForcedCards and NoWildAce.
    virtual void WildCardRuleText() = 0;
    virtual void StatusBar_Clear() = 0;
    virtual void ShowStatusNotice(const QString& text) = 0;

    // The opponent's avatar and its slap.
    virtual void ShowAvatar(const QString& fileName) = 0;
    virtual void AvatarSlap() = 0;

    // The pile-information window: whether it is shown (and, where given,
    // for that seat and that pile), and its contents read again.
    virtual bool PileInfoShown(int seat = 0, int pile = 0) = 0;
    virtual void RefreshPileInfo(const QString& pile) = 0;

    // The opponents' hands turned up or down as Peeking says; the
    // developer's view of the deck; a card sound.
    virtual void Peek() = 0;
    virtual void DebugShowDeck() = 0;
    virtual void PlayCardSound(int soundNo) = 0;
    // The speaker's beep, n times.
    virtual void Beeps(int n) = 0;

    // The computer player's table requests.
    // The seat's card in flight (element 0 of its row) laid over pile
    // `index` of the row, to fly from there.
    virtual void PutFlyingCardOver(PileRow row, int index) = 0;
    // The peek label shows a notice (a new statistics record).
    virtual void ShowPeekLabel(const QString& text) = 0;
};

// Shows nothing: for the simulator, the planner and tests that need no table.
class SilentDisplay final : public Display {
public:
    void DrawCard(PileRow, int, int, int) override {}
    void AnimateCardMove(PileRow, int, PileRow, int) override {}
    void AnimateCardsFlow(int) override {}
    void ShowPileOutline(PileRow, int, bool, int) override {}
    void ShowEmptyPile(PileRow, int) override {}
    void EnableHumanPile(int, bool) override {}
    void SetPileShown(PileRow, int, bool) override {}
    void ClearPile(PileRow, int) override {}
    void RaisePile(PileRow, int) override {}
    void SetPileBackColor(PileRow, int, int) override {}
    bool HasPile(PileRow, int) override { return true; }
    void ShowFlyingCardAtStock() override {}
    void ReturnCardHome(int) override {}
    void NoteCardHome(int) override {}
    void MarkCentreWild(int, const QString&) override {}
    void HideCentreWildMark(int) override {}
    void HidePayOffShape(int) override {}
    void HideHoldOutlines(int) override {}
    void DropPayOffBorders() override {}
    void ShowHoldImage(bool) override {}
    void ShowBanner(const QString&) override {}
    void SetBannerShown(bool) override {}
    void ShowMessageLine(const QString&) override {}
    void ShowRemark(const QString&) override {}
    void ShowSessionScores(const QString&) override {}
    void ShowTurnMarkers(bool, bool) override {}
    void ShowDealButton(bool) override {}
    void ShowLevel(const QString&) override {}
    void ClearAvatar() override {}
    void HideEmotionIcon() override {}
    void HideStatusNotice() override {}
    void HidePeekLabel() override {}
    void HideTutorialPointers() override {}
    void KeepMenuStripInFront() override {}
    void StartIdleTimer(int) override {}
    void StopIdleTimer() override {}
    void Flash(int) override {}
    void ClosePileInfo() override {}
    void ShowStackShapes(bool) override {}
    void RedrawTable() override {}
    void ResetTablePictures() override {}
    void SetHoldImagePicture() override {}
    void SizeFlyingCard(bool) override {}
    void ShowStockBack() override {}
    void ArrangeForPlayers(int, int) override {}
    void SizeCardTemplates() override {}
    void UpdateCardCounter() override {}
    bool CardCounterOpen() override { return false; }
    void WildUpdate() override {}
    void ShowPlayerStatus(const PlayerRecord&) override {}
    void ShowRunText(int, int) override {}
    void ClearRunPanels(int) override {}
    void ShowRulesSummary() override {}
    void WildCardRuleText() override {}
    void StatusBar_Clear() override {}
    void ShowStatusNotice(const QString&) override {}
    void ShowAvatar(const QString&) override {}
    void AvatarSlap() override {}
    bool PileInfoShown(int, int) override { return false; }
    void RefreshPileInfo(const QString&) override {}
    void Peek() override {}
    void DebugShowDeck() override {}
    void PlayCardSound(int) override {}
    void Beeps(int) override {}
    void PutFlyingCardOver(PileRow, int) override {}
    void ShowPeekLabel(const QString&) override {}
};

// The display in force: the silent one until another is installed.
Display& TheDisplay();
// Installs the display (not owned; it must outlive its use); nullptr puts
// the silent one back.
void InstallDisplay(Display* display);

// Installs a display for a scope and puts the one before it back.
class ScopedDisplay {
public:
    explicit ScopedDisplay(Display& display) : before_(&TheDisplay()) { InstallDisplay(&display); }
    ~ScopedDisplay() { InstallDisplay(before_); }
    ScopedDisplay(const ScopedDisplay&) = delete;
    ScopedDisplay& operator=(const ScopedDisplay&) = delete;

private:
    Display* before_;
};

}  // namespace grisk
