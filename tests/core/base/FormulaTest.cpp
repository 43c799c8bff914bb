#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/CLike.h"
#include "core/base/Formula.h"
#include "core/base/SymTable.h"

namespace tesk {
namespace {

using namespace std::string_view_literals;

struct ValueCase {
    std::string_view text;
    double expected;
};

void ExpectValues(TFormula& formula, std::initializer_list<ValueCase> cases) {
    for (const auto& c : cases) {
        formula.SetText(c.text);
        EXPECT_FALSE(formula.HasError()) << c.text;
        EXPECT_EQ(formula.ErrorCode(), 0) << c.text;
        EXPECT_EQ(formula.Value(), c.expected) << c.text;
    }
}

TEST(Formula, AppliesPrecedenceAndLeftAssociativity) {
    TFormula formula;
    ExpectValues(formula, {
                              {"1+2*3", 7},
                              {"(1+2)*3", 9},
                              {"7-2-1", 4},
                              {"8/2/2", 2},
                              {"10-4/2", 8},
                              {"2*(3+(4-1))*2", 24},
                              {"1+1==2", -1},      // arithmetic binds tighter than a comparison
                              {"2>1==1>0", -1},    // a comparison binds tighter than ==
                              {"3>2>1", 0},        // (3>2)>1 is -1>1
                              {"1 || 2 && 0", 1},  // && binds tighter than ||
                              {"6 || 1==1", -1},
                              {"!0*2", -2},  // ! binds tighter than *
                              {"-2*-3", 6},
                          });
}

TEST(Formula, RoundsEveryStepToDouble) {
    TFormula formula;
    ExpectValues(formula, {
                              {"0.1+0.2", 0.1 + 0.2},
                              {"(0.45+0.3)*2*3.5", (0.45 + 0.3) * 2 * 3.5},
                              {"2.40*2.00*0.50+0.91", 2.40 * 2.00 * 0.50 + 0.91},
                              {"3.50+0.25*2+1.00*1.00", 3.50 + 0.25 * 2 + 1.00 * 1.00},
                              {"1/3*3-1", 1.0 / 3 * 3 - 1},
                              {"0.1*3", 0.1 * 3},
                          });
}

TEST(Formula, ReadsUnsignedDecimalNumbers) {
    TFormula formula;
    ExpectValues(formula, {
                              {".5", 0.5},
                              {"5.", 5},
                              {".", 0},
                              {"007.250", 7.25},
                              {"  12  ", 12},
                              {"123456789012345678901234567890", 123456789012345678901234567890.0},
                              {"0.30000000000000004", 0.30000000000000004},
                              {"1e5", 0},  // the number 1 followed by the unknown name e5
                          });
}

TEST(Formula, ConvertsNumbersToTheNearestDouble) {
    // Digit runs of every length up to 24 with the point anywhere, against the library's
    // correctly rounded conversion.
    TFormula formula;
    std::uint32_t seed = 12345;
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
    for (int i = 0; i < 3000; ++i) {
        const std::size_t length = 1 + next() % 24;
        std::string text;
        for (std::size_t k = 0; k < length; ++k) text += static_cast<char>('0' + next() % 10);
        text.insert(next() % (length + 1), ".");
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        formula.SetText(text);
        ASSERT_FALSE(formula.HasError()) << text;
        EXPECT_EQ(formula.Value(), expected) << text;
    }
}

TEST(Formula, ComparesToMinusOneOrZero) {
    TFormula formula;
    ExpectValues(formula, {
                              {"2>1", -1},
                              {"2<1", 0},
                              {"1==1", -1},
                              {"1!=1", 0},
                              {"2>=2", -1},
                              {"2<=1", 0},
                              {"1<=1", -1},
                              {"3>=4", 0},
                              {"0.1+0.2==0.3", 0},
                              {"1 != 2", -1},
                          });
}

TEST(Formula, CombinesTruncatedIntegersBitwise) {
    TFormula formula;
    ExpectValues(formula, {
                              {"2>1 && 3>2", -1},
                              {"1 && 2", 0},
                              {"2 || 1", 3},
                              {"3 && 6", 2},
                              {"2.9 && 3", 2},
                              {"4294967297 && 1", 1},              // only the low 32 bits count
                              {"2147483648 || 0", -2147483648.0},  // and they are signed
                              {"4294967295 && 4294967295", -1},
                              {"!0", -1},
                              {"!1", -2},
                              {"!2.7", -3},
                              {"-!0", 1},
                              {"2*!0", -2},
                              {"!x", -1},  // an unknown name is 0
                              {"0 || 0.9", 0},
                          });
}

TEST(Formula, StaysDefinedForOperandsOutsideTheIntegerRange) {
    TFormula formula;
    formula.SetVariable("huge", 1e300);
    formula.SetVariable("nan", std::numeric_limits<double>::quiet_NaN());
    formula.SetVariable("inf", -std::numeric_limits<double>::infinity());
    formula.SetVariable("neg", -4294967296.5);
    formula.SetVariable("frac", -2.7);
    ExpectValues(formula, {
                              {"!huge", -1},  // 1e300 is a multiple of 2^64
                              {"huge && (0-1)", 0},
                              {"!nan", -1},
                              {"nan || 5", 5},
                              {"!inf", -1},
                              {"!neg", 4294967295},
                              {"neg || 0", 0},
                              {"!frac", 1},  // -2.7 truncates to -2, not -3
                              {"frac && (0-1)", -2},
                              {"!9223372036854777856", 9223372036854773760.0},
                          });
}

TEST(Formula, AppliesTheSignRules) {
    TFormula formula;
    ExpectValues(formula, {
                              {"-3+5", 2},
                              {"2*-3", -6},
                              {"3--2", 5},
                              {"2/-4", -0.5},
                              {"+3", 3},
                              {"-+3", -3},
                              {"+-3", -3},
                              {"2*+3", 6},
                              {"-(2+3)", -5},
                              {"1 - -1", 2},
                              {"3---2", -1},  // the second unary minus takes the 3: (-3)-(-2)
                          });
}

TEST(Formula, KeepsTheLastOfJuxtaposedOperands) {
    TFormula formula;
    ExpectValues(formula, {
                              {"2 3", 3},
                              {"1+2 3", 5},
                              {"(1)(2)", 2},
                              {"1+(2 3)", 5},
                              {"2 -3", -1},
                              {"1/0 2", 0},    // the division takes 0 and 2, the 1 is dropped
                              {"(1/0) 2", 2},  // a dropped operand is never evaluated
                              {"a b", 0},
                          });
}

TEST(Formula, ReportsErrorsWithValueZero) {
    struct Case {
        std::string_view text;
        int code;
    } cases[] = {
        {"", 2},      {"   ", 2},     {"(1+2", 3}, {"1+2)", 3},  {"((1)", 3},   {"1.2.3", 4},
        {"1.5.", 4},  {"1 2.3.4", 4}, {"1#2", 1},  {"#", 1},     {"1&2", 1},    {"1|2", 1},
        {"1=2", 1},   {"1\t+2", 1},   {"１", 1},   {"(-3)", 2},  {"1<-1", 2},   {"a>-1", 2},
        {"1&&-1", 2}, {"1==+1", 2},   {"--3", 2},  {"!!a", 2},   {"!-a", 2},    {"1+", 2},
        {"*2", 2},    {"()", 2},      {")(", 2},   {"1)+(2", 2}, {"2*(3-)", 2}, {"--3#", 1},
    };
    for (const auto& c : cases) {
        TFormula formula;
        formula.SetText("7");
        formula.SetText(c.text);
        EXPECT_TRUE(formula.HasError()) << c.text;
        EXPECT_EQ(formula.ErrorCode(), c.code) << c.text;
        EXPECT_EQ(formula.Value(), 0) << c.text;
        EXPECT_EQ(formula.Evaluate(), 0) << c.text;
        EXPECT_EQ(formula.Text(), c.text);
    }
}

// Plain arithmetic takes the one-pass path and gives what the parse gives: the hand values
// follow * and / before + and -, left to right. Any other text goes to the parse, a division
// by zero in a text that parses throws, and one in a text that does not is left to the parse.
TEST(Formula, PlainArithmeticGivesTheParsesValue) {
    const ValueCase plain[] = {
        {"(0.45+0.30)*2*3.50", 0.75 * 2 * 3.5},
        {"2*3+4*5", 26},
        {"1-2-3", -4},
        {"8/4/2", 1},
        {" ( 1 + 2 ) * 3 ", 9},
        {"((2))", 2},
        {".5*2.", 1},
        {".", 0},
        {"0.1+0.2", 0.1 + 0.2},
        {"(6.00-0.45)*(3.20-0.15)*0.15", (6.00 - 0.45) * (3.20 - 0.15) * 0.15},
        {"10/4-2.5*0.2", 2.5 - 0.5},
    };
    const TSymbolTable none;
    for (const ValueCase& c : plain) {
        ASSERT_EQ(PlainArithmeticValue(c.text), c.expected) << c.text;
        const TCLikeExpression parsed(c.text);
        EXPECT_EQ(parsed.Evaluate(none), c.expected) << c.text;
    }
    TFormula formula;
    formula.SetVariable("A", 3);
    for (const std::string_view text :
         {"-1", "+2", "2(3)", "1+A", "1..2", "1+", "()", "1\t+2", "1/0+", "2*-3"}) {
        EXPECT_EQ(PlainArithmeticValue(text), std::nullopt) << text;
        const TCLikeExpression parsed(text);
        formula.SetText(text);
        EXPECT_EQ(formula.ErrorCode(), static_cast<int>(parsed.ErrorCode())) << text;
    }
    formula.SetText("1+A");
    EXPECT_EQ(formula.Value(), 4);
    formula.SetText("-1");
    EXPECT_EQ(formula.Value(), -1);
    EXPECT_THROW(PlainArithmeticValue("2+1/(3-3)"), TEEvaluateError);
    EXPECT_THROW(formula.SetText("1/0"), TEEvaluateError);
    EXPECT_TRUE(formula.HasError());
    EXPECT_EQ(formula.ErrorCode(), 0);
    EXPECT_EQ(formula.Value(), 0);
    EXPECT_THROW(formula.Evaluate(), TEEvaluateError);
    formula.SetText("1+2");
    EXPECT_FALSE(formula.HasError());
    EXPECT_EQ(formula.Evaluate(), 3);
}

TEST(Formula, StartsWithNothingToEvaluate) {
    TFormula formula;
    EXPECT_TRUE(formula.HasError());
    EXPECT_EQ(formula.ErrorCode(), 2);
    EXPECT_EQ(formula.Value(), 0);
    EXPECT_EQ(formula.Text(), "");
}

TEST(Formula, RecoversFromAnErrorAtTheNextText) {
    TFormula formula;
    formula.SetText("1+");
    ASSERT_TRUE(formula.HasError());
    formula.SetText("(1+");
    ASSERT_EQ(formula.ErrorCode(), 3);
    formula.SetText("1+2");
    EXPECT_FALSE(formula.HasError());
    EXPECT_EQ(formula.Value(), 3);
}

TEST(Formula, DivisionByZeroThrowsAndLeavesNoStaleValue) {
    const std::string_view texts[] = {"5/0", "5/(1-1)", "1/a", "0/0", "2/-0", "0 && 1/0", "1+2/(3-3)*4"};
    for (const auto text : texts) {
        TFormula formula;
        formula.SetText("7");
        try {
            formula.SetText(text);
            ADD_FAILURE() << "no exception for " << text;
        } catch (const TEEvaluateError& e) {
            EXPECT_STREQ(e.what(), "エラー！ ０で除算しました") << text;
        }
        EXPECT_EQ(formula.Value(), 0) << text;
        EXPECT_TRUE(formula.HasError()) << text;
        EXPECT_EQ(formula.ErrorCode(), 0) << text;
        EXPECT_EQ(formula.Text(), text);

        formula.SetText("0/5");
        EXPECT_FALSE(formula.HasError()) << text;
        EXPECT_EQ(formula.Value(), 0) << text;
    }
}

TEST(Formula, ReadsVariablesByCaseSensitiveName) {
    TFormula formula;
    formula.SetText("a*2");
    EXPECT_FALSE(formula.HasError());
    EXPECT_EQ(formula.Value(), 0);

    formula.SetVariable("a", 1.5);
    EXPECT_EQ(formula.Value(), 0);  // only the next SetText computes
    EXPECT_EQ(formula.Evaluate(), 3);
    formula.SetText("a*2");
    EXPECT_EQ(formula.Value(), 3);

    formula.SetVariable("A", 9);
    formula.SetText("a*2");
    EXPECT_EQ(formula.Value(), 3);
    formula.SetText("A*2");
    EXPECT_EQ(formula.Value(), 18);

    formula.SetVariable("a", 4);  // overwrites, and persists across texts
    formula.SetVariable("_w1", 0.5);
    formula.SetVariable("h_2", 3);
    ExpectValues(formula, {{"a", 4}, {"_w1*h_2+a", 5.5}, {"a-A", -5}});
}

TEST(Formula, CutsVariableNamesTo32Characters) {
    const std::string name32 = "abcdefghijklmnopqrstuvwxyz012345";
    const std::string name33 = name32 + "6";
    TFormula formula;
    formula.SetVariable(name33, 4);
    ExpectValues(formula, {{name33, 0}, {name32, 4}});
}

TEST(Formula, ParsesOnly255Characters) {
    const std::string tail = "1" + std::string(254, ' ') + "+2";
    const std::string unbalanced = "(" + std::string(254, ' ') + ")";
    TFormula formula;
    formula.SetText(tail);
    EXPECT_FALSE(formula.HasError());
    EXPECT_EQ(formula.Value(), 1);
    EXPECT_EQ(formula.Text(), tail);
    formula.SetText(unbalanced);
    EXPECT_EQ(formula.ErrorCode(), 3);
    ExpectValues(formula, {{"1+2\0+5"sv, 3}});  // the text ends at a NUL
}

TEST(FormulaSymbolTable, FindsTheNewestRecordOfAName) {
    const std::string name32(32, 'x');
    const std::string name33(33, 'x');
    TSymbolTable table;
    EXPECT_EQ(table.Find("x"), nullptr);
    EXPECT_EQ(table.GetValue("x"), 0);

    // The long name is never found, so each SetValue adds a record under the cut name.
    table.SetValue(name33, 1);
    table.SetValue(name33, 2);
    EXPECT_EQ(table.Find(name33), nullptr);
    ASSERT_NE(table.Find(name32), nullptr);
    EXPECT_EQ(table.Find(name32)->name, name32);
    EXPECT_EQ(table.GetValue(name32), 2);

    table.SetValue(name32, 5);
    EXPECT_EQ(table.GetValue(name32), 5);
    table.SetValue("X", -1);
    EXPECT_EQ(table.GetValue("X"), -1);
    EXPECT_EQ(table.GetValue("x"), 0);
}

TEST(FormulaExpression, KeepsTheOldTreeBehindAnUnbalancedText) {
    TSymbolTable symbols;
    TCLikeExpression expression("2*3");
    EXPECT_EQ(expression.ErrorCode(), ExpressionError::None);
    EXPECT_EQ(expression.Evaluate(symbols), 6);

    expression.SetExpression("(1");
    EXPECT_EQ(expression.ErrorCode(), ExpressionError::UnbalancedParentheses);
    EXPECT_EQ(expression.GetText(), "2*3");
    EXPECT_EQ(expression.Evaluate(symbols), 6);

    expression.SetExpression("4-1");
    EXPECT_EQ(expression.ErrorCode(), ExpressionError::None);
    EXPECT_EQ(expression.GetText(), "4-1");
    EXPECT_EQ(expression.Evaluate(symbols), 3);

    expression.SetExpression("");
    EXPECT_EQ(expression.ErrorCode(), ExpressionError::Syntax);
    EXPECT_EQ(expression.Evaluate(symbols), 0);  // no tree
}

}  // namespace
}  // namespace tesk
