#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <memory>

#include "SyntheticBuilding.h"
#include "core/plan/FszApply.h"
#include "core/plan/FszModel.h"
#include "core/plan/FzDraw.h"
#include "gui/base/QtCanvas.h"

namespace {

constexpr int kW = 1600, kH = 1000;

const tesk::FszPointRecord& EndPoint(const tesk::FszPlan& p, int32_t value) {
    return p.Points[static_cast<std::size_t>(tesk::FszEndPoint(p, value))];
}

// Stand-in member outlines: a line per run with its name, a square per point.
class Members final : public tesk::FszApplyPainter {
  public:
    Members(tesk::FszPlan& p, tesk::Canvas& c, tesk::FzDrawState& st) : p_(p), c_(c), st_(st) {}
    void Attach(tesk::FzDraw& d) { draw_ = &d; }

    void DrawLineMember(int32_t street, int32_t first, int32_t last) override {
        const auto& a = EndPoint(p_, p_.Spans[street][first].BeamStart);
        const auto& b = EndPoint(p_, p_.Spans[street][last].BeamEnd);
        c_.pen = {tesk::clBlack, 1, tesk::PenStyle::Solid, tesk::PenMode::Copy};
        c_.MoveTo(a.ScreenX, a.ScreenY);
        c_.LineTo(b.ScreenX, b.ScreenY);
        st_.NameAnchorX = (a.X + b.X) / 2;
        st_.NameAnchorY = (a.Y + b.Y) / 2;
        draw_->DrawMemberName(street, first, last, 0);
    }
    void PrintLineMember(int32_t, int32_t, int32_t) override {}
    void PrintWallFixes(int32_t, int32_t, int32_t) override {}
    void DrawFCPoint(int32_t point) override {
        const auto& q = p_.Points[static_cast<std::size_t>(point)];
        c_.brush = {tesk::clBlack, tesk::BrushStyle::Solid};
        c_.Rectangle(q.ScreenX - 3, q.ScreenY - 3, q.ScreenX + 4, q.ScreenY + 4);
    }

  private:
    tesk::FszPlan& p_;
    tesk::Canvas& c_;
    tesk::FzDrawState& st_;
    tesk::FzDraw* draw_ = nullptr;
};

// The floor of the synthetic building with beam names shown: 5,000 points, 8,086 spans.
std::unique_ptr<tesk::FszPlan> Floor() {
    auto p = tesk::bench::SyntheticFloor();
    p->MemberKind = tesk::kFszBeam;
    return p;
}

void BM_PaintPlan(benchmark::State& state) {
    auto p = Floor();
    QImage image(kW, kH, QImage::Format_RGB32);
    tesk::FzDrawState st;
    st.PaintWidth = kW;
    st.PaintHeight = kH;
    st.ShowNames = true;
    st.PartItem = tesk::kFzPartBeam;
    for (auto _ : state) {
        QPainter painter(&image);
        tesk::QtCanvas c(painter);
        c.brush = {tesk::kFzCheckPanelColor, tesk::BrushStyle::Solid};
        c.FillRect(0, 0, kW, kH);
        Members members(*p, c, st);
        tesk::FzDraw d(*p, c, st, &members);
        members.Attach(d);
        d.PaintPlan();
        benchmark::DoNotOptimize(p->ScreenScale);
    }
}
BENCHMARK(BM_PaintPlan)->Unit(benchmark::kMillisecond);

// The same lines, discs, squares and names drawn straight with QPainter on the positions of
// one paint.
void BM_PlainPainterLoop(benchmark::State& state) {
    auto p = Floor();
    tesk::FitScreenScale(*p, tesk::CalcPlanExtent(*p), kW, kH);
    tesk::UpdateNodeScreenPos(*p);
    tesk::UpdatePointScreenPos(*p);
    QImage image(kW, kH, QImage::Format_RGB32);
    QFont font(tesk::CanvasFontFamily(tesk::kFzFontName));
    font.setPointSizeF(9);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(0, 0, kW, kH, QColor(0xB8, 0xDB, 0xE9));
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(Qt::white);
        for (int s = 0; s < p->StreetCount; ++s)
            for (int k = 0; k < p->SegmentCounts[s]; ++k) {
                const auto& a = p->Nodes[p->Segments[s][k].From];
                const auto& b = p->Nodes[p->Segments[s][k].To];
                painter.drawLine(a.ScreenX, a.ScreenY, b.ScreenX, b.ScreenY);
            }
        for (int i = 0; i < p->NodeCount; ++i)
            painter.drawEllipse(QRect(p->Nodes[i].ScreenX - 2, p->Nodes[i].ScreenY - 2, 5, 5));
        painter.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
        for (int s = 0; s < p->SpanLineCount; ++s)
            for (int k = 0; k < p->SpanCounts[s]; ++k) {
                const auto& a = EndPoint(*p, p->Spans[s][k].BeamStart);
                const auto& b = EndPoint(*p, p->Spans[s][k].BeamEnd);
                painter.drawLine(a.ScreenX, a.ScreenY, b.ScreenX, b.ScreenY);
            }
        painter.setBrush(QColor(0xA0, 0xA0, 0xA0));
        for (int i = 0; i < p->PointCount; ++i)
            painter.drawEllipse(QRect(p->Points[i].ScreenX - 2, p->Points[i].ScreenY - 2, 5, 5));
        painter.setFont(font);
        painter.setBrush(Qt::black);
        // Walls, beams and the footing pass: three runs over every span, names on the beams.
        for (int pass = 0; pass < 3; ++pass)
            for (int s = 0; s < p->SpanLineCount; ++s)
                for (int k = 0; k < p->SpanCounts[s]; ++k) {
                    const auto& a = EndPoint(*p, p->Spans[s][k].BeamStart);
                    const auto& b = EndPoint(*p, p->Spans[s][k].BeamEnd);
                    painter.setPen(QPen(Qt::black, 1));
                    painter.drawLine(a.ScreenX, a.ScreenY, b.ScreenX, b.ScreenY);
                    if (pass == 1)
                        painter.drawText((a.ScreenX + b.ScreenX) / 2 - 5, (a.ScreenY + b.ScreenY) / 2 + 7,
                                         QStringLiteral("G1"));
                }
        for (int i = 0; i < p->PointCount; ++i)
            painter.drawRect(QRect(p->Points[i].ScreenX - 3, p->Points[i].ScreenY - 3, 7, 7));
    }
}
BENCHMARK(BM_PlainPainterLoop)->Unit(benchmark::kMillisecond);

}  // namespace
