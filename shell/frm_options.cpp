/*
 * Runs the preferences window's pages. Form_Load sizes the window round the tab strip, records the
 * deck and sound in force and opens on page 1. On each tab change, whether Apply is enabled is
 * stored in pending_ for the page being left. A page shown again with that flag set keeps its
 * controls, and any other page is started again from the options in force. Apply writes the page
 * on show. OK applies that page and every pending one and redraws the table once. Cancel closes
 * without applying. On any close, Form_QueryUnload puts back the faces of the deck in force if
 * another full deck was previewed, then drops the card-image library made at load.
 */
#include "shell/frm_options.h"

#include <algorithm>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "net/frm_chat.h"
#include "net/state.h"
#include "platform/common_dialog.h"
#include "platform/keys.h"
#include "platform/vberror.h"
#include "records/dialog_look.h"
#include "records/state.h"
#include "shell/keyboard.h"
#include "shell/state.h"
#include "table/background.h"
#include "table/card_drawing.h"
#include "table/cls_dll.h"
#include "table/form_skin.h"
#include "table/frm_cards.h"
#include "table/frm_pic.h"
#include "table/frm_std_sm.h"
#include "table/layout_redraw.h"
#include "table/pile_info.h"
#include "table/pile_labels.h"
#include "table/state.h"
#include "table/table_labels.h"

namespace grisk {

namespace {
// The look the "Default" button restores: white text on a green mat.
constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kGreen = 0x8000;

// The label font's default size: smaller on a large-font screen.
int defaultLabelFont() { return eng.LargeFonts ? 10 : 12; }
}  // namespace

// With CancelError set, cancelling raises an error numbered cdlCancel, which becomes false; any
// other error propagates. cdlCCRGBInit opens the dialog on the colour passed.
bool ChooseColour(int32_t& colour) {
    vb::CommonDialog dlg;
    dlg.Flags = vb::cdlCCRGBInit;
    dlg.Color = colour;
    dlg.CancelError = true;
    try {
        dlg.ShowColor();
    } catch (const vb::Error& e) {
        if (e.number() == vb::cdlCancel) return false;
        throw;
    }
    colour = dlg.Color;
    return true;
}

// The strip counts tabs from 0 and the pages from 1.
int FrmOptions::SelectedTab() const { return tbsOptions.Tab() + 1; }

void FrmOptions::SelectTab(int index) {
    // An index out of range opens the nearest page: 0 gives page 1 and 7 gives page 4.
    tbsOptions.setTab(std::clamp(index, 1, kOptionsPages) - 1);
    tbsOptions_Click();
}

void FrmOptions::Form_Load() {
    // Made anew on each load and released in Form_QueryUnload.
    CardImages = std::make_unique<clsDLL>();
    // The window round the tab strip, its buttons below it on the right.
    tbsOptions.setHeight(kOptionsTabHeight);
    tbsOptions.setWidth(kOptionsTabWidth);
    // Three buttons 1200 twips wide with 120-twip gaps, ending at the strip's right edge: OK at
    // right−3840, Cancel at right−2520, Apply at right−1200.
    const double buttonTop = tbsOptions.Top() + kOptionsTabHeight + 200;
    const double buttonW = 1200;
    const double right = tbsOptions.Left() + kOptionsTabWidth;
    cmdOK.setGeometryTw(right - 3 * buttonW - 240, buttonTop, buttonW, 420);
    CmdCancel.setGeometryTw(right - 2 * buttonW - 120, buttonTop, buttonW, 420);
    CmdApply.setGeometryTw(right - buttonW, buttonTop, buttonW, 420);
    // The right margin matches the strip's left one.
    setWidth(right + tbsOptions.Left() + vb::FrameWidthTw());
    setHeight(buttonTop + 420 + 200 + vb::FrameHeightTw());

    // Cancel sets this flag and Form_QueryUnload clears it, so a new load starts it cleared.
    eng.SkipGameSave = false;
    // Page 0 means no page was shown yet, so the first tab change stores no pending flag.
    shownPage_ = 0;
    pending_.fill(false);
    frmStdSm();
    // sheetDeck_ is compared with the deck in force on close to tell whether the face sheet must
    // be reloaded.
    PickedDeck = recs.DeckStyle;
    sheetDeck_ = recs.DeckStyle;
    // An unknown (zero) screen height centres on the window's own height, so the top becomes 0.
    const double screenHeight = eng.ScreenHeightTw > 0 ? eng.ScreenHeightTw : Height();
    Move((eng.ScreenWidthTw - Width()) / 2, (screenHeight - Height()) / 2, Width(), Height());

    LblImage(4).setCaption(QStringLiteral("Select the style of cards you would like to use below. Choose a deck "
                                          "with numbers and suits or numbers only."));
    if (eng.LargeFonts && eng.ScreenWidthTw <= 15360)
        for (int i : {5, 6}) FilePic(i).setGeometryTw(FilePic(i).leftTw(), FilePic(i).topTw(), 885, 1200);
    const FrmPic& store = frmPic();
    FilePic(5).setPicture(store.ImgEmpty3.Picture());
    FilePic(6).setPicture(store.ImgEmpty2.Picture());
    // Clamped so that an out-of-range stored sound set still selects a button.
    vb::SelectOption(OptSound(std::clamp(recs.SoundSet, 0, 2)));
    PickedSound = recs.SoundSet;
    CmdApply.setEnabled(false);
    CmdCancel.setEnabled(true);
    SelectTab(kPickACard);
}

void FrmOptions::tbsOptions_Click() {
    // The page left keeps what the player changed on it, for OK.
    if (shownPage_ >= 1 && shownPage_ <= kOptionsPages && shownPage_ != SelectedTab())
        pending_[static_cast<std::size_t>(shownPage_)] = CmdApply.Enabled();
    shownPage_ = SelectedTab();
    // A page shown again with changes not yet applied shows them still.
    if (shownPage_ >= 1 && shownPage_ <= kOptionsPages && pending_[static_cast<std::size_t>(shownPage_)]) {
        CmdApply.setEnabled(true);
        return;
    }
    switch (shownPage_) {
    case kPickACard: startPickACard(); break;
    case kDeckStyles: startDeckStyles(); break;
    case kFontAndBackground: startFontAndBackground(); break;
    case kSoundsAndStyle: startSoundsAndStyle(); break;
    default: break;
    }
    CmdApply.setEnabled(false);
}

void FrmOptions::Form_KeyDown(int& keyCode, int shift) {
    if (keyCode == vb::vbKeyTab && shift == vb::vbCtrlMask) {
        // Ctrl+Tab cycles: page 4 % 4 + 1 is page 1, and page 2 goes to 3.
        SelectTab(SelectedTab() % kOptionsPages + 1);
        keyCode = 0;
    } else if ((keyCode == vb::vbKeyUp || keyCode == vb::vbKeyDown) && shift == 0) {
        // Copied because HandleKeyDown may change the key; this handler clears keyCode itself.
        int key = keyCode;
        HandleKeyDown(key, 0);
        tileBackgrounds();
        // Stepped once: the control with the focus sees nothing of it.
        keyCode = 0;
    }
}

void FrmOptions::KeyDown(vb::Control& c, int& keyCode, int shift) {
    // The tab strip steps the background as the window does.
    if (&c == &tbsOptions) Form_KeyDown(keyCode, shift);
}

void FrmOptions::tileBackgrounds() {
    // Only the preview on the page shown is tiled again.
    if (SelectedTab() == kFontAndBackground) TileBackground(*this, &picBackFnt);
    if (SelectedTab() == kDeckStyles) TileBackground(*this, &picBack);
}

void FrmOptions::Click(vb::Control& c) {
    // Single controls are matched by identity, arrays by name, with the element's index passed on.
    const QString& name = c.Name();
    if (&c == &tbsOptions)
        tbsOptions_Click();
    else if (&c == &cmdOK)
        cmdOK_Click();
    else if (&c == &CmdCancel)
        CmdCancel_Click();
    else if (&c == &CmdApply)
        CmdApply_Click();
    else if (name == QLatin1String("OptCard") || name == QLatin1String("OptCardSuit"))
        ShowDeckStyle(c.Index());
    else if (name == QLatin1String("FilePic"))
        FilePic_Click(c.Index());
    else if (name == QLatin1String("picCardBack"))
        picCardBack_Click(c.Index());
    else if (name == QLatin1String("Command2"))
        Command2_Click(c.Index());
    else if (name == QLatin1String("CmdSz"))
        CmdSz_Click(c.Index());
    else if (&c == &CmdRestore)
        CmdRestore_Click();
    else if (&c == &CKFnt)
        CKFnt_Click();
    else if (name == QLatin1String("OptSound")) {
        PickedSound = c.Index();
        // Choosing the set in force again leaves Apply as it was.
        if (PickedSound != recs.SoundSet) CmdApply.setEnabled(true);
    } else if (name == QLatin1String("OptMenu") || name == QLatin1String("optPlaceHolder") || &c == &ckIntro) {
        CmdApply.setEnabled(true);
    }
}

void FrmOptions::Change(vb::Control& c) {
    if (&c == &HScrollBacks) HScrollBacks_Change();
}

// ---- Apply, OK, Cancel and closing ---------------------------------------

bool FrmOptions::applyPage(int page) {
    // The flag is cleared first, so OK's loop skips a page already applied.
    if (page >= 1 && page <= kOptionsPages) pending_[static_cast<std::size_t>(page)] = false;
    switch (page) {
    case kPickACard: return applyPickACard();
    case kDeckStyles: applyDeckStyles(); break;
    case kFontAndBackground: applyFontAndBackground(); break;
    case kSoundsAndStyle: applySoundsAndStyle(); break;
    default: break;
    }
    return false;
}

void FrmOptions::CmdApply_Click() {
    // A deck change redraws even when Apply was already disabled.
    const bool deckChanged = applyPage(SelectedTab());
    // A new deck style is always drawn, its pay-off piles too.
    if (CmdApply.Enabled() || deckChanged) RedrawTable();
    CmdApply.setEnabled(false);
}

void FrmOptions::cmdOK_Click() {
    // Applying the page on show clears its pending flag, so the loop below does not apply it
    // again.
    CmdApply_Click();
    // The pages the player changed and left take their changes too.
    bool applied = false;
    for (int page = 1; page <= kOptionsPages; ++page)
        if (pending_[static_cast<std::size_t>(page)]) {
            applyPage(page);
            applied = true;
        }
    // One redraw covers every pending page.
    if (applied) RedrawTable();
    picBack.setPicture(QImage());
    picBackFnt.setPicture(QImage());
    Unload();
}

void FrmOptions::CmdCancel_Click() {
    // Set only for the unload that follows, since Form_QueryUnload clears it.
    eng.SkipGameSave = true;
    Unload();
}

void FrmOptions::Form_QueryUnload(int&, int) {
    // Whichever way the window closes, the face sheet holds the faces of the
    // deck in force again when another full deck was previewed.
    if (recs.DeckStyle >= kFirstFullDeck && sheetDeck_ != recs.DeckStyle && CardImages) {
        CardImages->GetCardFaces(recs.DeckStyle);
        if (tbl.DisplayMode > 1 || eng.NumPlayers > 2) MakeSmallCardFiles();
    }
    eng.SkipGameSave = false;
    // Released on every close; the next load makes a new one.
    CardImages.reset();
}

void FrmOptions::Form_Unload(int&) {
    // A numbers-only deck does not use the sheet.
    if (recs.DeckStyle < kFirstFullDeck && FrmStdSmExists()) frmStdSm().Unload();
    if (FrmCardsExists()) ReleaseFrmCards();
}

// ---- Page 3: Font and Background ------------------------------------------

void FrmOptions::startFontAndBackground() {
    TileBackground(*this, &picBackFnt);
    Frame3.setBackColor(recs.TableColor);
    // Read from the table's Label9(2), the label Apply sizes, or from the saved size when the
    // table window does not exist.
    const double size = FrmGriskExists() ? frmGrisk().Label9(2).FontSize() : recs.NameFontSize;
    for (int i = 0; i <= 1; ++i) LblFont(i).setFontSize(size);
    if (recs.OpaqueLabels) {
        CKFnt.setValue(1);
        LblFont(1).setBackStyle(1);
        LblFont(1).setBackColor(recs.TableColor);
    }
    for (int i = 0; i <= 1; ++i) LblFont(i).setForeColor(recs.NameColor);
    LblFont(0).setCaption(QStringLiteral("This is how the font size and color appear on the matt background."));
    LblFont(1).setCaption(QStringLiteral("This is how the font size and color appear on the picture background.\r\n\r\n"
                                         "Use the Up/Down arrow keys to change backgrounds."));
}

void FrmOptions::CmdSz_Click(int index) {
    // "+size" adds 1 and "-size" takes 1, kept within 6..24, so "+" at 24 stays at 24; both
    // samples follow label 0's size.
    const double size = std::clamp(LblFont(0).FontSize() + (index == 0 ? 1 : -1),
                                    static_cast<double>(kSmallestLabelFont), static_cast<double>(kLargestLabelFont));
    for (int i = 0; i <= 1; ++i) LblFont(i).setFontSize(size);
    CmdApply.setEnabled(true);
}

void FrmOptions::CmdRestore_Click() {
    for (int i = 0; i <= 1; ++i) {
        // 10 points on a large-font screen, otherwise 12.
        LblFont(i).setFontSize(defaultLabelFont());
        LblFont(i).setForeColor(kWhite);
    }
    Frame3.setBackColor(kGreen);
    // The backdrop follows the mat colour only while it is on.
    if (CKFnt.Value() == 1) LblFont(1).setBackColor(kGreen);
    CmdApply.setEnabled(true);
}

void FrmOptions::CKFnt_Click() {
    if (CKFnt.Value() == 1) {
        LblFont(1).setBackStyle(1);
        // The backdrop takes the mat sample's colour.
        LblFont(1).setBackColor(Frame3.BackColor());
    } else {
        LblFont(1).setBackStyle(0);
    }
    CmdApply.setEnabled(true);
}

void FrmOptions::applyFontAndBackground() {
    recs.TableColor = Frame3.BackColor();
    // Both samples share one text colour, so label 0's colour stands for both.
    recs.NameColor = LblFont(0).ForeColor();
    recs.OpaqueLabels = CKFnt.Value() == 1;
    // Without the table window only the stored options change.
    if (!FrmGriskExists()) return;
    FrmGrisk& f = frmGrisk();
    f.Label9(2).setFontSize(LblFont(0).FontSize());
    ShowRemarkBackdrop();
    // Name labels 1 to NumPlayers+2 exist only in part, hence the checks; with 4 players, labels
    // 1..6. The wild labels go only up to NumCenters.
    for (int i = 1; i <= eng.NumPlayers + 2; ++i) {
        if (f.Label9.exists(i)) f.Label9(i).setForeColor(recs.NameColor);
        if (i <= eng.NumCenters && f.LblWild.exists(i)) f.LblWild(i).setFontSize(LblFont(0).FontSize());
    }
}

// ---- Page 4: Sounds and Style ---------------------------------------------

void FrmOptions::startSoundsAndStyle() {
    // A sound level of 2 selects "no sounds"; otherwise the set in force, clamped to 0..1.
    vb::SelectOption(OptSound(recs.SoundLevel == 2 ? 2 : std::clamp(recs.SoundSet, 0, 1)));
    vb::SelectOption(OptMenu(recs.MenuStyle != 0 ? 1 : 0));
    ckIntro.setValue(recs.IntroMusic ? 1 : 0);
    vb::SelectOption(optPlaceHolder(recs.SkinOn ? 0 : 1));
}

void FrmOptions::applySoundsAndStyle() {
    // Button 2 sets only SoundLevel and keeps SoundSet; buttons 0 and 1 set only SoundSet.
    if (PickedSound > 1)
        recs.SoundLevel = 2;
    else
        recs.SoundSet = PickedSound;
    recs.MenuStyle = OptMenu(1).Value() == 1 ? 1 : 0;
    recs.IntroMusic = ckIntro.Value() == 1;
    recs.SkinOn = optPlaceHolder(0).Value() == 1;
    // The new look goes to frmHold, the table's pile labels are placed again, and the chat window
    // is reskinned only during an internet game.
    ApplyFormSkin(frmHold());
    if (FrmGriskExists()) PositionPileLabels();
    if (inet.NetPeers != 0 && FrmChatExists()) ApplyFormSkin(frmChat());
}

FrmOptions& frmOptions() { return vb::DefaultInstance<FrmOptions>::get(); }
bool FrmOptionsExists() { return vb::DefaultInstance<FrmOptions>::exists(); }
void ReleaseFrmOptions() { vb::DefaultInstance<FrmOptions>::release(); }

// Shown modally through ShowDialogAsDesigned.
void ShowOptionsWindow() { ShowDialogAsDesigned(frmOptions()); }

}  // namespace grisk
