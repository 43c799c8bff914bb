#pragma once
// The recent-projects items of a menu: numbered folder entries inserted after a separator,
// loaded from the registry when the component becomes active and saved when it stops being
// active or is destroyed.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include "core/app/HistMenu.h"

class QAction;
class QMenu;

namespace tesk {

class THistoryMenu : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(int HistoryNum READ HistoryNum WRITE SetHistoryNum)
    Q_PROPERTY(QString KeyName READ KeyName WRITE SetKeyName)
    Q_PROPERTY(QString SectionName READ SectionName WRITE SetSectionName)

  public:
    explicit THistoryMenu(QObject* parent = nullptr);
    ~THistoryMenu() override;

    // The items go into `menu` right after `separator`, behind a separator of their own.
    // A null menu or separator makes the component inactive. Destroying either makes it
    // forget them; the list is still saved.
    void SetTarget(QMenu* menu, QAction* separator);

    bool Active() const { return active_; }
    // On: loads the list from the registry and shows it (without a target it shows the error
    // "ターゲットが指定されていません" and stays off). Off: saves the list and removes the items.
    void SetActive(bool active);

    int HistoryNum() const { return historyNum_; }
    void SetHistoryNum(int n);  // cut to the list's capacity

    QString KeyName() const { return keyName_; }
    void SetKeyName(const QString& name) { keyName_ = name; }
    QString SectionName() const { return sectionName_; }
    void SetSectionName(const QString& name) { sectionName_ = name; }

    const THistoryList& List() const { return list_; }

    // Puts the folder at the top of the list and rebuilds the items; an empty text does nothing.
    void AddHistory(const QString& folder);

  Q_SIGNALS:
    // An item was clicked; the folder moves to the top after the handlers ran.
    void HistorySelected(QString folder);

  private:
    std::string RegistryKey() const;
    void BuildItems();
    void RemoveItems();
    void ItemClick(QAction* item);

    THistoryList list_;
    bool active_ = false;
    int historyNum_ = 8;
    QString keyName_;
    QString sectionName_ = QStringLiteral("History");
    QPointer<QMenu> menu_;
    QPointer<QAction> separator_;
    QVector<QPointer<QAction>> items_;  // inserted, own separator first; data() the folder
};

}  // namespace tesk
