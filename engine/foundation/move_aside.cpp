#include "engine/foundation/move_aside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace ORB {

namespace {

// Bounded search for a free name.
constexpr int kMaxNames = 10000;

}  // namespace

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the no-replace rename: a second name made with
  // link(), which refuses a taken name, then the first one removed. link()
  // does not follow a symbolic link, so a link is moved itself.
  if (::link(from.c_str(), to.c_str()) == 0) {
    if (::unlink(from.c_str()) == 0) return true;
    const int error = errno;
    ::unlink(to.c_str());
    errno = error;
    return false;
  }
  if (errno == EEXIST) return false;
  // A folder cannot be linked (nor anything where the file system has no
  // links): look first, then rename. What another program makes under the
  // new name between the two is replaced if the rename can replace it: an
  // empty folder when a folder moves, anything but a folder otherwise.
  struct stat taken {};
  if (::lstat(to.c_str(), &taken) == 0) {
    errno = EEXIST;
    return false;
  }
  return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string MoveAside(const std::string& path, const std::string& prefix) {
  for (int n = 1; n <= kMaxNames; ++n) {
    const std::string target = prefix + std::to_string(n);
    if (RenameWithoutReplacing(path, target)) return target;
    if (errno != EEXIST && errno != ENOTEMPTY) return {};
  }
  return {};
}

}  // namespace ORB
