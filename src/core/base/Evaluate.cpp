#include "core/base/Evaluate.h"

#include <charconv>
#include <cmath>

#include "core/base/SymTable.h"

namespace tesk {

namespace {

// A decimal text of digits with at most one point; digits may be missing on either side of
// the point, and a lone point is 0. Never locale-dependent, always correctly rounded.
double DecimalValue(std::string_view text) {
    // Up to 15 digits both the digits and the power of ten are exact doubles, so that one
    // division rounds correctly; the usual quantity text takes this path.
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (text.size() <= 16) {
        std::uint64_t digits = 0;
        std::size_t count = 0;
        std::size_t decimals = 0;
        bool afterPoint = false;
        for (const char c : text) {
            if (c == '.') {
                afterPoint = true;
                continue;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            if (afterPoint) ++decimals;
        }
        if (count <= 15) return static_cast<double>(digits) / kPowersOfTen[decimals];
    }
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The operand of a bitwise operator as the 64-bit integer it truncates to. Values beyond the
// integer range wrap modulo 2^64 instead of being undefined; NaN and infinities read 0.
std::uint64_t IntegerBits(double x) {
    if (!std::isfinite(x)) return 0;
    const double rest = std::fmod(std::trunc(x), 18446744073709551616.0);  // exact, |rest| < 2^64
    return rest < 0 ? 0 - static_cast<std::uint64_t>(-rest) : static_cast<std::uint64_t>(rest);
}

std::int32_t Low32(double x) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(IntegerBits(x))); }

double Truth(bool b) { return b ? -1.0 : 0.0; }

// The plain-arithmetic grammar by recursive descent: sum = product {(+|-) product}, product =
// factor {(*|/) factor}, factor = number | "(" sum ")". A division by zero is only noted, so
// that a text that then fails the grammar still goes to the parse, which refuses it unevaluated.
class PlainArithmetic {
  public:
    explicit PlainArithmetic(std::string_view text) : text_(text) {}

    std::optional<double> Value() {
        const std::optional<double> v = Sum();
        Blanks();
        if (!v || pos_ != text_.size()) return std::nullopt;
        if (dividedByZero_) throw TEEvaluateError(kDivisionByZeroMessage);
        return v;
    }

  private:
    void Blanks() {
        while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    }
    // The operator at the position when it is one of the two, taken.
    std::optional<char> Operator(char a, char b) {
        Blanks();
        if (pos_ >= text_.size() || (text_[pos_] != a && text_[pos_] != b)) return std::nullopt;
        return text_[pos_++];
    }
    std::optional<double> Sum() {
        std::optional<double> left = Product();
        while (left) {
            const std::optional<char> op = Operator('+', '-');
            if (!op) break;
            const std::optional<double> right = Product();
            if (!right) return std::nullopt;
            left = *op == '+' ? *left + *right : *left - *right;
        }
        return left;
    }
    std::optional<double> Product() {
        std::optional<double> left = Factor();
        while (left) {
            const std::optional<char> op = Operator('*', '/');
            if (!op) break;
            const std::optional<double> right = Factor();
            if (!right) return std::nullopt;
            if (*op == '*') {
                left = *left * *right;
            } else if (*right == 0) {
                dividedByZero_ = true;
                left = 0;
            } else {
                left = *left / *right;
            }
        }
        return left;
    }
    std::optional<double> Factor() {
        Blanks();
        if (pos_ >= text_.size()) return std::nullopt;
        if (text_[pos_] == '(') {
            ++pos_;
            const std::optional<double> inner = Sum();
            Blanks();
            if (!inner || pos_ >= text_.size() || text_[pos_] != ')') return std::nullopt;
            ++pos_;
            return inner;
        }
        const std::size_t start = pos_;
        int points = 0;
        for (; pos_ < text_.size() && ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.');
             ++pos_)
            if (text_[pos_] == '.') ++points;
        if (pos_ == start || points > 1) return std::nullopt;
        return DecimalValue(text_.substr(start, pos_ - start));
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool dividedByZero_ = false;
};

}  // namespace

std::optional<double> PlainArithmeticValue(std::string_view text) { return PlainArithmetic(text).Value(); }

TBaseExpression::NodeKind TBaseExpression::KindOf(NodeOp op) {
    switch (op) {
        case NodeOp::Literal:
        case NodeOp::Variable:
            return NodeKind::Operand;
        case NodeOp::Not:
        case NodeOp::UnaryMinus:
            return NodeKind::Unary;
        case NodeOp::OpenParen:
            return NodeKind::OpenParen;
        case NodeOp::CloseParen:
            return NodeKind::CloseParen;
        case NodeOp::Start:
            return NodeKind::Start;
        case NodeOp::Stop:
            return NodeKind::Stop;
        default:
            return NodeKind::Binary;
    }
}

// Higher binds tighter. An open parenthesis is 10 on arrival, so that it is always pushed,
// but counts as 1 while it waits on the stack.
int TBaseExpression::PrecedenceOf(NodeOp op) {
    switch (op) {
        case NodeOp::OpenParen:
            return 10;
        case NodeOp::Not:
            return 9;
        case NodeOp::UnaryMinus:
            return 8;
        case NodeOp::Multiply:
        case NodeOp::Divide:
            return 7;
        case NodeOp::Add:
        case NodeOp::Subtract:
            return 6;
        case NodeOp::Greater:
        case NodeOp::GreaterEqual:
        case NodeOp::Less:
        case NodeOp::LessEqual:
            return 5;
        case NodeOp::Equal:
        case NodeOp::NotEqual:
            return 4;
        case NodeOp::And:
            return 3;
        case NodeOp::Or:
            return 2;
        default:
            return 1;
    }
}

TBaseExpression::NodeOp TBaseExpression::OpOf(TokenKind kind) {
    switch (kind) {
        case TokenKind::Number:
            return NodeOp::Literal;
        case TokenKind::Identifier:
            return NodeOp::Variable;
        case TokenKind::BinaryPlus:
            return NodeOp::Add;
        case TokenKind::BinaryMinus:
            return NodeOp::Subtract;
        case TokenKind::UnaryMinus:
            return NodeOp::UnaryMinus;
        case TokenKind::Multiply:
            return NodeOp::Multiply;
        case TokenKind::Divide:
            return NodeOp::Divide;
        case TokenKind::OpenParen:
            return NodeOp::OpenParen;
        case TokenKind::CloseParen:
            return NodeOp::CloseParen;
        case TokenKind::And:
            return NodeOp::And;
        case TokenKind::Or:
            return NodeOp::Or;
        case TokenKind::Equal:
            return NodeOp::Equal;
        case TokenKind::NotEqual:
            return NodeOp::NotEqual;
        case TokenKind::Greater:
            return NodeOp::Greater;
        case TokenKind::Less:
            return NodeOp::Less;
        case TokenKind::GreaterEqual:
            return NodeOp::GreaterEqual;
        case TokenKind::LessEqual:
            return NodeOp::LessEqual;
        case TokenKind::Not:
            return NodeOp::Not;
        default:
            return NodeOp::Stop;  // the end of the text
    }
}

std::uint32_t TBaseExpression::NewNode(NodeOp op) {
    nodes_.push_back(Node{op});
    return static_cast<std::uint32_t>(nodes_.size() - 1);
}

void TBaseExpression::Parse(std::string_view text) {
    source_.assign(text);
    const std::string_view src = source_;
    error_ = ExpressionError::None;
    root_ = kNoNode;
    nodes_.clear();
    operands_.clear();
    operators_.clear();
    operators_.push_back(NewNode(NodeOp::Start));

    std::size_t pos = 0;
    TokenKind previous = TokenKind::None;
    for (;;) {
        const Token token = NextToken(src, pos, previous);
        if (token.error != ExpressionError::None) {
            error_ = token.error;
            break;
        }
        previous = token.kind;
        if (token.kind == TokenKind::UnaryPlus) continue;  // has no effect on the value
        const std::uint32_t node = NewNode(OpOf(token.kind));
        if (token.kind == TokenKind::Number) {
            nodes_[node].value = DecimalValue(token.text);
        } else if (token.kind == TokenKind::Identifier) {
            nodes_[node].nameStart = static_cast<std::uint32_t>(token.text.data() - src.data());
            nodes_[node].nameLength = static_cast<std::uint32_t>(token.text.size());
        }
        PushToken(node);
        if (nodes_[node].op == NodeOp::Stop) break;
    }

    // A tokenizer error is reported as such even when nothing was read before it.
    if (error_ == ExpressionError::None && operands_.empty()) error_ = ExpressionError::Syntax;
    // Operands below the top one (juxtaposed operands) are dropped.
    if (error_ == ExpressionError::None) root_ = operands_.back();
}

void TBaseExpression::PushToken(std::uint32_t node) {
    switch (KindOf(nodes_[node].op)) {
        case NodeKind::Operand:
            OutputNode(node);
            return;
        case NodeKind::Binary:
        case NodeKind::Unary:
        case NodeKind::OpenParen: {
            // ">=" makes binary operators left-associative, and makes a unary operator that
            // follows one of equal or higher precedence output the earlier one too soon.
            // The start node (precedence 1) always stops the loop; only a ")" that already
            // failed can have taken it.
            const int precedence = PrecedenceOf(nodes_[node].op);
            while (!operators_.empty()) {
                const std::uint32_t top = operators_.back();
                const NodeOp topOp = nodes_[top].op;
                const int topPrecedence = topOp == NodeOp::OpenParen ? 1 : PrecedenceOf(topOp);
                if (topPrecedence < precedence) break;
                operators_.pop_back();
                OutputNode(top);
            }
            operators_.push_back(node);
            return;
        }
        case NodeKind::CloseParen:
        case NodeKind::Stop: {
            const NodeOp until = nodes_[node].op == NodeOp::Stop ? NodeOp::Start : NodeOp::OpenParen;
            for (;;) {
                if (operators_.empty()) {
                    error_ = ExpressionError::Syntax;
                    return;
                }
                const std::uint32_t top = operators_.back();
                operators_.pop_back();
                if (nodes_[top].op == until) return;
                OutputNode(top);
            }
        }
        case NodeKind::Start:
            return;
    }
}

void TBaseExpression::OutputNode(std::uint32_t node) {
    switch (KindOf(nodes_[node].op)) {
        case NodeKind::Binary:
            nodes_[node].right = PopOperand();
            nodes_[node].left = PopOperand();
            break;
        case NodeKind::Unary:
            nodes_[node].left = PopOperand();
            break;
        default:
            break;
    }
    operands_.push_back(node);
}

std::uint32_t TBaseExpression::PopOperand() {
    if (operands_.empty()) {
        error_ = ExpressionError::Syntax;
        return kNoNode;
    }
    const std::uint32_t node = operands_.back();
    operands_.pop_back();
    return node;
}

double TBaseExpression::Evaluate(const TSymbolTable& symbols) const { return EvaluateNode(root_, symbols); }

double TBaseExpression::EvaluateNode(std::uint32_t node, const TSymbolTable& symbols) const {
    if (node == kNoNode) return 0;  // a missing operand
    const Node& n = nodes_[node];
    switch (n.op) {
        case NodeOp::Literal:
            return n.value;
        case NodeOp::Variable:
            return symbols.GetValue(std::string_view(source_).substr(n.nameStart, n.nameLength));
        case NodeOp::Not: {
            const std::uint64_t bits = ~IntegerBits(EvaluateNode(n.left, symbols));
            return static_cast<double>(static_cast<std::int64_t>(bits));
        }
        case NodeOp::UnaryMinus:
            return -EvaluateNode(n.left, symbols);
        default:
            break;
    }
    // Left before right.
    const double l = EvaluateNode(n.left, symbols);
    const double r = EvaluateNode(n.right, symbols);
    switch (n.op) {
        case NodeOp::Multiply:
            return l * r;
        case NodeOp::Divide:
            if (r == 0) throw TEEvaluateError(kDivisionByZeroMessage);
            return l / r;
        case NodeOp::Add:
            return l + r;
        case NodeOp::Subtract:
            return l - r;
        case NodeOp::Greater:
            return Truth(l > r);
        case NodeOp::GreaterEqual:
            return Truth(l >= r);
        case NodeOp::Less:
            return Truth(l < r);
        case NodeOp::LessEqual:
            return Truth(l <= r);
        case NodeOp::Equal:
            return Truth(l == r);
        case NodeOp::NotEqual:
            return Truth(l != r);
        case NodeOp::And:
            return static_cast<double>(Low32(l) & Low32(r));
        case NodeOp::Or:
            return static_cast<double>(Low32(l) | Low32(r));
        default:
            return 0;  // parentheses, start and stop carry no value
    }
}

}  // namespace tesk
