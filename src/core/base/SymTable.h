#pragma once
// Named values a formula can refer to. Names compare byte for byte (case-sensitive) and are
// stored cut to 32 characters, while a lookup uses the name as given: a longer name is
// therefore stored but never found again under its full spelling.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

class TSymbolTable {
  public:
    static constexpr std::size_t kNameLength = 32;

    struct SymbolRecord {
        std::string name;
        double value = 0;
    };

    // The newest record named exactly `name`, or nullptr. Valid until the next SetValue.
    const SymbolRecord* Find(std::string_view name) const;
    // Overwrites the value of the found record, else adds a record in front.
    void SetValue(std::string_view name, double value);
    // The found record's value; 0 for an unknown name.
    double GetValue(std::string_view name) const;

  private:
    std::vector<SymbolRecord> records_;  // oldest first, searched from the back
};

}  // namespace tesk
