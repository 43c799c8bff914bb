// The recent-projects list as stored in the registry: the input's lines are "Count", "H0", ...
#include <string>

#include "FuzzSupport.h"
#include "core/app/HistMenu.h"
#include "core/base/Registry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    constexpr const char* kKey = "TeskMenu\\HistoryFile";
    tesk::InMemoryRegistry registry;
    std::string_view rest = tesk::fuzz::Bytes(data, size);
    for (int i = -1; !rest.empty(); ++i) {
        const std::size_t end = rest.find('\n');
        const std::string name = i < 0 ? std::string("Count") : "H" + std::to_string(i);
        registry.WriteString(kKey, name, rest.substr(0, end));
        rest.remove_prefix(end == rest.npos ? rest.size() : end + 1);
    }
    tesk::InstallRegistry(&registry);
    tesk::THistoryList list;
    tesk::LoadHistory(list, kKey);
    tesk::InstallRegistry(nullptr);
    return 0;
}
