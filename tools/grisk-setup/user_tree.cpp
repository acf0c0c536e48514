/*
 * Sets up the game's folders and files from data compiled into the tool. MakeUserTree first builds
 * every file of a user's tree in memory as a path and its bytes. It then writes each one with
 * writeNewFile, which never overwrites, so running it again only fills in what is absent. The
 * saved-games file is the one exception: when it existed before the run, addPositions merges the
 * tutorial positions into it afterwards. MakeAppData instead rebuilds the message texts and each
 * personality's .pms and .pmp files with replaceFile, overwriting earlier copies. Both return 0 on
 * success, or 1 after printing the reason to err.
 */
#include "user_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <unistd.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "avatars.h"
#include "game_board.h"
#include "table/control_art.h"
#include "table/emotion_icons.h"
#include "gif_writer.h"
#include "platform/personality_programs.h"
#include "platform/recordfile.h"
#include "records/record_fields.h"
#include "records/saved_game_record.h"
#include "records/saved_games.h"
#include "records/shipped_data.h"

namespace grisk_setup {

namespace {

// The data sources compiled into the tool.
bool readSource(const QString& name, QString& text, QTextStream& err) {
    QFile f(":/data/" + name);
    if (!f.open(QIODevice::ReadOnly)) {
        err << "grisk-setup: the built-in " << name << " is missing\n";
        return false;
    }
    // The source is read as UTF-8; text is only assigned once the open has succeeded, so a failure
    // leaves it as it was.
    text = QString::fromUtf8(f.readAll());
    return true;
}

// Created and Kept both count as success in MakeUserTree; only Failed sets its exit status.
enum class Outcome { Created, Kept, Failed };

// Writes a new file whole: into a temporary file beside it, then renamed
// to its name unless something of that name has appeared meanwhile.
Outcome writeNewFile(const QString& path, const QByteArray& bytes, QString& why) {
    const QFileInfo target(path);
    // exists() follows links, so a dangling link reads as absent; isSymLink() catches that case,
    // and a link of that name is kept rather than written through.
    if (target.exists() || target.isSymLink()) return Outcome::Kept;
    // The temporary file sits in the target's own folder, so the rename below stays within one
    // filesystem. QTemporaryFile replaces the XXXXXX with a unique suffix.
    QTemporaryFile tmp(target.absolutePath() + "/.grisk-setup-XXXXXX");
    // Flushing and fsync come before the rename, so that once the name appears its contents are
    // already on disk.
    if (!tmp.open() || tmp.write(bytes) != bytes.size() || !tmp.flush() || ::fsync(tmp.handle()) != 0) {
        why = tmp.errorString();
        return Outcome::Failed;
    }
    // QTemporaryFile creates its file for the owner alone; the finished file is made readable by
    // everyone and writable by the owner.
    tmp.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!tmp.rename(path)) {
        // A failed rename with the name now present means something made that file between the
        // check above and here; that file is kept.
        if (QFileInfo(path).exists()) return Outcome::Kept;
        why = tmp.errorString();
        return Outcome::Failed;
    }
    // Auto-removal is turned off only after a successful rename. On every earlier return, tmp's
    // destructor deletes the temporary file.
    tmp.setAutoRemove(false);
    return Outcome::Created;
}

// A picture as a GIF file: at most 256 colours, of which the last stands
// for where the picture is see-through (more than half transparent; the
// table's green for a viewer that shows no transparency). The other pixels
// keep their colour whole.
QByteArray gifFile(const QImage& picture) {
    // ARGB32 gives every pixel an alpha to test, whatever format the picture came in.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QImage opaque(argb.size(), QImage::Format_RGB32);
    // One flag per pixel, row by row at y*width+x, remembers which pixels were see-through before
    // the alpha is dropped below.
    std::vector<bool> seeThrough(static_cast<std::size_t>(argb.width()) * argb.height(), false);
    // The filler starts as the table green and becomes the first opaque pixel in row order; a
    // wholly see-through picture keeps the green.
    QRgb filler = qRgb(0, 128, 0);
    bool anyOpaque = false;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            // An alpha of 127 is see-through and an alpha of 128 is kept.
            const bool clear = qAlpha(c) < 128;
            seeThrough[static_cast<std::size_t>(y) * argb.width() + x] = clear;
            if (!clear && !anyOpaque) {
                filler = c;
                anyOpaque = true;
            }
        }
    // The see-through pixels take a colour of the picture, so that they add
    // none to the colours counted below.
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = argb.pixel(x, y);
            // OR-ing in 0xFF000000 forces full alpha, so a half-transparent pixel that is kept
            // keeps its colour channels but loses its partial transparency.
            opaque.setPixel(x, y, seeThrough[static_cast<std::size_t>(y) * argb.width() + x] ? filler | 0xFF000000u
                                                                                              : c | 0xFF000000u);
        }
    // Without dithering, each pixel maps to one table colour rather than to a pattern of several.
    const Qt::ImageConversionFlags flags = Qt::ThresholdDither | Qt::AvoidDither;
    QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, flags);
    // A picture with no see-through pixel needs no reserved index and is encoded with the table as
    // Qt built it.
    const bool anyClear = std::find(seeThrough.begin(), seeThrough.end(), true) != seeThrough.end();
    if (!anyClear) return EncodeGif(indexed);
    // One index is kept for the see-through colour.
    QList<QRgb> colours = indexed.colorTable();
    // With 256 colours there is no free index, so the image is mapped again onto the first 255
    // entries, leaving room for the see-through colour.
    if (colours.size() >= 256) {
        colours.resize(255);
        indexed = opaque.convertToFormat(QImage::Format_Indexed8, colours, flags);
    }
    // The see-through colour goes at the end, so its index is the old table size. With 40 colours
    // the index is 40; after the trim above it is 255.
    const int clearIndex = static_cast<int>(colours.size());
    colours.append(qRgb(0, 128, 0));
    indexed.setColorTable(colours);
    for (int y = 0; y < indexed.height(); ++y) {
        // Each index is one byte in Format_Indexed8, so the see-through pixels are overwritten in
        // place, whatever index the conversion gave them.
        uchar* row = indexed.scanLine(y);
        for (int x = 0; x < indexed.width(); ++x)
            if (seeThrough[static_cast<std::size_t>(y) * indexed.width() + x]) row[x] = static_cast<uchar>(clearIndex);
    }
    return EncodeGif(indexed, clearIndex);
}

// The shipped personalities from their sources, by name.
bool readPersonalities(std::vector<std::pair<QString, grisk::PersonalityRecord>>& out, QTextStream& err) {
    // Only .txt files directly in the resource folder are read, in the order entryList returns
    // them.
    const QStringList sources = QDir(QStringLiteral(":/data/personalities")).entryList({"*.txt"}, QDir::Files);
    if (sources.isEmpty()) {
        err << "grisk-setup: the built-in personalities are missing\n";
        return false;
    }
    for (const QString& file : sources) {
        QString text;
        // One unreadable or malformed source fails the whole read; out may then already hold the
        // personalities read before it.
        if (!readSource("personalities/" + file, text, err)) return false;
        grisk::PersonalityRecord p;
        QString problem;
        if (!grisk::BuildPersonalityFile(text, p, &problem)) {
            err << "grisk-setup: personalities/" << file << ", " << problem << "\n";
            return false;
        }
        // The name is the file name without its four-character .txt ending: "abc.txt" gives "abc".
        out.emplace_back(file.left(file.size() - 4), p);
    }
    return true;
}

// Writes a file whole, replacing what was there.
bool replaceFile(const QString& path, const QByteArray& bytes, QTextStream& err) {
    // QSaveFile writes to a temporary file and swaps it in only on commit, so a failed write
    // leaves the old file untouched. Unlike writeNewFile, this overwrites.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        err << "grisk-setup: cannot write " << path << ": " << file.errorString() << "\n";
        return false;
    }
    return true;
}

// The tutorial's prepared positions, records 31 to 38 one after the other.
constexpr int kFirstPrepared = grisk::kFirstPreparedRecord;
bool readPositions(QByteArray& positions, QTextStream& err) {
    QFile f(QStringLiteral(":/data/tutorial-positions.sav"));
    // The file must be non-empty and a whole number of saved-game records long; any trailing
    // partial record counts as missing.
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0 || f.size() % grisk::kSavedGameRecordLength != 0) {
        err << "grisk-setup: the built-in tutorial positions are missing\n";
        return false;
    }
    positions = f.readAll();
    return true;
}

// i counts from 0 in the built-in file, and record i of it belongs in slot kFirstPrepared + i of a
// saved-games file.
QByteArray positionRecord(const QByteArray& positions, int i) {
    return positions.mid(static_cast<qsizetype>(i) * grisk::kSavedGameRecordLength, grisk::kSavedGameRecordLength);
}

// A new saved-games file: blank slots, then the prepared positions.
QByteArray newSavedGames(const QByteArray& positions) {
    // Slots count from 1, so slot kFirstPrepared starts after kFirstPrepared - 1 whole records;
    // the prepared records overwrite the blank ones from there on.
    QByteArray file = grisk::BlankSavedGamesFile();
    file.replace(static_cast<qsizetype>(kFirstPrepared - 1) * grisk::kSavedGameRecordLength, positions.size(),
                 positions);
    return file;
}

// An existing saved-games file gets the prepared positions where its
// records 31 to 38 hold no game (or are not there yet); positions of its own
// are kept.
bool addPositions(const QString& path, const QByteArray& positions, QTextStream& out, QTextStream& err) {
    // The file is opened with the saved-game record length, and slots are addressed by the same
    // numbers newSavedGames lays out.
    vb::RecordFile file;
    if (!file.open(path, grisk::kSavedGameRecordLength)) {
        err << "grisk-setup: cannot open " << path << ": " << file.errorText() << "\n";
        return false;
    }
    int added = 0;
    // count is how many records the built-in file holds; readPositions made its size an exact
    // multiple of the record length.
    const int count = static_cast<int>(positions.size() / grisk::kSavedGameRecordLength);
    for (int i = 0; i < count; ++i) {
        QByteArray bytes;
        // Any status but Failed goes on to the decode below, so only a hard read error stops the
        // merge.
        if (file.read(kFirstPrepared + i, bytes) == vb::ReadStatus::Failed) {
            err << "grisk-setup: cannot read " << path << ": " << file.errorText() << "\n";
            return false;
        }
        // A slot that holds a game, of whatever origin, is left alone.
        if (grisk::HoldsGame(grisk::SavedGameRecord::decode(bytes))) continue;
        if (!file.write(kFirstPrepared + i, positionRecord(positions, i))) {
            err << "grisk-setup: cannot write " << path << ": " << file.errorText() << "\n";
            return false;
        }
        ++added;
    }
    // Nothing is printed when every slot already held a game.
    if (added > 0) out << "Added " << added << " tutorial positions to " << path << "\n";
    return true;
}

}  // namespace

QString UserGameFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty location means Qt found no writable data folder. The result is then empty rather
    // than a path built on an empty base.
    return base.isEmpty() ? QString() : base + "/Quenmoor/Grisk and Varnok";
}

int MakeUserTree(const QString& base, QTextStream& out, QTextStream& err) {
    grisk::PlayerProfileRecord profile;
    QString problem;
    // The shipped profile is built before anything is touched on disk, so a bad built-in profile
    // leaves the tree as it was.
    if (!grisk::ShippedProfile(profile, &problem)) {
        err << "grisk-setup: " << problem << "\n";
        return 1;
    }

    for (const char* folder : {"Data", "User", "User/Avatars", "User/Backgrounds", "User/Icons", "User/Sounds"}) {
        // mkpath succeeds on folders that already exist, so a second run passes here.
        if (!QDir().mkpath(base + "/" + folder)) {
            err << "grisk-setup: cannot make the folder " << base << "/" << folder << "\n";
            return 1;
        }
    }

    QByteArray positions;
    if (!readPositions(positions, err)) return 1;
    const QString savedGames = base + "/Data/backup.sav";
    // Whether the file existed is taken before the loop below can create it. A fresh file already
    // holds the positions; only a file from before gets them merged in.
    const bool hadSavedGames = QFileInfo::exists(savedGames);

    // Every file is built in memory first, and writing starts only once the list is complete, so a
    // missing personality source stops the run before any file is written.
    std::vector<std::pair<QString, QByteArray>> files = {
        {"Data/Prefs.sav", profile.encode()},
        {"Data/scores.ran", grisk::BlankScoresFile()},
        {"Data/highscore.ran", grisk::BlankHighScoreFile()},
        {"Data/backup.sav", newSavedGames(positions)},
        {"User/Backgrounds/GameBoard.gif", EncodeGif(DrawGameBoard())},
    };
    // The other backgrounds and the emotion icons are the program's own
    // pictures, kept as 256-colour GIFs.
    for (const auto& extra : grisk::control_art::ExtraBackgrounds())
        files.emplace_back("User/Backgrounds/" + extra.fileName, gifFile(extra.picture));
    {
        // The avatar's slap, one of the program's own synthesised sounds.
        QFile slap(QStringLiteral(":/SOUND/slap"));
        // A sound that cannot be opened is left out silently, unlike the other built-in data.
        if (slap.open(QIODevice::ReadOnly)) files.emplace_back("User/Sounds/slap.wav", slap.readAll());
        // The chat's own sounds.
        for (const QString& name : QDir(QStringLiteral(":/SOUND/chat")).entryList(QDir::Files)) {
            QFile sound(":/SOUND/chat/" + name);
            if (sound.open(QIODevice::ReadOnly)) files.emplace_back("User/Sounds/" + name + ".wav", sound.readAll());
        }
    }
    for (const grisk::EmotionIconKey& key : grisk::EmotionIconKeys()) {
        const QString name = QString::fromLatin1(key.file);
        files.emplace_back("User/Icons/" + name, gifFile(grisk::EmotionIcon(name)));
    }
    // Each personality's own avatar, under the name its file gives.
    std::vector<std::pair<QString, grisk::PersonalityRecord>> personalities;
    if (!readPersonalities(personalities, err)) return 1;
    for (const auto& [name, p] : personalities)
        files.emplace_back("User/Avatars/" + grisk::StoredText(p.Picture), AvatarJpeg(name));
    // A failed file sets rc to 1, but the loop goes on, so one unwritable file does not stop the
    // rest.
    int rc = 0;
    for (const auto& [name, bytes] : files) {
        const QString path = base + "/" + name;
        QString why;
        switch (writeNewFile(path, bytes, why)) {
        case Outcome::Created: out << "Created " << path << "\n"; break;
        case Outcome::Kept: out << "Kept " << path << ": it is already there\n"; break;
        case Outcome::Failed:
            err << "grisk-setup: cannot write " << path << ": " << why << "\n";
            rc = 1;
            break;
        }
    }
    // The merge runs only for a file that predates this run; a failed merge also makes the status
    // 1.
    if (hadSavedGames && !addPositions(savedGames, positions, out, err)) rc = 1;
    return rc;
}

int MakeAppData(const QString& dir, const QString& voices, QTextStream& out, QTextStream& err) {
    QString source;
    if (!readSource("snackade.txt", source, err)) return 1;
    QByteArray texts;
    QString problem;
    // Any parse problem stops the run before any folder or file is made.
    if (!grisk::BuildMessageTexts(source, texts, &problem)) {
        err << "grisk-setup: snackade.txt, " << problem << "\n";
        return 1;
    }
    const QString path = dir + "/Data/snackade.ran";
    // mkpath also makes Data, where snackade.ran goes.
    if (!QDir().mkpath(dir + "/Data/PMS")) {
        err << "grisk-setup: cannot make the folder " << dir << "/Data/PMS\n";
        return 1;
    }
    if (!replaceFile(path, texts, err)) return 1;
    out << "Wrote " << path << "\n";

    std::vector<std::pair<QString, grisk::PersonalityRecord>> personalities;
    if (!readPersonalities(personalities, err)) return 1;
    for (const auto& [name, p] : personalities) {
        std::vector<pms::PackedSound> sounds;
        // Each personality needs sixteen voices, 1.wav to 16.wav, in a folder of its name under
        // voices. The first missing voice stops the run, and personalities already written stay
        // written.
        for (int i = 1; i <= 16; ++i) {
            QFile wav(voices + "/" + name + "/" + QString::number(i) + ".wav");
            if (!wav.open(QIODevice::ReadOnly)) {
                err << "grisk-setup: no voice for " << name << ": " << wav.fileName() << "\n";
                return 1;
            }
            // Voice file i is paired with the name held in the record's Sounds(0, i).
            sounds.push_back({grisk::StoredText(p.Sounds(0, i)), wav.readAll()});
        }
        const QString base = dir + "/Data/PMS/" + name;
        // The .pms is written first; if the .pmp then fails, the new .pms stays replaced.
        if (!replaceFile(base + ".pms", p.encode(), err) || !replaceFile(base + ".pmp", pms::EncodeSoundPack(sounds), err))
            return 1;
        out << "Wrote " << base << ".pms and .pmp\n";
    }
    return 0;
}

}  // namespace grisk_setup
