// Our help document ("GriskAndVarnok.chm" beside the program): decoded,
// every contents row and index entry followed to its page, written again,
// and opened in the help viewer at its first page.
//
// Check: a document the reader takes can be written again, and what is
// written reads back as the same document (written again, the same bytes).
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
    grisk_fuzz::Expect(help::Encode(doc, again, error), "a help document read can be written again", error);
    help::Document reread;
    QByteArray third;
    grisk_fuzz::Expect(help::Decode(again, reread, error) && help::Encode(reread, third, error) && third == again,
                       "a help document written reads back as the same document", error);
    const QString path = grisk_fuzz::ScratchFolder() + "help.chm";
    grisk_fuzz::WriteFile(path, input);
    help::DisplayTopic(path, doc.defaultTopic);
    help::CloseAll();
}
