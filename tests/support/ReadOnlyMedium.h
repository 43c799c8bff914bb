#pragma once
// A folder on a medium of its own that becomes read-only once the test has filled it: every
// write there fails with EROFS, also for root. Mounting needs the right to mount; without it
// the medium is not there (see mounted()).
#include <sys/mount.h>

#include <filesystem>
#include <utility>

namespace tesk::test {

class ReadOnlyMedium {
  public:
    explicit ReadOnlyMedium(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    ~ReadOnlyMedium() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    ReadOnlyMedium(const ReadOnlyMedium&) = delete;
    ReadOnlyMedium& operator=(const ReadOnlyMedium&) = delete;

    bool mounted() const { return mounted_; }
    // From now on nothing on the medium can be written.
    bool Seal() const {
        return mounted_ && ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

  private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};

}  // namespace tesk::test
