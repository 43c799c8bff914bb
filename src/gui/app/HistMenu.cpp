#include "gui/app/HistMenu.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "core/base/Messages.h"
#include "gui/base/QtConvert.h"

namespace tesk {

THistoryMenu::THistoryMenu(QObject* parent) : QObject(parent) {}

THistoryMenu::~THistoryMenu() {
    if (active_) SaveHistory(list_, RegistryKey());
}

void THistoryMenu::SetTarget(QMenu* menu, QAction* separator) {
    if (!menu || !separator) {
        SetActive(false);
        menu_ = nullptr;
        separator_ = nullptr;
        return;
    }
    RemoveItems();
    menu_ = menu;
    separator_ = separator;
    if (active_) BuildItems();
}

void THistoryMenu::SetActive(bool active) {
    if (active == active_) return;
    if (active) {
        LoadHistory(list_, RegistryKey());
        if (!menu_ || !separator_) {
            Messages().Error("ターゲットが指定されていません");
            return;
        }
        active_ = true;
        BuildItems();
    } else {
        SaveHistory(list_, RegistryKey());
        RemoveItems();
        active_ = false;
    }
}

void THistoryMenu::SetHistoryNum(int n) {
    historyNum_ = std::min(n, THistoryList::Capacity);
    if (active_) BuildItems();
}

void THistoryMenu::AddHistory(const QString& folder) {
    if (folder.isEmpty()) return;
    list_.AddToTop(folder.toStdString());
    if (active_) BuildItems();
}

std::string THistoryMenu::RegistryKey() const {
    return (keyName_ + QLatin1Char('\\') + sectionName_).toStdString();
}

void THistoryMenu::BuildItems() {
    RemoveItems();
    if (!menu_ || !separator_ || historyNum_ < 1 || list_.Count() == 0) return;
    int k = std::min(historyNum_, list_.Count());

    const auto actions = menu_->actions();
    auto at = std::find(actions.begin(), actions.end(), separator_.data());
    QAction* before = (at != actions.end() && at + 1 != actions.end()) ? *(at + 1) : nullptr;

    auto* own = new QAction(this);
    own->setSeparator(true);
    menu_->insertAction(before, own);
    items_.push_back(own);
    for (int i = 0; i < k; ++i) {
        auto* item = new QAction(ToQString(HistoryCaption(i, k, list_[i])), this);
        item->setData(ToQString(list_[i]));
        connect(item, &QAction::triggered, this, [this, item] { ItemClick(item); });
        menu_->insertAction(before, item);
        items_.push_back(item);
    }
}

void THistoryMenu::RemoveItems() {
    for (const auto& item : items_) {
        if (!item) continue;
        if (menu_) menu_->removeAction(item);
        // Later: the clicked item is still delivering its signal while the items are rebuilt.
        item->deleteLater();
    }
    items_.clear();
}

void THistoryMenu::ItemClick(QAction* item) {
    QString folder = item->data().toString();
    Q_EMIT HistorySelected(folder);
    AddHistory(folder);
}

}  // namespace tesk
