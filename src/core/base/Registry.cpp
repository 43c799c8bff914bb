#include "core/base/Registry.h"

namespace tesk {

std::string NormalizeKeyPath(std::string_view key) {
    std::string out;
    std::size_t i = 0;
    while (i < key.size()) {
        std::size_t j = key.find('\\', i);
        if (j == std::string_view::npos) j = key.size();
        if (j > i) {
            if (!out.empty()) out += '\\';
            for (char c : key.substr(i, j - i)) out += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        }
        i = j + 1;
    }
    return out;
}

std::optional<std::string> InMemoryRegistry::ReadString(std::string_view key, std::string_view name) {
    auto k = keys_.find(NormalizeKeyPath(key));
    if (k == keys_.end()) return std::nullopt;
    auto v = k->second.find(std::string(name));
    if (v == k->second.end()) return std::nullopt;
    return v->second;
}

void InMemoryRegistry::WriteString(std::string_view key, std::string_view name, std::string_view value) {
    keys_[NormalizeKeyPath(key)][std::string(name)] = std::string(value);
}

void InMemoryRegistry::CreateKey(std::string_view key) { keys_[NormalizeKeyPath(key)]; }

bool InMemoryRegistry::DeleteKey(std::string_view key) {
    std::string k = NormalizeKeyPath(key);
    bool found = false;
    for (auto it = keys_.begin(); it != keys_.end();) {
        if (it->first == k || it->first.starts_with(k + "\\")) {
            it = keys_.erase(it);
            found = true;
        } else {
            ++it;
        }
    }
    return found;
}

bool InMemoryRegistry::HasKey(std::string_view key) const { return keys_.count(NormalizeKeyPath(key)) != 0; }

namespace {
InMemoryRegistry fallbackRegistry;
Registry* currentRegistry = &fallbackRegistry;
}  // namespace

Registry& CurrentRegistry() { return *currentRegistry; }
void InstallRegistry(Registry* registry) { currentRegistry = registry ? registry : &fallbackRegistry; }

}  // namespace tesk
