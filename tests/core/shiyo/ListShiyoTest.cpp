#include <gtest/gtest.h>

#include "core/lists/LstEntry.h"
#include "core/shiyo/ListShiyo.h"
#include "core/shiyo/ShiyoFiles.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk {
namespace {

std::string TypeImage(const ShiyoTypeRecord& t) {
    RecordWriter out;
    t.Write(out);
    return out.Take();
}

std::string KikakuWithSymbol(int spec, int symbol, const std::string& name) {
    ShiyoData d;
    d.Symbols[static_cast<std::size_t>(spec)].Symbols[static_cast<std::size_t>(symbol)] = name;
    return WriteShiyoKikaku(d);
}

class ListShiyoTest : public ::testing::Test {
  protected:
    ListShiyoTest() { m.Dir = work.Path(); }
    test::ScriptedMessages messages;
    test::TempDir work, prog;
    ListMenu m;
};

TEST_F(ListShiyoTest, WithoutFilesTheNamesStayEmpty) {
    m.ConcreteNames[0] = "old";
    m.SpecSymbols[0] = "old";
    ReadListShiyo(m, prog.Path());
    EXPECT_EQ(m.ConcreteNames[0], "");
    EXPECT_EQ(m.SpecSymbols[0], "");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListShiyoTest, ConcreteNamesOfTheProject) {
    ShiyoTypeRecord t;
    t.ConcreteNames[0] = "FC21";
    t.ConcreteNames[99] = "FC60";
    work.Write(kShiyoTypeFile, TypeImage(t));
    ReadListShiyo(m, prog.Path());
    EXPECT_EQ(m.ConcreteNames[0], "FC21");
    EXPECT_EQ(m.ConcreteNames[1], "");
    EXPECT_EQ(m.ConcreteNames[99], "FC60");
    // A short file: the two names it holds (7 bytes each).
    work.Write(kShiyoTypeFile, TypeImage(t).substr(0, 14));
    ReadListShiyo(m, prog.Path());
    EXPECT_EQ(m.ConcreteNames[0], "FC21");
    EXPECT_EQ(m.ConcreteNames[99], "");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ListShiyoTest, ADamagedTypeFileIsNamed) {
    ShiyoTypeRecord t;
    t.ConcreteNames[0] = "FC21";
    t.ConcreteType[0][0] = 500;  // no such concrete type
    work.Write(kShiyoTypeFile, TypeImage(t));
    ReadListShiyo(m, prog.Path());
    EXPECT_EQ(m.ConcreteNames[0], "");
    EXPECT_EQ(messages.LastText(), std::string(kShiyoBrokenMessage) + "\r\n" + kShiyoTypeFile);
}

TEST_F(ListShiyoTest, SymbolNamesFromTheWorkFolderElseTheProgramFolder) {
    prog.Write(kShiyoKikakuFile, KikakuWithSymbol(4, 9, "L2"));
    ReadListShiyo(m, prog.Path());
    EXPECT_EQ(m.SpecSymbols[49], "L2");
    work.Write(kShiyoKikakuFile, KikakuWithSymbol(2, 4, "Kx"));
    ReadListShiyo(m, prog.Path());
    EXPECT_EQ(m.SpecSymbols[24], "Kx");
    EXPECT_EQ(m.SpecSymbols[49], "");
    // A file that ends before its symbol blocks has none.
    work.Write(kShiyoKikakuFile, KikakuWithSymbol(2, 4, "Kx").substr(0, kShiyoKikakuSize - 1));
    ReadListShiyo(m, prog.Path());
    EXPECT_EQ(m.SpecSymbols[24], "");
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace tesk
