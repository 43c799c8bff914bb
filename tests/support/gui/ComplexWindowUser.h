#pragma once
// The composite window opened on a screen of 1366 x 768 and used as its user does: buttons
// clicked, plan points in metres found as pixels of the plan view, entries typed into.

#include <QLineEdit>
#include <QPoint>
#include <QPushButton>
#include <QString>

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
