#pragma once
// The credential store on QtKeychain (the desktop's secret service). Each call waits for its
// job, so that the window reads and writes in step with the user's actions.

#include "core/exchange/ExchangeCredentials.h"

namespace tesk {

class KeychainStore final : public CredentialStore {
  public:
    Result Read(std::string_view account, std::string& password) override;
    Result Write(std::string_view account, std::string_view password) override;
    Result Remove(std::string_view account) override;
};

}  // namespace tesk
