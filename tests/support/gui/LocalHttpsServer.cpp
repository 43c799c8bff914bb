#include "support/gui/LocalHttpsServer.h"

#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QUrl>

#include "core/base/ShiftJis.h"

namespace tesk::test {
namespace {

QByteArray ReadAll(const std::filesystem::path& path) {
    QFile file(QString::fromStdString(path.string()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One certificate and key for the whole run: making them takes a noticeable moment.
struct Identity {
    QByteArray certificate, key;
};
const Identity& ServerIdentity() {
    static const Identity identity = [] {
        TempDir dir;
        const QString key = QString::fromStdString((dir / "key.pem").string());
        const QString cert = QString::fromStdString((dir / "cert.pem").string());
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"),
                      {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert, "-days",
                       "2", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
        openssl.waitForFinished(60000);
        return Identity{ReadAll(dir / "cert.pem"), ReadAll(dir / "key.pem")};
    }();
    return identity;
}

}  // namespace

LocalHttpsServer::LocalHttpsServer() {
    certificate_ = QSslCertificate(ServerIdentity().certificate, QSsl::Pem);
    const QSslKey privateKey(ServerIdentity().key, QSsl::Rsa, QSsl::Pem);

    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate_);
    configuration.setPrivateKey(privateKey);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);  // clients need no certificate
    server_.setSslConfiguration(configuration);
    QObject::connect(&server_, &QSslServer::pendingConnectionAvailable, [this] {
        while (QTcpSocket* next = server_.nextPendingConnection()) {
            auto* socket = static_cast<QSslSocket*>(next);
            QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket] { Serve(socket); });
            QObject::connect(socket, &QSslSocket::disconnected, socket, [this, socket] {
                buffers_.remove(socket);
                socket->deleteLater();
            });
        }
    });
    server_.listen(QHostAddress::LocalHost, 0);
}

std::string LocalHttpsServer::BaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(server_.serverPort()) + "/";
}

QSslConfiguration LocalHttpsServer::TrustingConfiguration() const {
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setCaCertificates({certificate_});
    return configuration;
}

void LocalHttpsServer::ReplyTo(const std::string& verb, const std::string& utf8) {
    replies_[QByteArray::fromStdString(verb)] = QByteArray::fromStdString(Utf8ToSjis(utf8));
}

void LocalHttpsServer::Page(const QByteArray& path, const QByteArray& bytes) { pages_[path] = bytes; }

QList<QByteArray> LocalHttpsServer::Verbs() const {
    QList<QByteArray> verbs;
    for (const Received& r : received)
        if (r.method == "POST") verbs.append(VerbOf(r.body));
    return verbs;
}

QByteArray LocalHttpsServer::VerbOf(const QByteArray& body) const {
    // "iwanna%3a" verb "%5c%3b..."
    static const QByteArray kHead = "iwanna%3a";
    if (!body.startsWith(kHead)) return {};
    const qsizetype end = body.indexOf('%', kHead.size());
    return body.mid(kHead.size(), end < 0 ? -1 : end - kHead.size());
}

void LocalHttpsServer::Serve(QSslSocket* socket) {
    QByteArray& buffer = buffers_[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) return;
    const QByteArray head = buffer.left(headEnd);
    qsizetype length = 0;
    for (const QByteArray& line : head.split('\n'))
        if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
    if (buffer.size() < headEnd + 4 + length) return;

    const QList<QByteArray> requestLine = head.left(head.indexOf('\r')).split(' ');
    Received request{requestLine.value(0), requestLine.value(1), buffer.mid(headEnd + 4, length)};
    buffer.clear();
    received.append(request);

    int status = 200;
    QByteArray body;
    if (request.method == "POST") {
        const QByteArray verb = VerbOf(request.body);
        if (dropped_.contains(verb)) {
            socket->abort();
            return;
        }
        if (held_.contains(verb)) return;
        status = statuses_.value(verb, 200);
        if (status == 200) body = replies_.value(verb);
    } else if (pages_.contains(request.path)) {
        body = pages_.value(request.path);
    } else {
        status = 404;
    }
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Error") +
                       "\r\nContent-Type: text/plain; charset=Shift_JIS\r\nContent-Length: " +
                       QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    socket->write(reply);
    socket->disconnectFromHost();
}

}  // namespace tesk::test
