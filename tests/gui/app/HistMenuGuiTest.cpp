#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>

#include "core/base/Registry.h"
#include "gui/app/HistMenu.h"
#include "support/ScriptedMessages.h"

namespace tesk {
namespace {

constexpr const char* kKey = "TeskMenu\\HistoryFile";

class HistoryMenu : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallRegistry(&reg);
        menu = std::make_unique<QMenu>();
        menu->addAction(QStringLiteral("新規作成(&N)"));
        menu->addAction(QStringLiteral("開く(&O)"));
        target = menu->addSeparator();
        menu->addAction(QStringLiteral("履歴クリア"));
        menu->addSeparator();
        menu->addAction(QStringLiteral("上書保存(&S)"));
    }
    void TearDown() override { InstallRegistry(nullptr); }

    void Store(const std::vector<std::string>& folders) {
        reg.WriteString(kKey, "Count", std::to_string(folders.size()));
        for (std::size_t n = 0; n < folders.size(); ++n)
            reg.WriteString(kKey, "H" + std::to_string(n), folders[n]);
    }
    std::unique_ptr<THistoryMenu> Make(bool active = true) {
        auto h = std::make_unique<THistoryMenu>();
        h->SetKeyName(QStringLiteral("TeskMenu"));
        h->SetSectionName(QStringLiteral("HistoryFile"));
        h->SetTarget(menu.get(), target);
        h->SetActive(active);
        return h;
    }
    // The menu's captions, "-" for separators.
    QStringList Captions() const {
        QStringList out;
        for (QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
        return out;
    }
    // The inserted items: what follows the target's separator and the item's own one.
    QStringList Items() const {
        QStringList all = Captions();
        int at = static_cast<int>(menu->actions().indexOf(target));
        if (all.value(at + 1) != QStringLiteral("-")) return {};
        QStringList out;
        for (int i = at + 2; i < all.size() && all[i] != QStringLiteral("履歴クリア"); ++i) out << all[i];
        return out;
    }
    QAction* Item(int i) const { return menu->actions().at(menu->actions().indexOf(target) + 2 + i); }

    InMemoryRegistry reg;
    std::unique_ptr<QMenu> menu;
    QAction* target = nullptr;
};

std::vector<std::string> Folders(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("/物件/p" + std::to_string(i));
    return out;
}

TEST_F(HistoryMenu, ActivatingShowsTheStoredListAfterTheTarget) {
    reg.WriteString(kKey, "Count", "3");
    reg.WriteString(kKey, "H0", "/work/c");
    reg.WriteString(kKey, "H2", "/work/a");
    auto h = Make();
    EXPECT_TRUE(h->Active());
    EXPECT_EQ(Captions(), (QStringList{"新規作成(&N)", "開く(&O)", "-", "-", "&0 /work/c", "&1 BUG",
                                       "&2 /work/a", "履歴クリア", "-", "上書保存(&S)"}));
}

TEST_F(HistoryMenu, ShowsUpToHistoryNumItemsWithAlignedNumbers) {
    struct Case {
        int stored, historyNum, shown;
        QString first, last;  // captions of the first and last item
    } cases[] = {
        {12, 8, 8, "&0 /物件/p0", "&7 /物件/p7"},
        {3, 8, 3, "&0 /物件/p0", "&2 /物件/p2"},
        {1, 8, 1, "&0 /物件/p0", "&0 /物件/p0"},
        {10, 10, 10, "&0 /物件/p0", "&9 /物件/p9"},
        {12, 11, 11, " &0 /物件/p0", "&10 /物件/p10"},
        {40, 100, 32, " &0 /物件/p0", "&31 /物件/p31"},
        {5, 0, 0, "", ""},
        {5, -3, 0, "", ""},
        {0, 8, 0, "", ""},
    };
    for (const auto& c : cases) {
        reg.DeleteKey("TeskMenu");
        Store(Folders(c.stored));
        auto h = Make(false);
        h->setProperty("HistoryNum", c.historyNum);
        h->SetActive(true);
        QStringList items = Items();
        ASSERT_EQ(items.size(), c.shown) << c.stored << " " << c.historyNum;
        if (c.shown == 0) {
            EXPECT_EQ(menu->actions().size(), 6);  // not even the separator
            continue;
        }
        EXPECT_EQ(items.front(), c.first);
        EXPECT_EQ(items.back(), c.last);
        h->SetActive(false);
    }
}

TEST_F(HistoryMenu, HistoryNumIsCutToTheCapacityAndRebuilds) {
    Store(Folders(20));
    auto h = Make();
    ASSERT_EQ(Items().size(), 8);
    h->SetHistoryNum(40);
    EXPECT_EQ(h->HistoryNum(), 32);
    EXPECT_EQ(Items().size(), 20);
    h->SetHistoryNum(2);
    EXPECT_EQ(Items(), (QStringList{"&0 /物件/p0", "&1 /物件/p1"}));
}

TEST_F(HistoryMenu, ClickReportsTheFolderThenMovesItToTheTop) {
    Store(Folders(12));
    auto h = Make();
    h->SetHistoryNum(12);
    QStringList seen;
    QString topDuringHandler;
    QObject::connect(h.get(), &THistoryMenu::HistorySelected, [&](const QString& folder) {
        seen << folder;
        topDuringHandler = QString::fromStdString(h->List()[0]);
    });
    Item(11)->trigger();  // "&11 /物件/p11"
    EXPECT_EQ(seen, QStringList{"/物件/p11"});
    EXPECT_EQ(topDuringHandler, "/物件/p0");
    EXPECT_EQ(Items().front(), " &0 /物件/p11");
    EXPECT_EQ(Items().at(1), " &1 /物件/p0");
    EXPECT_EQ(Items().size(), 12);

    h->SetHistoryNum(8);
    Item(3)->trigger();
    EXPECT_EQ(seen.back(), "/物件/p2");
    EXPECT_EQ(Items().front(), "&0 /物件/p2");
}

TEST_F(HistoryMenu, AFolderWithAmpersandsShowsAndReportsWhole) {
    Store({"/A&B 物件", "/x"});
    auto h = Make();
    EXPECT_EQ(Items(), (QStringList{"&0 /A&&B 物件", "&1 /x"}));
    QStringList seen;
    QObject::connect(h.get(), &THistoryMenu::HistorySelected, [&](const QString& folder) { seen << folder; });
    Item(0)->trigger();
    EXPECT_EQ(seen, QStringList{"/A&B 物件"});
    EXPECT_EQ(h->List()[0], "/A&B 物件");
    EXPECT_EQ(h->List().Count(), 2);
}

TEST_F(HistoryMenu, AddHistoryPutsTheFolderOnTopOnce) {
    auto h = Make();
    EXPECT_TRUE(Items().isEmpty());
    h->AddHistory(QString());
    EXPECT_EQ(menu->actions().size(), 6);
    h->AddHistory(QStringLiteral("/Data/Proj"));
    h->AddHistory(QStringLiteral("/data/other"));
    h->AddHistory(QStringLiteral("/DATA/proj"));
    EXPECT_EQ(Items(), (QStringList{"&0 /Data/Proj", "&1 /data/other"}));
    for (const auto& f : Folders(33)) h->AddHistory(QString::fromStdString(f));
    EXPECT_EQ(h->List().Count(), 32);
    EXPECT_EQ(h->List()[0], "/物件/p32");
    EXPECT_EQ(Items().size(), 8);
}

TEST_F(HistoryMenu, DeactivatingSavesAndRemovesTheItems) {
    Store({"/a", "/b"});
    reg.WriteString(kKey, "H5", "/older");
    auto h = Make();
    h->AddHistory(QStringLiteral("/new"));
    h->SetActive(false);
    EXPECT_FALSE(h->Active());
    EXPECT_EQ(menu->actions().size(), 6);
    EXPECT_EQ(reg.ReadString(kKey, "Count"), "3");
    EXPECT_EQ(reg.ReadString(kKey, "H0"), "/new");
    EXPECT_EQ(reg.ReadString(kKey, "H2"), "/b");
    EXPECT_EQ(reg.ReadString(kKey, "H5"), "/older");

    // Clearing the history: off, key deleted, on again.
    h->SetActive(true);
    h->SetActive(false);
    reg.DeleteKey("TeskMenu");
    h->SetActive(true);
    EXPECT_TRUE(h->Active());
    EXPECT_EQ(h->List().Count(), 0);
    EXPECT_EQ(menu->actions().size(), 6);
}

TEST_F(HistoryMenu, DestroyingSavesOnlyAnActiveList) {
    {
        auto h = Make();
        h->AddHistory(QStringLiteral("/kept"));
    }
    EXPECT_EQ(reg.ReadString(kKey, "H0"), "/kept");
    EXPECT_EQ(menu->actions().size(), 6);

    reg.DeleteKey("TeskMenu");
    {
        auto h = Make();
        h->AddHistory(QStringLiteral("/x"));
        h->SetActive(false);
        reg.DeleteKey("TeskMenu");
    }
    EXPECT_FALSE(reg.ReadString(kKey, "Count"));
}

TEST_F(HistoryMenu, RefusesToBecomeActiveWithoutATarget) {
    test::ScriptedMessages messages;
    Store({"/a"});
    THistoryMenu h;
    h.SetKeyName(QStringLiteral("TeskMenu"));
    h.SetSectionName(QStringLiteral("HistoryFile"));
    h.setProperty("Active", true);
    EXPECT_FALSE(h.Active());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, MsgKind::Error);
    EXPECT_EQ(messages.LastText(), "ターゲットが指定されていません");
}

TEST_F(HistoryMenu, DefaultsAndTheRegistryKeyOfItsNames) {
    THistoryMenu plain;
    EXPECT_FALSE(plain.Active());
    EXPECT_EQ(plain.HistoryNum(), 8);
    EXPECT_EQ(plain.KeyName(), QString());
    EXPECT_EQ(plain.SectionName(), QStringLiteral("History"));

    reg.WriteString("Other\\History", "Count", "1");
    reg.WriteString("Other\\History", "H0", "/other");
    plain.setProperty("KeyName", QStringLiteral("Other"));
    plain.SetTarget(menu.get(), target);
    plain.SetActive(true);
    EXPECT_EQ(Items(), QStringList{"&0 /other"});
}

TEST_F(HistoryMenu, ClearingOrLosingTheTarget) {
    Store({"/a"});
    auto h = Make();
    h->AddHistory(QStringLiteral("/b"));
    h->SetTarget(nullptr, nullptr);
    EXPECT_FALSE(h->Active());
    EXPECT_EQ(menu->actions().size(), 6);
    EXPECT_EQ(reg.ReadString(kKey, "H0"), "/b");

    h->SetTarget(menu.get(), target);
    h->SetActive(true);
    menu.reset();  // the target goes away; the list stays and is still saved
    h->AddHistory(QStringLiteral("/c"));
    EXPECT_TRUE(h->Active());
    h.reset();
    EXPECT_EQ(reg.ReadString(kKey, "H0"), "/c");
    EXPECT_EQ(reg.ReadString(kKey, "Count"), "3");
}

}  // namespace
}  // namespace tesk
