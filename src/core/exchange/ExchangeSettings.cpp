#include "core/exchange/ExchangeSettings.h"

#include "core/base/Registry.h"
#include "core/exchange/ExchangeTables.h"

namespace tesk {
namespace {

constexpr std::string_view kKey = "TeskMenu\\Exchange";

std::string BlockKey(std::string_view blockCode) { return std::string(kKey) + "\\" + std::string(blockCode); }

}  // namespace

ExchangeSettings ReadExchangeSettings(Registry& registry) {
    return {registry.ReadString(kKey, "ServerBaseUrl").value_or(""),
            registry.ReadString(kKey, "ProxyHost").value_or(""),
            registry.ReadString(kKey, "ProxyPort").value_or("")};
}

void WriteProxyRow(Registry& registry, std::string_view host, std::string_view port) {
    registry.WriteString(kKey, "ProxyHost", host);
    registry.WriteString(kKey, "ProxyPort", port);
}

int BlockMember::WorkState() const {
    if (memberNumber.empty()) return kWorkNotMember;
    return resumeRegistered ? kWorkMember : kWorkResume;
}

BlockMember ReadBlockMember(Registry& registry, std::string_view blockCode) {
    if (blockCode.empty()) return {};
    const std::string key = BlockKey(blockCode);
    return {registry.ReadString(key, "MemberNumber").value_or(""),
            registry.ReadString(key, "Resumme").value_or("") == "1"};
}

void RememberMemberNumber(Registry& registry, std::string_view blockCode, std::string_view number) {
    registry.WriteString(BlockKey(blockCode), "MemberNumber", number);
}

void RememberResumeRegistered(Registry& registry, std::string_view blockCode) {
    registry.WriteString(BlockKey(blockCode), "Resumme", "1");
}

}  // namespace tesk
