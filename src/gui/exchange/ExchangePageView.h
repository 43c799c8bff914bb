#pragma once
// A page of the exchange server shown without scripts: a text browser that takes the page and
// its images through the site's transport from the service's own origin only. A link elsewhere
// opens in the system's browser on the user's click, and only when it is https.

#include <QTextBrowser>
#include <QUrl>
#include <optional>
#include <string>

#include "core/exchange/MVMain.h"

namespace tesk {

class ExchangeHttp;

class ExchangePageView : public QTextBrowser {
    Q_OBJECT
  public:
    explicit ExchangePageView(QWidget* parent = nullptr);

    // The transport and the service's address; pages elsewhere are not loaded.
    void SetService(ExchangeHttp* http, const std::string& serverBaseUrl, std::optional<ProxySetting> proxy);
    // Loads the page; an empty, foreign or failed address leaves the view empty.
    void ShowPage(const std::string& url);
    const QUrl& PageUrl() const { return page_; }

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    bool AtService(const QUrl& url) const;
    void LinkClicked(const QUrl& link);

    ExchangeHttp* http_ = nullptr;
    QUrl origin_;
    std::optional<ProxySetting> proxy_;
    QUrl page_;
};

}  // namespace tesk
