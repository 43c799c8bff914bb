#include "core/base/Formula.h"

namespace tesk {

TFormula::TFormula() : expression_("") {}

void TFormula::SetText(std::string_view text) {
    text_.assign(text);
    expression_.SetExpression(std::string_view(text_).substr(0, kTextCapacity));
    dividedByZero_ = false;
    try {
        value_ = Evaluate();
    } catch (const TEEvaluateError&) {
        // The old value must not pass for the result of the new text.
        value_ = 0;
        dividedByZero_ = true;
        throw;
    }
}

bool TFormula::HasError() const { return dividedByZero_ || expression_.ErrorCode() != ExpressionError::None; }

double TFormula::Evaluate() const {
    return expression_.ErrorCode() == ExpressionError::None ? expression_.Evaluate(symbols_) : 0;
}

FormulaOutcome EvaluateFormula(TFormula& f, std::string_view text, double& value) {
    value = 0;
    try {
        f.SetText(text);
    } catch (const TEEvaluateError&) {
        return FormulaOutcome::DividedByZero;
    }
    if (f.HasError()) return FormulaOutcome::BadFormula;
    value = f.Value();
    return FormulaOutcome::Value;
}

}  // namespace tesk
