#pragma once
// The reference-data window: the slab edges of SlabEdgeList.h with their connected lengths, a
// width B and the areas, totalled, saved under a name and loaded again. The window shows the
// grid and forwards its buttons.

#include <QDialog>

#include "core/results/SlabEdgeList.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace tesk {

class TTeskAvailable : public QDialog {
    Q_OBJECT
  public:
    explicit TTeskAvailable(QWidget* parent = nullptr);

    static void Execute(QWidget* owner);

    void done(int result) override;

    QTableWidget* sgrMainDisplay = nullptr;
    QComboBox* cbMemoFlA = nullptr;
    QComboBox* cbItems = nullptr;
    QLineEdit* edNomikomi = nullptr;
    QPushButton* Panel4 = nullptr;
    QPushButton* Panel5 = nullptr;
    QLineEdit* edResult = nullptr;
    QComboBox* cbFileName1 = nullptr;

    // Rows 1..the listed count as the grid shows them, edits included.
    std::vector<EdgeRow> RowsShown() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowList();
    void ShowRows(const std::vector<EdgeRow>& rows, int gridRows, bool headers);
    void Recalc();
    void SpreadB();
    void Save();
    void Load();
    void Guarded(const std::function<void()>& handler);

    int32_t floor_ = 0;
    int32_t count_ = 0;
};

// Enters the window into the calculation window's openers.
void RegisterReferenceDataWindow();

}  // namespace tesk
