// The tutorial window, frmTutorial: a small window beside the table that
// plays the script "tutorial.txt" step by step. A step shows its text and may
// let one of the human's cards move, point at a pile, or put a prepared
// position on the table; the human plays on the real table and the computer
// takes its turns between the steps.
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "engine/own_table.h"
#include "platform/controls.h"

namespace grisk {

class Class1;
struct TutorialPiles;

class FrmTutorial : public vb::Form {
public:
    FrmTutorial();
    ~FrmTutorial() override;
    vb::Control& Picture1;    // the picture behind the text
    vb::Control& lblTipText;  // the step's text
    vb::Control& cmdNextTip;  // Next
    vb::Control& cmdBack;     // Back
    vb::Control& cmdOK;       // Exit

    QStringList Tips;     // the script's steps; step n is line n
    int CurrentTip = 0;   // the step on show, from 1; 0 before the first
    double SavedScreenWidth = 0;  // the screen width when the tutorial opened (0: not stored)

    // Reads the script; false when fileName is empty or there is no such file.
    bool LoadTips(const QString& fileName);
    // 0: one step forward; 1: one step back (into a prepared position's
    // range: the position again, from the range's first step).
    void ShowTipStep(int direction);
    void DisplayCurrentTip();
    // Carries out the step's tag; returns the text to show.
    QString ReadEnableInfo(const QString& text);

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Click(vb::Control& c) override;
    void cmdNextTip_Click();
    void cmdBack_Click();
    void cmdOK_Click();

private:
    void placePointerAtSlot(int slot);
    void pointAtHoldPiles();
    void placeBesideTable();
    void fitToScreen();
    // The screen's area the window stays within, in twips.
    QRectF screenArea() const;
    // Moves the window to the nearest place that covers none of the piles.
    void placeClearOf(const std::vector<QRectF>& piles);
    std::vector<QRectF> pileRects(const TutorialPiles& named) const;
    std::vector<QRectF> pilesOfStep(const QString& text) const;
    void putPlayerTableBack();
    // The player's own auto-saves and game as dealt, which the lessons'
    // positions take the place of while the tutorial runs.
    void keepPlayerGames();
    void putPlayerGamesBack();
    // The player's own table and rules, put back when the tutorial closes.
    OwnTable player_;
    std::array<QByteArray, 4> playerGames_;
    bool playerGamesKept_ = false;
    double rememberedHeight_ = 0;
    double rememberedWidth_ = 0;
    std::unique_ptr<Class1> onTop_;
};

FrmTutorial& frmTutorial();
bool FrmTutorialExists();

// The answer to a command asked for while the tutorial runs.
void RefuseMenusDuringTutorial();

// A play of the human while the tutorial runs: the step is done, Next leads on.
void TutorialPlayDone();

// Installs the tutorial's link into the game (engine/tutorial_link.h);
// whoever starts the program calls it once.
void InstallTutorial();

// The tutorial asked for from the Help menu: during a game that the
// tutorial would take off the table, the player says first whether to go on.
void StartTutorial();

}  // namespace grisk
