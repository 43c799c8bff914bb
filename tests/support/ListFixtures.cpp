#include "support/ListFixtures.h"

#include <random>

namespace tesk::test {

std::string PatternBytes(std::size_t size, unsigned seed) {
    std::mt19937 gen(seed);
    std::string s(size, '\0');
    for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
    return s;
}

}  // namespace tesk::test
