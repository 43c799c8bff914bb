#include "core/base/SymTable.h"

namespace tesk {

const TSymbolTable::SymbolRecord* TSymbolTable::Find(std::string_view name) const {
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

void TSymbolTable::SetValue(std::string_view name, double value) {
    if (const SymbolRecord* found = Find(name)) {
        records_[static_cast<std::size_t>(found - records_.data())].value = value;
        return;
    }
    records_.push_back({std::string(name.substr(0, kNameLength)), value});
}

double TSymbolTable::GetValue(std::string_view name) const {
    const SymbolRecord* found = Find(name);
    return found ? found->value : 0;
}

}  // namespace tesk
