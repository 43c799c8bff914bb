#pragma once
// CRC-16 of LHA archives: polynomial 0x8005 bit-reflected (0xA001), initial value 0, no final
// inversion. It guards both the stored data and the level-2 headers.

#include <cstdint>
#include <string_view>

namespace tesk {

// Continues a CRC over more bytes; start with crc = 0.
uint16_t Crc16Update(uint16_t crc, std::string_view bytes);

inline uint16_t Crc16(std::string_view bytes) { return Crc16Update(0, bytes); }

}  // namespace tesk
