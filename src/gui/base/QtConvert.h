#pragma once
// Conversions between core values and their Qt forms, shared by every window.

#include <QColor>
#include <QString>
#include <string_view>

#include "core/base/Canvas.h"

namespace tesk {

// Core texts are UTF-8.
inline QString ToQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Core colours hold red in the low byte, then green and blue.
inline QColor ToQColor(Color c) {
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace tesk
