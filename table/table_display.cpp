#include "table/table_display.h"

#include <QApplication>

#include "table/frm_grisk.h"
#include "engine/general.h"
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
#include "table/table_labels.h"
#include "table/wild_counters.h"

namespace grisk {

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
void TableDisplay::ShowStackShapes(bool show) { grisk::ShowStackShapes(show); }
void TableDisplay::RedrawTable() { grisk::RedrawTable(); }
void TableDisplay::ResetTablePictures() { grisk::ResetTablePictures(); }
void TableDisplay::SetHoldImagePicture() { grisk::SetHoldImagePicture(); }

void TableDisplay::SizeFlyingCard(bool small) {
    if (!small && tbl.DisplayMode >= 2) return;
    vb::Control& card = frmGrisk().Picture1(0);
    card.setGeometryTw(card.leftTw(), card.topTw(), small ? kSmallCardWidthTw : kCardWidthTw,
                       small ? kSmallCardHeightTw : kCardHeightTw);
}

void TableDisplay::ShowStockBack() { frmGrisk().PicCenter(0).setPicture(frmPic().FilePic(0).Picture()); }

void TableDisplay::UpdateCardCounter() {
    if (IsFormLoaded(QStringLiteral("frmCounter"))) grisk::UpdateCardCounter();
}

void TableDisplay::WildUpdate() { grisk::WildUpdate(); }
void TableDisplay::ShowPlayerStatus(const PlayerRecord& rec) { grisk::ShowPlayerStatus(rec); }

void TableDisplay::ShowRunText(int panel, int row) {
    frmGrisk().StatusBar1.Panels(panel).Text = RunText(row);
}

void TableDisplay::ShowRulesSummary() { ShowRulesLabels(); }
void TableDisplay::WildCardRuleText() { RulesLabelText(); }
void TableDisplay::StatusBar_Clear() { grisk::StatusBar_Clear(); }
void TableDisplay::ShowStatusNotice(const QString& text) { grisk::ShowStatusNotice(text); }
void TableDisplay::ShowAvatar(const QString& fileName) { grisk::ShowAvatar(fileName); }
void TableDisplay::AvatarSlap() { grisk::AvatarSlap(); }

bool TableDisplay::PileInfoShown(int seat, int pile) {
    return grisk::PileInfoShown() && (seat == 0 || tbl.InfoSel(1) == seat) && (pile == 0 || tbl.InfoSel(2) == pile);
}

void TableDisplay::RefreshPileInfo(const QString& pile) { grisk::RefreshPileInfo(pile); }
void TableDisplay::Peek() { ShowPeek(); }
void TableDisplay::DebugShowDeck() { grisk::DebugShowDeck(); }
void TableDisplay::PlayCardSound(int soundNo) { grisk::PlayCardSound(soundNo); }

void TableDisplay::Beeps(int n) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
    for (int i = 0; i < n; ++i) QApplication::beep();
}

void TableDisplay::ShowMessageLine(const QString& text) { frmGrisk().Label9(1).setCaption(text); }
void TableDisplay::ShowRemark(const QString& text) { frmGrisk().Label9(2).setCaption(text); }
void TableDisplay::SetPileShown(PileRow row, int index, bool shown) { frmGrisk().pileRow(row)(index).setVisible(shown); }

void TableDisplay::ClearPile(PileRow row, int index) {
    vb::Control& pile = frmGrisk().pileRow(row)(index);
    pile.setVisible(false);
    pile.setPicture(QImage());
}

void TableDisplay::RaisePile(PileRow row, int index) { frmGrisk().pileRow(row)(index).ZOrder(0); }

void TableDisplay::SetPileBackColor(PileRow row, int index, int colour) {
    frmGrisk().pileRow(row)(index).setBackColor(colour);
}

void TableDisplay::PutFlyingCardOver(PileRow row, int index) {
    vb::ControlArray& pictures = frmGrisk().pileRow(row);
    vb::Control& card = pictures(0);
    const vb::Control& pile = pictures(index);
    card.setGeometryTw(pile.leftTw(), pile.topTw(), card.widthTw(), card.heightTw());
}

void TableDisplay::HidePayOffShape(int shape) {
    FrmGrisk& f = frmGrisk();
    if (f.Stack.exists(shape)) f.Stack(shape).setVisible(false);
}

void TableDisplay::ShowTurnMarkers(bool human, bool others) {
    FrmGrisk& f = frmGrisk();
    f.ImgTurn1.setVisible(human);
    f.ImgTurn2.setVisible(others);
}

void TableDisplay::StopIdleTimer() { frmGrisk().Timer1.Enabled = false; }

void TableDisplay::ShowPeekLabel(const QString& text) {
    vb::Control& notice = frmGrisk().LabelPeek;
    notice.setCaption(text);
    notice.setVisible(true);
}

QPoint TableDisplay::CardHome(int slot) {
    const vb::Control& picture = frmGrisk().Picture7(slot);
    return {static_cast<int>(vb::RoundHalfEven(screen::TwipsToPixels(picture.leftTw()))),
            static_cast<int>(vb::RoundHalfEven(screen::TwipsToPixels(picture.topTw())))};
}

TableDisplay& TheTableDisplay() {
    static TableDisplay display;
    return display;
}

}  // namespace grisk
