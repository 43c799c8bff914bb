#pragma once
// The member-list window: one page per member type, the entry name and floor boxes and the
// size grid of the working entry. The lists and the working entry live in core (ListMenu);
// the window shows them and hands over what the user chose.

#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "core/lists/LstCellEdit.h"
#include "core/lists/LstDisplay.h"
#include "core/lists/LstEntry.h"
#include "core/lists/LstPictures.h"

class QKeyEvent;

class QFocusEvent;
class QKeyEvent;
class QLineEdit;

namespace Ui {
class TListMenu;
}

namespace tesk {

class LstPictureBox;
class LstEditParts;
class LstColumnPanel;
class LstSlabPanel;

class TListMenu : public QDialog {
    Q_OBJECT
  public:
    explicit TListMenu(QWidget* parent = nullptr);
    ~TListMenu() override;

    // Shows the window modally; returns the dialog result.
    static int Execute(QWidget* parent);

    const ListMenu& State() const { return m_; }

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormShow();
    // The project has void-slab entries, which only old projects bring.
    bool HasVoidSlabs() const;
    void OpenPage(int32_t kind);
    void FillFloorBoxes();
    void ShowLstEntry(bool showName = true);
    // Shows what the page shows of an entry: loaded by ShowLstEntry or the working one.
    void ShowView(LstEntryView view);
    void FillLstNameBox();
    void FillNameItems(const QString& text);  // the names of the list, the box showing `text`
    void EnablePageControls();
    // Runs a handler; a file that cannot be written ends in the program's own message.
    template <class F>
    void Guarded(F&& step);

    bool KeyFilter(QWidget* target, QKeyEvent* event);
    bool FocusFilter(QObject* watched, QFocusEvent* event);

    void pcListControlChange(int index);
    void pcListControlEnter();
    void pcListControlExit();
    void cbLstNameChoice(int index);
    void cbLstFloorChange(int index);
    void cbLstNameEnter();
    void cbCopyEnter();
    void cbCopyKeyEnter();
    void cbCopyFlChange(int index);
    void bnEraseClick();
    void bnReInputClick();
    void RegisterNext(bool fillNames);
    void PreviousClick();
    void NextClick();
    void FloorUpClick();
    void FloorDownClick();
    void EscapeKey();
    void HoopEditKey();
    void TabKey();

    // The overview window (LstMenuOverview.cpp).
    void btSecLstClick();
    // The pictures of the working entry (LstMenuPictures.cpp): 1 girders only, 2 and 3 also
    // footings, columns and base columns; the other pages hide them. RedrawPictures is called
    // after the entry on show changes. Qt repaints a box whenever it is uncovered, so the
    // pictures stay drawn while PictureRedraw is 2 instead of being drawn once.
    void CreatePictureBoxes();
    void RedrawPictures();
    void PaintPicture(int32_t box, Canvas& c);
    std::array<LstPictureBox*, 3> pictures_{};
    GirderPicValues girderPictures_;
    // The footings as saved (SavedFootings), read once per visit of the girder page for its
    // pictures and its continuous-footing box.
    const std::vector<FootingLstRecord>& GirderPageFootings();
    std::vector<FootingLstRecord> girderFootings_;
    bool girderFootingsRead_ = false;
    // Cell editors and the common controls of every page (LstMenuEdit.cpp).
    friend class LstEditParts;
    void CreateEditControls();
    void ShowEditControls();
    // The editor of additional-part grid `grid` (1..3) on column 1 of `row`.
    void PlaceAddEditor(int32_t grid, int32_t row);
    void PlaceCellEditor(int32_t col, int32_t row, int32_t grid);
    void GoToCell(const NavTarget& target);
    void OpenCellEditor(int32_t grid, int32_t col, int32_t row);
    void OpenAddCell(int32_t col, int32_t row, int32_t grid);
    void ShowCellResult(const CellKeyResult& result);
    void ShowAddRow(int32_t grid, int32_t row);
    void ShowAddMemo(int32_t grid);
    void ToggleAddMemoAfterF1(int32_t grid);
    bool EditEvent(QObject* watched, QEvent* event);
    bool EditorKey(int32_t grid, QKeyEvent* key);
    bool AddEditorKey(int32_t grid, QKeyEvent* key);
    void GridClicked(int32_t grid, int row, int column);
    void SizeGridEntered();
    void FillTypeBoxes();
    // Gone before the window's widgets are, so that their last events reach none of this.
    std::unique_ptr<LstEditParts, void (*)(LstEditParts*)> edit_{nullptr, nullptr};
    // Entry display and the dress of the grids per member type (LstMenuShow.cpp). The panels
    // of other controls read what the entry on show sets through EntryView().
  public:
    const LstEntryView& EntryView() const { return view_; }

  private:
    // Shows or hides the rebar and cut-out grid rows that only void slabs use.
    void ShowVoidRows(bool visible);
    void SetLstGridSizes();
    // Before the members go: the children, destroyed after them, send this window nothing.
    void StopLstGrids();
    void SetLstGridCaptions();
    void SizeLstGrids();
    // The zone labels of slabs and pressure slabs over the column pairs of the bar grid.
    void CreateSlabZoneLabels();
    void PlaceSlabZoneLabels();
    QWidget* slabZones_ = nullptr;
    void ShowEntryView();
    LstEntryView view_;
    // The own controls of the column, base-column, slab and pressure-slab pages
    // (LstMenuOwnPanels.cpp).
    void CreateOwnPanels();
    void ShowOwnPanels();
    void ConnectColumnLink();
    void btnBColumnClick();
    // The void-slab page: shown only for a project that has void-slab entries, it draws the
    // six zones of the entry on show.
    void CreateVoidPage();
    void ShowVoidPage();
    std::array<LstPictureBox*, 6> voidZones_{};
    QLineEdit* voidPitch_ = nullptr;
    LstColumnPanel* columnPanel_ = nullptr;
    LstColumnPanel* baseColumnPanel_ = nullptr;
    LstSlabPanel* slabPanel_ = nullptr;
    LstSlabPanel* rplatePanel_ = nullptr;
    bool columnLinkConnected_ = false;

    std::unique_ptr<Ui::TListMenu> ui_;  // the form, LstMenu1.ui
    ListMenu m_;
    bool showing_ = false;  // the boxes are being filled: their change signals are not the user's
};

}  // namespace tesk
