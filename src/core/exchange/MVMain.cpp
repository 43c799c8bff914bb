#include "core/exchange/MVMain.h"

#include "core/base/Messages.h"
#include "core/base/ShiftJis.h"
#include "core/exchange/ExchangeText.h"

namespace tesk {

std::string RequestUrl(std::string_view serverBaseUrl) {
    return std::string(serverBaseUrl) + "cgi-bin/MVHost.dll?clientread";
}

bool IsHttpsAddress(std::string_view url) {
    static constexpr std::string_view kScheme = "https://";
    if (url.size() <= kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kScheme[i]) return false;
    }
    return url[kScheme.size()] != '/';
}

bool ReadProxyRow(std::string_view host, std::string_view port, std::optional<ProxySetting>& proxy,
                  std::string& message) {
    proxy.reset();
    if (host.empty() || port.empty()) return true;
    const int number = ReplyNumber(port);
    if (number < 1 || number > 65535) {
        message = "プロキシのポート番号は 1 から 65535 の数字で入力してください。";
        return false;
    }
    proxy = ProxySetting{std::string(host), number};
    return true;
}

bool MVMain::Request_Response(const ExchangeRequest& request, std::string& message) {
    reply_ = SjisBytes();
    if (auto refusal = request.Refusal()) {
        message = *refusal;
        return false;
    }
    if (serverBaseUrl_.empty()) {
        message = "交流サイトのアドレスが設定されていません。送付していません。";
        return false;
    }
    if (!IsHttpsAddress(serverBaseUrl_)) {
        message = kNotHttpsMessage;
        return false;
    }
    std::optional<ProxySetting> proxy;
    if (!ReadProxyRow(ProxyHost, ProxyPort, proxy, message)) return false;
    const std::string body = request.Text() + std::string(kBlockKey) + BlockCode + std::string(kFieldEnd);
    TransportReply reply =
        transport_.Post(RequestUrl(serverBaseUrl_), UrlEncodeBytes(Utf8ToSjis(body)), proxy);
    if (!reply.ok) {
        message = reply.failure.empty() ? std::string(kNoConnectionMessage) : reply.failure;
        return false;
    }
    if (reply.body.size() > kMaxReplyBytes) {
        message = kOversizedReplyMessage;
        return false;
    }
    reply_ = SjisBytes(std::move(reply.body));
    return true;
}

std::string MVMain::Read_RecvText(std::string_view key) const {
    return SjisToUtf8(reply_.ValueAfter(Utf8ToSjis(key)));
}

std::string MVMain::ReplyUtf8() const { return SjisToUtf8(reply_.Text()); }

}  // namespace tesk

namespace tesk {

bool SendRequest(MVMain& site, const ExchangeRequest& request) {
    std::string message;
    if (site.Request_Response(request, message)) return true;
    Messages().Error(message);
    return false;
}

}  // namespace tesk
