#pragma once
// Old-generation file images for the upgrade tests, built field by field at the offsets the
// old layouts give.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tesk::test {

inline void Put32(std::string& image, std::size_t offset, int32_t v) {
    std::memcpy(image.data() + offset, &v, 4);
}
inline void PutF(std::string& image, std::size_t offset, float v) {
    std::memcpy(image.data() + offset, &v, 4);
}
inline void PutStr(std::string& image, std::size_t offset, std::string_view text) {
    image[offset] = static_cast<char>(text.size());
    image.replace(offset + 1, text.size(), text);
}
inline int32_t Get32(std::string_view image, std::size_t offset) {
    int32_t v;
    std::memcpy(&v, image.data() + offset, 4);
    return v;
}
inline float GetF(std::string_view image, std::size_t offset) {
    float v;
    std::memcpy(&v, image.data() + offset, 4);
    return v;
}
// The text of the short string at `offset`.
inline std::string GetStr(std::string_view image, std::size_t offset) {
    return std::string(image.substr(offset + 1, static_cast<uint8_t>(image[offset])));
}

}  // namespace tesk::test
