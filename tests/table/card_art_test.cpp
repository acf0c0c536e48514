// Our card art: every picture has its card size, every card and back looks
// different from the others, the suits wear their colours, and the plain
// back lets its picture's colour through.
#include <gtest/gtest.h>

#include <QBuffer>
#include <map>
#include <vector>

#include <unistd.h>

#include "platform/resident_pages.h"
#include "table/card_art.h"
#include "table/card_art_paint.h"
#include "shell/splash_text.h"

namespace art = grisk::card_art;

namespace {

// Counts the pixels for which the predicate holds, scanning every row and column.
int countPixels(const QImage& img, bool (*match)(QRgb)) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += match(img.pixel(x, y)) ? 1 : 0;
    return n;
}

// A strong red channel with weak green and blue, so dark or neutral ink does not count.
bool reddish(QRgb c) { return qRed(c) > 150 && qGreen(c) < 90 && qBlue(c) < 90; }

// The sheet is 13 cells of 71 across by 4 suits of 96 down. Card n sits at suit (n-1)/13 and rank
// (n-1)%13+1, and its cell's x is rank*71-70, one pixel right of (rank-1)*71. For n = 27: suit 2,
// rank 1, cell at (1, 192). Each face is also compared with every earlier face of its deck.
TEST(CardArt, EveryFaceIsItsOwnCardSizedPictureOnTheSheet) {
    for (int deck = 0; deck < art::FaceDeckCount(); ++deck) {
        const QImage sheet = art::FaceSheet(deck);
        ASSERT_EQ(sheet.size(), QSize(924, 384));
        for (int n = 1; n <= 52; ++n) {
            const QImage face = art::Face(deck, n);
            ASSERT_EQ(face.size(), QSize(71, 96));
            const int suit = (n - 1) / 13, rank = (n - 1) % 13 + 1;
            EXPECT_EQ(sheet.copy(rank * 71 - 70, suit * 96, 71, 96), face) << deck << " " << n;
            for (int m = 1; m < n; ++m) EXPECT_NE(art::Face(deck, m), face) << deck << ": " << m << " " << n;
        }
    }
    EXPECT_NE(art::Face(0, 1), art::Face(1, 1));
    EXPECT_NE(art::Face(1, 30), art::Face(2, 30));
    // Card numbers 0 and 53 lie outside 1 to 52 and give null pictures, while an unknown deck
    // number for the sheet gives deck 0's sheet.
    EXPECT_TRUE(art::Face(0, 0).isNull());
    EXPECT_TRUE(art::Face(0, 53).isNull());
    EXPECT_EQ(art::FaceSheet(99), art::FaceSheet(0));
}

// Cards 1 to 13 are clubs, 14 to 26 diamonds, 27 to 39 hearts and 40 to 52 spades. More than 40
// reddish pixels are required on red suits and none at all on black ones.
TEST(CardArt, RedSuitsAreRedAndBlackSuitsAreNot) {
    for (int rank : {1, 5, 10}) {
        EXPECT_GT(countPixels(art::Face(0, 13 + rank), reddish), 40) << "diamonds " << rank;
        EXPECT_GT(countPixels(art::Face(0, 26 + rank), reddish), 40) << "hearts " << rank;
        EXPECT_EQ(countPixels(art::Face(0, rank), reddish), 0) << "clubs " << rank;
        EXPECT_EQ(countPixels(art::Face(0, 39 + rank), reddish), 0) << "spades " << rank;
    }
}

// Each rank card must differ from lower ranks in its style and from the same rank in lower styles.
// Style 0, style 6 and rank 14 give null pictures.
TEST(CardArt, RankDecksDifferByRankAndByStyle) {
    for (int style = 1; style <= art::kRankStyles; ++style)
        for (int rank = 1; rank <= 13; ++rank) {
            const QImage card = art::RankCard(style, rank);
            ASSERT_EQ(card.size(), QSize(71, 96));
            for (int r = 1; r < rank; ++r) EXPECT_NE(art::RankCard(style, r), card);
            for (int s = 1; s < style; ++s) EXPECT_NE(art::RankCard(s, rank), card);
        }
    EXPECT_TRUE(art::RankCard(0, 1).isNull());
    EXPECT_TRUE(art::RankCard(6, 1).isNull());
    EXPECT_TRUE(art::RankCard(1, 14).isNull());
}

// The second argument chooses the small 59 by 80 size over 71 by 96, for backs and empty marks
// alike. The first design number past the count gives a null picture.
TEST(CardArt, BacksAndMarksHaveBothSizes) {
    for (int b = 0; b < art::BackDesignCount(); ++b) {
        EXPECT_EQ(art::Back(b, false).size(), QSize(71, 96));
        EXPECT_EQ(art::Back(b, true).size(), QSize(59, 80));
        EXPECT_FALSE(art::BackDesignName(b).isEmpty());
    }
    EXPECT_TRUE(art::Back(art::BackDesignCount(), false).isNull());
    for (bool wood : {false, true}) {
        EXPECT_EQ(art::EmptyMark(wood, false).size(), QSize(71, 96));
        EXPECT_EQ(art::EmptyMark(wood, true).size(), QSize(59, 80));
    }
    EXPECT_NE(art::EmptyMark(false, false), art::EmptyMark(true, false));
}

// More than nine tenths of the pixels must be nearly clear (alpha under 64): over 6134 of the 6816
// pixels.
TEST(CardArt, ThePlainBackIsMostlySeeThrough) {
    const QImage plain = art::PlainBack();
    ASSERT_EQ(plain.size(), QSize(71, 96));
    ASSERT_TRUE(plain.hasAlphaChannel());
    const int clear = countPixels(plain, [](QRgb c) { return qAlpha(c) < 64; });
    EXPECT_GT(clear, 71 * 96 * 9 / 10);
}

// Pixels of two court cards that differ inside the figure's frame, leaving
// out the suit marks there (the frame's corners and the middle of the robe):
// what the figures themselves do not share.
struct FigureDifference {
    int pixels = 0;
    // A colour bucket counts only when at least 15 differing pixels fall in it, so scattered
    // antialiasing does not add colours.
    int colours = 0;  // colours of the first card, each on 15 or more of those pixels
};

// The four rectangles are inclusive at both ends and hold the suit marks inside the figure frame;
// differences there are ignored.
bool onSuitMark(int x, int y) {
    auto in = [&](int l, int t, int r, int b) { return x >= l && x <= r && y >= t && y <= b; };
    return in(15, 5, 25, 16) || in(46, 80, 56, 91) || in(32, 37, 39, 46) || in(32, 50, 39, 59);
}

// Pixels are compared over x 16 to 54 and y 6 to 89. Each differing pixel of the first card is
// bucketed by dividing each channel by 48 into 0 to 5 and reading the three as decimal digits; for
// example (200, 30, 30) falls in bucket 400.
FigureDifference figureDifference(const QImage& a, const QImage& b) {
    FigureDifference d;
    std::map<int, int> buckets;
    for (int y = 6; y < 90; ++y)
        for (int x = 16; x < 55; ++x) {
            if (a.pixel(x, y) == b.pixel(x, y) || onSuitMark(x, y)) continue;
            ++d.pixels;
            const QRgb c = a.pixel(x, y);
            ++buckets[(qRed(c) / 48) * 100 + (qGreen(c) / 48) * 10 + qBlue(c) / 48];
        }
    for (const auto& [bucket, n] : buckets) d.colours += n >= 15 ? 1 : 0;
    return d;
}

// Twelve court cards per deck give 66 pairs. Each pair must differ in over 300 pixels spread over
// at least three colour buckets.
TEST(CardArt, EveryCourtCardHasAFigureOfItsOwn) {
    for (int deck = 0; deck < art::FaceDeckCount(); ++deck) {
        std::vector<int> courts;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 11; rank <= 13; ++rank) courts.push_back(suit * 13 + rank);
        for (size_t i = 0; i < courts.size(); ++i)
            for (size_t j = i + 1; j < courts.size(); ++j) {
                const int m = courts[i], n = courts[j];
                const FigureDifference d = figureDifference(art::Face(deck, m), art::Face(deck, n));
                EXPECT_GT(d.pixels, 300) << "deck " << deck << ": cards " << m << " and " << n;
                EXPECT_GE(d.colours, 3) << "deck " << deck << ": cards " << m << " and " << n
                                        << " differ in one colour only";
            }
    }
}

// A bitmap file round trip, as the small-card files take.
QImage throughBitmap(const QImage& img) {
    // The image goes through BMP bytes in memory and back, as a picture loaded from a bitmap file
    // would.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "BMP");
    return QImage::fromData(bytes, "BMP");
}

// A BMP round trip of one of these large cards must be recognised and answered with its painted
// small version, not a scaled copy. The small face of another card must differ.
TEST(CardArt, SmallCardsAreDrawnAtTheirOwnSize) {
    for (int deck = 0; deck < art::FaceDeckCount(); ++deck)
        for (int n : {1, 10, 11, 25, 39, 52}) {
            const QImage small = art::SmallFace(deck, n);
            ASSERT_EQ(small.size(), QSize(59, 80));
            EXPECT_EQ(art::SmallCardFor(throughBitmap(art::Face(deck, n))), small) << deck << " " << n;
            EXPECT_NE(art::SmallFace(deck, n == 1 ? 2 : 1), small);
        }
    for (int rank : {1, 10, 13}) {
        ASSERT_EQ(art::SmallRankCard(2, rank).size(), QSize(59, 80));
        EXPECT_EQ(art::SmallCardFor(throughBitmap(art::RankCard(2, rank))), art::SmallRankCard(2, rank));
    }
    EXPECT_TRUE(art::SmallFace(0, 53).isNull());
    EXPECT_TRUE(art::SmallRankCard(6, 1).isNull());
}

TEST(CardArt, APictureNotOursIsScaledDownToTheSmallSize) {
    // Changing one pixel stops the picture from matching the art, so it is scaled instead. Any
    // size, even 100 by 50, comes out 59 by 80, and a null picture stays null.
    QImage foreign = art::Face(0, 5).copy();
    foreign.setPixel(30, 40, qRgb(1, 2, 3));
    const QImage small = art::SmallCardFor(foreign);
    EXPECT_EQ(small.size(), QSize(59, 80));
    EXPECT_NE(small, art::SmallFace(0, 5)) << "one pixel makes it another picture";
    EXPECT_EQ(art::SmallCardFor(QImage(100, 50, QImage::Format_RGB32)).size(), QSize(59, 80));
    EXPECT_TRUE(art::SmallCardFor(QImage()).isNull());
}

// An empty place is a shade of the table's felt, darker than a card and
// without a card's light ground: not a grey or silver card.
TEST(CardArt, EmptyMarksAreDarkPlacesInTheFelt) {
    // Green must beat red by 30 and blue by 20 per pixel on average, with mean green under 110.
    // Fewer than one pixel in 50 may be light (grey above 150), which is 136 of 6816 for the large
    // size.
    for (bool wood : {false, true})
        for (bool small : {false, true}) {
            const QImage mark = art::EmptyMark(wood, small);
            long r = 0, g = 0, b = 0;
            int light = 0;
            for (int y = 0; y < mark.height(); ++y)
                for (int x = 0; x < mark.width(); ++x) {
                    const QRgb c = mark.pixel(x, y);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                    light += qGray(c) > 150 ? 1 : 0;
                }
            const long n = long(mark.width()) * mark.height();
            EXPECT_GT(g, r + n * 30) << wood << small;
            EXPECT_GT(g, b + n * 20) << wood << small;
            EXPECT_LT(g / n, 110) << wood << small;
            EXPECT_LT(light, n / 50) << wood << small;
        }
}

}  // namespace

// The program shows the pictures the build painted: they must be the
// painters' own, pixel for pixel, in every size.
namespace {

// The pictures built into the program are compared with what the painting code draws now. The
// painters' flag true asks for the small size.
TEST(CardArt, TheCompiledPicturesAreThePaintersOwn) {
    for (int deck = 0; deck < art::FaceDeckCount(); ++deck) {
        EXPECT_EQ(art::FaceSheet(deck), art::paint::FaceSheet(deck, false)) << deck;
        for (int n : {1, 13, 14, 37, 52}) {
            EXPECT_EQ(art::Face(deck, n), art::paint::Face(deck, n, false)) << deck << " " << n;
            EXPECT_EQ(art::SmallFace(deck, n), art::paint::Face(deck, n, true)) << deck << " " << n;
        }
    }
    for (int style = 1; style <= art::kRankStyles; ++style)
        for (int rank : {1, 7, 13}) {
            EXPECT_EQ(art::RankCard(style, rank), art::paint::RankCard(style, rank, false)) << style << " " << rank;
            EXPECT_EQ(art::SmallRankCard(style, rank), art::paint::RankCard(style, rank, true)) << style << " " << rank;
        }
    for (int b = 0; b < art::BackDesignCount(); ++b)
        for (bool small : {false, true}) EXPECT_EQ(art::Back(b, small), art::paint::Back(b, small)) << b;
    EXPECT_EQ(art::PlainBack(), art::paint::PlainBack());
    for (bool wood : {false, true})
        for (bool other : {false, true}) {
            EXPECT_EQ(art::EmptyMark(wood, other), art::paint::EmptyMark(wood, other)) << wood << other;
            EXPECT_EQ(art::CentreBoard(wood, other), art::paint::CentreBoard(wood, other)) << wood << other;
        }
    EXPECT_EQ(art::SplashText(), art::paint::SplashText());
}

// The splash's lines are painted each in its own box, in the lines' colour,
// on a see-through ground.
TEST(CardArt, TheSplashLinesStandInTheirBoxes) {
    // The 400 by 240 text picture's line boxes come from twips divided by 15. A pixel with alpha
    // of 128 or more is ink; it must lie within a box grown by one pixel on each side and have
    // blue above 150. A pixel in overlapping boxes counts for each, each line needs over 40 inked
    // pixels, and ink outside every box counts as stray.
    const QImage text = art::SplashText().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(text.size(), QSize(400, 240));
    std::vector<QRect> boxes;
    for (const grisk::splash::Line& line : grisk::splash::kLines)
        boxes.emplace_back(line.leftTw / 15, line.topTw / 15, line.widthTw / 15, line.heightTw / 15);
    std::vector<int> inked(boxes.size(), 0);
    int stray = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            if (qAlpha(text.pixel(x, y)) < 128) continue;
            bool inBox = false;
            for (size_t i = 0; i < boxes.size(); ++i)
                if (boxes[i].adjusted(-1, -1, 1, 1).contains(x, y)) {
                    ++inked[i];
                    inBox = true;
                }
            stray += inBox ? 0 : 1;
            EXPECT_GT(qBlue(text.pixel(x, y)), 150) << "light text, at " << x << "," << y;
        }
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_GT(inked[i], 40) << "line " << i;
    EXPECT_EQ(stray, 0);
}

// Each picture must come back with the same pixels and the same format. Data cut by one byte, a
// changed first byte, a huge width or empty data must each give a null picture, not a fault.
TEST(CardArt, StoredPicturesKeepTheirPixelsAndRefuseDamage) {
    for (const QImage& img : {art::paint::Face(0, 5, false), art::paint::PlainBack(), art::paint::CentreBoard(true, false)}) {
        const QByteArray stored = art::EncodePicture(img);
        const QImage back = art::DecodePicture(stored);
        EXPECT_EQ(back, img);
        EXPECT_EQ(back.format(), img.format());
        EXPECT_TRUE(art::DecodePicture(stored.left(stored.size() - 1)).isNull()) << "cut short";
        QByteArray wrongMagic = stored;
        wrongMagic[0] = 'X';
        EXPECT_TRUE(art::DecodePicture(wrongMagic).isNull());
        QByteArray huge = stored;
        huge[7] = char(0x7F);  // width near 2^31
        EXPECT_TRUE(art::DecodePicture(huge).isNull());
    }
    EXPECT_TRUE(art::DecodePicture(QByteArray()).isNull());
}

}  // namespace

namespace {

size_t residentBytesOf(const QImage& picture) {
    // The picture's bytes that are in memory right now, found by the resident_pages helper over
    // its whole pixel buffer.
    return resident_pages::ResidentBytes(picture.constBits(), size_t(picture.sizeInBytes()));
}

// A sum over every pixel: reading it maps every page of the picture in.
quint64 pixelSum(const QImage& picture) {
    quint64 sum = 0;
    for (int y = 0; y < picture.height(); ++y) {
        // Each pixel is read as 32 bits, and sum*31 + pixel makes the sum depend on pixel order as
        // well as value.
        const auto* line = reinterpret_cast<const quint32*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) sum = sum * 31 + line[x];
    }
    return sum;
}

}  // namespace

// A picture of the pack built into the program gives its memory back, all
// of it or some of its lines, and shows the same pixels when read again; a
// picture of the program's own memory keeps its pixels and its memory.
TEST(CardArt, APackPictureGivesItsMemoryBackAndStaysWhole) {
    const QImage sheet = art::FaceSheet(0);
    const quint64 sum = pixelSum(sheet);
    const size_t whole = size_t(sheet.sizeInBytes());
    // Holds because pixelSum has just read every page of the sheet.
    ASSERT_EQ(residentBytesOf(sheet), whole);
    const size_t page = size_t(sysconf(_SC_PAGESIZE));

    const int row = art::kLargeH;  // the second suit's row of cells
    // Releases kLargeH lines from line kLargeH on, the second suit's row.
    art::ForgetPackPages(sheet, row, art::kLargeH);
    const size_t rowBytes = size_t(sheet.bytesPerLine()) * art::kLargeH;
    // Up to two pages may stay, because the row's first and last pages can be shared with the
    // lines around it.
    EXPECT_LE(resident_pages::ResidentBytes(sheet.constScanLine(row), rowBytes), 2 * page) << "the row went";
    EXPECT_EQ(resident_pages::ResidentBytes(sheet.constBits(), size_t(sheet.bytesPerLine()) * row),
              size_t(sheet.bytesPerLine()) * row)
        << "the lines above stay";

    art::ForgetPackPages(sheet);
    EXPECT_LE(residentBytesOf(sheet), 2 * page);
    // The pixels are read back from the program file with the same values, so the sum matches.
    EXPECT_EQ(pixelSum(sheet), sum) << "read again from the program file";
    EXPECT_EQ(art::Face(0, 20), art::paint::Face(0, 20, false));

    // Lines outside the picture, and a picture the program made itself.
    art::ForgetPackPages(sheet, sheet.height(), 5);
    art::ForgetPackPages(sheet, -1, 5);
    // detach gives the copy memory of its own. Forgetting its pages must leave all of it resident
    // with its pixels unchanged.
    QImage copy = sheet.copy();
    copy.detach();
    const quint64 copySum = pixelSum(copy);
    art::ForgetPackPages(copy);
    EXPECT_EQ(residentBytesOf(copy), size_t(copy.sizeInBytes()));
    EXPECT_EQ(pixelSum(copy), copySum);
}
