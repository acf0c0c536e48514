// The table's display: the engine's display calls drawn on the main window
// with the table's own procedures.
#pragma once

#include "engine/display.h"

namespace grisk {

// The engine's Display drawn on the main window. It has no data members: every override reads or
// writes frmGrisk controls and the eng and tbl state, so all calls act on the one window.
class TableDisplay final : public Display {
public:
    void DrawCard(PileRow row, int index, int cardNo, int sound) override;
    void AnimateCardMove(PileRow from, int fromIndex, PileRow to, int toIndex) override;
    void AnimateCardsFlow(int displayStyle) override;
    void ShowPileOutline(PileRow row, int index, bool show, int holdPile) override;
    void ShowEmptyPile(PileRow row, int index) override;
    void EnableHumanPile(int slot, bool flag) override;
    void SetPileShown(PileRow row, int index, bool shown) override;
    void ClearPile(PileRow row, int index) override;
    void RaisePile(PileRow row, int index) override;
    void SetPileBackColor(PileRow row, int index, int colour) override;
    // True when the row's control array has a control at that index; callers check it before
    // index-only calls such as RaisePile.
    bool HasPile(PileRow row, int index) override;
    void ShowFlyingCardAtStock() override;
    // Moves the card back to the pixel place NoteCardHome last recorded in tbl.DragLeft and
    // tbl.DragTop.
    void ReturnCardHome(int slot) override;
    // Records the card's current place in pixels, for a later ReturnCardHome.
    void NoteCardHome(int slot) override;
    void MarkCentreWild(int centre, const QString& value) override;
    void HideCentreWildMark(int centre) override;
    void HidePayOffShape(int shape) override;
    void HideHoldOutlines(int count) override;
    void DropPayOffBorders() override;
    void ShowHoldImage(bool shown) override;
    void ShowBanner(const QString& text) override;
    void SetBannerShown(bool shown) override;
    void ShowMessageLine(const QString& text) override;
    void ShowRemark(const QString& text) override;
    void ShowSessionScores(const QString& text) override;
    void ShowTurnMarkers(bool human, bool others) override;
    void ShowDealButton(bool shown) override;
    void ShowLevel(const QString& name) override;
    void ClearAvatar() override;
    void HideEmotionIcon() override;
    void HideStatusNotice() override;
    void HidePeekLabel() override;
    void HideTutorialPointers() override;
    void KeepMenuStripInFront() override;
    void StartIdleTimer(int intervalMs) override;
    void StopIdleTimer() override;
    void Flash(int person) override;
    void ClosePileInfo() override;
    void ShowStackShapes(bool show) override;
    void RedrawTable() override;
    void ResetTablePictures() override;
    void SetHoldImagePicture() override;
    // Resizes the flying card; a request for the full size is ignored while DisplayMode is 2 or
    // more.
    void SizeFlyingCard(bool small) override;
    void ShowStockBack() override;
    void ArrangeForPlayers(int players, int centres) override;
    void SizeCardTemplates() override;
    void UpdateCardCounter() override;
    // True while the frmCounter form is loaded; UpdateCardCounter does nothing otherwise.
    bool CardCounterOpen() override;
    void WildUpdate() override;
    void ShowPlayerStatus(const PlayerRecord& rec) override;
    void ShowRunText(int panel, int row) override;
    void ClearRunPanels(int panel) override;
    void ShowRulesSummary() override;
    void WildCardRuleText() override;
    void StatusBar_Clear() override;
    void ShowStatusNotice(const QString& text) override;
    void ShowAvatar(const QString& fileName) override;
    void AvatarSlap() override;
    // True while pile info is shown and it matches the seat and pile, where 0 for either matches
    // any.
    bool PileInfoShown(int seat, int pile) override;
    void RefreshPileInfo(const QString& pile) override;
    void Peek() override;
    void DebugShowDeck() override;
    void PlayCardSound(int soundNo) override;
    // Sounds n beeps, and none without a GUI application.
    void Beeps(int n) override;
    // Puts the row's flying card, index 0, at the top left of the pile at index, keeping its size.
    void PutFlyingCardOver(PileRow row, int index) override;
    void ShowPeekLabel(const QString& text) override;
};

// The one table display of the program and the tests.
TableDisplay& TheTableDisplay();

}  // namespace grisk
