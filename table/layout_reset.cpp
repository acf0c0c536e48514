#include "table/layout_reset.h"

#include <vector>

#include "table/frm_grisk.h"
#include "engine/piles.h"
#include "engine/player_record.h"
#include "engine/state.h"
#include "net/state.h"
#include "records/state.h"
#include "shell/state.h"
#include "table/avatar.h"
#include "table/card_drawing.h"
#include "table/display_size.h"
#include "table/layout_centre.h"
#include "table/layout_geometry.h"
#include "table/layout_pictures.h"
#include "table/layout_stacks.h"
#include "table/state.h"
#include "table/wild_counters.h"

namespace grisk {

namespace {

constexpr int32_t kEmptyCentreColor = 0x80C0FF;

void redimStock() {
    eng.Deck.redim({{0, 2}, {0, eng.TotalCards}});
    eng.Used.redim({{0, 1}, {0, eng.TotalCards}});
}

// The pile-information window is hidden and the card counter closed.
void closeCompanionWindows() {
    const std::vector<vb::Form*> open = vb::forms::loaded();
    for (vb::Form* form : open) {
        if (form->Name() == QLatin1String("frmHold") && form->Visible()) form->Hide();
        if (form->Name() == QLatin1String("frmCounter")) form->Unload(1);
    }
}

// Slot pictures of the seats at the table: hands and pay-off piles hidden,
// hold piles shown empty without their outlines; each hand stacked again
// from its first card to its last, as the deal fans it (a card played from
// the middle of a hand in the last game went to the front to fly).
void clearSlotPictures(FrmGrisk& f) {
    std::vector<vb::ControlArray*> seats = {&f.Picture1, &f.Picture7};
    if (eng.NumPlayers >= 3) seats.push_back(&f.Picture2);
    if (eng.NumPlayers == 4) seats.push_back(&f.Picture3);
    for (int slot = 1; slot <= 10; ++slot) {
        if (f.Picture7.exists(slot) && f.Picture7(slot).Enabled()) f.Picture7(slot).setEnabled(false);
        for (vb::ControlArray* seat : seats) {
            if (!seat->exists(slot)) continue;
            if (slot <= 6) {
                (*seat)(slot).setVisible(false);
            } else {
                DrawCard(*seat, slot, 0, kEmptyMark);
                ShowPileOutline((*seat)(slot), false, slot - 6);
            }
        }
    }
    for (vb::ControlArray* seat : seats)
        for (int slot = 2; slot <= 6; ++slot)
            if (seat->exists(slot)) (*seat)(slot).ZOrder(0);
}

}  // namespace

void ResetTablePictures() {
    FrmGrisk& f = frmGrisk();
    ShowCentrePiles();
    WildUpdate();

    f.ImgTurn2.setVisible(false);
    f.ImgTurn1.setVisible(false);
    f.ImgHold.setVisible(false);
    f.cmdDeal.setVisible(false);
    f.Timer1.Enabled = false;
    f.LabelPeek.setCaption(QString());
    f.LabelPeek.setVisible(false);
    if (inet.NetPeers == 0) {
        f.Label9(2).setCaption(QString());
        f.Label9(1).setCaption(QString());
    }

    if (tbl.DisplayMode == 0 && !eng.UndoRequested) {
        ComputeTableCoordinates();
        PlacePilePictures();
    }

    for (int seat = 1; seat <= 4; ++seat) {
        if (seat == 3 && !tbl.Seat3Loaded) continue;
        if (seat == 4 && !tbl.Seat4Loaded) continue;
        for (int i = StackFirst(seat); i <= StackLast(seat); ++i)
            if (f.Stack.exists(i) && f.Stack(i).Visible()) f.Stack(i).setVisible(false);
    }

    if (eng.UndoRequested) return;
    clearSlotPictures(f);

    for (int c = 1; c <= eng.NumCenters; ++c) {
        if (f.PicCenter.exists(c)) {
            vb::Control& pile = f.PicCenter(c);
            pile.setBackColor(kEmptyCentreColor);
            ShowEmptyPile(pile);
        }
        if (f.LblWild.exists(c)) f.LblWild(c).setVisible(false);
    }
    f.PicCenter(0).setBackColor(recs.PlainColor);
    f.PicCenter(0).setVisible(true);
    f.Label1.setVisible(true);

    closeCompanionWindows();
}

void ShowOpponentNames() {
    FrmGrisk& f = frmGrisk();
    f.Label9(4).setCaption(eng.Player2.Name);
    if (eng.NumPlayers > 2 && f.Label9.exists(5)) f.Label9(5).setCaption(eng.Player3.Name);
    if (eng.NumPlayers == 4 && f.Label9.exists(6)) f.Label9(6).setCaption(eng.Player4.Name);
    if (eng.Pturn == 0) ShowAvatar(eng.Player2.Avatar);
}

void SetPlayerCount(int players, int centres) {
    const int entryMode = tbl.DisplayMode;
    if (entryMode >= 1) {
        // The display change runs with the new counts in place.
        const int keepPlayers = eng.NumPlayers;
        const int keepCentres = eng.NumCenters;
        eng.NumCenters = centres;
        eng.NumPlayers = players;
        SizeCentreArrays(eng.NumCenters);
        ChangeDisplayMode(tbl.DisplayMode != 1 ? 1 : 0);
        eng.NumPlayers = keepPlayers;
        eng.NumCenters = keepCentres;
    }

    if (eng.NumPlayers >= 3) {
        RedimForFourCentres();
        SetupCenterPiles();
        eng.TotalCards = eng.NumPlayers * 52;
        redimStock();
        SetupOpponentSets(eng.NumPlayers);
    } else {
        redimStock();
        const int keepCentres = eng.NumCenters;
        eng.NumCenters = 3;
        ArrangeTable();
        eng.NumCenters = keepCentres;
        if (eng.NumCenters == 4) {
            RedimForFourCentres();
            SetupCenterPiles();
        }
    }

    // Back to the display mode the table had: rows moved up again, or the
    // small cards again.
    if (entryMode == 1) ChangeDisplayMode(0);
    if (entryMode > 1) ChangeDisplayMode(1);
    // The table of the new counts is fitted to the window as at start-up
    // (a display change has done it already).
    if (entryMode == 0 && !cmd.FormLoading) ComputeVerticalLayout();
}

void RedimForFourCentres() {
    if (eng.NumCenters != 4) return;
    // The arrays may still be sized for three piles although the fourth
    // pile's pictures exist (they are made at every table of three or more).
    if (!tbl.Center4Loaded || !CentreArraysHold(4)) SizeCentreArrays(4);
}

}  // namespace grisk
