#pragma once
// Formula texts with C-like operators: + - * / ( ) && || ! == != > < >= <=, unsigned decimal
// numbers and ASCII identifiers.

#include <cstddef>
#include <string_view>

#include "core/base/Evaluate.h"

namespace tesk {

class TCLikeExpression final : public TBaseExpression {
  public:
    explicit TCLikeExpression(std::string_view text);

    // The text ends at its first NUL. Parses it unless the counts of "(" and ")" differ,
    // which sets the error code 3 and keeps the previous tree and text.
    void SetExpression(std::string_view text);

  protected:
    Token NextToken(std::string_view text, std::size_t& pos, TokenKind previous) const override;
};

}  // namespace tesk
