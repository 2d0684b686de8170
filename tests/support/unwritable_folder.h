#pragma once
// A folder that takes no new entry while the object lives, refused by the
// system itself: the mode 0555 for an ordinary user, and for root (whom the
// mode does not stop) the file system's immutable attribute, which refuses
// every change inside the folder. Refusal() is the errno a new file there
// meets (EACCES, EPERM); 0 when neither way works here (a file system without
// the attribute), and the test then skips. Declare it after the folder's
// TempFolder: the folder must be writable again before it is removed.
//
//   test_support::UnwritableFolder locked(elsewhere.Path());
//   if (locked.Refusal() == 0) GTEST_SKIP() << locked.Why();
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace test_support {

class UnwritableFolder {
 public:
  explicit UnwritableFolder(std::string folder) : folder_(std::move(folder)) {
    struct stat info {};
    if (::stat(folder_.c_str(), &info) != 0) return;
    mode_ = info.st_mode & 07777;
    if (::chmod(folder_.c_str(), 0555) == 0 && Refused()) return;
    ::chmod(folder_.c_str(), mode_);
    if (SetImmutable(true) && Refused()) return;
    SetImmutable(false);
  }
  ~UnwritableFolder() {
    if (immutable_) SetImmutable(false);
    ::chmod(folder_.c_str(), mode_);
  }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  int Refusal() const { return refusal_; }
  std::string Why() const {
    return folder_ +
           " cannot be made unwritable here (neither its mode nor the immutable "
           "attribute stops this process)";
  }

 private:
  // Whether a new file is refused now; notes the errno.
  bool Refused() {
    const std::string probe = folder_ + "/.probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
      ::close(fd);
      ::unlink(probe.c_str());
      return false;
    }
    refusal_ = errno;
    return true;
  }

  bool SetImmutable(bool on) {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    immutable_ = on && done;
    return done;
  }

  std::string folder_;
  mode_t mode_ = 0755;
  bool immutable_ = false;
  int refusal_ = 0;
};

}  // namespace test_support
