#include "support/ListFixtures.h"

#include <random>

namespace tesk::test {

std::string PatternBytes(std::size_t size, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(size, '\0');
    for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

std::string CountTable(std::initializer_list<std::pair<int, int32_t>> counts) {
    SecNumTable t;
    for (auto [i, n] : counts) t.Counts[static_cast<std::size_t>(i)] = n;
    return RecordImage(t);
}

}  // namespace tesk::test
