#pragma once
// Helpers of the record tests: integers and short strings at byte offsets of an image, and the
// exact round trip of a record.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "core/lists/LstRecords.h"
#include "support/ListFixtures.h"

namespace tesk::test {

inline std::string Int32(int32_t v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

inline std::string Float32(float v) {
    std::string s(4, '\0');
    std::memcpy(s.data(), &v, 4);
    return s;
}

template <class T>
T ValueAt(const std::string& b, std::size_t at) {
    T v;
    std::memcpy(&v, b.data() + at, sizeof v);
    return v;
}

// The text of the short string at `at` (its length byte, then the bytes).
inline std::string TextAt(const std::string& b, std::size_t at) {
    return b.substr(at + 1, static_cast<unsigned char>(b[at]));
}

// Writes the short string `text` (single-byte characters) at `at`.
inline void PutText(std::string& b, std::size_t at, const std::string& text) {
    b[at] = static_cast<char>(text.size());
    b.replace(at + 1, text.size(), text);
}

// Reads `bytes` into a record on the heap (some are too large for the stack) and checks that
// the read took them all.
template <class R>
std::unique_ptr<R> HeapFromBytes(const std::string& bytes) {
    auto r = std::make_unique<R>();
    RecordReader in(bytes);
    r->Read(in);
    EXPECT_TRUE(in.AtEnd());
    return r;
}

// The record has its size, and every byte of a pattern, padding and text tails included, comes
// back from a read and a write.
template <class R>
void ExpectExactImage(std::size_t size, unsigned seed) {
    SCOPED_TRACE(size);
    EXPECT_EQ(R::Size, size);
    EXPECT_EQ(RecordImage(*std::make_unique<R>()).size(), size);
    const std::string bytes = PatternBytes(size, seed);
    EXPECT_EQ(RecordImage(*HeapFromBytes<R>(bytes)), bytes);
}

}  // namespace tesk::test
