// The card pictures the program shows: painted once at build time into the
// pack built into the program (see card_art_paint.h) and shown from there in
// place; cut cards are kept for the run.
#include <cstdint>
#include <map>
#include <unordered_map>

#include "table/card_art.h"
#include "table/card_art_pack.h"
#include "table/card_art_paint.h"
#include "platform/resident_pages.h"

namespace grisk::card_art {

namespace {

// Finds a picture by name in the built-in pack and keeps the result for the run, so repeat calls
// return the same QImage. A name the pack lacks is kept as whatever PictureInPack returned.
QImage compiled(const QString& name) {
    static std::map<QString, QImage> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    const QImage img = PictureInPack(grisk_card_pictures_begin,
                                     size_t(grisk_card_pictures_end - grisk_card_pictures_begin), name);
    return cache.emplace(name, img).first->second;
}

// Small twins of our large faces and rank cards, found by the large
// picture's pixels. A deck's or style's cards are hashed when a small
// picture is first asked for after that deck or style came into use.
struct Twin {
    // Converted to RGB32, so it can be compared pixel for pixel with a converted query.
    QImage large;
    // Makes the small picture only when a match is found.
    std::function<QImage()> small;
};

// A multimap, because different pictures can share a hash; SmallCardFor compares whole pictures
// among the entries with equal keys.
std::unordered_multimap<uint64_t, Twin>& twins() {
    static std::unordered_multimap<uint64_t, Twin> all;
    return all;
}

// Jobs queued by FaceSheet and RankCard that run only in SmallCardFor, so hashing 52 faces or 13
// rank cards happens only once a small card is needed.
std::vector<std::function<void()>>& pendingTwins() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

// Converting makes pictures of different formats hash and compare alike.
QImage opaque(const QImage& img) {
    return img.format() == QImage::Format_RGB32 ? img : img.convertToFormat(QImage::Format_RGB32);
}

// The colour channels only: the fourth byte of an opaque picture carries nothing.
uint64_t pixelHash(const QImage& img) {
    // Each pixel's colour bits are mixed in by xor and multiply, row by row. The mask drops the
    // fourth byte, so two pictures that differ only there hash the same.
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) h = (h ^ (line[x] & 0xFFFFFFu)) * 1099511628211ull;
    }
    return h;
}

void rememberTwin(const QImage& large, std::function<QImage()> small) {
    const QImage key = opaque(large);
    twins().emplace(pixelHash(key), Twin{key, std::move(small)});
}

// Any deck outside 0..FaceDeckCount() - 1 falls back to deck 0.
int validDeck(int deck) { return deck >= 0 && deck < FaceDeckCount() ? deck : 0; }

QImage cut(const QImage& strip, QPoint at, bool small) {
    return strip.copy(at.x(), at.y(), small ? kSmallW : kLargeW, small ? kSmallH : kLargeH);
}

}  // namespace

// The first request for a deck queues its 52 twins. The sheet is kept in seen, so later requests
// return early and never queue them again.
QImage FaceSheet(int deck) {
    deck = validDeck(deck);
    static std::map<int, QImage> seen;
    auto it = seen.find(deck);
    if (it != seen.end()) return it->second;
    const QImage sheet = compiled(FaceSheetName(deck, false));
    pendingTwins().push_back([deck] {
        for (int card = 1; card <= 52; ++card) rememberTwin(Face(deck, card), [deck, card] { return SmallFace(deck, card); });
    });
    return seen.emplace(deck, sheet).first->second;
}

QImage Face(int deck, int card) {
    if (card < 1 || card > 52) return QImage();
    deck = validDeck(deck);
    static std::map<std::pair<int, int>, QImage> cache;
    auto it = cache.find({deck, card});
    if (it == cache.end())
        it = cache.emplace(std::make_pair(deck, card), cut(FaceSheet(deck), SheetCell(card, false), false)).first;
    return it->second;
}

QImage SmallFace(int deck, int card) {
    if (card < 1 || card > 52) return QImage();
    // Small faces are not kept here: compiled keeps the small sheet, and each call cuts the cell
    // again.
    return cut(compiled(FaceSheetName(validDeck(deck), true)), SheetCell(card, true), true);
}

QImage RankCard(int style, int rank) {
    if (style < 1 || style > kRankStyles || rank < 1 || rank > 13) return QImage();
    static std::map<std::pair<int, int>, QImage> cache;
    auto it = cache.find({style, rank});
    if (it == cache.end()) {
        // A style's 13 twins are queued only when none of its ranks is cached yet. The queued
        // job's own RankCard calls run after this first entry exists, so they do not queue again.
        if (std::none_of(cache.begin(), cache.end(), [style](const auto& c) { return c.first.first == style; }))
            pendingTwins().push_back([style] {
                for (int r = 1; r <= 13; ++r) rememberTwin(RankCard(style, r), [style, r] { return SmallRankCard(style, r); });
            });
        // Rank r is cut from the style's one-row strip at x = 71 (r - 1); rank 13 starts at 852.
        it = cache.emplace(std::make_pair(style, rank), cut(compiled(RankStripName(style, false)), {(rank - 1) * kLargeW, 0}, false)).first;
    }
    return it->second;
}

QImage SmallRankCard(int style, int rank) {
    if (style < 1 || style > kRankStyles || rank < 1 || rank > 13) return QImage();
    // Small cells are 59 wide, so rank 13 starts at 708.
    return cut(compiled(RankStripName(style, true)), {(rank - 1) * kSmallW, 0}, true);
}

QImage SmallCardFor(const QImage& large) {
    if (large.isNull()) return QImage();
    std::vector<std::function<void()>> pending;
    // The queue is swapped out before its jobs run, so each job runs exactly once.
    pending.swap(pendingTwins());
    for (const auto& remember : pending) remember();
    const QImage key = opaque(large);
    // Only a 71 x 96 picture can be one of our large cards; any other size goes straight to
    // scaling.
    if (key.size() == QSize(kLargeW, kLargeH)) {
        auto [from, to] = twins().equal_range(pixelHash(key));
        for (auto it = from; it != to; ++it)
            if (it->second.large == key) return it->second.small();
    }
    // The aspect ratio is ignored: a 100 x 100 picture becomes 59 x 80.
    return key.scaled(kSmallW, kSmallH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage Back(int design, bool small) {
    if (design < 0 || design >= BackDesignCount()) return QImage();
    return compiled(BackName(design, small));
}

QImage PlainBack() { return compiled(PlainBackName()); }

QImage EmptyMark(bool wood, bool small) { return compiled(EmptyMarkName(wood, small)); }

QImage CentreBoard(bool wood, bool tall) { return compiled(CentreBoardName(wood, tall)); }

QImage SplashText() { return compiled(SplashTextName()); }

void ForgetPackPages(const QImage& picture, int first, int count) {
    if (picture.isNull() || first < 0 || first >= picture.height()) return;
    // The count is clipped to the lines left: with height 96, first 90 and count 20, it becomes 6.
    if (count < 0 || count > picture.height() - first) count = picture.height() - first;
    const uchar* from = picture.constScanLine(first);
    const auto lines = size_t(picture.bytesPerLine()) * size_t(count);
    // Only pixels that lie wholly inside the pack: anything else is the
    // program's own memory, which would be lost.
    const auto at = reinterpret_cast<uintptr_t>(from);
    const auto begin = reinterpret_cast<uintptr_t>(grisk_card_pictures_begin);
    const auto end = reinterpret_cast<uintptr_t>(grisk_card_pictures_end);
    // at > end is tested first, so end - at cannot wrap when the span is compared.
    if (at < begin || at > end || lines > end - at) return;
    resident_pages::Release(from, lines);
}

}  // namespace grisk::card_art
