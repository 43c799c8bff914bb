#include "gui/base/QtRegistry.h"

#include <QDir>
#include <QStringList>
#include <cstdlib>

#include "gui/base/QtConvert.h"

namespace tesk {

QString DefaultRegistryFile() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const QString base =
        (xdg && *xdg) ? QString::fromLocal8Bit(xdg) : QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/teskqd/teskqd.ini");
}

QtRegistry::QtRegistry(const QString& iniFile) : settings_(iniFile, QSettings::IniFormat) {}

QString QtRegistry::GroupOf(std::string_view key) {
    QString group;
    for (const QString& part : ToQString(key).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        QStringList existing;
        if (group.isEmpty()) {
            existing = settings_.childGroups();
        } else {
            settings_.beginGroup(group);
            existing = settings_.childGroups();
            settings_.endGroup();
        }
        QString spelling = part;
        for (const QString& g : existing) {
            if (g.compare(part, Qt::CaseInsensitive) == 0) {
                spelling = g;
                break;
            }
        }
        group += (group.isEmpty() ? QString() : QStringLiteral("/")) + spelling;
    }
    return group;
}

QString QtRegistry::EntryOf(std::string_view key, std::string_view name) {
    const QString group = GroupOf(key);
    return group.isEmpty() ? ToQString(name) : group + QLatin1Char('/') + ToQString(name);
}

std::optional<std::string> QtRegistry::ReadString(std::string_view key, std::string_view name) {
    const QString entry = EntryOf(key, name);
    if (!settings_.contains(entry)) return std::nullopt;
    return settings_.value(entry).toString().toStdString();
}

void QtRegistry::WriteString(std::string_view key, std::string_view name, std::string_view value) {
    settings_.setValue(EntryOf(key, name), ToQString(value));
    settings_.sync();
}

bool QtRegistry::DeleteKey(std::string_view key) {
    const QString group = GroupOf(key);
    // An empty path would name the whole file, which is no key of its own.
    if (group.isEmpty()) return false;
    settings_.beginGroup(group);
    const bool exists = !settings_.allKeys().isEmpty();
    settings_.endGroup();
    if (!exists) return false;
    settings_.remove(group);
    settings_.sync();
    return true;
}

}  // namespace tesk
