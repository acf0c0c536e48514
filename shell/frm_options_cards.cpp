// The card pages of the preferences window: "Pick a Card" (the deck style,
// with six faces of the deck picked) and "Deck Styles" (the back design,
// the plain back's colour and the mat colour).
#include <algorithm>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "platform/eventwait.h"
#include "records/state.h"
#include "shell/frm_options.h"
#include "shell/state.h"
#include "table/background.h"
#include "table/card_drawing.h"
#include "table/cls_dll.h"
#include "table/frm_cards.h"
#include "table/frm_pic.h"
#include "table/layout_sizes.h"

namespace grisk {

namespace {
// Two preference pages share FrmOptions's fields. Pick a Card previews a deck style in the FilePic
// samples, and Deck Styles previews a back design in picCardBack(0) and the current-deck sample
// FilePic(15). Each start method fills its page from recs. The click and change handlers alter
// only the dialog's controls and the PickedDeck and PickedBack fields, and the apply methods copy
// those picks into recs and rebuild the card images. sheetDeck_ remembers which deck's faces
// GetCardFaces loaded last, so applying a deck that was already previewed does not load its faces
// again.
constexpr int32_t kPlainBackColor = 0xC0E0FF;   // the plain back's default colour
constexpr int32_t kFewColorsBack = 0xC0FFFF;    // the same on a screen of few colours
constexpr int32_t kSilverBack = 0xC0C0C0;
constexpr int32_t kGreen = 0x8000;
constexpr int kPreviewLarge = 99;
// The samples that show a whole card, and the deck preview in force.
constexpr int kSamples[] = {0, 1, 2, 4, 7, 10, 13, 15};
constexpr int kCurrentDeck = 15;

// The card sizes of the samples, twips: a large-font screen up to 15360
// twips wide shows the small card.
bool smallSamples() { return eng.LargeFonts && eng.ScreenWidthTw <= 15360; }

// The plain back's picture, taken from frmPic's FilePic(2); its colour is set separately, as the
// back colour of whichever control shows it.
QImage plainBack() { return frmPic().FilePic(2).Picture(); }
}  // namespace

// Sizes the design preview and every whole-card sample to one card size, keeping each one's
// corner: 885 by 1200 twips for small samples, 1065 by 1440 otherwise. The current-deck sample's
// border is dropped first and returns only when the second argument is 0, the plain back, so a
// plain back is outlined. The first argument is not read.
void FrmOptions::DisplayCardSize(int, int WhichDeck) {
    const double w = smallSamples() ? 885 : 1065;
    const double h = smallSamples() ? 1200 : 1440;
    const auto size = [&](vb::Control& c) { c.setGeometryTw(c.leftTw(), c.topTw(), w, h); };
    FilePic(kCurrentDeck).setBorderStyle(0);
    size(picCardBack(0));
    for (int i : kSamples) size(FilePic(i));
    if (WhichDeck == 0) FilePic(kCurrentDeck).setBorderStyle(1);
}

// ---- Page 1: Pick a Card --------------------------------------------------

void FrmOptions::startPickACard() {
    DisplayCardSize(recs.DeckStyle, recs.BackStyle);
    // Apply starts disabled; ShowDeckStyle enables it again only if the shown deck differs from
    // the one in force.
    CmdApply.setEnabled(false);
    // A PickedDeck outside 1 to kLastDeckStyle falls back to the first full deck; for example, 0
    // becomes kFirstFullDeck.
    if (PickedDeck < 1 || PickedDeck > kLastDeckStyle) PickedDeck = kFirstFullDeck;
    vb::SelectOption(PickedDeck >= kFirstFullDeck ? OptCardSuit(PickedDeck) : OptCard(PickedDeck));
    ShowDeckStyle(PickedDeck);
}

// Previews deck Index and makes it PickedDeck. Apply is enabled only while Index differs from
// recs.DeckStyle.
void FrmOptions::ShowDeckStyle(int Index) {
    PickedDeck = Index;
    CmdApply.setEnabled(Index != recs.DeckStyle);
    if (Index >= kFirstFullDeck) {
        CardImages->GetCardFaces(Index);
        sheetDeck_ = Index;
        // DrawCard draws with the deck in recs.DeckStyle, so the picked deck is put there only for
        // the six draws, and the deck in force is restored before returning.
        const int keep = recs.DeckStyle;
        recs.DeckStyle = Index;
        // Each pair is a sample index and the card number drawn in it.
        const std::pair<int, int> faces[] = {{1, 1}, {2, 15}, {4, 43}, {7, 46}, {10, 36}, {13, 39}};
        for (const auto& [sample, card] : faces) DrawCard(FilePic, sample, card, 0);
        recs.DeckStyle = keep;
        return;
    }
    vb::SelectOption(OptCard(Index));
    // A numbers-only deck has no face sheet: its faces are copied from frmCards' Image1, fifteen
    // slots per deck. For Index 3 and k 4 the slot is 2*15+4 = 34, and sample 2 takes the slot
    // after sample 1's.
    for (int k : {1, 4, 7, 10, 13}) {
        const int slot = (Index - 1) * 15 + k;
        FrmCards& deck = frmCards();
        FilePic(k).setPicture(deck.Image1(slot).Picture());
        if (k == 1) FilePic(2).setPicture(deck.Image1(slot + 1).Picture());
        // Events are processed after each copy, and a handler run here can close the window.
        waits::DoEvents();
        // The window may have closed meanwhile.
        if (!isLoaded()) return;
    }
}

// Puts PickedDeck in force and reports whether anything changed. False means the deck was already
// in force, and nothing else is done.
bool FrmOptions::applyPickACard() {
    if (recs.DeckStyle == PickedDeck) return false;
    FrmGrisk& f = frmGrisk();
    f.Label9(2).setCaption(QStringLiteral("To change backgrounds, use the Up/Down Arrow keys."));
    if (!eng.GameRestored) {
        f.Picture1(1).setVisible(false);
        f.Picture7(1).setVisible(false);
    }
    recs.DeckStyle = PickedDeck;
    if (recs.DeckStyle < kFirstFullDeck) {
        LoadRankCardImages();
    } else {
        // The face sheet is reloaded only when the last one loaded, by a preview or an earlier
        // apply, belonged to another deck.
        if (sheetDeck_ != recs.DeckStyle) CardImages->GetCardFaces(recs.DeckStyle);
        sheetDeck_ = recs.DeckStyle;
        MakeSmallCardFiles();
    }
    // With back design 1, decks 6 and 8 take the default plain colour and deck 9 the silver one;
    // other decks keep their colour.
    if (recs.BackStyle == 1) {
        if (recs.DeckStyle == 6 || recs.DeckStyle == 8) recs.PlainColor = kPlainBackColor;
        if (recs.DeckStyle == 9) recs.PlainColor = kSilverBack;
    }
    return true;
}

// ---- Page 2: Deck Styles --------------------------------------------------

void FrmOptions::startDeckStyles() {
    // The bar runs from 0, the plain back, up to the count of back designs; a stored style above
    // that count is clamped to it.
    HScrollBacks.setMax(CardImages->GetBacksQuantity());
    HScrollBacks.setValue(std::clamp(recs.BackStyle, 0, HScrollBacks.Max()));
    // Running the change handler here draws the design preview for the stored style, sets
    // PickedBack and enables Apply.
    HScrollBacks_Change();
    vb::Control& design = picCardBack(0);
    if (recs.BackStyle != 0) {
        CardImages->GetCardBacks(HScrollBacks.Value(), *this, kPreviewLarge, false);
    } else {
        design.setPicture(plainBack());
        design.setBackColor(recs.PlainColor);
    }
    DisplayCardSize(recs.DeckStyle, recs.BackStyle);
    CardImages->GetCardBacks(1, *this, 0, false);
    FilePic(kCurrentDeck).setBackColor(recs.PlainColor);
    FilePic(kCurrentDeck).setPicture(recs.BackStyle != 0 ? design.Picture() : plainBack());
    if (eng.ColorDepth < 16) FilePic(0).setBackColor(kFewColorsBack);
    TileBackground(*this, &picBack);
    // The design shows whole, the scroll bar just below it.
    const QRectF at = design.rectPx();
    // For example, a design at (10, 20) pixels becomes 71 by 96, and the bar's top moves to
    // 20+96+2 = 118.
    design.setRectPx(QRectF(at.x(), at.y(), 71, 96));
    const QRectF bar = HScrollBacks.rectPx();
    HScrollBacks.setRectPx(QRectF(bar.x(), at.y() + 96 + 2, bar.width(), bar.height()));
    Frame1.setBackColor(recs.TableColor);
    LblImage(1).setCaption(QStringLiteral("Plain Deck Style:\r\nPlain deck back color can be changed."));
    LblImage(2).setCaption(
        QStringLiteral("Deck Back Style:\r\n\r\nClick on the scroll bar below to change the Deck back style."));
    PickedBack = recs.BackStyle;
}

// The bar's value is the back design. 0 shows the plain back with a border and reveals the colour
// label and the Deck Color button; any other value draws that design large without a border. Every
// change becomes PickedBack and enables Apply, and nothing reaches recs before applyDeckStyles.
void FrmOptions::HScrollBacks_Change() {
    const int v = HScrollBacks.Value();
    vb::Control& design = picCardBack(0);
    LblImage(1).setVisible(v == 0);
    Command2(0).setVisible(v == 0);
    if (v == 0) {
        design.setPicture(plainBack());
        design.setBorderStyle(1);
    } else {
        CardImages->GetCardBacks(v, *this, kPreviewLarge, false);
        design.setBorderStyle(0);
    }
    PickedBack = v;
    CmdApply.setEnabled(true);
}

// Acts only on a click on the design preview while the plain back is chosen. It resets the plain
// colour to the default for the screen's colour depth and reruns the change handler, which enables
// Apply.
void FrmOptions::picCardBack_Click(int index) {
    if (HScrollBacks.Value() != 0 || index != 0) return;
    picCardBack(0).setBackColor(eng.ColorDepth >= 16 ? kPlainBackColor : kFewColorsBack);
    HScrollBacks_Change();
}

void FrmOptions::FilePic_Click(int index) {
    // Samples 5 and 6 stand for the two place-holder styles. A click selects option index-5 and
    // runs its Click, unless that option is already chosen.
    if (index == 5 || index == 6) {
        vb::Control& holder = optPlaceHolder(index - 5);
        if (holder.Value() != 1) {
            vb::SelectOption(holder);
            Click(holder);
        }
        return;
    }
    if (index != 0) {
        CmdApply.setEnabled(false);
        return;
    }
    // The defaults: back design 1 and the green mat.
    CmdApply.setEnabled(true);
    // In the preview, deck 7 gets the silver plain colour and every other deck the default one.
    FilePic(kCurrentDeck).setBackColor(recs.DeckStyle == 7 ? kSilverBack : kPlainBackColor);
    PickedBack = 1;
    // The change handler is called here by hand; when the bar is already at 1, the design preview
    // is left as it is.
    if (HScrollBacks.Value() != 1) {
        HScrollBacks.setValue(1);
        HScrollBacks_Change();
    }
    Frame1.setBackColor(kGreen);
    DisplayCardSize(recs.DeckStyle, PickedBack);
    // The current preview copies the reset sample's picture.
    FilePic(kCurrentDeck).setPicture(FilePic(0).Picture());
}

// Indexes 0 to 3 pick the plain back, mat, font and font-page mat colours; any other index does
// nothing. The picker starts from the current colour. A cancelled picker (false) changes nothing
// and leaves Apply as it was. Only the dialog's controls change here.
void FrmOptions::Command2_Click(int index) {
    int32_t colour = 0;
    switch (index) {
    case 0: colour = recs.PlainColor; break;
    case 1: colour = recs.TableColor; break;
    case 2: colour = recs.NameColor; break;
    case 3: colour = Frame3.BackColor(); break;
    default: return;
    }
    if (!ChooseColour(colour)) return;
    CmdApply.setEnabled(true);
    switch (index) {
    case 0: picCardBack(0).setBackColor(colour); break;
    case 1: Frame1.setBackColor(colour); break;
    case 2:
        for (int i = 0; i <= 1; ++i) LblFont(i).setForeColor(colour);
        break;
    case 3:
        Frame3.setBackColor(colour);
        // When the font backdrop box is ticked, the comment label's back follows the new mat
        // colour.
        if (CKFnt.Value() == 1) LblFont(1).setBackColor(colour);
        break;
    default: break;
    }
}

void FrmOptions::applyDeckStyles() {
    // Stores PickedBack, and the mat colour shown in Frame1, into recs.
    recs.BackStyle = PickedBack;
    recs.TableColor = Frame1.BackColor();
    vb::Control& current = FilePic(kCurrentDeck);
    // Back design 1 on deck 6, 8 or 7 forces a fixed plain colour and leaves the preview's back
    // colour alone. Otherwise the colour chosen on picCardBack(0) is stored and shown.
    if (recs.BackStyle == 1 && (recs.DeckStyle == 6 || recs.DeckStyle == 8)) {
        recs.PlainColor = kPlainBackColor;
    } else if (recs.BackStyle == 1 && recs.DeckStyle == 7) {
        recs.PlainColor = kSilverBack;
    } else {
        recs.PlainColor = picCardBack(0).BackColor();
        current.setBackColor(recs.PlainColor);
    }
    const QImage shown = picCardBack(0).Picture();
    current.setPicture(shown);
    // A design resizes the current preview to the design image's pixel size; a plain back or an
    // empty image keeps the preview's size.
    if (recs.BackStyle != 0 && !shown.isNull())
        current.setRectPx(QRectF(current.rectPx().topLeft(), QSizeF(shown.width(), shown.height())));
    CardImages->GetCardBacks(recs.BackStyle, frmPic(), 0, false);
    SetHoldImagePicture();
}

}  // namespace grisk
