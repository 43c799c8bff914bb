#include "core/exchange/ExchangePages.h"

#include "core/exchange/MVMain.h"

namespace tesk {
namespace {

constexpr std::string_view kPageEnding = ".htm";

bool IsSafePart(std::string_view part) {
    if (part.empty()) return false;
    for (const char c : part) {
        const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        c == '_' || c == '-' || c == '[' || c == ']';
        if (!ok) return false;
    }
    return true;
}

// "[" and "]" are reserved in a path; the other safe characters stand for themselves.
std::string PercentEncoded(std::string_view part) {
    std::string out;
    for (const char c : part) {
        if (c == '[') {
            out += "%5B";
        } else if (c == ']') {
            out += "%5D";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

std::string PublicPage(std::string_view publicPageBase, const std::vector<std::string>& folders,
                       std::string_view file) {
    if (!IsHttpsAddress(publicPageBase) || !publicPageBase.ends_with('/')) return {};
    if (!file.ends_with(kPageEnding)) return {};
    const std::string_view stem = file.substr(0, file.size() - kPageEnding.size());
    if (!IsSafePart(stem)) return {};
    std::string url(publicPageBase);
    for (const auto& folder : folders) {
        if (!IsSafePart(folder)) return {};
        url += PercentEncoded(folder) + "/";
    }
    return url + PercentEncoded(stem) + std::string(kPageEnding);
}

std::string MessageFilePage(std::string_view publicPageBase, std::string_view block,
                            std::string_view messageFile) {
    const std::size_t slash = messageFile.find('/');
    if (slash == std::string_view::npos) return {};
    return PublicPage(publicPageBase, {std::string(block), std::string(messageFile.substr(0, slash))},
                      messageFile.substr(slash + 1));
}

}  // namespace tesk
