/*
 * Maps the speed settings to their tables and runs the Speed Settings dialog, whose horizontal bar
 * picks the computer's speed step and whose vertical bar picks the card animation speed. The
 * lookup functions turn a step into its name and delay, and a bar position into an animation speed
 * and back again. Form_Load sets the bars from recs, and each bar change writes recs (and the
 * delay into eng) at once, so Done only closes the window.
 */
#include "shell/frm_speed.h"

#include <algorithm>
#include <array>

#include "table/frm_grisk.h"
#include "engine/state.h"
#include "records/dialog_look.h"
#include "records/state.h"
#include "shell/state.h"
#include "table/form_scaling.h"

namespace grisk {

namespace {
// Indexed by speed step, each name pairs with the delay at the same index: step 2 is "human", with
// 0.3.
constexpr std::array<const char*, kSpeedSteps> kSpeedNames{"coma", "turtle", "human", "rabbit", "blink", "light"};
constexpr std::array<double, kSpeedSteps> kSpeedDelays{0.7, 0.5, 0.3, 0.2, 0.05, 0.02};
// Animation speeds by bar position; position 0, beside the Faster label, holds 2.
constexpr std::array<int, kAnimPositions> kAnimSpeeds{2, 10, 20, 45, 70, 95, 120, 150, 180, 220, 250};
}  // namespace

QString SpeedName(int speedOption) {
    // A step out of range gives an empty name.
    return speedOption >= 0 && speedOption < kSpeedSteps ? QString::fromLatin1(kSpeedNames[speedOption]) : QString();
}

double SpeedWindowDelay(int speedOption) {
    // A step out of range is clamped: -1 reads step 0's delay, and a step past the end reads the
    // last one's.
    return kSpeedDelays[static_cast<std::size_t>(std::clamp(speedOption, 0, kSpeedSteps - 1))];
}

int AnimSpeedAt(int position) {
    return kAnimSpeeds[static_cast<std::size_t>(std::clamp(position, 0, kAnimPositions - 1))];
}

// The position holding exactly this speed, or -1 for a speed not in the table.
int AnimPositionOf(int animSpeed) {
    for (int i = 0; i < kAnimPositions; ++i)
        if (kAnimSpeeds[static_cast<std::size_t>(i)] == animSpeed) return i;
    return -1;
}

FrmSpeed::FrmSpeed()
    : vb::Form(QStringLiteral("frmSpeed")),
      Frame1(addControl(vb::Kind::Frame, "Frame1")),
      HScroll1(addControl(vb::Kind::HScrollBar, "HScroll1")),
      Label1(addControl(vb::Kind::Label, "Label1")),
      Frame2(addControl(vb::Kind::Frame, "Frame2")),
      VScroll1(addControl(vb::Kind::VScrollBar, "VScroll1")),
      Label4(addControl(vb::Kind::Label, "Label4")),
      Label5(addControl(vb::Kind::Label, "Label5")),
      lblAni(addControl(vb::Kind::Label, "lblAni")),
      Command1(addControl(vb::Kind::CommandButton, "Command1")) {
    setCaption(QStringLiteral("Speed Settings"));
    setBackColor(kDialogBackColor);
    DialogControl(Frame1, QStringLiteral("Grisk's Speed"), 120, 120, 4440, 1140);
    DialogControl(HScroll1, QString(), 300, 450, 4080, 255, &Frame1);
    HScroll1.setMin(0);
    HScroll1.setMax(kSpeedSteps - 1);
    DialogControl(Label1, QString(), 300, 810, 4080, 300, &Frame1);
    Label1.setAlignment(2);
    Label1.setFontBold(true);
    DialogControl(Frame2, QStringLiteral("Card Animation Speed"), 120, 1380, 2760, 2160);
    DialogControl(VScroll1, QString(), 360, 1680, 255, 1680, &Frame2);
    VScroll1.setMin(0);
    VScroll1.setMax(kAnimPositions - 1);
    VScroll1.setLargeChange(2);
    DialogControl(Label4, QStringLiteral("Faster"), 720, 1700, 1200, 255, &Frame2);
    DialogControl(Label5, QStringLiteral("Slower"), 720, 3100, 1200, 255, &Frame2);
    DialogControl(lblAni, QString(), 720, 2380, 1200, 300, &Frame2);
    lblAni.setFontBold(true);
    DialogControl(Command1, QStringLiteral("&Done"), 3120, 3120, 1440, 420);
    // Done is the default button, pressed by Enter.
    Command1.setDefault(true);
    setWidth(4800 + vb::FrameWidthTw());
    setHeight(3720 + vb::FrameHeightTw());
}

void FrmSpeed::Form_Load() {
    PlaceDialogOverTable(*this);
    // The bars are set by the program here: their change events do not run.
    HScroll1.setValue(std::clamp(recs.SpeedOption, 0, kSpeedSteps - 1));
    Label1.setCaption(SpeedName(HScroll1.Value()));
    // A stored 0 is replaced by the default speed; a speed not in the table leaves the bar where
    // it was.
    if (recs.AnimSpeed == 0) recs.AnimSpeed = kDefaultAnimSpeed;
    const int position = AnimPositionOf(recs.AnimSpeed);
    if (position >= 0) VScroll1.setValue(position);
    // The label shows the bar position, not the speed value.
    lblAni.setCaption(QString::number(VScroll1.Value()));
}

void FrmSpeed::Change(vb::Control& c) {
    if (&c == &HScroll1) {
        // Changes go straight into recs and eng, and the dialog offers no cancel.
        recs.SpeedOption = HScroll1.Value();
        eng.CompDelay = SpeedWindowDelay(recs.SpeedOption);
        Label1.setCaption(SpeedName(recs.SpeedOption));
    } else if (&c == &VScroll1) {
        recs.AnimSpeed = AnimSpeedAt(VScroll1.Value());
        lblAni.setCaption(QString::number(VScroll1.Value()));
    }
}

void FrmSpeed::Click(vb::Control& c) {
    if (&c == &Command1) Unload();
}

FrmSpeed& frmSpeed() { return vb::DefaultInstance<FrmSpeed>::get(); }
bool FrmSpeedExists() { return vb::DefaultInstance<FrmSpeed>::exists(); }
void ReleaseFrmSpeed() { vb::DefaultInstance<FrmSpeed>::release(); }

void ShowSpeedWindow() { ShowDialogAsDesigned(frmSpeed()); }

}  // namespace grisk
