#include "core/exchange/ExchangeCredentials.h"

namespace tesk {

std::string CredentialAccount(std::string_view blockCode, std::string_view memberNumber) {
    return std::string(blockCode) + "/" + std::string(memberNumber);
}

}  // namespace tesk
