#include "gui/exchange/ExchangePageView.h"

#include <QDesktopServices>
#include <QTextDocument>

#include "core/base/ShiftJis.h"
#include "gui/base/QtConvert.h"
#include "gui/exchange/ExchangeHttp.h"

namespace tesk {
namespace {

// The server's pages are Shift-JIS unless they declare UTF-8.
QString PageText(const std::string& body) {
    const QByteArray head = QByteArray::fromStdString(body.substr(0, 1024)).toLower();
    if (head.contains("charset=utf-8") || head.contains("charset=\"utf-8\"")) return ToQString(body);
    return ToQString(SjisToUtf8(body));
}

}  // namespace

ExchangePageView::ExchangePageView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &ExchangePageView::LinkClicked);
}

void ExchangePageView::SetService(ExchangeHttp* http, const std::string& serverBaseUrl,
                                  std::optional<ProxySetting> proxy) {
    http_ = http;
    origin_ = IsHttpsAddress(serverBaseUrl) ? QUrl(ToQString(serverBaseUrl)) : QUrl();
    proxy_ = std::move(proxy);
}

bool ExchangePageView::AtService(const QUrl& url) const {
    return http_ && origin_.isValid() && url.scheme() == QStringLiteral("https") &&
           url.host() == origin_.host() && url.port(443) == origin_.port(443);
}

void ExchangePageView::ShowPage(const std::string& url) {
    clear();
    page_ = QUrl(ToQString(url));
    if (!AtService(page_)) return;
    const TransportReply reply = http_->Fetch(url, proxy_);
    if (!reply.ok) return;
    document()->setBaseUrl(page_);
    setHtml(PageText(reply.body));
}

QVariant ExchangePageView::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource) return {};
    const QUrl url = page_.resolved(name);
    if (!AtService(url)) return {};
    const TransportReply reply = http_->Fetch(url.toString().toStdString(), proxy_);
    if (!reply.ok) return {};
    return QByteArray::fromStdString(reply.body);
}

void ExchangePageView::LinkClicked(const QUrl& link) {
    const QUrl url = page_.resolved(link);
    if (AtService(url)) {
        ShowPage(url.toString().toStdString());
    } else if (url.scheme() == QStringLiteral("https")) {
        QDesktopServices::openUrl(url);
    }
}

}  // namespace tesk
