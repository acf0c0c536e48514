// Our help document ("GriskAndVarnok.chm" beside the program): decoded,
// every contents row and index entry followed to its page, written again,
// and opened in the help viewer at its first page.
#include "platform/help_document.h"
#include "platform/help_viewer.h"
#include "tools/fuzz/fuzz_target.h"

GRISK_FUZZ_TARGET(help_document) {
    help::Document doc;
    QString error;
    if (!help::Decode(input, doc, error)) return;
    for (const help::ContentsRow& row : doc.contents) {
        doc.page(help::TargetTopic(row.target));
        help::TargetAnchor(row.target);
    }
    for (const help::IndexEntry& entry : doc.index) doc.lookup(entry.keyword);
    for (const help::WindowType& w : doc.windows) doc.window(w.name);
    QByteArray again;
    help::Encode(doc, again, error);
    const QString path = grisk_fuzz::ScratchFolder() + "help.chm";
    grisk_fuzz::WriteFile(path, input);
    help::DisplayTopic(path, doc.defaultTopic);
    help::CloseAll();
}
