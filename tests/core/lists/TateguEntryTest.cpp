#include <gtest/gtest.h>

#include "core/base/EntryCheck.h"
#include "core/lists/TateguEntry.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

TateguRow Type(std::string name, std::string shape, std::string a = "", std::string wallBeam = "") {
    TateguRow r;
    r.Type.Name = std::move(name);
    r.Type.Shape = std::move(shape);
    r.Type.Sizes[0] = std::move(a);
    r.WallBeam.Name = std::move(wallBeam);
    return r;
}

struct EnterCase {
    const char* what;
    int col;
    std::string typed;
    std::string stored;   // the cell afterwards
    TateguCell to;        // where the cursor goes
    std::string message;  // empty: none
};

// Row 1 (index 1) of a list whose row 0 is D1 of shape 01; the typed text goes into `col`.
TEST(TateguEnter, ChecksAndCompletesTheCell) {
    const std::string range = kTateguSizeMessage;
    const std::vector<EnterCase> cases = {
        {"empty shape counts as 1", 1, "", "01", {1, 2}, ""},
        {"shape as two digits", 1, "7", "07", {1, 2}, ""},
        {"shape 16", 1, "16", "16", {1, 2}, ""},
        {"shape 17 refused", 1, "17", "17", {1, 1}, kTateguShapeMessage},
        {"shape 0 refused", 1, "0", "0", {1, 1}, kTateguShapeMessage},
        {"shape no number", 1, "x", "x", {1, 1}, kReenterMessage},
        {"name skips the wall beam", 2, "W12", "W12", {1, 4}, ""},
        {"reserved name emptied", 2, "FX3", "", {1, 2}, kTateguReservedMessage},
        {"no letter in front", 2, "1A", "1A", {1, 2}, kTateguLetterMessage},
        {"seven bytes", 2, "ABCDEFG", "ABCDEFG", {1, 2}, kTateguLengthMessage},
        {"full width counts two", 2, "Aあいう", "Aあいう", {1, 2}, kTateguLengthMessage},
        {"duplicate stays", 2, "D1", "D1", {1, 2}, kTateguDuplicateMessage},
        {"size formatted", 4, "0.9", "0.900", {1, 5}, ""},
        {"empty size is 0", 5, "", "0.000", {1, 6}, ""},
        {"size at the top", 4, "99.999", "99.999", {1, 5}, ""},
        {"size 100 emptied", 4, "100", "", {1, 4}, range},
        {"negative size emptied", 4, "-1", "", {1, 4}, range},
        {"size no number", 4, "a", "a", {1, 4}, kReenterMessage},
        {"flag 1", 9, " 1 ", "1", {2, 2}, ""},
        {"other flag is 0", 9, "2", "0", {2, 2}, ""},
        {"empty flag is 0", 9, "", "0", {2, 2}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ScriptedMessages msgs;
        TateguRows rows = EmptyTateguRows();
        rows[0] = Type("D1", "01", "0.900");
        rows[1] = Type("W12", "03");
        TateguCellText(rows[1], c.col) = c.typed;
        EXPECT_EQ(Tategu_Enter(rows, {1, c.col}, false), c.to);
        EXPECT_EQ(TateguCellText(rows[1], c.col), c.stored);
        EXPECT_EQ(msgs.LastText(), c.message);
    }
}

TEST(TateguEnter, EmptyShapeBecomes01WhenTheNameIsEntered) {
    test::ScriptedMessages msgs;
    TateguRows rows = EmptyTateguRows();
    rows[0].Type.Name = "D1";
    EXPECT_EQ(Tategu_Enter(rows, {0, 2}, false), (TateguCell{0, 4}));
    EXPECT_EQ(rows[0].Type.Shape, "01");
}

TEST(TateguEnter, DuplicateNameMovesOnInWallTypeModeAndWallBeamTellsApart) {
    test::ScriptedMessages msgs;
    TateguRows rows = EmptyTateguRows();
    rows[0] = Type("D1", "01", "0.900", "WG1");
    rows[1] = Type("D1", "01", "", "WG1");
    EXPECT_EQ(Tategu_Enter(rows, {1, 2}, true), (TateguCell{1, 4}));
    EXPECT_EQ(msgs.LastText(), kTateguDuplicateMessage);
    EXPECT_EQ(Tategu_Enter(rows, {1, 3}, true), (TateguCell{1, 3}));
    rows[1].WallBeam.Name = "WG2";
    msgs.shown.clear();
    EXPECT_EQ(Tategu_Enter(rows, {1, 3}, true), (TateguCell{1, 4}));
    EXPECT_TRUE(msgs.shown.empty());
}

// The last size column of each shape ends the row: the flag comes from the row above and an
// unnamed next row gets the letters of the name.
TEST(TateguEnter, LastSizeOfTheShapeEndsTheRow) {
    const std::vector<std::pair<std::string, int>> last = {{"01", 5}, {"16", 5}, {"02", 7}, {"05", 7},
                                                           {"06", 8}, {"13", 8}, {"14", 6}, {"15", 4}};
    for (const auto& [shape, col] : last) {
        SCOPED_TRACE(shape);
        test::ScriptedMessages msgs;
        TateguRows rows = EmptyTateguRows();
        rows[0] = Type("D1", "01", "0.900");
        rows[0].Hokyo.Flag = "1";
        rows[1] = Type("W12", shape);
        TateguCellText(rows[1], col) = "1";
        EXPECT_EQ(TateguLastSizeCol(shape), col);
        if (col > 4) {
            TateguCellText(rows[1], col - 1) = "1";
            EXPECT_EQ(Tategu_Enter(rows, {1, col - 1}, false), (TateguCell{1, col}));
        }
        EXPECT_EQ(Tategu_Enter(rows, {1, col}, false), (TateguCell{2, 2}));
        EXPECT_EQ(rows[1].Hokyo.Flag, "1");
        EXPECT_EQ(rows[2].Type.Name, "W");
    }
}

TEST(TateguEnter, RowEndKeepsANamedNextRowAndRowOneTakesFlag0) {
    test::ScriptedMessages msgs;
    TateguRows rows = EmptyTateguRows();
    rows[0] = Type("D1", "15");
    rows[0].Hokyo.Flag = "1";
    rows[1] = Type("D2", "01", "0.900");
    rows[0].Type.Sizes[0] = "1";
    EXPECT_EQ(Tategu_Enter(rows, {0, 4}, false), (TateguCell{1, 2}));
    EXPECT_EQ(rows[0].Hokyo.Flag, "0");
    EXPECT_EQ(rows[1].Type.Name, "D2");
    // From the flag a named next row keeps the cursor in the flag column.
    EXPECT_EQ(Tategu_Enter(rows, {0, 9}, false), (TateguCell{1, 9}));
    EXPECT_EQ(TateguLastSizeCol(""), 0);
    EXPECT_EQ(TateguLastSizeCol("17"), 0);
}

TEST(TateguRowsKeys, InsertAndDeleteMoveWholeRows) {
    TateguRows rows = EmptyTateguRows();
    rows[0] = Type("A1", "01", "1", "G1");
    rows[1] = Type("B1", "01", "1", "G2");
    rows[999] = Type("Z1", "01", "1");
    Tategu_InsertRow(rows, 1);
    ASSERT_EQ(rows.size(), 1000u);
    EXPECT_EQ(rows[0].Type.Name, "A1");
    EXPECT_TRUE(rows[1].Type.Name.empty());
    EXPECT_EQ(rows[2].Type.Name, "B1");
    EXPECT_EQ(rows[2].WallBeam.Name, "G2");
    EXPECT_TRUE(rows[999].Type.Name.empty());  // the last row is lost
    Tategu_DeleteRow(rows, 0);
    ASSERT_EQ(rows.size(), 1000u);
    EXPECT_TRUE(rows[0].Type.Name.empty());
    EXPECT_EQ(rows[1].Type.Name, "B1");
    EXPECT_EQ(rows[1].WallBeam.Name, "G2");
}

TEST(TateguClose, DuplicatedNamesKeepTheWindowOpen) {
    test::ScriptedMessages msgs;
    TateguRows rows = EmptyTateguRows();
    rows[0] = Type("D1", "01", "0.900");
    rows[1] = Type("W1", "01", "1");
    rows[2] = Type("D1", "01", "1");
    rows[3] = Type("W1", "01", "", "");     // no size: not saved
    rows[4] = Type("D1", "01", "1", "G1");  // another wall beam
    rows[5] = Type("W2", "01", "1");
    rows[6] = Type("W2", "01", "1");
    rows[7] = Type("D1", "01", "2");
    EXPECT_EQ(TateguDuplicateNames(rows), (std::vector<std::string>{"D1", "W2"}));
    EXPECT_FALSE(Tategu_CanClose(rows));
    EXPECT_EQ(msgs.LastText(), std::string(kTateguCloseDuplicateMessage) + "\r\nD1\r\nW2");
    rows[2] = TateguRow{};
    rows[6].Type.Name = "W3";
    rows[7].Type.Name = "D2";
    msgs.shown.clear();
    EXPECT_TRUE(Tategu_CanClose(rows));
    EXPECT_TRUE(msgs.shown.empty());
}

}  // namespace
}  // namespace tesk
