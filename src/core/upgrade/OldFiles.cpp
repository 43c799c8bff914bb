#include "core/upgrade/OldFiles.h"

#include <cstring>

#include "core/base/FileErrorText.h"
#include "core/base/Messages.h"

namespace tesk {

std::vector<std::string_view> OldFile::Take(int64_t count, std::size_t size, int64_t capacity) {
    if (count < 0 || count > capacity || static_cast<uint64_t>(count) > (bytes_.size() - pos_) / size)
        Broken();
    std::vector<std::string_view> records;
    records.reserve(static_cast<std::size_t>(count));
    for (int64_t i = 0; i < count; ++i, pos_ += size)
        records.push_back(std::string_view(bytes_).substr(pos_, size));
    return records;
}

std::string_view OldFile::Head(std::size_t size) const {
    if (bytes_.size() < size) Broken();
    return std::string_view(bytes_).substr(0, size);
}

std::optional<OldFile> ReadOldFile(const std::filesystem::path& dir, const char* name,
                                   const char* brokenMessage) {
    auto bytes = ReadIfPresent(dir, name);
    if (!bytes) return std::nullopt;
    return OldFile(std::move(*bytes), name, brokenMessage);
}

int32_t Int32At(std::string_view image, std::size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, image.data() + offset, sizeof v);
    return v;
}

void PutInt32(std::string& image, std::size_t offset, int32_t value) {
    std::memcpy(image.data() + offset, &value, sizeof value);
}

void PutFloat(std::string& image, std::size_t offset, float value) {
    std::memcpy(image.data() + offset, &value, sizeof value);
}

void CopyBytes(std::string_view from, std::size_t fromOffset, std::string& to, std::size_t toOffset,
               std::size_t n) {
    std::memcpy(to.data() + toOffset, from.data() + fromOffset, n);
}

void CopyShortString(std::string_view from, std::size_t fromOffset, std::size_t fromCap, std::string& to,
                     std::size_t toOffset) {
    std::size_t len = std::min<std::size_t>(static_cast<uint8_t>(from[fromOffset]), fromCap);
    to[toOffset] = static_cast<char>(len);
    CopyBytes(from, fromOffset + 1, to, toOffset + 1, len);
}

void NewFiles::AddCopy(const char* from, const char* to) {
    if (auto source = FindFileNoCase(dir_, from)) set_.AddCopy(*source, ResolveFileNoCase(dir_, to));
}

bool RunChecked(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const OldFileBroken& b) {
        Messages().Error(std::string(b.message()) + "\r\n" + b.file());
    } catch (const FileError& e) {
        ShowFileError(e);
    }
    return false;
}

bool RunConversion(void (*convert)(const std::filesystem::path&), const std::filesystem::path& dir) {
    return RunChecked([&] { convert(dir); });
}

}  // namespace tesk
