#pragma once
// An in-memory credential store that records what it was asked; unreachable on request.

#include <map>
#include <string>

#include "core/exchange/ExchangeCredentials.h"

namespace tesk::test {

class FakeCredentialStore final : public CredentialStore {
  public:
    Result Read(std::string_view account, std::string& password) override {
        ++reads;
        if (unreachable) return Result::Unreachable;
        const auto it = kept.find(std::string(account));
        if (it == kept.end()) return Result::Missing;
        password = it->second;
        return Result::Done;
    }
    Result Write(std::string_view account, std::string_view password) override {
        ++writes;
        if (unreachable) return Result::Unreachable;
        kept[std::string(account)] = password;
        return Result::Done;
    }
    Result Remove(std::string_view account) override {
        ++removes;
        if (unreachable) return Result::Unreachable;
        kept.erase(std::string(account));
        return Result::Done;
    }

    std::map<std::string, std::string> kept;
    bool unreachable = false;
    int reads = 0, writes = 0, removes = 0;
};

}  // namespace tesk::test
