#include "gui/plan/FszMain1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"
#include "core/base/RecordStream.h"
#include "core/plan/FszFiles.h"
#include "core/plan/FszMemberOutline.h"
#include "core/state/ProjectState.h"
#include "gui/base/PaintBox.h"
#include "gui/base/QtCanvas.h"
#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

constexpr int kStreetBarX = 20;  // height of the X bar
constexpr int kStreetBarY = 24;  // width of the Y bar

struct ButtonSpec {
    const char* name;
    void (FszFunctions::*click)();
};

// The buttons in FszButton's order; the member buttons go through bbItemClick.
constexpr ButtonSpec kButtons[kFszButtonCount] = {
    {"bbItem1", nullptr},
    {"bbItem2", nullptr},
    {"bbItem3", nullptr},
    {"bbItem4", nullptr},
    {"bbItem5", nullptr},
    {"bbItem6", nullptr},
    {"bbItem7", nullptr},
    {"bbXingOnLine", &FszFunctions::bbXingOnLineClick},
    {"bbXingOffLine", &FszFunctions::bbXingOffLineClick},
    {"bbStLineAdd", &FszFunctions::bbStLineAddClick},
    {"bbRLineAdd", &FszFunctions::bbRLineAddClick},
    {"bbXingDel", &FszFunctions::bbXingDelClick},
    {"bbLineDel", &FszFunctions::bbLineDelClick},
    {"bbStreetName", &FszFunctions::bbStreetNameClick},
    {"bbZoom", &FszFunctions::bbZoomClick},
    {"bbSizeOrg", &FszFunctions::bbSizeOrgClick},
    {"bbAngleLn", &FszFunctions::bbAngleLnClick},
    {"bbObjMaterial", &FszFunctions::bbObjMaterialClick},
};

}  // namespace

TFsz::TFsz(QWidget* parent)
    : QDialog(parent), main_(*this), functions_(main_.Plan(), functionState_, *this, main_.Dir()) {
    setWindowTitle(ToQString(kFszCaption));
    BuildPanels();
}

TFsz::~TFsz() { main_.FormDestroy(); }

int TFsz::Execute(QWidget* parent, bool modal) {
    TFsz form(parent);
    form.setWindowState(Qt::WindowMaximized);
    if (modal) return form.exec();
    form.show();
    form.done(QDialog::Accepted);
    return form.result();
}

template <class F>
void TFsz::Run(F&& handler) {
    // Whatever the plan routines leave unhandled ends in a message, never out of the handler.
    try {
        handler();
    } catch (const FileError& e) {
        ShowFileError(e);
    } catch (const RecordError&) {
        Messages().Error(kFszBrokenMessage);
    }
    PullState();
}

void TFsz::BuildPanels() {
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(2, 2, 2, 2);

    auto* row = new QHBoxLayout;
    cbFloor = new QComboBox(this);
    cbFloor->setObjectName(ToQString("cbFloor"));
    connect(cbFloor, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (pulling_) return;
        Run([&] {
            main_.FloorChange(index);
            functionState_.PartIndex = main_.State().PartIndex;
        });
    });
    row->addWidget(cbFloor);
    cbPart = new QComboBox(this);
    cbPart->setObjectName(ToQString("cbPart"));
    for (const char* item : kFszPartItems) cbPart->addItem(ToQString(item));
    connect(cbPart, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (pulling_ || index < 0) return;
        Run([&] {
            functions_.cbPartChange(kFszPartItems[static_cast<std::size_t>(index)]);
            main_.State().PartIndex = functionState_.PartIndex;
        });
    });
    row->addWidget(cbPart);
    for (int i = 0; i < kFszButtonCount; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(ToQString(kButtons[i].name));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] {
            Run([&] {
                if (kButtons[i].click)
                    (functions_.*kButtons[i].click)();
                else
                    functions_.bbItemClick(i + 1);
            });
        });
        buttons_[i] = b;
        row->addWidget(b);
    }
    auto* copy = new QPushButton(ToQString("コピ-"), this);
    copy->setObjectName(ToQString("bbFzDataCopy"));
    copy->setFocusPolicy(Qt::NoFocus);
    row->addWidget(copy);
    Button2 = new QPushButton(ToQString("外端自動設定"), this);
    Button2->setObjectName(ToQString("Button2"));
    Button2->setFocusPolicy(Qt::NoFocus);
    Button2->hide();
    connect(Button2, &QPushButton::clicked, this,
            [this] { Run([&] { SetOuterEndsClick(main_.Plan(), functions_); }); });
    row->addWidget(Button2);
    Label4 = new QLabel(this);
    Label4->setObjectName(ToQString("Label4"));
    row->addWidget(Label4);
    row->addStretch(1);
    top->addLayout(row);

    auto* view = new QGridLayout;
    view->setSpacing(0);
    pbStreetX = new PaintBox(this, "pbStreetX", [this](QPainter& p) {
        QtCanvas c(p);
        PaintXSpanBar(main_.Plan(), c, pbStreetX->width(), Settings().PlanBackColor);
        PaintXStreetNames(main_.Plan(), c);
    });
    pbStreetX->setFixedHeight(kStreetBarX);
    pbStreetY = new PaintBox(this, "pbStreetY", [this](QPainter& p) {
        QtCanvas c(p);
        PaintYSpanBar(main_.Plan(), c, pbStreetY->width(), pbStreetY->height());
        PaintYStreetNames(main_.Plan(), c);
    });
    pbStreetY->setFixedWidth(kStreetBarY);
    pbPlan = new PaintBox(this, "pbPlan", [this](QPainter& p) {
        RenderPending();
        p.drawImage(0, 0, image_);
    });
    pbPlan->setMinimumSize(1, 1);
    view->addWidget(pbStreetX, 0, 1);
    view->addWidget(pbStreetY, 1, 0);
    view->addWidget(pbPlan, 1, 1);
    // A floor refused as broken may be written again once it is reset or copied into.
    panels_ = new FszPanels(
        this, main_.Plan(), main_.Dir(), [this] { PullState(); },
        [this] { main_.State().FloorRefused = false; });
    connect(copy, &QPushButton::clicked, this, [this] {
        functions_.HighlightFunctionButton();
        panels_->OpenCopy(main_.State().FloorRefused);
    });
    view->addWidget(panels_->CopyPanel(), 1, 2);
    view->addWidget(panels_->EntryPanel(), 1, 3);
    view->setRowStretch(1, 1);
    view->setColumnStretch(1, 1);
    top->addLayout(view, 1);
}

void TFsz::PullState() {
    pulling_ = true;
    const FszWindowState& s = main_.State();
    setWindowTitle(ToQString(s.Caption));
    if (cbFloor->count() != static_cast<int>(s.FloorItems.size())) {
        cbFloor->clear();
        for (const auto& item : s.FloorItems) cbFloor->addItem(ToQString(item));
    }
    cbFloor->setCurrentIndex(s.FloorIndex);
    cbPart->setCurrentIndex(s.PartIndex);
    for (int i = 0; i < kFszButtonCount; ++i) {
        const FszButtonText& t = functionState_.Buttons[static_cast<std::size_t>(i)];
        buttons_[i]->setText(ToQString(t.Caption));
        buttons_[i]->setToolTip(ToQString(t.Hint));
        const bool red = functionState_.Highlighted == static_cast<FszButton>(i);
        buttons_[i]->setStyleSheet(red ? ToQString("color: red;") : QString());
    }
    Button2->setVisible(functionState_.Button2Shown);
    Label4->setText(ToQString(main_.CountLabel()));
    pulling_ = false;
    stale_ = true;
    pbPlan->update();
}

void TFsz::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (shown_) return;
    shown_ = true;
    Run([&] { main_.FormShow(); });
}

void TFsz::done(int result) {
    if (!closed_) {
        bool ok = true;
        Run([&] { ok = main_.FormClose(); });
        if (!ok) return;
        closed_ = true;
    }
    QDialog::done(result);
}

void TFsz::SetFunctionCaptions() { functions_.SetFunctionCaptions(); }
void TFsz::HighlightFunctionButton() { functions_.HighlightFunctionButton(); }
void TFsz::ClearFunctionPanels() { functions_.ClearFunctionPanels(); }

void TFsz::FitAndRepaint() {
    stale_ = true;
    pbPlan->update();
}

void TFsz::CloseWindow() { done(QDialog::Accepted); }

void TFsz::FillInfoPanelLists() { FillNameLists(main_.Plan()); }
void TFsz::FillNameList() { FillListNameBox(main_.Plan()); }
void TFsz::FillBelowLegend() { FillBelowLayerList(main_.Plan()); }

void TFsz::ResetFloor() { panels_->ResetFloor(); }

int32_t TFsz::PlanAreaHeight() const { return pbPlan->height(); }

// Redraws the picture of the plan when the plan or the box changed; the bars follow it.
void TFsz::RenderPending() {
    if (image_.size() != pbPlan->size()) {
        image_ = QImage(pbPlan->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        stale_ = true;
    }
    if (!stale_) return;
    stale_ = false;
    image_.fill(ToQColor(Settings().PlanBackColor));
    if (main_.State().GridLoaded) {
        QPainter p(&image_);
        QtCanvas c(p);
        drawState_.PaintWidth = image_.width();
        drawState_.PaintHeight = image_.height();
        drawState_.PartItem = main_.State().PartIndex;
        FszMemberOutline members(main_.Plan(), c);
        members.PartShowsBeam = drawState_.PartItem == kFzPartBeam;
        FzDraw(main_.Plan(), c, drawState_, &members).PaintPlan();
    }
    pbStreetX->update();
    pbStreetY->update();
}

}  // namespace tesk
