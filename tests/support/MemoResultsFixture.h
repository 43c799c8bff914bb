#pragma once
// The results the memo view is tested on: column C1 of floor 2 with one main-bar line (12.00),
// its level-2 record (4 pieces, 2.40 of concrete Fc24) and the run's project record "試験物件".
// `withFormula` gives the bar line its grade, diameter, formula and count texts too.

#include <vector>

#include "core/base/RecordStream.h"
#include "core/calc/CalcLevels.h"
#include "support/TempDir.h"

namespace tesk::test {

inline void WriteColumnMemoResults(const TempDir& work, bool withFormula = false) {
    Level1Record head;
    head.ItemName.Set("C1");
    Level1Record bar;
    bar.ItemCode = 2101;
    bar.ItemName.Set("主筋");
    bar.Value.Set("12.00");
    if (withFormula) {
        bar.Kind.Set("SD345");
        bar.Dia.Set("D22");
        bar.Formula.Set("(3.50+0.80*2+35*0.022)*12");
        bar.Count.Set("57.18");
    }
    work.Write("C-Level1_2.tes", CountedRecordsImage(std::vector<Level1Record>{head, bar}));
    Level2Record c1;
    c1.Name.Set("C1");
    c1.Q.Pieces = 4;
    c1.Q.Concrete[0].Set("2.40");
    work.Write("C-Level2_2.tes", CountedRecordsImage(std::vector<Level2Record>{c1}));
    BukkenMainRecord main;
    main.ProjectName.Set("試験物件");
    main.ConcreteNames[0].Set("Fc24");
    RecordWriter out;
    main.Write(out);
    work.Write("BukkenMain.tes", out.Take());
}

}  // namespace tesk::test
