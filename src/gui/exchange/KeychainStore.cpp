#include "gui/exchange/KeychainStore.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

#include "gui/base/QtConvert.h"

namespace tesk {
namespace {

const QString kService = QStringLiteral("tesk-exchange");

CredentialStore::Result RunJob(QKeychain::Job& job) {
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);  // a job may end inside start()
    switch (job.error()) {
        case QKeychain::NoError:
            return CredentialStore::Result::Done;
        case QKeychain::EntryNotFound:
            return CredentialStore::Result::Missing;
        default:
            return CredentialStore::Result::Unreachable;
    }
}

}  // namespace

CredentialStore::Result KeychainStore::Read(std::string_view account, std::string& password) {
    QKeychain::ReadPasswordJob job(kService);
    job.setKey(ToQString(account));
    const Result result = RunJob(job);
    if (result == Result::Done) password = job.textData().toStdString();
    return result;
}

CredentialStore::Result KeychainStore::Write(std::string_view account, std::string_view password) {
    QKeychain::WritePasswordJob job(kService);
    job.setKey(ToQString(account));
    job.setTextData(ToQString(password));
    return RunJob(job);
}

CredentialStore::Result KeychainStore::Remove(std::string_view account) {
    QKeychain::DeletePasswordJob job(kService);
    job.setKey(ToQString(account));
    const Result result = RunJob(job);
    return result == Result::Missing ? Result::Done : result;
}

}  // namespace tesk
