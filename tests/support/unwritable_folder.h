#pragma once
// A folder that takes no new entry, or a file that cannot be replaced, while
// the object lives, refused by the system itself, in one of these ways:
// - kMode: the folder's mode 0555 (EACCES); root, whom the mode does not
//   stop, sets aside its power to override it (CAP_DAC_OVERRIDE) in this
//   thread meanwhile;
// - kImmutable: the file system's immutable attribute (EPERM), which refuses
//   every change inside a folder, or a file's replacing; root only, and only
//   where the file system has it;
// - kReadOnlyMount: the folder bind-mounted over itself read-only, in a mount
//   namespace of this thread's own (EROFS); root only;
// - kAny: the mode, not set aside, for an ordinary user; the attribute for
//   root.
// Refusal() is the errno a new file there (a file: a new name for it) meets;
// 0 when the way does not work here, and the test then skips. Declare it
// after the folder's TempFolder: the folder must be writable again before it
// is removed.
//
//   test_support::UnwritableFolder locked(elsewhere.Path());
//   if (locked.Refusal() == 0) GTEST_SKIP() << locked.Why();
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace test_support {

class UnwritableFolder {
 public:
  enum class Way { kAny, kMode, kImmutable, kReadOnlyMount };

  explicit UnwritableFolder(std::string path, Way way = Way::kAny)
      : path_(std::move(path)), way_(way) {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) return;
    mode_ = info.st_mode & 07777;
    file_ = S_ISREG(info.st_mode);
    if (way == Way::kAny) {
      if (!file_ && ::chmod(path_.c_str(), 0555) == 0 && Refused()) return;
      Undo();
      way = Way::kImmutable;
    }
    bool done = false;
    switch (way) {
      case Way::kMode:
        done = !file_ && ::chmod(path_.c_str(), 0555) == 0 && SetModeOverride(false);
        break;
      case Way::kImmutable: done = SetImmutable(true); break;
      case Way::kReadOnlyMount: done = !file_ && MountReadOnly(); break;
      case Way::kAny: break;
    }
    if (!done || !Refused()) Undo();
  }
  ~UnwritableFolder() { Undo(); }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  int Refusal() const { return refusal_; }
  std::string Why() const {
    static const char* const kWays[] = {"its mode or the immutable attribute", "its mode",
                                        "the immutable attribute", "a read-only mount"};
    return path_ + " cannot be made unwritable here by " + kWays[static_cast<int>(way_)] +
           " (this process's rights or the file system do not allow it)";
  }

 private:
  // Whether a new entry is refused now; notes the errno.
  bool Refused() {
    const std::string probe =
        (file_ ? path_.substr(0, path_.find_last_of('/')) : path_) + "/.probe";
    const int made = file_ ? ::link(path_.c_str(), probe.c_str())
                           : ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0) {
      if (!file_) ::close(made);
      ::unlink(probe.c_str());
      refusal_ = 0;
      return false;
    }
    refusal_ = errno;
    return true;
  }

  void Undo() {
    if (immutable_) SetImmutable(false);
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
    mounted_ = false;
    if (!override_) SetModeOverride(true);
    if (!file_) ::chmod(path_.c_str(), mode_);
  }

  bool SetImmutable(bool on) {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

  // This thread's effective power to write where the mode forbids it.
  bool SetModeOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    constexpr unsigned kBit = 1u << CAP_DAC_OVERRIDE;
    data[0].effective =
        on ? data[0].effective | (data[0].permitted & kBit) : data[0].effective & ~kBit;
    const bool done = ::syscall(SYS_capset, &header, data) == 0;
    override_ = on || !done;
    return done;
  }

  bool MountReadOnly() {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      return false;
    }
    mounted_ = true;
    return ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  }

  std::string path_;
  Way way_;
  mode_t mode_ = 0755;
  bool file_ = false;
  bool immutable_ = false;
  bool mounted_ = false;
  bool override_ = true;
  int refusal_ = 0;
};

}  // namespace test_support
