#pragma once
// The registry as core logic sees it: string values under key paths ("TeskMenu\HistoryFile"
// below the current user). The program keeps them in an INI file through QSettings; tests use
// the in-memory store.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tesk {

class Registry {
  public:
    virtual ~Registry() = default;
    // Key paths use "\" between keys, without a leading one; value names are plain.
    virtual std::optional<std::string> ReadString(std::string_view key, std::string_view name) = 0;
    virtual void WriteString(std::string_view key, std::string_view name, std::string_view value) = 0;
    virtual void CreateKey(std::string_view key) = 0;
    // Deletes the key with its values and subkeys; false when it did not exist.
    virtual bool DeleteKey(std::string_view key) = 0;
};

class InMemoryRegistry final : public Registry {
  public:
    std::optional<std::string> ReadString(std::string_view key, std::string_view name) override;
    void WriteString(std::string_view key, std::string_view name, std::string_view value) override;
    void CreateKey(std::string_view key) override;
    bool DeleteKey(std::string_view key) override;

    bool HasKey(std::string_view key) const;

  private:
    // key -> (value name -> value); keys compared without regard to case, as the registry does.
    std::map<std::string, std::map<std::string, std::string>> keys_;
};

// Brings a key path to the canonical form the stores use: no leading or trailing "\",
// no empty parts, upper-case ASCII (key names are not case-sensitive).
std::string NormalizeKeyPath(std::string_view key);

// The installed registry (an in-memory one until the program installs its own).
Registry& CurrentRegistry();
void InstallRegistry(Registry* registry);  // nullptr restores the in-memory one

}  // namespace tesk
