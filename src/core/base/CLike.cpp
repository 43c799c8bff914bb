#include "core/base/CLike.h"

namespace tesk {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIdentifierStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

// A sign is unary only at the start and after + - * /. After "(", a comparison, "&&", "||"
// or "!" it is binary and lacks its left operand, which the parse reports.
bool SignIsUnary(TokenKind previous) {
    switch (previous) {
        case TokenKind::None:
        case TokenKind::BinaryPlus:
        case TokenKind::BinaryMinus:
        case TokenKind::UnaryPlus:
        case TokenKind::UnaryMinus:
        case TokenKind::Multiply:
        case TokenKind::Divide:
            return true;
        default:
            return false;
    }
}

}  // namespace

TCLikeExpression::TCLikeExpression(std::string_view text) { SetExpression(text); }

void TCLikeExpression::SetExpression(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    int depth = 0;
    for (const char c : text) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
    }
    if (depth != 0) {
        MarkUnbalanced();
        return;
    }
    Parse(text);
}

TBaseExpression::Token TCLikeExpression::NextToken(std::string_view text, std::size_t& pos,
                                                   TokenKind previous) const {
    while (pos < text.size() && text[pos] == ' ') ++pos;  // a tab is no blank here
    if (pos >= text.size()) return {TokenKind::End, {}, ExpressionError::None};

    const std::size_t start = pos;
    const char c = text[pos++];
    const auto take = [&](char second) {
        if (pos < text.size() && text[pos] == second) {
            ++pos;
            return true;
        }
        return false;
    };
    const auto token = [&](TokenKind kind, ExpressionError error = ExpressionError::None) {
        return Token{kind, text.substr(start, pos - start), error};
    };
    const auto unknown = [&] { return token(TokenKind::None, ExpressionError::UnknownCharacter); };

    switch (c) {
        case '+':
            return token(SignIsUnary(previous) ? TokenKind::UnaryPlus : TokenKind::BinaryPlus);
        case '-':
            return token(SignIsUnary(previous) ? TokenKind::UnaryMinus : TokenKind::BinaryMinus);
        case '*':
            return token(TokenKind::Multiply);
        case '/':
            return token(TokenKind::Divide);
        case '!':
            return token(take('=') ? TokenKind::NotEqual : TokenKind::Not);
        case '>':
            return token(take('=') ? TokenKind::GreaterEqual : TokenKind::Greater);
        case '<':
            return token(take('=') ? TokenKind::LessEqual : TokenKind::Less);
        case '&':
            return take('&') ? token(TokenKind::And) : unknown();
        case '|':
            return take('|') ? token(TokenKind::Or) : unknown();
        case '=':
            return take('=') ? token(TokenKind::Equal) : unknown();
        case '(':
            return token(TokenKind::OpenParen);
        case ')':
            return token(TokenKind::CloseParen);
        default:
            break;
    }

    if (IsDigit(c) || c == '.') {
        int points = c == '.' ? 1 : 0;
        while (pos < text.size() && (IsDigit(text[pos]) || text[pos] == '.')) {
            if (text[pos] == '.') ++points;
            ++pos;
        }
        if (points > 1) return token(TokenKind::None, ExpressionError::MultiplePoints);
        return token(TokenKind::Number);
    }
    if (IsIdentifierStart(c)) {
        while (pos < text.size() && (IsIdentifierStart(text[pos]) || IsDigit(text[pos]))) ++pos;
        return token(TokenKind::Identifier);
    }
    return unknown();  // also every byte of a multibyte character
}

}  // namespace tesk
