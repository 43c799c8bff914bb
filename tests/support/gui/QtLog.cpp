#include "support/gui/QtLog.h"

#include <QtGlobal>

namespace tesk::test {
namespace {

QStringList& Recorded() {
    static QStringList lines;
    return lines;
}

QtMessageHandler& Previous() {
    static QtMessageHandler previous = nullptr;
    return previous;
}

void Record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    Recorded() << message;
    if (QtMessageHandler previous = Previous()) previous(type, context, message);
}

}  // namespace

QtLog::QtLog() {
    Recorded().clear();
    Previous() = qInstallMessageHandler(Record);
}

QtLog::~QtLog() {
    qInstallMessageHandler(Previous());
    Previous() = nullptr;
}

QStringList QtLog::Lines(const QString& part) const { return Recorded().filter(part); }

}  // namespace tesk::test
