#pragma once
// The project of the total CSV tests with the memo print settings kept around each test, and
// a look at the sheets of the memo reports drawn on a 3310 x 2380 dot page (W 3300, H 2280,
// unit 293, x0 2, y0 190; 14 columns of 235 and 39 lines of 53 dots; bottom 2227; texts
// 293/60 = 4 right of and 190/20 = 9 below their cell's corner).

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/results/MemoPageFrame.h"
#include "core/results/MemoTableSheet.h"
#include "support/RecordingCanvas.h"
#include "support/TotalsCsvFixture.h"

namespace tesk::test {

class MemoReportFixture : public TotalsCsvFixture {
  protected:
    void SetUp() override {
        TotalsCsvFixture::SetUp();
        savedPrint = MemoPrint();
    }
    void TearDown() override {
        MemoPrint() = savedPrint;
        TotalsCsvFixture::TearDown();
    }

    static RecordingCanvas Draw(const MemoSheetDrawer& sheet) {
        RecordingCanvas c(3310, 2380);
        sheet(c);
        return c;
    }
    // The calls of `expected` the canvas did not record.
    static std::vector<std::string> Missing(const RecordingCanvas& c,
                                            std::initializer_list<const char*> expected) {
        std::vector<std::string> missing;
        for (const char* call : expected)
            if (std::find(c.calls.begin(), c.calls.end(), call) == c.calls.end()) missing.push_back(call);
        return missing;
    }
    // Whether the canvas recorded a call beginning with `start`.
    static bool Drew(const RecordingCanvas& c, const std::string& start) {
        return std::any_of(c.calls.begin(), c.calls.end(),
                           [&start](const std::string& call) { return call.starts_with(start); });
    }

    MemoPrintSettings savedPrint;
};

}  // namespace tesk::test
