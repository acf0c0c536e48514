/*
 * Points the program's Data and User folders into the scratch folder and creates them, optionally
 * after laying out a two-player table, and reads single records straight from disk.
 */
#include "tools/fuzz/fuzz_files.h"

#include <QDir>
#include <QFile>

#include "engine/state.h"
#include "tools/fuzz/fuzz_game.h"
#include "tools/fuzz/fuzz_target.h"

namespace grisk_fuzz {

void UseScratchFolders(bool withTable) {
    if (withTable) LayOutTable(2, 3);
    grisk::eng.DataFolder = ScratchFolder() + "Data/";
    grisk::eng.UserFolder = ScratchFolder() + "User/";
    for (const char* sub : {"Data", "User/Avatars", "User/Backgrounds", "User/Icons", "User/Sounds"})
        QDir().mkpath(ScratchFolder() + sub);
    grisk::eng.PlayerName = QStringLiteral("Ann");
}

QByteArray StoredBytes(const QString& path, int recordLength, int n) {
    QFile f(path);
    // Record n starts at (n - 1) * recordLength bytes, so record 1 starts at offset 0; a file that
    // fails to open or seek gives an empty array.
    if (!f.open(QIODevice::ReadOnly) || !f.seek(static_cast<qint64>(n - 1) * recordLength)) return {};
    return f.read(recordLength);
}

}  // namespace grisk_fuzz
