#pragma once
// Compressor for the -lh5- method of LHA archives: LZSS over an 8 KiB window (matches of
// 3 to 256 bytes) coded in blocks, each with its own static Huffman tables.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tesk {

// Compresses the whole input; an empty input gives an empty output. The result can be larger
// than the input for data that does not compress (the caller stores such data uncompressed).
std::string Lh5Encode(std::string_view data);

// Huffman code lengths for the symbol counts freq (at most 510 symbols), limited to the 16
// bits a code may have; len gets one length per symbol, 0 for a symbol that does not occur.
// Returns how many symbols occur; with fewer than two all lengths stay 0 (a block writes
// such a table as "only this symbol").
int Lh5CodeLengths(std::span<const uint32_t> freq, std::span<uint8_t> len);

}  // namespace tesk
