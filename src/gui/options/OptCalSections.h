#pragma once
// The section-list page of the option formula window (stairs and the miscellaneous groups):
// the sizes, the bar rows and the pictures from which an entry's formulas are made.

#include <QPixmap>

class QKeyEvent;
class QLineEdit;
class QObject;
class QTableWidget;
class QComboBox;

namespace tesk {

class PaintBox;
class TOptCal;
struct OptCalState;

class OptSectionPage {
  public:
    OptSectionPage(TOptCal& window, OptCalState& state);

    // The page's controls as the state says: open or closed, filled from the working record.
    void Sync();
    void Layout();
    // The bar grid editor's keys; true when taken.
    bool Key(QObject* watched, QKeyEvent* event);

  private:
    void ToListClick();
    void ToFormulaClick();
    void ShowPage(bool open);
    void Fill();
    void FillBars();
    bool SizeKey(QTableWidget* grid, int key);
    void OpenListEditor(int col, int row);
    void ListCellClicked(int row, int col);
    void TemplateChosen(int item);
    void PaintPictures(class QPainter& painter);

    TOptCal& w_;
    OptCalState& s_;
    QTableWidget* sizes1_;
    QTableWidget* sizes2_;
    QTableWidget* bars_;
    QLineEdit* edStepList_;
    QComboBox* cbStepType_;
    PaintBox* picture1_;
    PaintBox* picture2_;
    QPixmap rail_;  // the handrail picture, drawn with picture 1
};

}  // namespace tesk
