#pragma once
// Where a remembered member password is kept: the desktop's credential store, never the
// settings. The program reaches the store through QtKeychain; tests use an in-memory one.

#include <string>
#include <string_view>

namespace tesk {

class CredentialStore {
  public:
    enum class Result { Done, Missing, Unreachable };
    virtual ~CredentialStore() = default;
    virtual Result Read(std::string_view account, std::string& password) = 0;
    virtual Result Write(std::string_view account, std::string_view password) = 0;
    // Missing counts as done: nothing is kept afterwards either way.
    virtual Result Remove(std::string_view account) = 0;
};

// The account of a member in a block ("B03/TK0012").
std::string CredentialAccount(std::string_view blockCode, std::string_view memberNumber);

// The message shown once per window when the store cannot be reached.
inline constexpr std::string_view kCredentialStoreUnreachable =
    "パスワードの保管場所に接続できないため、パスワードは保存されませんでした。";

}  // namespace tesk
