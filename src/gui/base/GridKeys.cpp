#include "gui/base/GridKeys.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QKeyEvent>
#include <QTableWidget>

namespace tesk {
namespace {

class GridKeyFilter final : public QObject {
  public:
    GridKeyFilter(QTableWidget* grid, GridKeyHandler handler) : QObject(grid), handler_(std::move(handler)) {
        grid->installEventFilter(this);
        // Enter in an open editor is taken by the delegate, which submits and closes it.
        connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
                [this](QWidget*, QAbstractItemDelegate::EndEditHint hint) {
                    if (hint == QAbstractItemDelegate::SubmitModelCache)
                        handler_(Qt::Key_Return, Qt::NoModifier);
                });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        return handler_(key->key(), key->modifiers());
    }

  private:
    GridKeyHandler handler_;
};

}  // namespace

void OnGridKeys(QTableWidget* grid, GridKeyHandler handler) { new GridKeyFilter(grid, std::move(handler)); }

}  // namespace tesk
