#pragma once
// The registry on an INI file through QSettings: a key path becomes a group ("TeskMenu\HistoryFile"
// -> [TeskMenu] HistoryFile\...), value names stay as written. Key names are not case-sensitive:
// a key keeps the spelling it was first written with and is found in any case.

#include <QSettings>
#include <QString>

#include "core/base/Registry.h"

namespace tesk {

// $XDG_CONFIG_HOME/teskqd/teskqd.ini, with ~/.config when the variable is unset or empty.
QString DefaultRegistryFile();

class QtRegistry final : public Registry {
  public:
    QtRegistry() : QtRegistry(DefaultRegistryFile()) {}
    explicit QtRegistry(const QString& iniFile);

    std::optional<std::string> ReadString(std::string_view key, std::string_view name) override;
    void WriteString(std::string_view key, std::string_view name, std::string_view value) override;
    // An INI file holds no empty groups: a key comes into being with its first value.
    void CreateKey(std::string_view) override {}
    bool DeleteKey(std::string_view key) override;

  private:
    // The group of the key path, in the spelling of the groups that exist already.
    QString GroupOf(std::string_view key);
    QString EntryOf(std::string_view key, std::string_view name);

    QSettings settings_;
};

}  // namespace tesk
