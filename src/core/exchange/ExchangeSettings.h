#pragma once
// What the program keeps of the exchange site between openings of its window: the server
// address, the proxy row and, per block, the member number and whether a résumé is registered.
// Passwords are never kept here (the window keeps them in the desktop's credential store).

#include <string>
#include <string_view>

namespace tesk {

class Registry;

struct ExchangeSettings {
    std::string serverBaseUrl;  // empty: not configured, nothing is sent
    std::string proxyHost, proxyPort;
};
ExchangeSettings ReadExchangeSettings(Registry& registry);
void WriteProxyRow(Registry& registry, std::string_view host, std::string_view port);

struct BlockMember {
    std::string memberNumber;  // empty: not a member in this block
    bool resumeRegistered = false;
    // The member state: 0 not a member, 1 member without a résumé, 2 with one.
    int WorkState() const;
};
BlockMember ReadBlockMember(Registry& registry, std::string_view blockCode);
void RememberMemberNumber(Registry& registry, std::string_view blockCode, std::string_view number);
void RememberResumeRegistered(Registry& registry, std::string_view blockCode);

}  // namespace tesk
