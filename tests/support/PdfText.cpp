#include "support/PdfText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "support/TempDir.h"

namespace tesk::test {
namespace {

// The CJK fonts map common ideographs and their radical forms to one glyph, and pdftotext
// reads the radical back (U+2F00 for 一): the radicals are turned into the ideographs the
// page drew.
constexpr std::pair<char32_t, char32_t> kRadicals[] = {
    {0x2E9F, 0x6BCD}, {0x2EF3, 0x9F9F}, {0x2F00, 0x4E00}, {0x2F01, 0x4E28}, {0x2F02, 0x4E36},
    {0x2F03, 0x4E3F}, {0x2F04, 0x4E59}, {0x2F05, 0x4E85}, {0x2F06, 0x4E8C}, {0x2F07, 0x4EA0},
    {0x2F08, 0x4EBA}, {0x2F09, 0x513F}, {0x2F0A, 0x5165}, {0x2F0B, 0x516B}, {0x2F0C, 0x5182},
    {0x2F0D, 0x5196}, {0x2F0E, 0x51AB}, {0x2F0F, 0x51E0}, {0x2F10, 0x51F5}, {0x2F11, 0x5200},
    {0x2F12, 0x529B}, {0x2F13, 0x52F9}, {0x2F14, 0x5315}, {0x2F15, 0x531A}, {0x2F16, 0x5338},
    {0x2F17, 0x5341}, {0x2F18, 0x535C}, {0x2F19, 0x5369}, {0x2F1A, 0x5382}, {0x2F1B, 0x53B6},
    {0x2F1C, 0x53C8}, {0x2F1D, 0x53E3}, {0x2F1E, 0x56D7}, {0x2F1F, 0x571F}, {0x2F20, 0x58EB},
    {0x2F21, 0x5902}, {0x2F22, 0x590A}, {0x2F23, 0x5915}, {0x2F24, 0x5927}, {0x2F25, 0x5973},
    {0x2F26, 0x5B50}, {0x2F27, 0x5B80}, {0x2F28, 0x5BF8}, {0x2F29, 0x5C0F}, {0x2F2A, 0x5C22},
    {0x2F2B, 0x5C38}, {0x2F2C, 0x5C6E}, {0x2F2D, 0x5C71}, {0x2F2E, 0x5DDB}, {0x2F2F, 0x5DE5},
    {0x2F30, 0x5DF1}, {0x2F31, 0x5DFE}, {0x2F32, 0x5E72}, {0x2F33, 0x5E7A}, {0x2F34, 0x5E7F},
    {0x2F35, 0x5EF4}, {0x2F36, 0x5EFE}, {0x2F37, 0x5F0B}, {0x2F38, 0x5F13}, {0x2F39, 0x5F50},
    {0x2F3A, 0x5F61}, {0x2F3B, 0x5F73}, {0x2F3C, 0x5FC3}, {0x2F3D, 0x6208}, {0x2F3E, 0x6236},
    {0x2F3F, 0x624B}, {0x2F40, 0x652F}, {0x2F41, 0x6534}, {0x2F42, 0x6587}, {0x2F43, 0x6597},
    {0x2F44, 0x65A4}, {0x2F45, 0x65B9}, {0x2F46, 0x65E0}, {0x2F47, 0x65E5}, {0x2F48, 0x66F0},
    {0x2F49, 0x6708}, {0x2F4A, 0x6728}, {0x2F4B, 0x6B20}, {0x2F4C, 0x6B62}, {0x2F4D, 0x6B79},
    {0x2F4E, 0x6BB3}, {0x2F4F, 0x6BCB}, {0x2F50, 0x6BD4}, {0x2F51, 0x6BDB}, {0x2F52, 0x6C0F},
    {0x2F53, 0x6C14}, {0x2F54, 0x6C34}, {0x2F55, 0x706B}, {0x2F56, 0x722A}, {0x2F57, 0x7236},
    {0x2F58, 0x723B}, {0x2F59, 0x723F}, {0x2F5A, 0x7247}, {0x2F5B, 0x7259}, {0x2F5C, 0x725B},
    {0x2F5D, 0x72AC}, {0x2F5E, 0x7384}, {0x2F5F, 0x7389}, {0x2F60, 0x74DC}, {0x2F61, 0x74E6},
    {0x2F62, 0x7518}, {0x2F63, 0x751F}, {0x2F64, 0x7528}, {0x2F65, 0x7530}, {0x2F66, 0x758B},
    {0x2F67, 0x7592}, {0x2F68, 0x7676}, {0x2F69, 0x767D}, {0x2F6A, 0x76AE}, {0x2F6B, 0x76BF},
    {0x2F6C, 0x76EE}, {0x2F6D, 0x77DB}, {0x2F6E, 0x77E2}, {0x2F6F, 0x77F3}, {0x2F70, 0x793A},
    {0x2F71, 0x79B8}, {0x2F72, 0x79BE}, {0x2F73, 0x7A74}, {0x2F74, 0x7ACB}, {0x2F75, 0x7AF9},
    {0x2F76, 0x7C73}, {0x2F77, 0x7CF8}, {0x2F78, 0x7F36}, {0x2F79, 0x7F51}, {0x2F7A, 0x7F8A},
    {0x2F7B, 0x7FBD}, {0x2F7C, 0x8001}, {0x2F7D, 0x800C}, {0x2F7E, 0x8012}, {0x2F7F, 0x8033},
    {0x2F80, 0x807F}, {0x2F81, 0x8089}, {0x2F82, 0x81E3}, {0x2F83, 0x81EA}, {0x2F84, 0x81F3},
    {0x2F85, 0x81FC}, {0x2F86, 0x820C}, {0x2F87, 0x821B}, {0x2F88, 0x821F}, {0x2F89, 0x826E},
    {0x2F8A, 0x8272}, {0x2F8B, 0x8278}, {0x2F8C, 0x864D}, {0x2F8D, 0x866B}, {0x2F8E, 0x8840},
    {0x2F8F, 0x884C}, {0x2F90, 0x8863}, {0x2F91, 0x897E}, {0x2F92, 0x898B}, {0x2F93, 0x89D2},
    {0x2F94, 0x8A00}, {0x2F95, 0x8C37}, {0x2F96, 0x8C46}, {0x2F97, 0x8C55}, {0x2F98, 0x8C78},
    {0x2F99, 0x8C9D}, {0x2F9A, 0x8D64}, {0x2F9B, 0x8D70}, {0x2F9C, 0x8DB3}, {0x2F9D, 0x8EAB},
    {0x2F9E, 0x8ECA}, {0x2F9F, 0x8F9B}, {0x2FA0, 0x8FB0}, {0x2FA1, 0x8FB5}, {0x2FA2, 0x9091},
    {0x2FA3, 0x9149}, {0x2FA4, 0x91C6}, {0x2FA5, 0x91CC}, {0x2FA6, 0x91D1}, {0x2FA7, 0x9577},
    {0x2FA8, 0x9580}, {0x2FA9, 0x961C}, {0x2FAA, 0x96B6}, {0x2FAB, 0x96B9}, {0x2FAC, 0x96E8},
    {0x2FAD, 0x9751}, {0x2FAE, 0x975E}, {0x2FAF, 0x9762}, {0x2FB0, 0x9769}, {0x2FB1, 0x97CB},
    {0x2FB2, 0x97ED}, {0x2FB3, 0x97F3}, {0x2FB4, 0x9801}, {0x2FB5, 0x98A8}, {0x2FB6, 0x98DB},
    {0x2FB7, 0x98DF}, {0x2FB8, 0x9996}, {0x2FB9, 0x9999}, {0x2FBA, 0x99AC}, {0x2FBB, 0x9AA8},
    {0x2FBC, 0x9AD8}, {0x2FBD, 0x9ADF}, {0x2FBE, 0x9B25}, {0x2FBF, 0x9B2F}, {0x2FC0, 0x9B32},
    {0x2FC1, 0x9B3C}, {0x2FC2, 0x9B5A}, {0x2FC3, 0x9CE5}, {0x2FC4, 0x9E75}, {0x2FC5, 0x9E7F},
    {0x2FC6, 0x9EA5}, {0x2FC7, 0x9EBB}, {0x2FC8, 0x9EC3}, {0x2FC9, 0x9ECD}, {0x2FCA, 0x9ED1},
    {0x2FCB, 0x9EF9}, {0x2FCC, 0x9EFD}, {0x2FCD, 0x9F0E}, {0x2FCE, 0x9F13}, {0x2FCF, 0x9F20},
    {0x2FD0, 0x9F3B}, {0x2FD1, 0x9F4A}, {0x2FD2, 0x9F52}, {0x2FD3, 0x9F8D}, {0x2FD4, 0x9F9C},
    {0x2FD5, 0x9FA0},
};

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string WithoutRadicals(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The radicals are three-byte sequences starting with E2 BA..BF.
        if (b == 0xE2 && i + 2 < text.size()) {
            const char32_t c = (static_cast<char32_t>(b & 0x0F) << 12) |
                               (static_cast<char32_t>(static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                               (static_cast<char32_t>(static_cast<unsigned char>(text[i + 2]) & 0x3F));
            const auto* it = std::find_if(std::begin(kRadicals), std::end(kRadicals),
                                          [c](const auto& p) { return p.first == c; });
            if (it != std::end(kRadicals)) {
                AppendUtf8(out, it->second);
                i += 3;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::string CommandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) text.append(buffer, n);
    return text;
}

// A grey page as pdftoppm writes it (binary PGM of 8-bit samples).
struct GreyPage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    bool Dark(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)] < 160;
    }
};

GreyPage ReadPgm(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    GreyPage page;
    in >> magic >> page.width >> page.height >> maxValue;
    in.get();
    if (magic != "P5" || maxValue != 255 || page.width <= 0 || page.height <= 0) return {};
    page.pixels.resize(static_cast<std::size_t>(page.width) * static_cast<std::size_t>(page.height));
    in.read(reinterpret_cast<char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
    return page;
}

// The ruled lines of a page in one direction: per line (a row across, a column down) its runs
// of 30 or more dark pixels as [begin, end), and a mark on every pixel of them.
struct Rules {
    std::vector<std::vector<std::pair<int, int>>> runs;
    std::vector<bool> ruled;
    // The run of line `l` that holds `i`, or none.
    const std::pair<int, int>* RunAt(int l, int i) const {
        for (const auto& run : runs[static_cast<std::size_t>(l)])
            if (run.first <= i && i < run.second) return &run;
        return nullptr;
    }
};

Rules RuledPixels(const GreyPage& page, bool across) {
    constexpr int kShortestRule = 30;
    const int lines = across ? page.height : page.width, length = across ? page.width : page.height;
    Rules rules{std::vector<std::vector<std::pair<int, int>>>(static_cast<std::size_t>(lines)),
                std::vector<bool>(page.pixels.size())};
    for (int l = 0; l < lines; ++l)
        for (int i = 0; i < length;) {
            const auto dark = [&](int at) { return across ? page.Dark(at, l) : page.Dark(l, at); };
            int end = i;
            while (dark(end)) ++end;
            if (end - i >= kShortestRule) {
                rules.runs[static_cast<std::size_t>(l)].emplace_back(i, end);
                for (int at = i; at < end; ++at)
                    rules.ruled[static_cast<std::size_t>(across ? l : at) *
                                    static_cast<std::size_t>(page.width) +
                                static_cast<std::size_t>(across ? at : l)] = true;
            }
            i = std::max(end, i + 1);
        }
    return rules;
}

struct PdfWord {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // in points
    std::string text;
};

double Attribute(const std::string& tag, const char* name) {
    const std::size_t at = tag.find(std::string(name) + "=\"");
    return at == std::string::npos ? 0 : std::atof(tag.c_str() + at + std::strlen(name) + 2);
}

// The words of every page as pdftotext -bbox gives them.
std::vector<PdfWord> BoxedWords(const std::string& xhtml) {
    std::vector<PdfWord> words;
    int page = 0;
    for (std::size_t at = 0; (at = xhtml.find('<', at)) != std::string::npos;) {
        const std::size_t close = xhtml.find('>', at);
        if (close == std::string::npos) break;
        const std::string tag = xhtml.substr(at, close - at);
        at = close + 1;
        if (tag.starts_with("<page ")) ++page;
        if (!tag.starts_with("<word ")) continue;
        const std::size_t end = xhtml.find("</word>", at);
        if (end == std::string::npos) break;
        words.push_back({page, Attribute(tag, "xMin"), Attribute(tag, "yMin"), Attribute(tag, "xMax"),
                         Attribute(tag, "yMax"), WithoutRadicals(xhtml.substr(at, end - at))});
        at = end;
    }
    return words;
}

}  // namespace

std::string PdfText(const std::filesystem::path& pdf) {
    return WithoutRadicals(
        CommandOutput("pdftotext -layout -enc UTF-8 '" + pdf.string() + "' - 2>/dev/null"));
}

std::vector<bool> PdfPagesPortrait(const std::filesystem::path& pdf) {
    std::istringstream lines(CommandOutput("pdfinfo -f 1 -l 100000 '" + pdf.string() + "' 2>/dev/null"));
    std::vector<bool> portrait;
    // "Page    2 size: 595.276 x 841.89 pts (A4)"
    for (std::string line; std::getline(lines, line);) {
        int page = 0;
        double w = 0, h = 0;
        if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &w, &h) == 3)
            portrait.push_back(h > w);
    }
    return portrait;
}

std::vector<std::string> PdfWordsOnRuledLines(const std::filesystem::path& pdf) {
    constexpr int kDpi = 150;
    const TempDir pages;
    CommandOutput("pdftoppm -r " + std::to_string(kDpi) + " -gray '" + pdf.string() + "' '" +
                  (pages / "p").string() + "' 2>/dev/null");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(pages.Path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // p-1 .. p-9, or p-01 .. p-10 ..: one width
    const std::vector<PdfWord> words =
        BoxedWords(CommandOutput("pdftotext -bbox -enc UTF-8 '" + pdf.string() + "' - 2>/dev/null"));
    std::vector<std::string> touching;
    constexpr double kScale = kDpi / 72.0;
    for (std::size_t n = 0; n < files.size(); ++n) {
        const GreyPage page = ReadPgm(files[n]);
        const Rules across = RuledPixels(page, true), down = RuledPixels(page, false);
        const auto at = [&](int x, int y) {
            return static_cast<std::size_t>(y) * static_cast<std::size_t>(page.width) +
                   static_cast<std::size_t>(x);
        };
        struct Box {
            const PdfWord* word;
            int x0, y0, x1, y1;  // pixels, inclusive
            bool found = false;
        };
        std::vector<Box> boxes;
        for (const PdfWord& w : words)
            if (w.page == static_cast<int>(n) + 1)
                boxes.push_back({&w, static_cast<int>(w.xMin * kScale), static_cast<int>(w.yMin * kScale) - 1,
                                 static_cast<int>(w.xMax * kScale), static_cast<int>(w.yMax * kScale) + 1});
        const auto glyph = [&](int x, int y) {
            return page.Dark(x, y) && !across.ruled[at(x, y)] && !down.ruled[at(x, y)];
        };
        for (Box& b : boxes) {
            // The glyphs are the dark pixels of the word's box that are no rule; one of them next
            // to a rule across at or below their middle sits on it or is cut by it (a text may
            // stand right under a rule).
            int top = b.y1 + 1, bottom = b.y0 - 1, left = b.x1 + 1;
            for (int y = b.y0; y <= b.y1; ++y)
                for (int x = b.x0; x <= b.x1; ++x)
                    if (glyph(x, y)) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                        left = std::min(left, x);
                    }
            const auto onRule = [&](const Rules& rules, int x, int y) {
                return page.Dark(x, y) && rules.ruled[at(x, y)];
            };
            for (int y = (top + bottom) / 2; y <= bottom && !b.found; ++y)
                for (int x = b.x0; x <= b.x1 && !b.found; ++x) {
                    if (!glyph(x, y)) continue;
                    for (int dy = 0; dy <= 1 && !b.found; ++dy)
                        for (int dx = -1; dx <= 1 && !b.found; ++dx) b.found = onRule(across, x + dx, y + dy);
                }
            // A glyph beside a rule down that runs on past the word's box, with glyphs of the word
            // left of it, is cut by it; one a pixel short of it has no margin there (texts start
            // on the column lines; a stroke of a large glyph stays inside the box).
            for (int y = top; y <= bottom && !b.found; ++y)
                for (int x = b.x0; x <= b.x1 && !b.found; ++x) {
                    if (!glyph(x, y)) continue;
                    for (int dy = -1; dy <= 1 && !b.found; ++dy)
                        for (const int dx : {-1, 1, 2}) {
                            if (x + dx <= left || !onRule(down, x + dx, y + dy)) continue;
                            const auto* run = down.RunAt(x + dx, y + dy);
                            if (run->first < b.y0 || run->second > b.y1 + 1) b.found = true;
                        }
                }
        }
        // A white text ground painted over a rule breaks it: a line stops and goes on after a
        // gap at a word. A line is a rule, or a piece of one between a rule the other way and
        // the gap (a column line within a row); the crossing of a rule the other way alone is
        // none. A text's ground starts where the text does, spaces before its word included.
        constexpr int kGround = 3, kSpaces = 30;
        std::vector<bool> boxed(page.pixels.size());  // glyphs over a gap leave it one
        for (const Box& b : boxes)
            for (int y = std::max(b.y0 - kGround, 0); y <= std::min(b.y1 + kGround, page.height - 1); ++y)
                for (int x = std::max(b.x0 - kGround, 0); x <= std::min(b.x1 + kGround, page.width - 1); ++x)
                    boxed[at(x, y)] = true;
        for (const bool isAcross : {true, false}) {
            const Rules& rules = isAcross ? across : down;
            const Rules& other = isAcross ? down : across;
            const int lines = isAcross ? page.height : page.width,
                      length = isAcross ? page.width : page.height;
            const auto pixel = [&](int l, int i) { return isAcross ? at(i, l) : at(l, i); };
            const auto dark = [&](int l, int i) { return isAcross ? page.Dark(i, l) : page.Dark(l, i); };
            // Strokes of large glyphs, rules as they are, keep inside their word; a slant line
            // crosses a line of pixels in a few of them.
            constexpr int kShortestPiece = 4;
            const auto isLine = [&](int l, int from, int to) {
                bool ruled = false, crossing = false, outside = false;
                int piece = 0;
                for (int i = from; i < to; ++i) {
                    ruled = ruled || rules.ruled[pixel(l, i)];
                    if (other.ruled[pixel(l, i)])
                        crossing = true;
                    else
                        ++piece;
                    outside = outside || !boxed[pixel(l, i)];
                }
                return outside && (ruled || (crossing && piece >= kShortestPiece));
            };
            for (int l = 0; l < lines; ++l) {
                int lastTo = -1;  // the end of the last line on l, when the last dark run was one
                for (int i = 0; i < length;) {
                    if (!dark(l, i)) {
                        ++i;
                        continue;
                    }
                    int end = i;
                    while (dark(l, end)) ++end;
                    if (isLine(l, i, end)) {
                        if (lastTo >= 0) {
                            // The gap [lastTo, i) on line l: the words over it, else the word
                            // whose leading spaces stand over it.
                            Box* nearest = nullptr;
                            bool over = false;
                            for (Box& b : boxes) {
                                const int cross0 = isAcross ? b.y0 : b.x0, cross1 = isAcross ? b.y1 : b.x1;
                                const int along0 = isAcross ? b.x0 : b.y0, along1 = isAcross ? b.x1 : b.y1;
                                if (isAcross) {
                                    if (l < cross0 - kGround || l > cross1 + kGround) continue;
                                    if (along1 + kGround < lastTo || along0 - kGround >= i) continue;
                                    b.found = over = true;
                                } else {
                                    // A ground stands no taller than its line.
                                    if (lastTo < along0 - kGround || i > along1 + kGround + 1) continue;
                                    if (l >= cross0 - kGround && l <= cross1 + kGround) {
                                        b.found = over = true;
                                    } else if (cross0 > l && cross0 - l <= kSpaces &&
                                               (!nearest || cross0 < nearest->x0)) {
                                        nearest = &b;
                                    }
                                }
                            }
                            if (!over && nearest) nearest->found = true;
                        }
                        lastTo = end;
                    } else {
                        for (int k = i; k < end && lastTo >= 0; ++k)
                            if (!boxed[pixel(l, k)]) lastTo = -1;
                    }
                    i = end;
                }
            }
        }
        for (const Box& b : boxes)
            if (b.found) touching.push_back("page " + std::to_string(b.word->page) + ": " + b.word->text);
    }
    return touching;
}

int PdfPageCount(const std::filesystem::path& pdf) {
    const std::string text = PdfText(pdf);
    // pdftotext ends every page with a form feed.
    return static_cast<int>(std::count(text.begin(), text.end(), '\f'));
}

}  // namespace tesk::test
