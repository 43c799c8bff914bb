#pragma once
// What the user reads when a file could not be read or written: the program's own Japanese
// text for the kind of failure, and the file. Core routines throw FileError; the window logic
// that catches it shows this, never the exception's own (English) text.

#include <string>

#include "core/base/Files.h"

namespace tesk {

inline constexpr const char* kNotWritableMessage = "フォルダに書き込めません。";

std::string FileErrorText(const FileError& e);
// FileErrorText(e) in an error box.
void ShowFileError(const FileError& e);

}  // namespace tesk
