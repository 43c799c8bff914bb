#pragma once
// The composite window opened on a screen of 1366 x 768 and used as its user does: buttons
// clicked, plan points in metres found as pixels of the plan view, entries typed into.

#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QString>
#include <optional>

#include "gui/composite/ComplexImageView.h"
#include "gui/composite/ComplexMain1.h"
#include "support/gui/GuiInput.h"

namespace tesk::test {

struct ComplexWindowUser {
    ComplexWindowUser() {
        form.resize(1366, 740);
        shown = ShowActive(&form);
        plan = form.findChild<ComplexImageView*>("PaintBox1");
        section = form.findChild<ComplexImageView*>("PaintBox2");
        detail = form.findChild<ComplexImageView*>("PaintBox4");
    }
    ComplexMain& Main() { return form.Main(); }
    void Click(const char* name) {
        auto* b = form.findChild<QPushButton*>(name);
        ClickAt(b, b->rect().center());
    }
    // The plan point (x, y) in metres as a pixel of the plan view.
    QPoint PlanPixel(float x, float y) {
        const ComplexView& v = Main().State().View;
        return {v.PlanX(x), v.PlanY(y)};
    }
    // The mouse moved onto the point, then a click there.
    static void ClickOn(ComplexImageView* view, QPoint at) {
        MouseAt(view, QEvent::MouseMove, at, Qt::NoButton);
        ClickAt(view, at);
    }
    // 梁増打, then G1 (object 2) clicked on the plan at (0, 3).
    bool PickG1() {
        Click("Button1");
        ClickOn(plan, PlanPixel(0, 3));
        return Main().State().RepresentativeBeam == 2;
    }
    // The views drawn, so that the detail cut takes the section's levels; then the middle of an
    // edge of the cut clicked: 0 and 2 the sides, 1 the bottom, 3 the top. The cut shown, none
    // when there is no cut.
    const std::optional<DetailCut>& ClickDetailEdge(int edge) {
        section->Invalidate();
        section->Image();
        detail->Invalidate();
        detail->Image();
        const std::optional<DetailCut>& cut = Main().State().DetailCutShown;
        if (!cut) return cut;
        const ComplexView& v = Main().State().View;
        const float midX = (cut->D1 + cut->D2) / 2, midY = (cut->Top + cut->Bottom) / 2;
        const float edges[4][2] = {{cut->D1, midY}, {midX, cut->Bottom}, {cut->D2, midY}, {midX, cut->Top}};
        ClickOn(detail, {v.DetailX(edges[edge][0]), v.DetailY(edges[edge][1])});
        return cut;
    }
    const std::optional<DetailCut>& ClickBottomFace() { return ClickDetailEdge(1); }
    void Type(const char* entry, const char* text) {
        auto* edit = form.findChild<QLineEdit*>(entry);
        ClickAt(edit, edit->rect().center());
        TypeText(QString::fromUtf8(text));
        TypeKey(Qt::Key_Return);
    }
    Tcomplex form;
    bool shown = false;
    ComplexImageView *plan = nullptr, *section = nullptr, *detail = nullptr;
};

}  // namespace tesk::test
