#pragma once
// The input-defaults window: formwork names, bar table, below-member items and layers, girder
// web-bar rules and the joint switches, on five pages. Closing it writes the tables.

#include <QDialog>
#include <array>
#include <memory>

#include "core/project/MxRange.h"

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace Ui {
class TMxRange;
}

namespace tesk {

class TMxRange : public QDialog {
    Q_OBJECT
  public:
    explicit TMxRange(QWidget* parent = nullptr);
    ~TMxRange() override;

    // Shows the window modally; the dialog's result.
    static int Execute(QWidget* parent);

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    void FillPage();
    void FocusPage();
    void FillBelow();
    void OnFocusChanged(QWidget* old, QWidget* now);
    // The keys the grids handle themselves, typed in a grid or in its cell editor (`text` is
    // the editor's text, else the cell's).
    bool WantsKey(const QTableWidget* grid, int key, Qt::KeyboardModifiers modifiers, bool inEditor) const;
    void GridKey(QTableWidget* grid, int key, Qt::KeyboardModifiers modifiers, const QString& text);
    void ApplyEntry(QTableWidget* grid, const GridEntry& entry);
    void MoveBarEditor(EditorKey key);
    void GirderEnter(GirderEdit edit);

    std::unique_ptr<Ui::TMxRange> ui_;  // the form, MxRange1.ui
    std::array<QLineEdit*, kGirderEditCount> girderEdits{};
    std::array<QCheckBox*, kJointFlagCount> jointBoxes{};
    QMetaObject::Connection focusWatch_;
    bool closing_ = false;
};

}  // namespace tesk
