#pragma once
// Girders on floor 1 of the open calculation window's store, for the tests of the girder engine.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/calc/CalcMenu.h"
#include "core/calc/members/GirderCalcS.h"
#include "core/state/ProjectState.h"
#include "support/ScriptedMessages.h"
#include "support/TempDir.h"

namespace tesk::test {

// A span line of floor 1 named `street` through the plan nodes `nodes`, one span per girder
// name; with `letters` its end letters are "A" at the line's two ends and "C" inside.
inline void AddGirderSpanLine(TCalcMenu& menu, const std::string& street, const std::vector<int32_t>& nodes,
                              const std::vector<std::string>& names, bool letters = true) {
    CalcFloorPlan& plan = menu.Plans->Floors[1];
    for (std::size_t i = 0; i < names.size(); ++i) {
        PlanSpanRecord r;
        r.Span.BeamStart = nodes[i];
        r.Span.BeamEnd = nodes[i + 1];
        r.Span.BeamName.Set(names[i]);
        if (letters) {
            r.Span.BeamEndCodeStart.Set(i == 0 ? "A" : "C");
            r.Span.BeamEndCodeEnd.Set(i + 1 == names.size() ? "A" : "C");
        }
        plan.PlanSpans.push_back(r);
    }
    menu.Plans->FszData[1].SpansPerLine.push_back(static_cast<int32_t>(names.size()));
    menu.Plans->FszData[1].StreetNames.push_back(street);
}

// One span line of girders, one per name, 0.40 x 0.80 and listed for concrete and formwork
// (unless `quantities` is false), between 0.6 m columns C1 at `xs` on y = 0; the line's street
// is Y1. The store's floor count becomes 1.
inline void AddGirderLine(TCalcMenu& menu, std::initializer_list<float> xs,
                          const std::vector<std::string>& names, bool quantities = true) {
    menu.FloorCount = 1;
    CalcFloorPlan& plan = menu.Plans->Floors[1];
    std::vector<int32_t> nodes;
    for (float x : xs) {
        FszPointRecord p;
        p.X = x;
        p.Name.Set("C1");
        nodes.push_back(static_cast<int32_t>(plan.PlanPoints.size()));
        plan.PlanPoints.push_back(p);
        plan.PlanRubble.push_back(kPlanUnset);
    }
    AddGirderSpanLine(menu, "Y1", nodes, names, false);
    for (const std::string& name : names) {
        GirderLstRecord g;
        g.Name.text = name;
        g.Sections = {GirderSection{0.4f, 0.8f, 0, 0}, {0.4f, 0.8f, 0, 0}, {0.4f, 0.8f, 0, 0}};
        g.CalcConcrete = g.CalcFormwork = quantities ? 1 : 0;
        menu.Lists.Lists.Girders[1].push_back(g);
    }
    ColumnLstRecord c;
    c.Name.text = "C1";
    c.ShapeType = 1;
    c.Size3 = {0.6f, 0.6f, 0};
    menu.Lists.Lists.Columns[1].push_back(c);
}

// The 2.00 m square footing F1 (base -1.00, upright height 0.50, flat, formwork computed in
// type 4) and the 0.60 m square base column C1 standing on it on floor 2.
inline void AddFootingUnderBaseColumn(TCalcMenu& menu) {
    BaseColumnLstRecord above;
    above.Name.text = "C1";
    above.ShapeType = 1;
    above.Size3 = {0.6f, 0.6f, 0};
    menu.Lists.Lists.BaseColumns[2].push_back(above);
    FootingLstRecord f;
    f.Name.text = "F1";
    f.ShapeType = 1;
    f.Size3 = {2.0f, 2.0f, 0};
    f.H1 = 0.5f;
    f.H3 = -1.0f;
    f.CalcFormwork = 1;
    f.FormworkType = 4;
    menu.Lists.Lists.Footings.push_back(f);
}

// The calculation window open on a fresh work folder with the girder engine entered; the
// program's state is restored when it goes.
struct GirderEngineWindow {
    GirderEngineWindow() {
        AppState().WorkDir = dir.Path();
        RegisterGirderEngine(menu);
    }
    ~GirderEngineWindow() { AppState() = saved; }
    GirderEngineWindow(const GirderEngineWindow&) = delete;
    GirderEngineWindow& operator=(const GirderEngineWindow&) = delete;

    // The girder engine on floor 1.
    void Run() {
        menu.Work->CalcFloor = 1;
        menu.Work->CalcType = kMemberGirder;
        menu.EngineOf(kMemberGirder)();
    }

    const ProjectState saved = AppState();
    TempDir dir;
    ScriptedMessages messages;
    CalcMenuLifetime window{0};
    TCalcMenu& menu = CalcMenu();
};

}  // namespace tesk::test
