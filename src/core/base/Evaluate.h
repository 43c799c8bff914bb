#pragma once
// Two-stack operator-precedence parse of a formula into a tree, and its evaluation in Double.
// The tokenizer is supplied by a derived class. Nodes live in one array that every parse
// reuses, so a parse allocates nothing once the buffers have grown.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

class TSymbolTable;

class TEEvaluateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kDivisionByZeroMessage = "エラー！ ０で除算しました";

enum class ExpressionError : std::uint8_t {
    None = 0,
    UnknownCharacter = 1,       // a character that starts no token
    Syntax = 2,                 // an operator lacks an operand, nothing to evaluate, ")" before "("
    UnbalancedParentheses = 3,  // the counts of "(" and ")" differ
    MultiplePoints = 4,         // a number with more than one point
};

enum class TokenKind : std::uint8_t {
    None = 0,  // no token read yet
    End = 1,
    Number = 2,
    BinaryPlus = 3,
    BinaryMinus = 4,
    UnaryPlus = 5,
    UnaryMinus = 6,
    Multiply = 7,
    Divide = 8,
    OpenParen = 9,
    CloseParen = 10,
    And = 11,
    Or = 12,
    Equal = 13,
    NotEqual = 14,
    Greater = 15,
    Less = 16,
    GreaterEqual = 17,
    LessEqual = 18,
    Not = 19,
    Identifier = 20,
};

// The value of a text of only numbers, the binary operators + - * /, parentheses and blanks,
// as the parse and its evaluation would give it (left to right, * and / before + and -), in one
// pass without a tree; nullopt for any other text, which then takes the parse. Throws
// TEEvaluateError where the evaluation would: a division by exactly zero in a text that parses.
std::optional<double> PlainArithmeticValue(std::string_view text);

class TBaseExpression {
  public:
    virtual ~TBaseExpression() = default;

    ExpressionError ErrorCode() const { return error_; }
    // The last text that was parsed.
    const std::string& GetText() const { return source_; }
    // Value of the tree, 0 without one; the error code is the caller's to check. Throws
    // TEEvaluateError on a division by exactly zero.
    double Evaluate(const TSymbolTable& symbols) const;

  protected:
    struct Token {
        TokenKind kind = TokenKind::None;
        std::string_view text;  // the characters of the token inside the parsed text
        ExpressionError error = ExpressionError::None;
    };

    TBaseExpression() = default;

    // Reads the token at `pos` and moves `pos` past it. `previous` is the kind of the token
    // before, which decides whether a sign is unary.
    virtual Token NextToken(std::string_view text, std::size_t& pos, TokenKind previous) const = 0;

    // Stores the text as the source text and replaces the tree and the error code.
    void Parse(std::string_view text);
    // The previous tree stays but the error code blocks it.
    void MarkUnbalanced() { error_ = ExpressionError::UnbalancedParentheses; }

  private:
    enum class NodeOp : std::uint8_t {
        Literal,
        Variable,
        Not,
        UnaryMinus,
        Multiply,
        Divide,
        Add,
        Subtract,
        Greater,
        GreaterEqual,
        Less,
        LessEqual,
        Equal,
        NotEqual,
        And,
        Or,
        OpenParen,
        CloseParen,
        Start,
        Stop,
    };

    enum class NodeKind : std::uint8_t { Operand, Binary, Unary, OpenParen, CloseParen, Start, Stop };

    static constexpr std::uint32_t kNoNode = UINT32_MAX;

    struct Node {
        NodeOp op = NodeOp::Literal;
        std::uint32_t left = kNoNode;  // the operand of a unary node
        std::uint32_t right = kNoNode;
        double value = 0;                             // a literal's number
        std::uint32_t nameStart = 0, nameLength = 0;  // a variable's name inside source_
    };

    static NodeKind KindOf(NodeOp op);
    static int PrecedenceOf(NodeOp op);
    static NodeOp OpOf(TokenKind kind);

    std::uint32_t NewNode(NodeOp op);
    void PushToken(std::uint32_t node);
    void OutputNode(std::uint32_t node);
    std::uint32_t PopOperand();
    double EvaluateNode(std::uint32_t node, const TSymbolTable& symbols) const;

    std::string source_;
    ExpressionError error_ = ExpressionError::None;
    std::uint32_t root_ = kNoNode;
    std::vector<Node> nodes_;
    std::vector<std::uint32_t> operands_;
    std::vector<std::uint32_t> operators_;
};

}  // namespace tesk
