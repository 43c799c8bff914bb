#include "gui/project/HeadGrid.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace tesk {

HeadGrid::HeadGrid(QWidget* parent) : QTableWidget(parent) {
    verticalHeader()->hide();
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setInputMethodHints(Qt::ImhPreferLatin);
}

void HeadGrid::keyPressEvent(QKeyEvent* e) {
    const auto mods = e->modifiers();
    const bool chord = (mods & Qt::ControlModifier) && (mods & Qt::ShiftModifier) && (mods & Qt::AltModifier);
    if (onSwitchKey && chord &&
        (e->key() == Qt::Key_D || (e->key() == Qt::Key_4 && (mods & Qt::KeypadModifier)))) {
        onSwitchKey();
        return;
    }
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // An editor passes its Enter on to the grid; the edit's end reports it then.
            if (state() != EditingState && onEnter && currentRow() >= 0) onEnter(currentRow());
            e->accept();
            return;
        case Qt::Key_Up:
            if (currentRow() <= 0) {
                MoveOut(false);
                return;
            }
            break;
        case Qt::Key_Down:
            if (currentRow() >= rowCount() - 1) {
                MoveOut(true);
                return;
            }
            break;
        default:
            break;
    }
    QTableWidget::keyPressEvent(e);
}

void HeadGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableWidget::closeEditor(editor, hint);
    if (hint == QAbstractItemDelegate::SubmitModelCache && onEnter && currentRow() >= 0)
        onEnter(currentRow());
}

}  // namespace tesk
