#pragma once
// An independent writer of hand-made archives: entries with any name, method, level and extra
// header, as no writer of the program makes them (hostile names among them).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Crc16.h"

namespace tesk::test {

struct RawEntry {
    RawEntry(std::string n, std::string d, std::string m = "-lh0-", std::string x = "", int lvl = 2)
        : name(std::move(n)), data(std::move(d)), method(std::move(m)), extra(std::move(x)), level(lvl) {}
    std::string name;  // raw bytes as stored
    std::string data;
    std::string method;
    std::string extra;  // one more extended header (type byte and data) when not empty
    int level;
};

inline void Le(std::string& s, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline std::string RawHeader(const RawEntry& e) {
    const uint16_t crc = Crc16(e.data);
    std::string h;
    if (e.level == 2) {
        std::vector<std::string> ext = {std::string("\x00\x00\x00", 3), "\x01" + e.name};
        if (!e.extra.empty()) ext.push_back(e.extra);
        Le(h, 0, 2);
        h += e.method;
        Le(h, static_cast<uint32_t>(e.data.size()), 4);
        Le(h, static_cast<uint32_t>(e.data.size()), 4);
        Le(h, 981173106, 4);
        h += "\x20\x02";
        Le(h, crc, 2);
        h += 'w';
        for (std::size_t i = 0; i < ext.size(); ++i) {
            Le(h, static_cast<uint32_t>(ext[i].size() + 2), 2);
            h += ext[i];
        }
        Le(h, 0, 2);
        h[0] = static_cast<char>(h.size() & 0xFF);
        h[1] = static_cast<char>(h.size() >> 8);
        const uint16_t hcrc = Crc16(h);
        h[27] = static_cast<char>(hcrc & 0xFF);
        h[28] = static_cast<char>(hcrc >> 8);
        return h;
    }
    // Levels 0 and 1: size and checksum of the base header, MS-DOS time stamp, name with its
    // length byte; level 1 adds the OS id and extended headers counted in the packed size.
    std::string ext;
    if (!e.extra.empty()) {
        ext = e.extra;
        Le(ext, 0, 2);
    }
    h += "  " + e.method;
    Le(h, static_cast<uint32_t>(e.data.size() + ext.size()), 4);
    Le(h, static_cast<uint32_t>(e.data.size()), 4);
    Le(h, 0x2A430000, 4);  // 2001-02-03 00:00
    h += "\x20";
    h += static_cast<char>(e.level);
    h += static_cast<char>(e.name.size());
    h += e.name;
    Le(h, crc, 2);
    if (e.level == 1) {
        h += 'M';
        Le(h, ext.empty() ? 0 : static_cast<uint32_t>(ext.size()), 2);
    }
    h[0] = static_cast<char>(h.size() - 2);
    unsigned sum = 0;
    for (std::size_t i = 2; i < h.size(); ++i) sum += static_cast<unsigned char>(h[i]);
    h[1] = static_cast<char>(sum & 0xFF);
    return h + ext;
}

inline std::string RawArchive(const std::vector<RawEntry>& entries) {
    std::string out;
    for (const auto& e : entries) out += RawHeader(e) + e.data;
    return out + '\0';
}

}  // namespace tesk::test
