#include "engine/display.h"
#include "engine/piles.h"

#include "engine/cards.h"
#include "engine/general.h"
#include "engine/internet_link.h"
#include "engine/program_sound.h"
#include "engine/stalemate.h"
#include "engine/state.h"
#include "opponent/state.h"
#include "engine/turn_cycle.h"
#include "platform/msgbox.h"
#include "platform/vb.h"
#include "platform/vberror.h"

namespace grisk {

namespace {

// The used pile emptied and made as large as the stock can be.
void emptyUsedPile() {
    eng.Used.redim({{0, 1}, {0, eng.TotalCards}});
    eng.UsedCount = 0;
}

// The used pile becomes the stock in its order, shuffled as one pack.
void stockFromUsedPile() {
    eng.StockCount = eng.UsedCount;
    for (int i = 1; i <= eng.StockCount; ++i) {
        for (int f : {1, 0}) {
            eng.Deck(f, i) = eng.Used(f, i);
            eng.Used(f, i) = 0;
        }
    }
    ShuffleDeck(1, eng.StockCount);
    emptyUsedPile();
    NoteCardsMoved();
}

// The stock of `size` cards read into its places takes the used pile's
// place.
void stockTakenIn(int size) {
    eng.StockCount = size;
    emptyUsedPile();
    NoteCardsMoved();
}

// The chat window's send button, disabled for the exchange when it was
// enabled; put back as it was when the exchange ends, however it ends.
class ChatButtonHold {
public:
    ChatButtonHold() {
        InternetLink& net = TheInternetLink();
        if (!net.Online() || !net.ChatSendEnabled()) return;
        net.SetChatSend(false);
        held_ = true;
    }
    ~ChatButtonHold() {
        if (held_) TheInternetLink().SetChatSend(true);
    }
    ChatButtonHold(const ChatButtonHold&) = delete;
    ChatButtonHold& operator=(const ChatButtonHold&) = delete;

private:
    bool held_ = false;
};
}  // namespace

void Add_Center() {
    const int c = eng.TargetCenter;
    eng.CenterCount(c) += 1;
    const int k = eng.CenterCount(c);
    eng.CenterPile(1, c, k) = eng.MoveCard(1);
    eng.CenterPile(0, c, k) = eng.MoveCard(0);
    if (eng.MoveCard(1) == kKing) {
        TheDisplay().MarkCentreWild(c, vb::Str(k) + " ");
    } else {
        TheDisplay().MarkCentreWild(c, QString());
    }
    if (eng.TutorialOn) {
        TheDisplay().HideTutorialPointers();
        EnablePlayerCards(false);
    }
    NoteCardsMoved();
}

void Add_Used() {
    const int c = eng.TargetCenter;
    TheDisplay().ShowBanner(QStringLiteral(" CLEARING "));
    TheDisplay().SetBannerShown(true);
    if (TheInternetLink().Online() && eng.Pturn != 1) Pause(0.5);
    TheDisplay().HideCentreWildMark(c);
    for (int k = 1; k <= kFullPile; ++k) {
        eng.UsedCount += 1;
        eng.Used(1, eng.UsedCount) = eng.CenterPile(1, c, k);
        eng.Used(0, eng.UsedCount) = eng.CenterPile(0, c, k);
        eng.CenterPile(1, c, k) = 0;
        eng.CenterPile(0, c, k) = 0;
    }
    eng.CenterCount(c) = 0;
    NoteCardsMoved();
    PlayProgramSound(kSoundClearing);
    Pause(TheInternetLink().Online() ? 0.2 : 2 * eng.CompDelay);
    TheDisplay().ShowEmptyPile(PileRow::Centre, c);
    Pause(2 * eng.CompDelay);
    TheDisplay().SetBannerShown(false);
}

void Deal_Players(PileRow owner, vb::Array<int, 2>& cards) {
    for (int s = 2; s <= 6; ++s) {
        if (eng.StockCount == 0) RESHUFFLE();
        // Another machine's line taken in the reshuffle or in a card's flight
        // has ended the game and cleared its table: nothing is dealt, and no
        // stalemate declared, on it.
        if (eng.Pturn == 0) return;
        TheDisplay().RaisePile(owner, s);
        if (cards(1, s) != 0) continue;
        if (eng.Deck(1, eng.StockCount) == 0 || !DealCard(owner, cards, s, 5)) {
            STALEMATE();
            return;
        }
        if (eng.Pturn == 1 && owner == PileRow::Seat1) TheDisplay().EnableHumanPile(s, true);
    }
    if (eng.HandCount == 0)
        TheDisplay().ShowMessageLine(eng.Pturn == 1 ? QStringLiteral("\n\nYOU Picked Up") : eng.TurnName + " Picked Up");
    eng.HandCount = 5;
    TheDisplay().KeepMenuStripInFront();
}

namespace {
const QString kDroppedTheCards =
    QStringLiteral("Oops! Sorry, I dropped the cards and can't redeal. Please start a new game.");
}  // namespace

void RESHUFFLE() {
    if (eng.UsedCount == 0) return;
    InternetLink& net = TheInternetLink();
    // The used pile's cards become the stock in one step, once their new
    // order is known: another machine's line taken in a pause or a wait
    // below may end the game and offer it for saving, and finds each card
    // in one place.
    const int size = eng.UsedCount;
    try {
        TheDisplay().SetPileShown(PileRow::Centre, 0, false);
        ChatButtonHold chat;
        PlayProgramSound(kSoundShuffle);

        if (net.IsClient()) {
            TheDisplay().ShowBanner(net.HostName() + " Reshuffled");
            TheDisplay().SetBannerShown(true);
            Pause(0.75);
            InternetLink::HostStock got = net.TakeStock(size);
            // A table cleared meanwhile has no used pile to take in.
            if (got == InternetLink::HostStock::Taken && eng.UsedCount != size) got = InternetLink::HostStock::Ended;
            if (got != InternetLink::HostStock::Taken) {
                // The exchange ended early or the host's stock was damaged: the
                // stock stays as it was and the used pile keeps its cards.
                TheDisplay().ShowBanner(QString());
                TheDisplay().SetPileShown(PileRow::Centre, 0, true);
                if (got == InternetLink::HostStock::Damaged) net.RefuseHostCards(kDroppedTheCards);
                return;
            }
            stockTakenIn(size);
            net.AnswerStock();
        } else {
            if (!net.Online()) {
                TheDisplay().ShowRemark(QStringLiteral("I Reshuffled"));
            } else {
                TheDisplay().ShowBanner(QStringLiteral("I Reshuffled"));
                TheDisplay().SetBannerShown(true);
            }
            Pause(0.75);
            Pause(eng.CompDelay);
            // A line taken in the pauses may have cleared the table: no
            // stock is made of it, and none is sent.
            const bool cleared = eng.UsedCount != size;
            if (!cleared) stockFromUsedPile();
            if (!net.Online()) TheDisplay().ShowRemark(QStringLiteral(" "));
            if (net.Online() && !cleared) net.SendStock();
        }
    } catch (const vb::Error&) {
        ShowDealerError();
        return;
    }
    TheDisplay().ShowBanner(QString());
    TheDisplay().SetPileShown(PileRow::Centre, 0, true);
}

void ShowDealerError() {
    vb::MsgBox(kDroppedTheCards, vb::vbOKOnly + vb::vbExclamation, QStringLiteral("Dealer Error"));
}

void SizeCentreArrays(int centres) {
    eng.CenterCount.redim({{0, centres}});
    eng.CenterPile.redim({{0, 1}, {0, centres}, {0, 12}});
    opp.PlanMoves.redim({{0, centres}, {0, 15}});
    opp.PlanSet.redim({{0, centres}, {0, 1}});
}

bool CentreArraysHold(int centres) {
    return eng.CenterCount.ubound() >= centres && eng.CenterPile.ubound(2) >= centres &&
           opp.PlanMoves.ubound() >= centres && opp.PlanSet.ubound() >= centres;
}

}  // namespace grisk
