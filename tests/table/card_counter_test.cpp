// The card counter: its grid text from the seen marks of the stock, its
// size for two to four players, and the keys that close it.
#include <gtest/gtest.h>

#include "engine/general.h"
#include "engine/state.h"
#include "layout_fixture.h"
#include "platform/keys.h"
#include "platform/loaded_forms.h"
#include "table/card_counter.h"
#include "table/state.h"

namespace {

using grisk::eng;

// Function-key codes run in order from F1, so F1 + 7 is F8; the Escape and F1 + 6 (F7) cases
// further on are the keys that must not close the counter.
constexpr int kF8 = vb::vbKeyF1 + 7;

class CardCounterTest : public grisk_test::LayoutTest {
protected:
    // Sets the player count and sizes the stock to 52 cards a player, so two players give 104
    // cards. Deck gets rows 0 to 2 and columns 0 to TotalCards, and the counter reads its seen
    // marks from row 2.
    void players(int n) {
        eng.NumPlayers = n;
        eng.TotalCards = 52 * n;
        eng.Deck.redim({{0, 2}, {0, eng.TotalCards}});
    }
    // Calling frmCounter() is enough to load the form, so reading the caption never meets an
    // unloaded counter.
    static QString grid() { return grisk::frmCounter().LblGrid.Caption(); }
};

TEST_F(CardCounterTest, BeforeTheDealEveryEntryIsOpen) {
    players(2);
    grisk::UpdateCardCounter();
    // Thirteen entries a row, the tenth a blank wider; every row ends with a
    // line break and a blank.
    const QString row = " _  _  _  _  _  _  _  _  _  _   _  _  _ ";
    // The first row stands alone; each of rows 2 to 8 follows a line break and a blank, giving the
    // 8 rows of 13 that 104 cards need, and a final line break and blank close the text.
    QString expected = row;
    for (int r = 2; r <= 8; ++r) expected += "\n " + row;
    expected += "\n ";
    EXPECT_EQ(grid(), expected);
    EXPECT_EQ(grisk::frmCounter().Label1.Caption(), "1  2  3  4  5  6  7  8  9 10 J  Q  K");
    EXPECT_TRUE(grisk::IsFormLoaded("frmCounter")) << "referring to the counter loads it";
    EXPECT_FALSE(grisk::frmCounter().Visible()) << "only the command shows it";
}

TEST_F(CardCounterTest, SeenCardsShowTheirMarkInTheirRankColumn) {
    players(2);
    // Card n sits in row (n - 1) / 13 and column (n - 1) % 13 + 1. So 1, 10 and 13 mark row 0, 14
    // marks row 1 column 1, 62 marks row 4 column 10 (4 × 13 + 10), and 104 marks row 7 column 13.
    for (int n : {1, 10, 13, 14, 62, 104}) eng.Deck(2, n) = 1;
    grisk::UpdateCardCounter();
    const QStringList rows = grid().split('\n');
    // Eight grid rows plus the lone trailing blank after the last line break make nine pieces.
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows[0], " 1  _  _  _  _  _  _  _  _  1   _  _  1 ");
    EXPECT_EQ(rows[1], "  1  _  _  _  _  _  _  _  _  _   _  _  _ ");
    EXPECT_EQ(rows[4], "  _  _  _  _  _  _  _  _  _  1   _  _  _ ") << "the second deck's tenth";
    EXPECT_EQ(rows[7], "  _  _  _  _  _  _  _  _  _  _   _  _  1 ");
    EXPECT_EQ(rows[8], " ");
}

TEST_F(CardCounterTest, RowsAndHeightFollowThePlayers) {
    players(2);
    grisk::FrmCounter& two = grisk::frmCounter();
    // The two-player form gives the designed height and the height of one row-label picture; the
    // other cases are measured against these two values.
    const double designed = two.Height();
    const double labels = two.Image1(0).Height();
    EXPECT_FALSE(two.Image1.exists(1));
    EXPECT_EQ(two.Image1(0).Top(), two.LblGrid.Top()) << "the row labels stand beside the grid";
    EXPECT_TRUE(two.StayOnTop());
    // Unloading makes the next frmCounter() build the form anew for the new player count, rather
    // than resizing the old one.
    ASSERT_TRUE(two.Unload(1));

    const struct {
        int players;
        int rows;
        double growth;  // in row-label pictures
    } cases[] = {{3, 12, 0.5}, {4, 16, 1.0}, {2, 8, 0.0}};
    for (const auto& c : cases) {
        players(c.players);
        grisk::UpdateCardCounter();
        grisk::FrmCounter& w = grisk::frmCounter();
        // Every row, the last included, ends in a line break, so the break count equals the row
        // count.
        EXPECT_EQ(grid().count('\n'), c.rows) << c.players;
        EXPECT_DOUBLE_EQ(w.Height(), designed + c.growth * labels) << c.players;
        EXPECT_EQ(w.Image1.exists(1), c.players >= 3) << c.players;
        if (c.players >= 3) {
            // A second label picture is added below the first with a 10-unit gap. It is half
            // height for 12 rows and full height for 16.
            EXPECT_DOUBLE_EQ(w.Image1(1).Top(), w.Image1(0).Top() + labels + 10);
            EXPECT_DOUBLE_EQ(w.Image1(1).Height(), c.players == 3 ? labels / 2 : labels);
            EXPECT_TRUE(w.Image1(1).Visible());
        }
        // The grid has room for all its rows.
        EXPECT_GE(w.LblGrid.Top() + w.LblGrid.Height(), w.Image1(0).Top() + labels * c.rows / 8.0);
        ASSERT_TRUE(w.Unload(1)) << "closed, the next use builds it anew";
    }
}

TEST_F(CardCounterTest, WithLargeFontsItsTextShrinksButNotItsRowLabels) {
    players(2);
    grisk::FrmCounter& normal = grisk::frmCounter();
    const double font = normal.LblGrid.FontSize();
    const double labelWidth = normal.Image1(0).Width();
    const double height = normal.Height();
    // Released so that the next reference builds the form under the large-font setting.
    grisk::ReleaseFrmCounter();
    eng.LargeFonts = true;
    grisk::tbl.CardSpacing = 82;
    grisk::FrmCounter& large = grisk::frmCounter();
    // Both text labels shrink to four fifths of their size, but the row-label pictures keep their
    // width and the form's height shrinks by the same factor.
    EXPECT_NEAR(large.LblGrid.FontSize(), font * 0.8, 1e-6);
    EXPECT_NEAR(large.Label1.FontSize(), font * 0.8, 1e-6);
    EXPECT_EQ(large.Image1(0).Width(), labelWidth);
    EXPECT_NEAR(large.Height(), height * 0.8, 0.01);
    // Building the counter must leave the table's CardSpacing unchanged.
    EXPECT_EQ(grisk::tbl.CardSpacing, 82);
}

TEST_F(CardCounterTest, EnterAndF8CloseItOtherKeysDoNot) {
    players(2);
    const struct {
        int key;
        bool closes;
    } cases[] = {{vb::vbKeyReturn, true}, {kF8, true}, {vb::vbKeyEscape, false}, {vb::vbKeyF1 + 6, false}};
    for (const auto& c : cases) {
        grisk::UpdateCardCounter();
        grisk::FrmCounter& w = grisk::frmCounter();
        w.Show();
        int key = c.key;
        // Each case starts from a freshly built, shown form. Only Return and F8 unload it.
        w.Form_KeyDown(key, 0);
        EXPECT_EQ(w.isLoaded(), !c.closes) << c.key;
        if (!c.closes) EXPECT_TRUE(w.StayOnTop()) << c.key;
        else EXPECT_FALSE(w.StayOnTop()) << "no longer kept on top once closed";
        // Unloads whatever remains, so the next case builds its own form.
        w.Unload(1);
    }
}

}  // namespace
