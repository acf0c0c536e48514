/*
 * Implements the engine's Display calls on the main window. Each override either forwards to a
 * table procedure or sets properties of controls reached through frmGrisk(), and pileRow maps each
 * PileRow to its control array. Values shared with other table code live in tbl: the drag origin,
 * the display mode and the pile-info selection. Index 0 of a row's array serves as the flying
 * card, and index 0 of Picture1 and Picture7 is the template that SizeCardTemplates resizes.
 * TheTableDisplay hands every caller the same function-local instance.
 */
#include "table/table_display.h"

#include <QApplication>
#include <vector>

#include "table/frm_grisk.h"
#include "engine/general.h"
#include "engine/state.h"
#include "platform/loaded_forms.h"
#include "platform/twips.h"
#include "platform/vb.h"
#include "records/stats.h"
#include "table/animation.h"
#include "table/animation_flow.h"
#include "table/avatar.h"
#include "table/card_counter.h"
#include "table/card_drawing.h"
#include "table/card_sounds.h"
#include "table/debug_deck.h"
#include "table/flash.h"
#include "table/frm_pic.h"
#include "table/layout_pictures.h"
#include "table/layout_redraw.h"
#include "table/layout_reset.h"
#include "table/layout_sizes.h"
#include "table/layout_stacks.h"
#include "table/peek.h"
#include "table/pile_info.h"
#include "table/rules_label.h"
#include "table/state.h"
#include "table/status_bar.h"
#include "table/table_fit.h"
#include "table/table_labels.h"
#include "table/wild_counters.h"

namespace grisk {

// The grisk:: qualification calls the free function; unqualified, the name would find this member
// and recurse.
void TableDisplay::DrawCard(PileRow row, int index, int cardNo, int sound) {
    grisk::DrawCard(frmGrisk().pileRow(row), index, cardNo, sound);
}

void TableDisplay::AnimateCardMove(PileRow from, int fromIndex, PileRow to, int toIndex) {
    grisk::AnimateCardMove(frmGrisk().pileRow(from), fromIndex, frmGrisk().pileRow(to), toIndex);
}

void TableDisplay::AnimateCardsFlow(int displayStyle) { grisk::AnimateCardsFlow(displayStyle); }

void TableDisplay::ShowPileOutline(PileRow row, int index, bool show, int holdPile) {
    grisk::ShowPileOutline(frmGrisk().pileRow(row)(index), show, holdPile);
}

void TableDisplay::ShowEmptyPile(PileRow row, int index) { grisk::ShowEmptyPile(frmGrisk().pileRow(row)(index)); }
void TableDisplay::EnableHumanPile(int slot, bool flag) { frmGrisk().Picture7(slot).setEnabled(flag); }

void TableDisplay::SetPileShown(PileRow row, int index, bool shown) { frmGrisk().pileRow(row)(index).setVisible(shown); }

// Dropping the picture as well as hiding the control means a later SetPileShown cannot bring back
// a stale card.
void TableDisplay::ClearPile(PileRow row, int index) {
    vb::Control& pile = frmGrisk().pileRow(row)(index);
    pile.setVisible(false);
    pile.setPicture(QImage());
}

void TableDisplay::RaisePile(PileRow row, int index) { frmGrisk().pileRow(row)(index).ZOrder(0); }

void TableDisplay::SetPileBackColor(PileRow row, int index, int colour) {
    frmGrisk().pileRow(row)(index).setBackColor(colour);
}

// Lets the engine test an index before the other calls that index the same array without checking.
bool TableDisplay::HasPile(PileRow row, int index) { return frmGrisk().pileRow(row).exists(index); }

void TableDisplay::ShowFlyingCardAtStock() {
    FrmGrisk& f = frmGrisk();
    vb::Control& flying = f.Picture1(0);
    const vb::Control& stock = f.PicCenter(0);
    // Card 0 is drawn into the flying control first, so the geometry below reads the picture just
    // drawn. With no picture, the control keeps its current size.
    grisk::DrawCard(f.Picture1, 0, 0, 0);
    // The card alone flies: as large as the back it shows.
    const QImage& back = flying.Picture();
    flying.setGeometryTw(stock.leftTw(), stock.topTw(),
                         back.isNull() ? flying.widthTw() : screen::PixelsToTwips(back.width()),
                         back.isNull() ? flying.heightTw() : screen::PixelsToTwips(back.height()));
    flying.setVisible(true);
}

void TableDisplay::ReturnCardHome(int slot) {
    vb::Control& card = frmGrisk().Picture7(slot);
    // DragLeft and DragTop hold pixels recorded by NoteCardHome, which must run first; they are
    // converted back to twips here, and the size is kept.
    card.setGeometryTw(screen::PixelsToTwips(tbl.DragLeft), screen::PixelsToTwips(tbl.DragTop), card.widthTw(),
                       card.heightTw());
}

void TableDisplay::NoteCardHome(int slot) {
    const vb::Control& card = frmGrisk().Picture7(slot);
    // Rounds half to even: 12.5 pixels is stored as 12 and 13.5 as 14.
    tbl.DragLeft = static_cast<int>(vb::RoundHalfEven(screen::TwipsToPixels(card.leftTw())));
    tbl.DragTop = static_cast<int>(vb::RoundHalfEven(screen::TwipsToPixels(card.topTw())));
}

void TableDisplay::MarkCentreWild(int centre, const QString& value) {
    FrmGrisk& f = frmGrisk();
    f.PicCenter(centre).setToolTipText(value);
    // An empty value clears the tooltip and hides the label but leaves its old caption.
    if (!value.isEmpty()) f.LblWild(centre).setCaption(value);
    f.LblWild(centre).setVisible(!value.isEmpty());
}

void TableDisplay::HideCentreWildMark(int centre) { frmGrisk().LblWild(centre).setVisible(false); }

void TableDisplay::HidePayOffShape(int shape) {
    FrmGrisk& f = frmGrisk();
    // A shape index with no control is ignored.
    if (f.Stack.exists(shape)) f.Stack(shape).setVisible(false);
}

void TableDisplay::HideHoldOutlines(int count) {
    FrmGrisk& f = frmGrisk();
    // Visits indexes 1 to count, skipping missing ones; a count of 0 or less hides nothing.
    for (int i = 1; i <= count; ++i)
        if (f.StackHold.exists(i)) f.StackHold(i).setVisible(false);
}

void TableDisplay::DropPayOffBorders() {
    FrmGrisk& f = frmGrisk();
    f.Picture7(1).setBorderStyle(0);
    f.Picture1(1).setBorderStyle(0);
}

void TableDisplay::ShowHoldImage(bool shown) {
    vb::Control& hold = frmGrisk().ImgHold;
    // Hiding also drops the picture; showing keeps whatever picture is already set, as
    // SetHoldImagePicture sets it.
    if (!shown) hold.setPicture(QImage());
    hold.setVisible(shown);
}

void TableDisplay::ShowBanner(const QString& text) { frmGrisk().Label9(0).setCaption(text); }
void TableDisplay::SetBannerShown(bool shown) { frmGrisk().Label9(0).setVisible(shown); }
void TableDisplay::ShowMessageLine(const QString& text) { frmGrisk().Label9(1).setCaption(text); }
void TableDisplay::ShowRemark(const QString& text) { frmGrisk().Label9(2).setCaption(text); }

void TableDisplay::ShowSessionScores(const QString& text) {
    vb::Control& line = frmGrisk().Label9(2);
    // The caption is set while the font is two points smaller, and the size is restored
    // afterwards, so the label's font size is unchanged on return.
    const double size = line.FontSize();
    line.setFontSize(size - 2);
    line.setCaption(text);
    line.setFontSize(size);
}

void TableDisplay::ShowTurnMarkers(bool human, bool others) {
    FrmGrisk& f = frmGrisk();
    f.ImgTurn1.setVisible(human);
    f.ImgTurn2.setVisible(others);
}

void TableDisplay::ShowDealButton(bool shown) { frmGrisk().cmdDeal.setVisible(shown); }
void TableDisplay::ShowLevel(const QString& name) { frmGrisk().lblLevel.setCaption(name); }
void TableDisplay::ClearAvatar() { frmGrisk().ImgAvatar.setPicture(QImage()); }
void TableDisplay::HideEmotionIcon() { frmGrisk().imgIcon.setVisible(false); }
void TableDisplay::HideStatusNotice() { frmGrisk().StatusMsg.setVisible(false); }

void TableDisplay::HidePeekLabel() {
    vb::Control& peek = frmGrisk().LabelPeek;
    if (peek.Visible()) peek.setVisible(false);
}

void TableDisplay::HideTutorialPointers() {
    FrmGrisk& f = frmGrisk();
    f.imgTip.setVisible(false);
    f.imgTipUp.setVisible(false);
}

void TableDisplay::KeepMenuStripInFront() {
    vb::Control& strip = frmGrisk().picPanel;
    if (strip.Visible()) strip.ZOrder(0);
}

void TableDisplay::StartIdleTimer(int intervalMs) {
    vb::Timer& timer = frmGrisk().Timer1;
    // The interval is set before enabling, so the timer starts with the new period.
    timer.Interval = intervalMs;
    timer.Enabled = true;
}

void TableDisplay::StopIdleTimer() { frmGrisk().Timer1.Enabled = false; }
void TableDisplay::Flash(int person) { grisk::Flash(person); }

void TableDisplay::ClosePileInfo() {
    // Works on a copy of the loaded-form list, so unloading a form does not disturb the loop;
    // every form named frmHold is unloaded.
    const std::vector<vb::Form*> open = vb::forms::loaded();
    for (vb::Form* form : open)
        if (form->Name() == QLatin1String("frmHold")) form->Unload(1);
}
void TableDisplay::ShowStackShapes(bool show) { grisk::ShowStackShapes(show); }
void TableDisplay::RedrawTable() { grisk::RedrawTable(); }
void TableDisplay::ResetTablePictures() { grisk::ResetTablePictures(); }
void TableDisplay::SetHoldImagePicture() { grisk::SetHoldImagePicture(); }

void TableDisplay::SizeFlyingCard(bool small) {
    // A small size always applies; the full size applies only while DisplayMode is below 2, and
    // otherwise the call does nothing.
    if (!small && tbl.DisplayMode >= 2) return;
    vb::Control& card = frmGrisk().Picture1(0);
    card.setGeometryTw(card.leftTw(), card.topTw(), small ? kSmallCardWidthTw : kCardWidthTw,
                       small ? kSmallCardHeightTw : kCardHeightTw);
}

void TableDisplay::ShowStockBack() { frmGrisk().PicCenter(0).setPicture(frmPic().FilePic(0).Picture()); }

void TableDisplay::ArrangeForPlayers(int players, int centres) { SetPlayerCount(players, centres); }

void TableDisplay::SizeCardTemplates() {
    FrmGrisk& f = frmGrisk();
    // Modes 0 and 1 give 71 by 96 pixels, and higher modes 59 by 80. The sizes are converted to
    // twips, and each template keeps its position.
    const bool large = tbl.DisplayMode < 2;
    for (vb::ControlArray* a : {&f.Picture1, &f.Picture7}) {
        vb::Control& t = (*a)(0);
        t.setGeometryTw(t.leftTw(), t.topTw(), screen::PixelsToTwips(large ? 71 : 59),
                        screen::PixelsToTwips(large ? 96 : 80));
    }
}

bool TableDisplay::CardCounterOpen() { return IsFormLoaded(QStringLiteral("frmCounter")); }

void TableDisplay::UpdateCardCounter() {
    // Updates the counter only while the frmCounter form is loaded.
    if (IsFormLoaded(QStringLiteral("frmCounter"))) grisk::UpdateCardCounter();
}

void TableDisplay::WildUpdate() { grisk::WildUpdate(); }
void TableDisplay::ShowPlayerStatus(const PlayerRecord& rec) { grisk::ShowPlayerStatus(rec); }

void TableDisplay::ShowRunText(int panel, int row) {
    frmGrisk().StatusBar1.Panels(panel).Text = RunText(row);
}

void TableDisplay::ClearRunPanels(int panel) {
    vb::Control& bar = frmGrisk().StatusBar1;
    bar.Panels(panel).Text = QString();
    // Clears the given panel and the one after it.
    bar.Panels(panel + 1).Text = QString();
}

void TableDisplay::ShowRulesSummary() { ShowRulesLabels(); }
void TableDisplay::WildCardRuleText() { RulesLabelText(); }
void TableDisplay::StatusBar_Clear() { grisk::StatusBar_Clear(); }
void TableDisplay::ShowStatusNotice(const QString& text) { grisk::ShowStatusNotice(text); }
void TableDisplay::ShowAvatar(const QString& fileName) { grisk::ShowAvatar(fileName); }
void TableDisplay::AvatarSlap() { grisk::AvatarSlap(); }

bool TableDisplay::PileInfoShown(int seat, int pile) {
    // A seat or pile of 0 matches any: (0, 3) is true while pile info is shown for pile 3 of
    // whichever seat.
    return grisk::PileInfoShown() && (seat == 0 || tbl.InfoSel(1) == seat) && (pile == 0 || tbl.InfoSel(2) == pile);
}

void TableDisplay::RefreshPileInfo(const QString& pile) { grisk::RefreshPileInfo(pile); }
void TableDisplay::Peek() { ShowPeek(); }
void TableDisplay::DebugShowDeck() { grisk::DebugShowDeck(); }
void TableDisplay::PlayCardSound(int soundNo) { grisk::PlayCardSound(soundNo); }

void TableDisplay::Beeps(int n) {
    // Without a QApplication, such as a core-only application, no beep sounds; an n of 0 or less
    // also gives none.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    for (int i = 0; i < n; ++i) QApplication::beep();
}

void TableDisplay::PutFlyingCardOver(PileRow row, int index) {
    vb::ControlArray& pictures = frmGrisk().pileRow(row);
    // The flying card is index 0 of the same row's array, and it moves to the pile's top left at
    // its own size.
    vb::Control& card = pictures(0);
    const vb::Control& pile = pictures(index);
    card.setGeometryTw(pile.leftTw(), pile.topTw(), card.widthTw(), card.heightTw());
}

void TableDisplay::ShowPeekLabel(const QString& text) {
    vb::Control& notice = frmGrisk().LabelPeek;
    notice.setCaption(text);
    // The caption is set before placement so that KeepPeekNoticeClear measures the new text, and
    // the notice shows only once placed.
    KeepPeekNoticeClear();
    notice.setVisible(true);
}

TableDisplay& TheTableDisplay() {
    // The function-local static is built on the first call and shared by every later caller.
    static TableDisplay display;
    return display;
}

}  // namespace grisk
