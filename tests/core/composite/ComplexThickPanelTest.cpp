#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/composite/ComplexThickPanel.h"
#include "support/BarTable.h"
#include "support/ComplexWindowFixture.h"
#include "support/RecordingCanvas.h"

namespace tesk {
namespace {

using test::ComplexProject;

constexpr int32_t kL = 0, kB = 1, kR = 2, kT = 3;

// Floor 1's SL lies 3.0 m above the foundation; the beam is 300 wide (-0.15 .. 0.15 from its
// axis), its top 50 mm and its bottom 600 mm below SL.
struct ThickPanel : ::testing::Test {
    ComplexProject p;
    ComplexMain& w = p.Open();
    ComplexWindowState& s = w.State();
    MashiconRecord& work = w.Store().WorkMashicon;

    ThickPanel() {
        Building().ProjectHeader.FloorHeights[1] = 3.0f;
        s.DetailCutShown = test::ThickeningBeamCut();
        w.Button1Click();
        p.messages.shown.clear();
    }

    // A face picked in the detail view, to be entered next.
    void Pick(int32_t face) { work.FaceCodes[static_cast<std::size_t>(work.FaceCount)] = face; }

    void EnterLevel(int32_t face, const std::string& text) {
        Pick(face);
        s.ThicknessText1 = text;
        EXPECT_EQ(ThicknessEnter(w, false), ThickFocus::RangeStart);
    }
    void EnterSide(int32_t face, const std::string& text) {
        Pick(face);
        s.ThicknessText2 = text;
        EXPECT_EQ(ThicknessEnter(w, true), ThickFocus::RangeStart);
    }
};

void ExpectCorners(const std::array<float, MashiconRecord::kPolygonPoints>& v, std::array<float, 4> want) {
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(v[i], want[i], 1e-5) << "corner " << i;
}

// base 3.0, bottom = 2.4 - 3.0 = -0.6, top = 2.95 - 3.0 = -0.05 (m from SL).
TEST_F(ThickPanel, TheLevelDifferenceIsCheckedAgainstTheBeamsTopOrBottom) {
    struct Case {
        int32_t face;
        std::string typed, shown;
        bool accepted;
        float thickness;
        std::array<float, 4> levels;
        std::string message;
    };
    const std::vector<Case> cases = {
        // Bottom, v -0.8 <= -0.6: |-0.6 + 0.8| = 0.2; corners 0, 3 at base - 0.6, 1, 2 at base - 0.8.
        {kB, "-800", "-800", true, 0.2f, {2.4f, 2.2f, 2.2f, 2.4f}, ""},
        {kB, "-500", "-500", false, 0, {}, kBottomOffsetMessage},
        // Top, v 0: the thickening reaches SL, |top| = 0.05; corners 0, 3 at 3.0, 1, 2 at 2.95.
        {kT, "0", "0", true, 0.05f, {3.0f, 2.95f, 2.95f, 3.0f}, ""},
        {kT, "", "0", true, 0.05f, {3.0f, 2.95f, 2.95f, 3.0f}, ""},
        // Top, v 0.05: 0.05 - (-0.05) = 0.1 up to 3.05; typed 50.4 is shown in whole mm.
        {kT, "50.4", "50", true, 0.1004f, {3.0504f, 2.95f, 2.95f, 3.0504f}, ""},
        {kT, "-100", "-100", false, 0, {}, kTopOffsetMessage},
        {kT, "abc", "abc", false, 0, {}, kReenterMessage},
    };
    for (const Case& c : cases) {
        ClearThickeningEntry(w);
        work.FaceThickness = {};
        p.messages.shown.clear();
        EnterLevel(c.face, c.typed);
        EXPECT_EQ(s.ThicknessText1, c.shown) << c.typed;
        EXPECT_EQ(work.FaceCount, c.accepted ? 1 : 0) << c.typed;
        if (c.accepted) {
            EXPECT_TRUE(p.messages.shown.empty()) << c.typed;
            EXPECT_NEAR(work.FaceThickness[0], c.thickness, 1e-5) << c.typed;
            EXPECT_EQ(work.DetailCounts[0], 4);
            ExpectCorners(work.DetailY[0], c.levels);
            ExpectCorners(work.DetailX[0], {-0.15f, -0.15f, 0.15f, 0.15f});
        } else {
            EXPECT_EQ(work.FaceThickness[0], 0) << c.typed;
            ASSERT_EQ(p.messages.shown.size(), 1u) << c.typed;
            EXPECT_EQ(p.messages.LastText(), c.message);
        }
    }
    EXPECT_GT(p.host.detailPaints, 0);
    EXPECT_GT(p.host.sketchPaints, 0);
}

TEST_F(ThickPanel, TheSideThicknessMustBePositive) {
    struct Case {
        int32_t face;
        std::string typed;
        bool accepted;
        std::array<float, 4> x;
    };
    const std::vector<Case> cases = {
        // 100 mm outside the left face at -0.15 and the right face at 0.15.
        {kL, "100", true, {-0.25f, -0.25f, -0.15f, -0.15f}},
        {kR, "100", true, {0.15f, 0.15f, 0.25f, 0.25f}},
        {kL, "0", false, {}},
        {kR, "-50", false, {}},
        {kL, "", false, {}},  // counts as 0
    };
    for (const Case& c : cases) {
        ClearThickeningEntry(w);
        p.messages.shown.clear();
        EnterSide(c.face, c.typed);
        EXPECT_EQ(work.FaceCount, c.accepted ? 1 : 0) << c.typed;
        if (c.accepted) {
            EXPECT_NEAR(work.FaceThickness[0], 0.1f, 1e-6);
            ExpectCorners(work.DetailX[0], c.x);
            ExpectCorners(work.DetailY[0], {2.95f, 2.4f, 2.4f, 2.95f});
        } else {
            EXPECT_EQ(p.messages.LastText(), kSideThicknessMessage) << c.typed;
        }
    }
}

TEST_F(ThickPanel, TheSecondStripMeetsTheFirst) {
    // Bottom -800 then left 100: the side strip reaches the new bottom at 2.2.
    EnterLevel(kB, "-800");
    EnterSide(kL, "100");
    ASSERT_EQ(work.FaceCount, 2);
    ExpectCorners(work.DetailY[1], {2.95f, 2.2f, 2.2f, 2.95f});
    // Left 100 then top 0: the top strip covers the side strip, from -0.25 to 0.15.
    ClearThickeningEntry(w);
    EnterSide(kL, "100");
    EnterLevel(kT, "0");
    ASSERT_EQ(work.FaceCount, 2);
    ExpectCorners(work.DetailX[1], {-0.25f, -0.25f, 0.15f, 0.15f});
    ExpectCorners(work.DetailY[1], {3.0f, 2.95f, 2.95f, 3.0f});
    // A third Enter has no pick to enter and records nothing.
    const MashiconRecord before = work;
    s.ThicknessText1 = "-900";
    ThicknessEnter(w, false);
    EXPECT_EQ(work.FaceCount, 2);
    EXPECT_EQ(work.FaceThickness, before.FaceThickness);
    // A side face given a level difference is taken without a thickness.
    ClearThickeningEntry(w);
    work.FaceThickness = {0.3f, 0.3f};
    EnterLevel(kR, "-300");
    EXPECT_EQ(work.FaceCount, 1);
    EXPECT_EQ(work.FaceThickness[0], 0);
    // Without a picked face nothing is entered either.
    ClearThickeningEntry(w);
    s.ThicknessText2 = "100";
    ThicknessEnter(w, true);
    EXPECT_EQ(work.FaceCount, 0);
}

TEST_F(ThickPanel, ReadingTheEntryGivesFaceCodeSideAndPosition) {
    ThickeningEntry& e = s.Thickening;
    e.BeamStartX = 0.5f;
    e.BeamEndX = 5.5f;
    struct Case {
        std::vector<int32_t> faces;
        std::string length;
        float start, end;
        int32_t kind, side;
        float position;
    };
    const std::vector<Case> cases = {
        {{kT}, "L", 0.5f, 5.5f, 1, -1, 55555},
        {{kB, kL}, "2.000", 0.5f, 2.5f, 5, 0, 11111},
        {{kL, kB}, "1.000", 4.5f, 5.5f, 5, 0, 22222},
        {{kR}, "2.000", 0.5f, 5.5f, 3, 2, 22222},  // both ends: the end wins
        {{kT, kR}, "1.000", 2.0f, 3.0f, 4, 2, 1.5f},
        {{}, "1.000", 2.0f, 3.0f, 0, -1, 1.5f},
    };
    for (const Case& c : cases) {
        MashiconRecord r;
        r.FaceCount = static_cast<int32_t>(c.faces.size());
        for (std::size_t i = 0; i < c.faces.size(); ++i) r.FaceCodes[i] = c.faces[i];
        r.LengthText.text = c.length;
        r.StartOffset = 1.5f;
        e.RangeStartX = c.start;
        e.RangeEndX = c.end;
        s.ThicknessText1 = "-150";
        s.ThicknessText2.clear();
        ReadThickeningEntry(w, r);
        EXPECT_EQ(r.ThickeningType, c.kind) << c.faces.size() << c.length;
        EXPECT_EQ(r.Side, c.side);
        EXPECT_FLOAT_EQ(r.EndMarker, c.position);
        EXPECT_FLOAT_EQ(r.AddDepth, -150);
        EXPECT_FLOAT_EQ(r.AddWidth, 0);
        EXPECT_EQ(s.ThicknessText2, "0");
    }
}

TEST_F(ThickPanel, OnlyTheGroupsSetByHandAreRead) {
    test::SetBarTable();
    ThickeningPanelState& t = s.Thick;
    t.ConcreteKindIndex = 2;
    t.FormworkOn = false;
    RuleBoxClick(w, 1, false);  // corner bars by hand
    RuleBoxClick(w, 4, true);   // additional bar 1 taken
    EXPECT_TRUE(t.Rows[0].Enabled);
    EXPECT_TRUE(t.Rows[3].Enabled);
    EXPECT_FALSE(t.Rows[1].Enabled);
    t.Rows[0].Size = "D19";
    t.Rows[0].CountPitch = "本3";
    t.Rows[1].Size = "D10";  // follows the rules: not read
    t.Rows[3].Size = "D13";  // the tick emptied the row to "D"
    t.Rows[3].Multiplier.clear();
    t.Rows[3].Name = "幅止筋";
    MashiconRecord r;
    ReadThickeningEntry(w, r);
    EXPECT_EQ(r.ConcreteKind, 2);
    EXPECT_EQ(r.FormworkKind, 0);
    EXPECT_EQ(r.FormworkOn, 0);
    EXPECT_EQ(r.ConcreteOn, 1);
    EXPECT_EQ(r.Flags, (std::array<uint8_t, 3>{0, 1, 1}));
    EXPECT_EQ(r.AddBarsTaken, (std::array<uint8_t, 2>{1, 0}));
    EXPECT_EQ(r.Bars[0].Dia1, 4);  // D19
    EXPECT_EQ(r.Bars[0].Number1, 3);
    EXPECT_EQ(r.Texts[0].text, "L");  // the rules' formula the box filled in
    EXPECT_EQ(r.Bars[1].Dia1, 0);
    EXPECT_EQ(r.Bars[3].Dia1, 2);  // D13
    EXPECT_EQ(r.Bars[3].Multiplier, 0);
    EXPECT_EQ(t.Rows[3].Multiplier, "0");
    EXPECT_EQ(r.ShortTexts[0].text, "幅止筋");
    EXPECT_EQ(r.Bars[4].Dia1, 0);

    // Every group, the stirrups as the beam's: an empty multiplier counts 1.
    CheckBox3Click(w, true);
    t.Rows[4].Multiplier.clear();
    MashiconRecord all;
    ReadBarGroups(w, all, true);
    EXPECT_EQ(all.Bars[1].Dia1, -1);
    EXPECT_EQ(all.Bars[4].Multiplier, 1);
}

TEST_F(ThickPanel, BarRowsNormaliseWhatIsTyped) {
    test::SetBarTable();
    BarRowEntries& hoop = s.Thick.Rows[1];
    hoop.Size = "D13.D10";
    EXPECT_EQ(BarSizeEnter(w, 2), ThickFocus::CountPitch);
    EXPECT_EQ(hoop.Size, "D13.D10");  // two diameters kept
    EXPECT_EQ(work.Bars[1].Dia1, 2);
    EXPECT_EQ(work.Bars[1].Dia2, 1);
    // Space switches "@200" to the count notation and back.
    CountPitchSpace(w, 2);
    EXPECT_EQ(hoop.CountPitch, "本");
    CountPitchSpace(w, 2);
    EXPECT_EQ(hoop.CountPitch, "@");
    hoop.CountPitch = "@250";
    EXPECT_EQ(CountPitchEnter(w, 2), ThickFocus::Formula);
    EXPECT_EQ(hoop.CountPitch, "@250");
    EXPECT_EQ(work.Bars[1].Number1, 250);
    BarRowEntries& add = s.Thick.Rows[3];
    EXPECT_EQ(CountPitchEnter(w, 4), ThickFocus::Multiplier);
    EXPECT_EQ(BarNameEnter(4), ThickFocus::Size);

    // Ticking and unticking スターラップと同径同ピッチ leaves "D" and "@".
    CheckBox3Click(w, true);
    EXPECT_EQ(hoop.Size, "***");
    EXPECT_EQ(hoop.CountPitch, "***");
    CheckBox3Click(w, false);
    EXPECT_EQ(hoop.Size, "D");
    EXPECT_EQ(hoop.CountPitch, "@");

    add.Multiplier.clear();
    EXPECT_EQ(MultiplierEnter(w, 4), ThickFocus::Formula);
    EXPECT_EQ(add.Multiplier, "1");
    add.Multiplier = "3";
    MultiplierExit(w, 4);
    EXPECT_EQ(work.Bars[3].Multiplier, 3);
    add.Multiplier.clear();
    MultiplierExit(w, 4);
    EXPECT_EQ(add.Multiplier, "0");
    EXPECT_EQ(work.Bars[3].Multiplier, 0);
    add.Multiplier = "2x";  // refused: nothing changes
    work.Bars[3].Multiplier = 5;
    MultiplierExit(w, 4);
    EXPECT_EQ(work.Bars[3].Multiplier, 5);
    EXPECT_EQ(p.messages.LastText(), kReenterMessage);

    // A formula keeps 100 bytes: 60 two-byte letters are cut to 50.
    std::string longFormula;
    for (int i = 0; i < 60; ++i) longFormula += "Ｗ";
    add.Formula = longFormula;
    FormulaExit(w, 4);
    EXPECT_EQ(work.Texts[3].text, longFormula.substr(0, 50 * 3));
}

// Range origin 1.0, the beam from 0.5 to 5.5.
TEST_F(ThickPanel, RangeEndsAreTypedOrPickedDigitByDigit) {
    ThickeningEntry& e = s.Thickening;
    e.RangeOriginX = 1.0f;
    e.BeamStartX = 0.5f;
    e.BeamEndX = 5.5f;
    EXPECT_EQ(RangeEnter(w, "abc"), ThickFocus::Stay);
    EXPECT_EQ(e.RangeStartX, kRangeNotSet);
    EXPECT_EQ(p.messages.LastText(), kReenterMessage);
    EXPECT_EQ(RangeEnter(w, "500"), ThickFocus::RangeEnd);  // 1.0 + 0.5
    EXPECT_FLOAT_EQ(e.RangeStartX, 1.5f);
    EXPECT_EQ(e.StartText, "500");

    // Row 1 "25x0", the marker at 63 on columns 20 wide: (63 + 10) div 21 = digit 3, 2530 mm
    // from the range line clicked at 0.5: the end at 3.03, 2030 mm from the origin.
    s.RangeLineX = 0.5f;
    ThickeningPanelState& t = s.Thick;
    t.RangePanelShown = true;
    t.RangeRowTexts = {"2x00", "25x0", "250x"};
    t.DigitColumnWidth = 20;
    t.DigitMarkerLeft = 63;
    RangeRowHover(w, 1);
    RangeRowHover(w, 7);  // no such row
    EXPECT_EQ(t.RangeRow, 1);
    EXPECT_EQ(DigitPicked(w), ThickFocus::Ok);
    EXPECT_TRUE(t.RangePanelShown);  // 始点, 終点 and OK stay within reach
    EXPECT_FLOAT_EQ(e.RangeEndX, 3.03f);
    EXPECT_EQ(e.EndText, "2030");

    // The strip's columns by the mouse: x div 21; the marker's digit is the column's.
    struct Strip {
        int32_t x, left, digit;
    };
    for (const Strip& c : {Strip{0, 0, 0}, Strip{20, 0, 0}, Strip{21, 21, 1}, Strip{152, 147, 7},
                           Strip{209, 189, 9}, Strip{230, 189, 9}}) {
        DigitStripHover(w, c.x);
        EXPECT_EQ(t.DigitMarkerLeft, c.left) << c.x;
        EXPECT_EQ(MarkedDigit(t), c.digit) << c.x;
    }
    // A digit before any range line was clicked: the rows hold no "x", nothing is set.
    t.RangeRowTexts = {};
    EXPECT_EQ(DigitPicked(w), ThickFocus::Stay);
    EXPECT_FLOAT_EQ(e.RangeEndX, 3.03f);

    // UnDo empties the entry.
    s.ThicknessText1 = "-100";
    s.SectionHighlightOn = s.SectionHighlightThick = s.RangePickActive = true;
    s.SavedSectionPart = 4;
    work.FaceCount = 1;
    ThickeningUndo(w);
    EXPECT_EQ(e.RangeStartX, kRangeNotSet);
    EXPECT_EQ(e.RangeEndX, kRangeNotSet);
    EXPECT_TRUE(e.StartText.empty());
    EXPECT_TRUE(s.ThicknessText1.empty());
    EXPECT_EQ(work.FaceCount, 0);
    EXPECT_EQ(work.FaceCodes, (std::array<int32_t, 2>{9999, 9999}));
    EXPECT_FALSE(s.SectionHighlightOn || s.SectionHighlightThick || s.RangePickActive);
    EXPECT_EQ(s.HoveredSectionPart, 4);
}

// G1 the representative, thickened from 1.0 to 3.0 of its 0.5 .. 5.5.
struct ThickOk : ThickPanel {
    ThickOk() {
        test::PlaceThickeningBeams(w.Store());
        ComplexStore& store = w.Store();
        store.ObjectLists[1][0].Place.Colour = kSelectedColour;
        ThickeningEntry& e = s.Thickening;
        e.BeamStartX = 0.5f;
        e.BeamEndX = 5.5f;
        e.RangeStartX = 1.0f;
        e.RangeEndX = 3.0f;
    }
};

TEST_F(ThickOk, OkThickensTheGroupAndOffersToUngroupIt) {
    EnterLevel(kB, "-800");
    w.Store().ObjectLists[1][1].Tail.GroupMark = 9999;
    p.messages.Answer({MsgResult::Yes});
    ThickeningOk(w);
    const auto& list = w.Store().MashiconList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name.text, "G1");
    EXPECT_EQ(list[1].Name.text, "G2");
    for (const MashiconRecord& r : list) {
        EXPECT_EQ(r.ThickeningType, 2);  // bottom
        EXPECT_EQ(r.Side, -1);
        EXPECT_FLOAT_EQ(r.AddDepth, -800);
        EXPECT_NEAR(r.FaceThickness[0], 0.2f, 1e-5);
        EXPECT_FLOAT_EQ(r.EndMarker, 1.0f);  // 2 m from 1.0 on G1: neither end
    }
    ASSERT_EQ(p.messages.shown.size(), 1u);
    EXPECT_EQ(p.messages.LastText(),
              "グループ化された1個の梁と代表梁に打ち増しを設定しました。\r\nグループ化を解除しますか？");
    EXPECT_EQ(w.Store().ObjectLists[1][1].Tail.GroupMark, 0);
    EXPECT_EQ(w.Store().ObjectLists[1][0].Place.Colour, kSelectedColour);  // not grouped: kept
    // The entry is empty for the next thickening.
    EXPECT_EQ(s.Thickening.RangeStartX, kRangeNotSet);
    EXPECT_TRUE(s.ThicknessText1.empty());
    EXPECT_EQ(work.FaceCount, 0);
    EXPECT_EQ(s.Thickening.ListLines.size(), 2u);
}

TEST_F(ThickOk, TheRepresentativeAmongTheGroupIsNamedAndNoKeepsTheGroup) {
    auto& objects = w.Store().ObjectLists[1];
    objects[0].Tail.GroupMark = 9999;
    objects[1].Tail.GroupMark = 9999;
    p.messages.Answer({MsgResult::No});
    ThickeningOk(w);
    EXPECT_EQ(w.Store().MashiconList.size(), 2u);
    EXPECT_EQ(
        p.messages.LastText(),
        "グループ化された2個の梁（代表梁含む）に打ち増しを設定しました。\r\nグループ化を解除しますか？");
    EXPECT_EQ(objects[0].Tail.GroupMark, 9999);
    EXPECT_EQ(objects[0].Place.Colour, kSelectedColour);
}

TEST_F(ThickOk, OkWithoutGroupAsksNothingAndABadThicknessMakesNothing) {
    s.ThicknessText2 = "1O0";  // a letter O
    ThickeningOk(w);
    EXPECT_TRUE(w.Store().MashiconList.empty());
    EXPECT_EQ(p.messages.Texts(), std::vector<std::string>{kReenterMessage});
    EXPECT_FLOAT_EQ(s.Thickening.RangeStartX, 1.0f);  // the entry is kept for a retry

    p.messages.shown.clear();
    s.ThicknessText2.clear();
    ThickeningOk(w);
    ASSERT_EQ(w.Store().MashiconList.size(), 1u);
    EXPECT_TRUE(p.messages.shown.empty());
}

std::vector<std::string> Matching(const test::RecordingCanvas& c, const std::string& part) {
    std::vector<std::string> found;
    std::ranges::copy_if(c.calls, std::back_inserter(found),
                         [&](const std::string& call) { return call.find(part) != std::string::npos; });
    return found;
}

// A box of 150 x 100 pixels: grid steps of 10; the thickened outline from (60, 20) to (100, 70),
// the thickening one step deep.
TEST(ThickeningSketchTest, EachTypeDrawsItsFaceAndDimensions) {
    struct Case {
        std::vector<int32_t> faces;
        std::vector<std::string> dotted;  // the faces before thickening, gray
        std::vector<std::string> labels;
        bool sideBar;
    };
    const std::vector<Case> cases = {
        {{}, {"line 60,30 100,30"}, {"W", "H", "a"}, false},
        {{kT}, {"line 60,30 100,30"}, {"W", "H", "a"}, false},
        {{kB}, {"line 60,60 100,60"}, {"W", "H", "a"}, false},
        {{kR}, {"line 70,20 70,70"}, {"b", "W", "H"}, true},
        {{kL, kT}, {"line 70,30 100,30", "line 70,30 70,70"}, {"b", "W", "H", "a"}, true},
        {{kT, kB}, {"line 70,20 100,20"}, {}, true},  // a bottom pick: bottom and side
    };
    for (const Case& c : cases) {
        MashiconRecord r;
        r.FaceCount = static_cast<int32_t>(c.faces.size());
        for (std::size_t i = 0; i < c.faces.size(); ++i) r.FaceCodes[i] = c.faces[i];
        test::RecordingCanvas canvas(150, 100);
        DrawThickeningSketch(canvas, r, 150, 100);
        ASSERT_FALSE(canvas.calls.empty());
        EXPECT_EQ(canvas.calls[0], "fill 0,0 150,100 brush FFFFFF");
        EXPECT_EQ(Matching(canvas, "polyline 60,20 60,70 100,70 100,20 60,20 pen FF0000").size(), 1u);
        const auto gray = Matching(canvas, "pen 808080");
        if (c.faces == std::vector<int32_t>{kT, kB}) {
            EXPECT_EQ(gray, (std::vector<std::string>{"line 70,60 100,60 pen 808080 w1",
                                                      "line 70,20 70,60 pen 808080 w1"}));
        } else {
            ASSERT_EQ(gray.size(), c.dotted.size()) << c.faces.size();
            for (std::size_t i = 0; i < gray.size(); ++i) EXPECT_EQ(gray[i], c.dotted[i] + " pen 808080 w1");
            std::vector<std::string> labels;
            for (const std::string& call : Matching(canvas, "font 9 0000FF"))
                labels.push_back(call.substr(call.find('"') + 1, 1));
            EXPECT_EQ(labels, c.labels);
        }
        EXPECT_EQ(Matching(canvas, "pen 008000 brush 008000").size(), 4u);  // corner bars
        EXPECT_EQ(Matching(canvas, "pen 000080 brush 000080").size(), c.sideBar ? 1u : 0u);
    }
}

// 1F's thickening of G3 (the whole beam) copied onto 基礎, where G1 lies at G3's place: the
// copy is placed on G1 afresh, its range the whole of G1 from 0.5 to 5.5 on X1.
TEST_F(ThickOk, TheFloorCopyPlacesTheCopiedThickeningsOnThisFloorsBeams) {
    ComplexObjectLocRecord at;
    at.Kind = 2;
    at.X2 = 6;
    p.work.Write(ComplexObjectLocFileName(1), CountedRecordsImage(std::vector{at}));
    p.work.Write(ComplexObjectLocFileName(2), CountedRecordsImage(std::vector{at}));
    s.ThicknessText1 = "-100";
    p.messages.Answer({MsgResult::Yes});
    w.ComboBox5Click(0);  // from 1F
    ASSERT_EQ(w.Store().MashiconList.size(), 1u);
    const MashiconRecord& r = w.Store().MashiconList[0];
    EXPECT_EQ(r.ObjectIndex, 0);
    EXPECT_EQ(r.Name.text, "G1");
    EXPECT_EQ(r.Segment, (std::array<float, 4>{0.5f, 0, 5.5f, 0}));
    EXPECT_EQ(s.Thickening.ListLines, std::vector<std::string>{"[X1 1⇒ ]    G1      "});
    EXPECT_EQ(s.ThicknessText1, "0");  // the entry starts afresh on the form's 0
    EXPECT_EQ(s.ComplexMode, kModeThickening);
}

}  // namespace
}  // namespace tesk
