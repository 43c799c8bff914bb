#pragma once
// A transport for the exchange-site client: replies come from a script in order, every post is
// recorded. A reply that is not ok stands for a connection failure.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/ShiftJis.h"
#include "core/exchange/MVMain.h"

namespace tesk::test {

class ScriptedTransport final : public ExchangeTransport {
  public:
    struct Posted {
        std::string url, encodedBody;
        std::optional<ProxySetting> proxy;
    };

    // The next reply, given as UTF-8 text.
    void Reply(const std::string& utf8) { replies_.push_back({true, Utf8ToSjis(utf8), {}}); }
    void ReplyBytes(const std::string& sjis) { replies_.push_back({true, sjis, {}}); }
    void Fail(const std::string& message) { replies_.push_back({false, {}, message}); }

    TransportReply Post(const std::string& url, const std::string& encodedBody,
                        const std::optional<ProxySetting>& proxy) override {
        posted.push_back({url, encodedBody, proxy});
        if (replies_.empty()) return {false, {}, "scripted transport: no reply left"};
        TransportReply reply = replies_.front();
        replies_.pop_front();
        return reply;
    }

    std::vector<Posted> posted;

  private:
    std::deque<TransportReply> replies_;
};

// A site on a scripted transport, with an https address, a block and a member.
struct ScriptedSite {
    ScriptedTransport transport;
    MVMain site{transport};
    explicit ScriptedSite(std::string_view block = "B03", std::string_view member = "TK0012") {
        site.SetServerBaseUrl("https://exchange.test/");
        site.BlockCode = block;
        site.MemberNumber = member;
        site.MemberPassword = "pw";
    }
    const std::string& LastBody() const { return transport.posted.back().encodedBody; }
};

}  // namespace tesk::test
