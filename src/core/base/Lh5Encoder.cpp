#include "core/base/Lh5Encoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tesk {
namespace {

constexpr int kWindowBits = 13;
constexpr uint32_t kWindowSize = 1u << kWindowBits;
constexpr uint32_t kWindowMask = kWindowSize - 1;
// One less than the window: a decoder that copies from its ring buffer byte by byte may read
// the slot it is about to write at the full window distance.
constexpr uint32_t kMaxDistance = kWindowSize - 1;
constexpr uint32_t kMinMatch = 3;
constexpr uint32_t kMaxMatch = 256;

// Alphabets: literals and match lengths share one code; distances are coded by bit length.
constexpr int kNumChars = 256 + static_cast<int>(kMaxMatch - kMinMatch) + 1;  // 510
constexpr int kNumPos = kWindowBits + 1;                                      // 14
constexpr int kNumTemp = 19;  // three codes for zeros, then the lengths 1..16
constexpr int kCharBits = 9;
constexpr int kTempBits = 5;
constexpr int kPosBits = 4;
constexpr int kMaxCodeLen = 16;
constexpr std::size_t kBlockItems = 16384;  // the block size field holds at most 65535

// Match search effort, chosen to land near gzip -6 in size at a higher speed.
constexpr int kMaxChain = 128;
constexpr uint32_t kGoodMatch = 8;   // a previous match this long cuts the search to a quarter
constexpr uint32_t kLazyMatch = 16;  // a previous match this long is taken without looking further
constexpr uint32_t kNiceMatch = 128;
constexpr uint32_t kTooFar = 4096;  // a 3-byte match farther away costs more than three literals
constexpr int kHashBits = 15;

class BitWriter {
  public:
    explicit BitWriter(std::string& out) : out_(out) {}

    // Appends the low n bits of v, most significant first (n <= 16).
    void Put(int n, uint32_t v) {
        acc_ = (acc_ << n) | (v & ((uint64_t{1} << n) - 1));
        bits_ += n;
        if (bits_ >= 32) {
            bits_ -= 32;
            const auto w = static_cast<uint32_t>(acc_ >> bits_);
            const char bytes[4] = {static_cast<char>(w >> 24), static_cast<char>(w >> 16),
                                   static_cast<char>(w >> 8), static_cast<char>(w)};
            out_.append(bytes, 4);
        }
    }

    // Pads the last byte with zero bits.
    void Flush() {
        while (bits_ > 0) {
            const int take = std::min(bits_, 8);
            bits_ -= take;
            out_.push_back(static_cast<char>(((acc_ >> bits_) << (8 - take)) & 0xFF));
        }
    }

  private:
    std::string& out_;
    uint64_t acc_ = 0;
    int bits_ = 0;
};

// Canonical codes: shorter codes first, equal lengths in symbol order.
void MakeCodes(const uint8_t* len, int n, uint16_t* code) {
    std::array<uint32_t, kMaxCodeLen + 2> start{};
    std::array<uint32_t, kMaxCodeLen + 1> count{};
    for (int i = 0; i < n; ++i) ++count[len[i]];
    count[0] = 0;
    for (int i = 1; i <= kMaxCodeLen; ++i) start[i + 1] = (start[i] + count[i]) << 1;
    for (int i = 0; i < n; ++i) code[i] = len[i] != 0 ? static_cast<uint16_t>(start[len[i]]++) : 0;
}

int UsedLength(const uint8_t* len, int n) {
    while (n > 0 && len[n - 1] == 0) --n;
    return n;
}

// Walks the character code lengths as the temporary code spells them: a length k is symbol
// k + 2; zero runs are symbol 0 (one zero), 1 (3..18 zeros, 4 more bits) or 2 (20 or more,
// 9 more bits). emit(symbol, extraBits, extraValue) is called per symbol.
template <class Emit>
void WalkCharLengths(const uint8_t* cLen, Emit emit) {
    const int n = UsedLength(cLen, kNumChars);
    int i = 0;
    while (i < n) {
        const int k = cLen[i++];
        if (k != 0) {
            emit(k + 2, 0, 0u);
            continue;
        }
        uint32_t run = 1;
        while (i < n && cLen[i] == 0) {
            ++i;
            ++run;
        }
        if (run <= 2) {
            for (uint32_t j = 0; j < run; ++j) emit(0, 0, 0u);
        } else if (run <= 18) {
            emit(1, 4, run - 3);
        } else if (run == 19) {
            emit(0, 0, 0u);
            emit(1, 4, 15u);
        } else {
            emit(2, kCharBits, run - 20);
        }
    }
}

struct Item {
    uint16_t symbol;    // a byte, or 256 + length - 3
    uint16_t distance;  // distance - 1, for matches
};

class BlockCoder {
  public:
    explicit BlockCoder(std::string& out) : bits_(out) { items_.reserve(kBlockItems); }

    void Literal(uint8_t c) { Add(Item{c, 0}); }

    void Match(uint32_t length, uint32_t distance) {
        const auto d = static_cast<uint16_t>(distance - 1);
        ++posFreq_[std::bit_width(d)];
        Add(Item{static_cast<uint16_t>(256 + length - kMinMatch), d});
    }

    void Finish() {
        if (!items_.empty()) FlushBlock();
        bits_.Flush();
    }

  private:
    void Add(Item item) {
        ++charFreq_[item.symbol];
        items_.push_back(item);
        if (items_.size() == kBlockItems) FlushBlock();
    }

    // A table of lengths 0..16 with the first `special` entries followed by a 2-bit count
    // of zeros (the temporary code uses special = 3, the distance code none).
    void WriteSmallLengths(const uint8_t* len, int total, int countBits, int special) {
        const int n = UsedLength(len, total);
        bits_.Put(countBits, static_cast<uint32_t>(n));
        int i = 0;
        while (i < n) {
            const int k = len[i++];
            if (k <= 6)
                bits_.Put(3, static_cast<uint32_t>(k));
            else
                bits_.Put(k - 3, (1u << (k - 3)) - 2);
            if (i == special) {
                while (i < 6 && i < n && len[i] == 0) ++i;
                bits_.Put(2, static_cast<uint32_t>(i - special));
            }
        }
    }

    void FlushBlock() {
        bits_.Put(16, static_cast<uint32_t>(items_.size()));

        std::array<uint8_t, kNumChars> cLen{};
        std::array<uint16_t, kNumChars> cCode{};
        const int chars = Lh5CodeLengths(charFreq_, cLen);
        if (chars == 1) {
            // A single symbol takes no bits; both code tables are written as "only this one".
            const auto only = static_cast<uint32_t>(
                std::find_if(charFreq_.begin(), charFreq_.end(), [](uint32_t f) { return f != 0; }) -
                charFreq_.begin());
            bits_.Put(kTempBits, 0);
            bits_.Put(kTempBits, 0);
            bits_.Put(kCharBits, 0);
            bits_.Put(kCharBits, only);
        } else {
            MakeCodes(cLen.data(), kNumChars, cCode.data());
            std::array<uint32_t, kNumTemp> tFreq{};
            WalkCharLengths(cLen.data(), [&](int sym, int, uint32_t) { ++tFreq[sym]; });
            std::array<uint8_t, kNumTemp> tLen{};
            std::array<uint16_t, kNumTemp> tCode{};
            if (Lh5CodeLengths(tFreq, tLen) == 1) {
                const auto only = static_cast<uint32_t>(
                    std::find_if(tFreq.begin(), tFreq.end(), [](uint32_t f) { return f != 0; }) -
                    tFreq.begin());
                bits_.Put(kTempBits, 0);
                bits_.Put(kTempBits, only);
            } else {
                WriteSmallLengths(tLen.data(), kNumTemp, kTempBits, 3);
                MakeCodes(tLen.data(), kNumTemp, tCode.data());
            }
            bits_.Put(kCharBits, static_cast<uint32_t>(UsedLength(cLen.data(), kNumChars)));
            WalkCharLengths(cLen.data(), [&](int sym, int extraBits, uint32_t extra) {
                bits_.Put(tLen[sym], tCode[sym]);
                if (extraBits != 0) bits_.Put(extraBits, extra);
            });
        }

        std::array<uint8_t, kNumPos> pLen{};
        std::array<uint16_t, kNumPos> pCode{};
        if (Lh5CodeLengths(posFreq_, pLen) < 2) {
            const auto only = static_cast<uint32_t>(
                std::find_if(posFreq_.begin(), posFreq_.end(), [](uint32_t f) { return f != 0; }) -
                posFreq_.begin());
            bits_.Put(kPosBits, 0);
            bits_.Put(kPosBits, only == kNumPos ? 0 : only);
        } else {
            WriteSmallLengths(pLen.data(), kNumPos, kPosBits, -1);
            MakeCodes(pLen.data(), kNumPos, pCode.data());
        }

        for (const Item& it : items_) {
            bits_.Put(cLen[it.symbol], cCode[it.symbol]);
            if (it.symbol < 256) continue;
            const int c = std::bit_width(it.distance);
            bits_.Put(pLen[c], pCode[c]);
            if (c > 1) bits_.Put(c - 1, it.distance);
        }

        items_.clear();
        charFreq_.fill(0);
        posFreq_.fill(0);
    }

    BitWriter bits_;
    std::vector<Item> items_;
    std::array<uint32_t, kNumChars> charFreq_{};
    std::array<uint32_t, kNumPos> posFreq_{};
};

uint32_t MatchLength(const uint8_t* a, const uint8_t* b, uint32_t max) {
    uint32_t n = 0;
    while (n + 8 <= max) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a + n, 8);
        std::memcpy(&y, b + n, 8);
        if (x != y) {
            const uint64_t diff = x ^ y;
            return n + static_cast<uint32_t>((std::endian::native == std::endian::little
                                                  ? std::countr_zero(diff)
                                                  : std::countl_zero(diff)) /
                                             8);
        }
        n += 8;
    }
    while (n < max && a[n] == b[n]) ++n;
    return n;
}

class Matcher {
  public:
    Matcher(const uint8_t* data, uint32_t size)
        : d_(data), n_(size), head_(1u << kHashBits, 0), prev_(kWindowSize, 0) {}

    // Enters pos into the hash chains and returns the previous position with the same hash,
    // plus one (0: none). The hash covers four bytes although a match may have three: chains
    // of four equal bytes are far shorter on record data, which makes the search both faster
    // and better within the same effort.
    uint32_t Insert(uint32_t pos) {
        if (pos + 4 > n_) return 0;
        uint32_t word;
        std::memcpy(&word, d_ + pos, 4);
        const uint32_t key = word * 2654435761u >> (32 - kHashBits);
        const uint32_t cand = head_[key];
        prev_[pos & kWindowMask] = cand;
        head_[key] = pos + 1;
        return cand;
    }

    // The longest match at pos longer than `better`, following the chain from cand; 0 when
    // none is longer.
    uint32_t Longest(uint32_t pos, uint32_t cand, uint32_t maxLen, uint32_t better, int chain,
                     uint32_t& distance) const {
        const uint8_t* cur = d_ + pos;
        uint32_t best = better;
        uint32_t found = 0;
        while (cand != 0 && chain-- > 0) {
            const uint32_t c = cand - 1;
            if (pos - c > kMaxDistance) break;
            const uint8_t* m = d_ + c;
            if (m[best] == cur[best] && m[0] == cur[0] && m[1] == cur[1]) {
                const uint32_t len = MatchLength(m, cur, maxLen);
                if (len > best) {
                    best = found = len;
                    distance = pos - c;
                    if (len >= kNiceMatch || len == maxLen) break;
                }
            }
            cand = prev_[c & kWindowMask];
        }
        return found;
    }

  private:
    const uint8_t* d_;
    uint32_t n_;
    std::vector<uint32_t> head_;
    std::vector<uint32_t> prev_;
};

}  // namespace

int Lh5CodeLengths(std::span<const uint32_t> freq, std::span<uint8_t> len) {
    std::fill(len.begin(), len.end(), uint8_t{0});
    std::array<int, kNumChars> sorted{};
    const int n = static_cast<int>(freq.size());
    int m = 0;
    for (int i = 0; i < n; ++i)
        if (freq[i] != 0) sorted[m++] = i;
    if (m < 2) return m;
    std::sort(sorted.begin(), sorted.begin() + m,
              [&freq](int a, int b) { return freq[a] != freq[b] ? freq[a] < freq[b] : a < b; });

    // Two-queue construction: leaves in rising weight, internal nodes made in rising weight.
    std::array<uint64_t, 2 * kNumChars> weight{};
    std::array<int, 2 * kNumChars> parent{};
    for (int i = 0; i < m; ++i) weight[i] = freq[sorted[i]];
    int leaf = 0;
    int inner = m;
    for (int k = m; k < 2 * m - 1; ++k) {
        auto pick = [&]() {
            return (leaf < m && (inner == k || weight[leaf] <= weight[inner])) ? leaf++ : inner++;
        };
        const int a = pick();
        const int b = pick();
        weight[k] = weight[a] + weight[b];
        parent[a] = parent[b] = k;
    }
    std::array<int, 2 * kNumChars> depth{};
    std::array<uint32_t, kMaxCodeLen + 1> count{};
    const int root = 2 * m - 2;
    depth[root] = 0;
    for (int k = root - 1; k >= 0; --k) {
        depth[k] = depth[parent[k]] + 1;
        if (k < m) ++count[std::min(depth[k], kMaxCodeLen)];
    }

    // Leaves cut to the maximum length overfill the code space; move leaves down until the
    // lengths form a complete prefix code again.
    uint64_t cum = 0;
    for (int i = 1; i <= kMaxCodeLen; ++i) cum += uint64_t{count[i]} << (kMaxCodeLen - i);
    while (cum != (uint64_t{1} << kMaxCodeLen)) {
        --count[kMaxCodeLen];
        for (int i = kMaxCodeLen - 1; i > 0; --i) {
            if (count[i] != 0) {
                --count[i];
                count[i + 1] += 2;
                break;
            }
        }
        --cum;
    }

    // The rarest symbols get the longest codes.
    int next = 0;
    for (int l = kMaxCodeLen; l >= 1; --l)
        for (uint32_t c = 0; c < count[l]; ++c) len[sorted[next++]] = static_cast<uint8_t>(l);
    return m;
}

std::string Lh5Encode(std::string_view data) {
    std::string out;
    if (data.empty()) return out;
    out.reserve(data.size() / 2 + 64);
    const auto* d = reinterpret_cast<const uint8_t*>(data.data());
    const auto n = static_cast<uint32_t>(data.size());
    Matcher matcher(d, n);
    BlockCoder coder(out);

    // Lazy matching: a match found at pos - 1 is emitted only when the match at pos is not
    // longer; otherwise the byte at pos - 1 goes out as a literal.
    uint32_t prevLen = 0;
    uint32_t prevDist = 0;
    bool pending = false;  // the byte at pos - 1 is not emitted yet
    uint32_t pos = 0;
    while (pos < n) {
        const uint32_t cand = matcher.Insert(pos);
        const uint32_t maxLen = std::min(kMaxMatch, n - pos);
        uint32_t curLen = 0;
        uint32_t curDist = 0;
        if (cand != 0 && prevLen < kLazyMatch && prevLen < maxLen && maxLen >= kMinMatch) {
            const int chain = prevLen >= kGoodMatch ? kMaxChain / 4 : kMaxChain;
            curLen = matcher.Longest(pos, cand, maxLen, std::max(prevLen, kMinMatch - 1), chain, curDist);
            if (curLen == kMinMatch && curDist > kTooFar) curLen = 0;
        }
        if (prevLen >= kMinMatch && curLen <= prevLen) {
            coder.Match(prevLen, prevDist);
            const uint32_t end = pos - 1 + prevLen;
            for (uint32_t p = pos + 1; p < end; ++p) matcher.Insert(p);
            pos = end;
            prevLen = 0;
            pending = false;
        } else {
            if (pending) coder.Literal(d[pos - 1]);
            pending = true;
            prevLen = curLen;
            prevDist = curDist;
            ++pos;
        }
    }
    if (pending) coder.Literal(d[n - 1]);
    coder.Finish();
    return out;
}

}  // namespace tesk
