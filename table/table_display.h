// The table's display: the engine's display calls drawn on the main window
// with the table's own procedures.
#pragma once

#include "engine/display.h"

namespace grisk {

class TableDisplay final : public Display {
public:
    void DrawCard(vb::ControlArray& ctl, int index, int cardNo, int sound) override;
    void AnimateCardMove(vb::ControlArray& fromCtl, int fromIndex, vb::ControlArray& toCtl, int toIndex) override;
    void AnimateCardsFlow(int displayStyle) override;
    void ShowPileOutline(const vb::Control& pileCtl, bool show, int holdPile) override;
    void ShowEmptyPile(vb::Control& pile) override;
    void ShowStackShapes(bool show) override;
    void RedrawTable() override;
    void ResetTablePictures() override;
    void SetHoldImagePicture() override;
    void SizeFlyingCard(bool small) override;
    void ShowStockBack() override;
    void UpdateCardCounter() override;
    void WildUpdate() override;
    void ShowPlayerStatus(const PlayerRecord& rec) override;
    void ShowRunText(int panel, int row) override;
    void ShowRulesSummary() override;
    void WildCardRuleText() override;
    void StatusBar_Clear() override;
    void ShowStatusNotice(const QString& text) override;
    void ShowAvatar(const QString& fileName) override;
    void AvatarSlap() override;
    bool PileInfoShown(int seat, int pile) override;
    void RefreshPileInfo(const QString& pile) override;
    void Peek() override;
    void DebugShowDeck() override;
    void PlayCardSound(int soundNo) override;
    void Beeps(int n) override;
    QPoint CardHome(int slot) override;
};

// The one table display of the program and the tests.
TableDisplay& TheTableDisplay();

}  // namespace grisk
