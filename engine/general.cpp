/*
 * Holds the engine's small shared helpers: a pause that keeps events running in short slices until
 * its scaled time, Quitting or midnight ends it; the processor speed read from a cpuinfo-style
 * text, or the frequency driver, and mapped to AnimSpeed; opening a document or web address; the
 * file-name character check; reading the fixed-length message records; and the last folder kept in
 * the settings. GetCpuMhz reads the path that SetCpuInfoPath can replace. Several helpers report
 * through shared engine fields (RetVal, LoopIndex, TextFileNum) as well as through their return
 * values.
 */
#include "engine/general.h"

#include <QDesktopServices>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>

#include "engine/paths.h"
#include "engine/state.h"
#include "platform/eventwait.h"
#include "platform/msgbox.h"
#include "platform/recordfile.h"
#include "platform/settings.h"
#include "platform/twips.h"
#include "platform/vb.h"
#include "records/state.h"
#include "records/text_line_record.h"

namespace grisk {

namespace {
constexpr double kDaySeconds = 86400.0;
// The longest single sleep inside a pause: keeps the loop's tests of
// Quitting and the clock regular.
constexpr int kSliceMs = 250;

QString& cpuInfoPath() {
    static QString path = QStringLiteral("/proc/cpuinfo");
    return path;
}
}  // namespace

void Pause(double seconds) {
    const double wanted = seconds * waits::PauseScale();
    // Zero, negative and NaN durations all fail this test and return at once.
    if (!(wanted > 0)) return;
    waits::BusyScope busy;
    const double start = waits::SecondsSinceMidnight();
    // The end is capped at one day's seconds, so no slice is sized to run past midnight; if the
    // clock wraps anyway, now drops below start and the loop stops.
    const double end = std::min(start + wanted, kDaySeconds);
    for (;;) {
        if (eng.Quitting) break;
        const double now = waits::SecondsSinceMidnight();
        if (!(now < start + wanted)) break;
        if (now < start) break;  // the clock passed midnight
        // Each slice sleeps the time left, rounded up to whole milliseconds and kept within
        // 1..250: 0.6 s left gives 250, 0.0004 s left gives 1.
        const int ms = std::clamp(static_cast<int>(std::ceil((end - now) * 1000.0)), 1, kSliceMs);
        if (eng.Flipping)
            waits::SleepNoEvents(ms);
        else
            waits::WaitEvents(ms);
    }
}

// An unreadable speed (0) gets the slowest setting, 20; 2400 MHz and above get 95.
int AnimSpeedForMhz(long mhz) {
    if (mhz < 850) return 20;
    if (mhz < 1800) return 45;
    if (mhz < 2400) return 70;
    return 95;
}

// Only a line that starts with "cpu MHz" counts, and the first such line wins; the value is
// rounded to the nearest whole MHz, so 2399.6 gives 2400.
long CpuMhzFromText(const QString& cpuinfo) {
    static const QRegularExpression re(QStringLiteral("^cpu MHz\\s*:\\s*([0-9]+(\\.[0-9]*)?)"),
                                       QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = re.match(cpuinfo);
    if (!m.hasMatch()) return 0;
    return static_cast<long>(m.captured(1).toDouble() + 0.5);
}

void SetCpuInfoPath(const QString& path) { cpuInfoPath() = path; }

long GetCpuMhz(bool setSpeed) {
    long mhz = 0;
    QFile f(cpuInfoPath());
    if (f.open(QIODevice::ReadOnly)) mhz = CpuMhzFromText(QString::fromLatin1(f.readAll()));
    // The driver is asked only for the default path, so a substitute file without a speed still
    // gives 0; a reading of 3400000 kHz becomes 3400.
    if (mhz == 0 && cpuInfoPath() == QLatin1String("/proc/cpuinfo")) {
        // Some processors report no current speed; the frequency driver knows
        // the highest (in kHz).
        QFile maxFreq(QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
        if (maxFreq.open(QIODevice::ReadOnly)) mhz = maxFreq.readAll().trimmed().toLong() / 1000;
    }
    if (setSpeed) recs.AnimSpeed = AnimSpeedForMhz(mhz);
    return mhz;
}

bool IsNormalDpi() { return screen::Current().logicalDpiX == 96; }

void OpenWebPage(const QString& target) {
    const QUrl url = QUrl::fromUserInput(target, eng.AppFolder, QUrl::AssumeLocalFile);
    // A blank target counts as a failure even when it parses as a URL.
    const bool ok = url.isValid() && !target.trimmed().isEmpty() && QDesktopServices::openUrl(url);
    // RetVal is 33 on success and 0 otherwise, so the box below shows exactly when launching
    // failed.
    eng.RetVal = ok ? 33 : 0;
    if (eng.RetVal <= 32) vb::MsgBox(QStringLiteral("Unable to launch default browser"), vb::vbOKOnly);
}

bool HasBadFileNameChar(const QString& name) {
    static const QString bad = QLatin1String(kBadFileNameChars);
    // The counter is the shared eng.LoopIndex; LoopIndex2 keeps the 1-based position of the first
    // listed character found, e.g. 4 for a name holding '.'.
    for (eng.LoopIndex = 1; eng.LoopIndex <= bad.size(); ++eng.LoopIndex) {
        if (name.contains(bad[eng.LoopIndex - 1])) {
            eng.LoopIndex2 = eng.LoopIndex;
            vb::MsgBox(QStringLiteral("Please do not use the following characters:  \n\n"
                                      "/ \\ : * . ? ! < > | \"\n\nPlease re-enter."),
                       vb::vbExclamation, QStringLiteral("Non-standard filename character"));
            return true;
        }
    }
    return false;
}

QString MessageTextFile() { return eng.AppFolder + "/Data/snackade.ran"; }

QString GetMessageText(int first, int last) {
    QString text;
    if (first > last) return text;
    vb::RecordFile file;
    // A missing message file reads as blank records: the texts are only
    // missing from what is shown.
    const bool open = file.open(MessageTextFile(), kTextLineRecordLength);
    // TextFileNum is 1 while the file is open and 0 when it could not be opened.
    eng.TextFileNum = open ? 1 : 0;
    for (int n = first; n <= last; ++n) {
        QByteArray record;
        // Records numbered below 1, or any record when the file is closed, stay empty, yet each
        // record still adds its trailing blank.
        if (open && n >= 1) file.read(n, record);
        text += vb::Trim(TextLineRecord::decode(record).Text.remove(QChar(0))) + " ";
    }
    return text;
}

QString GetLastFolder() {
    QString folder = vb::GetSetting("Quenmoor", "Settings10", "LastDir", "");
    // A stored folder that no longer exists falls back to DocumentsFolder.
    if (!folder.isEmpty() && FolderExists(folder)) return folder;
    return eng.DocumentsFolder;
}

void SaveLastFolder(const QString& folder) {
    vb::SaveSetting("Quenmoor", "Settings10", "LastDir", folder);
}

QString CutFileTitle(const QString& path, const QString& title) {
    // Example: path "/a/b/c.txt" (10 characters) and title "c.txt" (5) give n = 4 and "/a/b"; the
    // -1 drops the separator.
    const int n = static_cast<int>(path.size()) - static_cast<int>(title.size()) - 1;
    if (n <= 0) return QString();
    return path.left(n);
}

}  // namespace grisk
