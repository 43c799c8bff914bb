#include "gui/exchange/ExchangeHttp.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "gui/base/QtConvert.h"

namespace tesk {

ExchangeHttp::ExchangeHttp() : manager_(new QNetworkAccessManager) {
    // A redirect would leave the address the user configured; it counts as a failed reply.
    manager_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    manager_->setStrictTransportSecurityEnabled(true);
}

ExchangeHttp::~ExchangeHttp() { delete manager_; }

TransportReply ExchangeHttp::Post(const std::string& url, const std::string& encodedBody,
                                  const std::optional<ProxySetting>& proxy) {
    return Run(url, proxy, &encodedBody);
}

TransportReply ExchangeHttp::Fetch(const std::string& url, const std::optional<ProxySetting>& proxy) {
    return Run(url, proxy, nullptr);
}

TransportReply ExchangeHttp::Run(const std::string& url, const std::optional<ProxySetting>& proxy,
                                 const std::string* postBody) {
    const QUrl address(ToQString(url), QUrl::StrictMode);
    if (!IsHttpsAddress(url) || !address.isValid() || address.scheme() != QStringLiteral("https"))
        return {false, {}, std::string(kNotHttpsMessage)};

    manager_->setProxy(proxy ? QNetworkProxy(QNetworkProxy::HttpProxy, ToQString(proxy->host),
                                             static_cast<quint16>(proxy->port))
                             : QNetworkProxy(QNetworkProxy::DefaultProxy));
    QNetworkRequest request(address);
    request.setSslConfiguration(ssl_);
    request.setTransferTimeout(timeoutMs_);
    QNetworkReply* reply = nullptr;
    if (postBody) {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/x-www-form-urlencoded"));
        reply = manager_->post(request, QByteArray::fromStdString(*postBody));
    } else {
        reply = manager_->get(request);
    }

    bool oversized = false;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
        if (received > static_cast<qint64>(kMaxReplyBytes) || total > static_cast<qint64>(kMaxReplyBytes)) {
            oversized = true;
            reply->abort();
        }
    });
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    TransportReply result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (oversized) {
        result.failure = kOversizedReplyMessage;
    } else if (reply->error() == QNetworkReply::OperationCanceledError ||
               reply->error() == QNetworkReply::TimeoutError) {
        result.failure = "交流サイトのサーバが時間内に応答しませんでした。";
    } else if (reply->error() == QNetworkReply::SslHandshakeFailedError) {
        result.failure = "交流サイトのサーバの証明書を確認できなかったため接続を中止しました。";
    } else if (status != 0 && status != 200) {
        result.failure = "交流サイトのサーバがエラーを返しました（状態 " + std::to_string(status) + "）。";
    } else if (reply->error() != QNetworkReply::NoError || status != 200) {
        result.failure = kNoConnectionMessage;
    } else {
        const QByteArray body = reply->readAll();
        if (body.size() > static_cast<qsizetype>(kMaxReplyBytes)) {
            result.failure = kOversizedReplyMessage;
        } else {
            result.ok = true;
            result.body = body.toStdString();
        }
    }
    delete reply;  // finished already: no slot of it is running
    return result;
}

}  // namespace tesk
