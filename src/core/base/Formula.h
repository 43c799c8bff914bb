#pragma once
// The evaluator behind every computed quantity: variables are set, then the formula text,
// which is parsed and evaluated at once; the caller reads HasError and Value.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/base/CLike.h"
#include "core/base/SymTable.h"

namespace tesk {

class TFormula {
  public:
    static constexpr std::size_t kTextCapacity = 255;  // characters beyond are not parsed

    TFormula();

    // Stores the text, parses its first kTextCapacity characters and sets Value. On a
    // division by zero Value becomes 0 and HasError true, then TEEvaluateError is thrown.
    void SetText(std::string_view text);
    const std::string& Text() const { return text_; }
    // The value computed by the last SetText; later variable changes do not reach it.
    double Value() const { return value_; }
    // True for a text that did not parse and after a division by zero.
    bool HasError() const;
    // The parse's error code (ExpressionError); a division by zero leaves it 0.
    int ErrorCode() const { return plain_ ? 0 : static_cast<int>(expression_.ErrorCode()); }
    // Value of the parsed text with the current variables, 0 when it did not parse; throws
    // TEEvaluateError on a division by zero without touching Value or HasError.
    double Evaluate() const;
    // Values persist for the life of the formula and are seen by every later text.
    void SetVariable(std::string_view name, double value) { symbols_.SetValue(name, value); }

  private:
    std::string_view Parsed() const { return std::string_view(text_).substr(0, kTextCapacity); }

    std::string text_;
    TCLikeExpression expression_;
    TSymbolTable symbols_;
    double value_ = 0;
    bool dividedByZero_ = false;
    bool plain_ = false;  // the text took PlainArithmeticValue, not the parse
};

// The messages of the formula checks of the input windows.
inline constexpr const char* kFormulaBadCharacter = "使用できない文字が表記されています";
inline constexpr const char* kFormulaBadText = "式の表記が正しくありません";
inline constexpr const char* kFormulaDivideByZero = "ゼロによる除算はできません";

enum class FormulaOutcome { Value, BadFormula, DividedByZero };
// SetText without letting a division by zero escape; the value is 0 unless the outcome is Value.
FormulaOutcome EvaluateFormula(TFormula& f, std::string_view text, double& value);

// The checks of a typed formula, each showing its message when it refuses: every character
// one of `allowed`; the text parsed and evaluated without a division by zero.
bool FormulaCharactersAllowed(std::string_view text, std::string_view allowed);
bool FormulaEvaluates(TFormula& f, std::string_view text);

}  // namespace tesk
