#include "core/base/Formula.h"

#include "core/base/Messages.h"

namespace tesk {

TFormula::TFormula() : expression_("") {}

void TFormula::SetText(std::string_view text) {
    text_.assign(text);
    dividedByZero_ = false;
    try {
        // Most texts are plain arithmetic: those skip the parse and the tree (one that divides
        // by zero throws from there, and stays plain).
        plain_ = true;
        const std::optional<double> plain = PlainArithmeticValue(Parsed());
        plain_ = plain.has_value();
        if (!plain_) expression_.SetExpression(Parsed());
        value_ = plain_ ? *plain : Evaluate();
    } catch (const TEEvaluateError&) {
        // The old value must not pass for the result of the new text.
        value_ = 0;
        dividedByZero_ = true;
        throw;
    }
}

bool TFormula::HasError() const {
    return dividedByZero_ || (!plain_ && expression_.ErrorCode() != ExpressionError::None);
}

double TFormula::Evaluate() const {
    if (plain_) return PlainArithmeticValue(Parsed()).value_or(0);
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
