#include "core/base/FileErrorText.h"

#include "core/base/Messages.h"

namespace tesk {

std::string FileErrorText(const FileError& e) {
    const char* head = "";
    switch (e.kind()) {
        case FileError::Kind::NotFound:
        case FileError::Kind::Read:
            head = "ファイルの読み込み時にエラーが生じました。";
            break;
        case FileError::Kind::Write:
            head = "ファイルの書き込みに失敗しました。";
            break;
        case FileError::Kind::DiskFull:
            head = "ディスクの空きが足りません。";
            break;
        case FileError::Kind::NotWritable:
            // The folder is what refuses, not the file.
            return std::string(kNotWritableMessage) + "\r\n" + e.path().parent_path().string();
    }
    return std::string(head) + "\r\n" + e.path().string();
}

void ShowFileError(const FileError& e) { Messages().Error(FileErrorText(e)); }

}  // namespace tesk
