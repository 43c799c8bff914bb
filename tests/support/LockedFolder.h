#pragma once
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace tesk::test {

// Makes a folder's entries impossible to add or remove: the immutable flag for root (for whom
// permissions do not count), a read-only folder for others.
class LockedFolder {
  public:
    explicit LockedFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
        if (::geteuid() == 0) {
            int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
            if (fd < 0) return;
            int flags = 0;
            if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags |= FS_IMMUTABLE_FL;
                immutable_ = locked_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            ::close(fd);
        } else {
            std::error_code ec;
            std::filesystem::permissions(
                dir_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec, ec);
            locked_ = !ec;
        }
    }
    ~LockedFolder() {
        if (!locked_) return;
        if (immutable_) {
            int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
        } else {
            std::error_code ec;
            std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, ec);
        }
    }
    LockedFolder(const LockedFolder&) = delete;
    LockedFolder& operator=(const LockedFolder&) = delete;
    bool locked() const { return locked_; }

  private:
    std::filesystem::path dir_;
    bool locked_ = false, immutable_ = false;
};

}  // namespace tesk::test

#define LOCK_OR_SKIP(lock) \
    if (!(lock).locked()) GTEST_SKIP() << "folders cannot be locked on this system"
