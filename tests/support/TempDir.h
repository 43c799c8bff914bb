#pragma once
// A fresh folder for one test, removed with everything in it when the test ends, and the raw
// byte reads and writes of test files.

#include <filesystem>
#include <string>
#include <string_view>

namespace tesk::test {

// Writes raw bytes to the file (test input made in code), making its folders.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
// The bytes of the file; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const {
        return path_ / std::filesystem::path(name);
    }

    // WriteFile and ReadFile of a file below the folder.
    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

}  // namespace tesk::test
