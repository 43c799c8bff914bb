#include "core/base/Formula.h"

#include "core/base/Messages.h"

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

bool FormulaCharactersAllowed(std::string_view text, std::string_view allowed) {
    if (text.find_first_not_of(allowed) == std::string_view::npos) return true;
    Messages().Error(kFormulaBadCharacter);
    return false;
}

bool FormulaEvaluates(TFormula& f, std::string_view text) {
    double value = 0;
    switch (EvaluateFormula(f, text, value)) {
        case FormulaOutcome::BadFormula:
            Messages().Error(kFormulaBadText);
            return false;
        case FormulaOutcome::DividedByZero:
            Messages().Error(kFormulaDivideByZero);
            return false;
        case FormulaOutcome::Value:
            break;
    }
    return true;
}

}  // namespace tesk
