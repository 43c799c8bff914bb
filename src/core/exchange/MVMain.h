#pragma once
// The exchange-site client without its window: the shared state of the site, the one request
// operation and the readers of the server's replies. The transport is an interface so that the
// window supplies the network and tests supply scripted replies.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/exchange/ExchangeRequest.h"
#include "core/exchange/ExchangeText.h"

namespace tesk {

// A reply larger than this is refused unread.
inline constexpr std::size_t kMaxReplyBytes = 1024 * 1024;
inline constexpr std::string_view kOversizedReplyMessage =
    "交流サイトのサーバの返答が大きすぎるため読み込みませんでした。";
inline constexpr std::string_view kNotHttpsMessage =
    "交流サイトのアドレスが https ではないため接続しませんでした。";
inline constexpr std::string_view kNoConnectionMessage = "交流サイトのサーバと交信できませんでした。";

struct ProxySetting {
    std::string host;
    int port = 0;
};

struct TransportReply {
    bool ok = false;
    std::string body;     // Shift-JIS reply text when ok
    std::string failure;  // Japanese message for a connection, TLS, timeout or status failure
};

class ExchangeTransport {
  public:
    virtual ~ExchangeTransport() = default;
    // One POST of the URL-encoded body; the transport checks certificates and never follows
    // another scheme.
    virtual TransportReply Post(const std::string& url, const std::string& encodedBody,
                                const std::optional<ProxySetting>& proxy) = 0;
};

class MVMain {
  public:
    explicit MVMain(ExchangeTransport& transport) : transport_(transport) {}

    // Address of the server, scheme, host and closing "/"; empty until configured.
    void SetServerBaseUrl(std::string_view url) { serverBaseUrl_ = url; }
    const std::string& ServerBaseUrl() const { return serverBaseUrl_; }
    std::string PublicPageBase() const { return serverBaseUrl_ + "pubdir/"; }
    std::string BlockCode;
    std::string MemberNumber, MemberPassword;
    // The proxy row as typed; used only when both are filled.
    std::string ProxyHost, ProxyPort;

    MemberCredentials Credentials() const { return {MemberNumber, MemberPassword}; }

    // Posts the request with the block field appended. ReplyText is emptied first; on false it
    // stays empty and message holds the reason (a refused value, a missing or non-https address,
    // a bad proxy port, a transport failure or an oversized reply): the flow ends there.
    bool Request_Response(const ExchangeRequest& request, std::string& message);

    // The reply of the last request, Shift-JIS.
    const std::string& ReplyText() const { return reply_.Text(); }
    const SjisBytes& Reply() const { return reply_; }
    // The UTF-8 value after the key in ReplyText (empty when absent).
    std::string Read_RecvText(std::string_view key) const;
    // The whole reply as UTF-8.
    std::string ReplyUtf8() const;

  private:
    ExchangeTransport& transport_;
    std::string serverBaseUrl_;
    SjisBytes reply_;
};

// Request_Response with a failure's message shown through the message service; false then, and
// the flow ends there.
bool SendRequest(MVMain& site, const ExchangeRequest& request);

// The URL of the server script that takes every request.
std::string RequestUrl(std::string_view serverBaseUrl);
// True for an address "https://" and a host.
bool IsHttpsAddress(std::string_view url);
// The proxy of the proxy row: nothing unless both texts are filled; false with a message when
// the port is not 1 to 65535.
bool ReadProxyRow(std::string_view host, std::string_view port, std::optional<ProxySetting>& proxy,
                  std::string& message);

}  // namespace tesk
