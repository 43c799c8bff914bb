#pragma once
// A small HTTPS server on 127.0.0.1 for the exchange-site tests: a self-signed certificate for
// 127.0.0.1 made with openssl for the run, canned replies per verb and per page path, every request
// recorded. It answers inside whatever event loop runs (the transport's own included). Only a
// client given TrustingConfiguration() accepts its certificate.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslServer>
#include <QString>
#include <memory>
#include <string>

#include "support/TempDir.h"

namespace tesk::test {

class LocalHttpsServer {
  public:
    struct Received {
        QByteArray method, path, body;
    };

    LocalHttpsServer();
    bool Listening() const { return server_.isListening(); }
    // "https://127.0.0.1:<port>/"
    std::string BaseUrl() const;
    // A client configuration that trusts this server's certificate only.
    QSslConfiguration TrustingConfiguration() const;

    // The reply to a POST whose body starts with the verb ("freeme"), given as UTF-8 text and
    // sent as Shift-JIS.
    void ReplyTo(const std::string& verb, const std::string& utf8);
    // The reply to a GET of the path ("/MVEd2Mb.htm"), raw bytes.
    void Page(const QByteArray& path, const QByteArray& bytes);
    // Requests of this verb get the connection closed without a reply.
    void Drop(const std::string& verb) { dropped_.append(QByteArray::fromStdString(verb)); }
    // Requests of this verb get no answer at all.
    void Hold(const std::string& verb) { held_.append(QByteArray::fromStdString(verb)); }
    // Requests of this verb get this status with an empty body.
    void Status(const std::string& verb, int status) { statuses_[QByteArray::fromStdString(verb)] = status; }

    QList<Received> received;
    // The verbs of the POSTs received, in order.
    QList<QByteArray> Verbs() const;

  private:
    void Serve(QSslSocket* socket);
    QByteArray VerbOf(const QByteArray& body) const;

    QSslCertificate certificate_;
    QMap<QByteArray, QByteArray> replies_, pages_;
    QMap<QByteArray, int> statuses_;
    QList<QByteArray> dropped_, held_;
    QMap<QSslSocket*, QByteArray> buffers_;
    QSslServer server_;  // last: its sockets still reach the tables above while it closes them
};

}  // namespace tesk::test
