#pragma once
// The exchange site's transport on Qt Network: https only, certificates checked against the
// configured store (the system's unless a caller trusts its own), a time limit, only a 200 reply
// with at most kMaxReplyBytes counts. Requests run to the end before the call returns, as the
// window blocks while the server answers.

#include <QSslConfiguration>
#include <QString>
#include <optional>
#include <string>

#include "core/exchange/MVMain.h"

class QNetworkAccessManager;
class QNetworkRequest;

namespace tesk {

class ExchangeHttp final : public ExchangeTransport {
  public:
    ExchangeHttp();
    ~ExchangeHttp() override;
    ExchangeHttp(const ExchangeHttp&) = delete;
    ExchangeHttp& operator=(const ExchangeHttp&) = delete;

    // The certificates the server's must chain to; the system store by default.
    void SetSslConfiguration(const QSslConfiguration& configuration) { ssl_ = configuration; }
    void SetTimeoutMs(int ms) { timeoutMs_ = ms; }

    TransportReply Post(const std::string& url, const std::string& encodedBody,
                        const std::optional<ProxySetting>& proxy) override;
    // A page or a resource of a page (GET).
    TransportReply Fetch(const std::string& url, const std::optional<ProxySetting>& proxy);

  private:
    TransportReply Run(const std::string& url, const std::optional<ProxySetting>& proxy,
                       const std::string* postBody);

    QNetworkAccessManager* manager_;
    QSslConfiguration ssl_ = QSslConfiguration::defaultConfiguration();
    int timeoutMs_ = 30000;
};

}  // namespace tesk
