#include "gui/base/GridKeys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace tesk {
namespace {

bool EndsEditing(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab;
}

// Shift and the like alone, pressed before the key they go with.
bool IsModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock || key == Qt::Key_NumLock;
}

// The open editor of the grid's current cell, if any (the view hands its editors out as the
// cells' widgets).
QWidget* OpenEditor(const QTableWidget* grid) { return grid->indexWidget(grid->currentIndex()); }

// Puts the editor's text into its cell and closes it, before any key rule looks at the cell.
void SubmitEditor(QTableWidget* grid, QWidget* editor) {
    QAbstractItemDelegate* delegate = grid->itemDelegate();
    Q_EMIT delegate->commitData(editor);
    Q_EMIT delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The stock delegate commits Enter later from the event queue and lets the key run on to the
// grid first; here Enter and Tab in an editor submit at once and go on to the grid as keys.
class GridKeyDelegate final : public QStyledItemDelegate {
  public:
    explicit GridKeyDelegate(QTableWidget* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (EndsEditing(key->key()) && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                SubmitEditor(grid_, editor);
                QKeyEvent onGrid(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
                QApplication::sendEvent(grid_, &onGrid);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

  private:
    QTableWidget* grid_;
};

class GridKeyFilter final : public QObject {
  public:
    GridKeyFilter(QTableWidget* grid, GridKeyHandler handler)
        : QObject(grid), grid_(grid), handler_(std::move(handler)) {
        grid->setItemDelegate(new GridKeyDelegate(grid));
        grid->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != grid_ || event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        // A key the editor left alone passes up to the grid while the editor is still open.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!IsModifier(key->key()))
            if (QWidget* editor = OpenEditor(grid_)) SubmitEditor(grid_, editor);
        return handler_(key->key(), key->modifiers());
    }

  private:
    QTableWidget* grid_;
    GridKeyHandler handler_;
};

}  // namespace

void OnGridKeys(QTableWidget* grid, GridKeyHandler handler) { new GridKeyFilter(grid, std::move(handler)); }

}  // namespace tesk
