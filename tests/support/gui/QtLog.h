#pragma once
// Records what Qt writes to its log while the object lives, so a test can show that a window
// drove its widgets without a complaint from Qt.

#include <QString>
#include <QStringList>

namespace tesk::test {

class QtLog {
  public:
    QtLog();
    ~QtLog();
    QtLog(const QtLog&) = delete;
    QtLog& operator=(const QtLog&) = delete;

    // The lines written so far that contain `part`.
    QStringList Lines(const QString& part) const;
    // Qt's complaints about editors handed to a view that no longer holds them.
    QStringList ForeignEditorLines() const { return Lines(QStringLiteral("does not belong to this view")); }
};

}  // namespace tesk::test
