#pragma once
// Calculated projects of the integrated print, made in code in a temporary folder: the marker
// file, the run header and the total tables.

#include <string>

#include "core/base/RecordStream.h"
#include "core/base/ShiftJis.h"
#include "core/calc/CalcRecords.h"
#include "core/calc/ResultOut4.h"
#include "core/results/CalcMemoView.h"
#include "core/state/ProjectState.h"
#include "support/TempDir.h"

namespace tesk::test {

// A calculated project: marker (naming it `folder`), header and totals in `folder` below `tmp`.
inline void WriteAllPrintProject(const TempDir& tmp, const std::string& folder, const BukkenMainRecord& h,
                                 const ResultOut4Record& r) {
    tmp.Write(folder + "/" + kMarkerFileName, Utf8ToSjis(folder) + "\r\n");
    RecordWriter out;
    h.Write(out);
    tmp.Write(folder + "/" + kBukkenMainFile, out.Bytes());
    WriteResultOut4(r, tmp / folder);
}

}  // namespace tesk::test
