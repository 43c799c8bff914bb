// Length texts and added bar formulas on any text: a girder with every letter set and a shiyo
// whose symbols have coefficients of their own, so that expansions nest.
#include <memory>

#include "FuzzSupport.h"
#include "core/calc/CalcFormulas.h"
#include "core/calc/CalcLength.h"
#include "core/state/ProjectState.h"

namespace {

std::unique_ptr<tesk::ShiyoData> FuzzShiyo() {
    auto shiyo = std::make_unique<tesk::ShiyoData>();
    tesk::ShiyoSymbolTable& t = shiyo->Symbols[0];
    t.Symbols[0] = "L1";
    t.Symbols[1] = "L2";
    t.Symbols[2] = "K";
    t.GradeRows[0] = tesk::kNoGradeName;
    t.Values[0][0] = "40d&L2";
    t.Values[1][0] = "L1#0.5";  // refers back to L1
    t.Values[2][0] = "(h+N1)*2";
    return shiyo;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const auto shiyo = FuzzShiyo();
    const auto work = std::make_unique<tesk::CalcWork>();
    tesk::CalcWork& w = *work;
    w.Shiyo = shiyo.get();
    w.CalcType = tesk::kMemberGirder;
    w.Member.SpanL = 6;
    w.Setup.GirderLetterH = 0.5f;
    w.Setup.GirderLetterA = 0.1f;
    w.Setup.GirderLetterW = 0.3f;
    w.Setup.LetterCG = 0.6f;
    w.Member.GirderA = 0.4f;
    const std::string_view text = tesk::fuzz::Bytes(data, size);
    tesk::AppState().CalcCancel = 0;
    tesk::EvalLengthText(w, text, 22);
    tesk::EvalParenFormula(w, text);
    tesk::ExpandIronFormula(w, text, 13);
    tesk::SubstMemberLetters(w, text);
    return 0;
}
