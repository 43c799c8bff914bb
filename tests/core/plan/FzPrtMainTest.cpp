#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/EntryCheck.h"
#include "core/plan/FszModel.h"
#include "core/plan/FzPrtMain.h"
#include "core/state/ProjectState.h"
#include "support/PlanFixture.h"
#include "support/RecordingCanvas.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::string Int32(int32_t v) {
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i) b[static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

// The file of a first use, byte by byte.
std::string DefaultBytes() {
    std::string b = Int32(0);
    b += '\x06';
    b += std::string("14.310") + std::string(4, '\0');
    b += std::string(6, '\0');
    for (const int32_t v : {3, 3, 2, 60, 60, 60, 60, 60, 60}) b += Int32(v);
    return b;
}

TEST(FszMesuringRecord, DefaultsAreTheFileOfAFirstUseAndRoundTrip) {
    const std::string bytes = EncodeFszMesuring(FszMesuringRecord{});
    ASSERT_EQ(bytes.size(), FszMesuringRecord::Size);
    EXPECT_EQ(bytes, DefaultBytes());

    FszMesuringRecord r;
    r.ScaleValue = 3240;
    r.ScaleText = "13.9";
    r.Parts = {1, 0, 1, 1, 0, 1};
    r.Spins = {1, 9, 5, 30, 70, 41, 52, 63, 35};
    const std::string written = EncodeFszMesuring(r);
    ASSERT_EQ(written.size(), 57u);
    EXPECT_EQ(written.substr(0, 4), Int32(3240));
    EXPECT_EQ(written.substr(15, 6), std::string("\1\0\1\1\0\1", 6));
    EXPECT_EQ(written.substr(53, 4), Int32(35));
    EXPECT_EQ(DecodeFszMesuring(written), r);
    EXPECT_EQ(EncodeFszMesuring(DecodeFszMesuring(written)), written);
}

TEST(FszMesuringRecord, AFileFromElsewhereIsHeldToWhatTheWindowTakes) {
    struct Case {
        const char* what;
        std::string bytes;
        FszMesuringRecord want;
    };
    std::vector<Case> cases;
    {
        FszMesuringRecord w;
        w.ScaleValue = 777;
        cases.push_back({"short: the calibration only", Int32(777), w});
    }
    {
        std::string b = DefaultBytes();
        b[4] = static_cast<char>(200);  // a length beyond the capacity
        b.replace(5, 10, "1234567890");
        FszMesuringRecord w;
        w.ScaleText = "1234567890";
        cases.push_back({"length byte", b, w});
    }
    {
        std::string b = DefaultBytes();
        b.replace(21, 4, Int32(0));
        b.replace(25, 4, Int32(12));
        b.replace(33, 4, Int32(29));
        b.replace(53, 4, Int32(-5));
        b += "trailing bytes";
        FszMesuringRecord w;
        w.Spins = {1, 9, 2, 30, 60, 60, 60, 60, 30};
        cases.push_back({"ranges", b, w});
    }
    cases.push_back({"empty", "", FszMesuringRecord{}});
    for (const Case& c : cases) EXPECT_EQ(DecodeFszMesuring(c.bytes), c.want) << c.what;
}

class FzPrtMainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Building().FloorCount = 2;
        Building().FloorNames[1] = "1F";
        AppState().CurrentFloor = 1;
    }
    std::unique_ptr<FszPlan> plan = test::FixturePlan();
    test::TempDir prog;
    test::ScriptedMessages messages;
};

TEST_F(FzPrtMainTest, FirstOpeningShowsTheDefaultsAndClosingWritesThem) {
    plan->FszPrinting = 1;
    FszPrtMain w(*plan, prog.Path());
    w.FormShow();
    const FszPrtForm& f = w.Form();
    EXPECT_EQ(plan->FszPrinting, 0);
    EXPECT_EQ(f.FloorLabel, "1F");
    EXPECT_EQ(f.ScaleEdit, "14.310");
    EXPECT_EQ(f.Settings.Spins, (std::array<int32_t, kPrtSpinCount>{3, 3, 2, 60, 60, 60, 60, 60, 60}));
    EXPECT_EQ(f.Settings.Boxes, (std::array<bool, kPrtBoxCount>{}));
    EXPECT_FALSE(f.LetterPanelShown);
    EXPECT_EQ(f.LetterButtonCaption, "文字/線指定");
    w.FormClose();
    EXPECT_EQ(prog.Read("FszMesuring.tes"), DefaultBytes());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FzPrtMainTest, SettingsComeBackAtTheNextOpeningAndNumberBoxesDoNot) {
    {
        FszPrtMain w(*plan, prog.Path());
        w.FormShow();
        for (const FszPrtBox b : {kPrtCol, kPrtGNum, kPrtWall, kPrtFix, kPrtRNum, kPrtSlab})
            w.BoxClick(b, true);
        w.SpinChange(kSeBeamLine, 12);  // held to 9
        w.SpinChange(kSeFixLetter, 45);
        w.Form().ScaleEdit = "13.2500000001";  // cut to 10
        w.Form().Settings.ScaleValue = 3000;
        w.FormClose();
    }
    FszPrtMain w(*plan, prog.Path());
    w.FormShow();
    const FszPrtForm& f = w.Form();
    std::array<bool, kPrtBoxCount> want{};
    for (const FszPrtBox b : {kPrtCol, kPrtWall, kPrtFix, kPrtSlab}) want[static_cast<std::size_t>(b)] = true;
    EXPECT_EQ(f.Settings.Boxes, want);
    EXPECT_EQ(f.Settings.Spins[kSeBeamLine], 9);
    EXPECT_EQ(f.Settings.Spins[kSeFixLetter], 45);
    EXPECT_EQ(f.ScaleEdit, "13.2500000");
    EXPECT_EQ(f.Settings.ScaleValue, 3000);
}

TEST_F(FzPrtMainTest, PairsStayExclusive) {
    struct Case {
        std::vector<FszPrtBox> ticked;  // before
        FszPrtBox box;
        bool checked;
        std::vector<FszPrtBox> want;
    };
    const Case cases[] = {
        {{kPrtSlab}, kPrtSNum, true, {kPrtSNum}},
        {{kPrtSNum}, kPrtSlab, true, {kPrtSlab}},
        {{kPrtCol}, kPrtCNum, true, {kPrtCNum}},
        {{kPrtGNum}, kPrtBeam, true, {kPrtBeam}},
        {{kPrtWall}, kPrtWNum, true, {kPrtWNum}},
        {{kPrtRNum}, kPrtFs, true, {kPrtFs}},
        {{kPrtBeam}, kPrtBeam, false, {}},                           // unticking changes nothing else
        {{kPrtWall, kPrtFix}, kPrtWNum, true, {kPrtWNum, kPrtFix}},  // 壁開口 has no partner
        {{kPrtBeam}, kPrtFix, true, {kPrtBeam, kPrtFix}},
    };
    for (const Case& c : cases) {
        FszPrtMain w(*plan, prog.Path());
        w.FormShow();
        for (const FszPrtBox b : c.ticked) w.Form().Settings.Boxes[static_cast<std::size_t>(b)] = true;
        w.BoxClick(c.box, c.checked);
        std::array<bool, kPrtBoxCount> want{};
        for (const FszPrtBox b : c.want) want[static_cast<std::size_t>(b)] = true;
        EXPECT_EQ(w.Form().Settings.Boxes, want) << c.box;
    }
}

TEST_F(FzPrtMainTest, PanelSwitchTogglesCaptionAndHint) {
    FszPrtMain w(*plan, prog.Path());
    w.FormShow();
    w.bbLetterApoClick();
    EXPECT_TRUE(w.Form().LetterPanelShown);
    EXPECT_EQ(w.Form().LetterButtonCaption, "印刷部位指定");
    EXPECT_EQ(w.Form().LetterButtonHint, "印刷対象部位の指定へ切り替え");
    w.bbLetterApoClick();
    EXPECT_FALSE(w.Form().LetterPanelShown);
    EXPECT_EQ(w.Form().LetterButtonCaption, "文字/線指定");
    EXPECT_EQ(w.Form().LetterButtonHint, "文字/線の大きさ指定へ切り替え");
}

TEST_F(FzPrtMainTest, PrintsAreRefusedBeforeAnyJobStarts) {
    struct Case {
        bool printButton;  // 印刷実行, else 縮 尺 確 認
        int32_t scaleValue;
        const char* edit;
        bool bothSlabs;
        bool allowed;
        const char* message;  // nullptr: none
        const char* editAfter;
    };
    const Case cases[] = {
        {true, 0, "14.310", false, false, kFszNoCalibrationMessage, "14.310"},
        {true, 2000, "0", false, false, kReenterMessage, "0"},
        {true, 2000, "abc", false, false, kReenterMessage, "abc"},
        {true, 2000, "", false, true, nullptr, "14.310"},
        {true, 2000, "12.5", true, false, kFszSlabPairMessage, "12.5"},
        {true, 2000, "12.5", false, true, nullptr, "12.5"},
        {false, 0, "12.5", false, false, kFszNoCalibrationMessage, "12.5"},
        {false, 2000, "-2", false, false, kReenterMessage, "-2"},
        {false, 2000, "", false, true, nullptr, "14.310"},
        {false, 2000, "12.5", true, true, nullptr, "12.5"},  // the check sheet prints no slabs
    };
    for (const Case& c : cases) {
        messages.shown.clear();
        FszPrtMain w(*plan, prog.Path());
        w.FormShow();
        w.Form().Settings.ScaleValue = c.scaleValue;
        w.Form().ScaleEdit = c.edit;
        w.Form().Settings.Boxes[kPrtSlab] = w.Form().Settings.Boxes[kPrtSNum] = c.bothSlabs;
        const bool allowed = c.printButton ? w.bbtb972Click() : w.BitBtn1Click();
        EXPECT_EQ(allowed, c.allowed) << c.edit;
        EXPECT_EQ(messages.LastText(), c.message ? c.message : "") << c.edit;
        EXPECT_EQ(w.Form().ScaleEdit, c.editAfter);
        EXPECT_EQ(plan->FszPrinting, 0);
    }
}

TEST_F(FzPrtMainTest, SheetsSetTheCalibrationAndTheCheckAndThePlanItsScale) {
    FszPrtMain w(*plan, prog.Path());
    w.FormShow();
    test::RecordingCanvas page(1000, 800, 72);
    w.PrintScaleSetSheet(page);
    EXPECT_EQ(w.Form().Settings.ScaleValue, 500);
    w.Form().ScaleEdit = "12.5";
    ASSERT_TRUE(w.BitBtn1Click());
    w.PrintScaleCheckSheet(page);
    EXPECT_FLOAT_EQ(w.Form().CheckScale, 0.04f);
    // 13 x 5 m at 0.04 units per mm is 520 x 200 units: 1/100 fits 1000 - 14 by 800 - 42.
    ASSERT_TRUE(w.bbtb972Click());
    w.PrintFloorPlan(page);
    EXPECT_EQ(w.Form().ScaleDenominator, 100);
}

TEST_F(FzPrtMainTest, AFailedWriteIsToldWithTheFileName) {
    FszPrtMain w(*plan, prog.Path() / "gone");
    w.FormShow();
    w.FormClose();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find("FszMesuring.tes"), std::string::npos) << messages.LastText();
}

}  // namespace
}  // namespace tesk
