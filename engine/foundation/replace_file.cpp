#include "engine/foundation/replace_file.h"

#include <fcntl.h>
#include <locale.h>
#include <signal.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/foundation/move_aside.h"
#include "engine/foundation/regular_file.h"
#include "engine/platform/log.h"

namespace ORB {

namespace {

namespace fs = std::filesystem;

// Tries for a free temporary name before giving up.
constexpr int kCreateAttempts = 16;
// mkostemp turns these into six letters or digits: after the mark, the
// ending that makes each temporary name unique.
constexpr char kUniqueEnding[] = "XXXXXX";
constexpr size_t kUniqueLength = sizeof(kUniqueEnding) - 1;

void SyncFolder(const fs::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Whether the name still names the file open on the descriptor.
bool NamesTheSameFile(const std::string& path, int fd) {
  struct stat named {};
  struct stat open_file {};
  return lstat(path.c_str(), &named) == 0 && fstat(fd, &open_file) == 0 &&
         named.st_dev == open_file.st_dev && named.st_ino == open_file.st_ino;
}

// A new temporary file, open for writing, and a second descriptor holding
// the lock that tells other saves it is in use.
struct Temporary {
  std::string path;
  int file = -1;
  int lock = -1;
};

// The errno that stopped it, 0 once made.
int CreateTemporary(const std::string& prefix, Temporary& made) {
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    const std::string pattern = prefix + kTemporaryMark + kUniqueEnding;
    std::vector<char> name(pattern.c_str(), pattern.c_str() + pattern.size() + 1);
    // mkostemp creates with O_EXCL: an existing name, a symbolic link
    // included, is never opened.
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return errno;
    const std::string path(name.data());
    const int lock = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    const int lock_error = errno;
    // Another save cleaning up may have taken it for a leftover between its
    // creation and the lock: then start again with a new name.
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) == 0 && NamesTheSameFile(path, fd)) {
      made = {path, fd, lock};
      return 0;
    }
    if (lock >= 0) close(lock);
    close(fd);
    if (lock < 0) {
      unlink(path.c_str());
      return lock_error;
    }
  }
  return EEXIST;
}

// Whether a name is one this code gives its temporary files: the stem, the
// mark and the unique ending (six letters or digits).
bool IsTemporaryName(const std::string& name, const std::string& stem) {
  const std::string marked = stem + kTemporaryMark;
  if (name.size() != marked.size() + kUniqueLength || name.compare(0, marked.size(), marked) != 0) {
    return false;
  }
  return std::all_of(
      name.begin() + static_cast<std::ptrdiff_t>(marked.size()), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
      });
}

// Removes the temporary files of saves that died before their rename: the
// regular files bearing a temporary name of this prefix that no save holds a
// lock on, but never `saved`, the file just written (a link's target may
// bear such a name). Any other name, however it begins, is not ours.
void RemoveLeftovers(const std::string& prefix, const std::string& saved) {
  const fs::path prefix_path(prefix);
  const fs::path folder = prefix_path.has_parent_path() ? prefix_path.parent_path() : fs::path(".");
  const std::string stem = prefix_path.filename().string();
  const fs::path saved_name = fs::path(saved).filename();
  std::error_code error;
  fs::directory_iterator it(folder, error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    const fs::path name = it->path().filename();
    if (name == saved_name || !IsTemporaryName(name.string(), stem)) continue;
    const std::string path = it->path().string();
    // Only regular files are candidates, and looking is no reason for a line.
    RegularFile file;
    if (file.Open(path, O_RDONLY | O_NOFOLLOW, "") != RegularFile::Status::kOpen) continue;
    if (flock(file.Descriptor(), LOCK_EX | LOCK_NB) == 0 &&
        NamesTheSameFile(path, file.Descriptor())) {
      unlink(path.c_str());
    }
  }
}

// Where the new file goes, by what bears the name now.
struct Destination {
  std::string path;  // what the new file is renamed to
  // `path` is the regular file a symbolic link under the name leads to.
  bool through_link = false;
  // Set: what bears the name is moved aside first, to the name followed by
  // this and the first free number.
  const char* aside_ending = nullptr;
};

Destination Look(const std::string& path, NameHolder holder) {
  switch (holder) {
    case NameHolder::kNothing:
    case NameHolder::kRegular: return {path};
    case NameHolder::kLinkToRegular: {
      std::error_code error;
      const fs::path real = fs::canonical(path, error);
      if (!error) return {real.string(), true};
      break;
    }
    case NameHolder::kOther: break;
  }
  return {path, false, kSetAsideEnding};
}

// Why the save's folder could not be made. mkdir says only that something
// bears a name on the way; what it is says more: a symbolic link to nothing
// (no such folder) or a file (not a folder).
int FolderError(const fs::path& folder, int error) {
  if (error != EEXIST) return error;
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return errno;
  return S_ISDIR(info.st_mode) ? error : ENOTDIR;
}

// The system refuses the change: the rights on the folder, an immutable file
// or folder, a read-only file system.
bool Refuses(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The system's words for an errno, in the C locale, whatever the messages'
// locale is.
std::string SystemReason(int error) {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c_locale != locale_t{} ? strerror_l(error, c_locale) : strerror(error);
}

// One try at saving into a destination.
struct Attempt {
  bool saved = false;
  int error = 0;  // of the step that failed, when the system gave one
  // What refused the save: the destination's folder its temporary file, or,
  // once the folder has taken that, the destination the rename over it.
  enum class Refused { kNothing, kFolder, kFile } refused = Refused::kNothing;
  // What bore the name, in words, and where it went, when it was moved.
  std::string what;
  std::string aside;
};

Attempt SaveInto(const Destination& destination, const std::string& path,
                 const std::string& temporary_prefix,
                 const std::function<bool(SaveFile& stream)>& write) {
  Attempt attempt;
  const fs::path folder = fs::path(destination.path).parent_path();
  // Through a link the new file is made beside the link's target, so that
  // its rename stays on one file system.
  const std::string prefix = destination.through_link
                                 ? (folder / fs::path(temporary_prefix).filename()).string()
                                 : temporary_prefix;
  Temporary temporary;
  attempt.error = CreateTemporary(prefix, temporary);
  if (attempt.error != 0) {
    if (Refuses(attempt.error)) attempt.refused = Attempt::Refused::kFolder;
    return attempt;
  }
  // The file replaced keeps its permissions.
  struct stat replaced {};
  if (stat(destination.path.c_str(), &replaced) == 0 && S_ISREG(replaced.st_mode)) {
    fchmod(temporary.file, replaced.st_mode & 0777);
  }
  SaveFile stream;
  bool written = stream.Adopt(temporary.file);
  if (written) {
    written = write(stream) && stream.Good();
    written = stream.Sync() && written;
    written = stream.Close() && written;
  }
  if (!written) attempt.error = stream.Error();
  // Only now that the new file is complete does anything move.
  if (written && destination.aside_ending != nullptr) {
    attempt.what = DescribeName(path);
    attempt.aside = MoveAside(path, path + destination.aside_ending);
    if (attempt.aside.empty()) {
      attempt.error = errno;
      written = false;
    }
  }
  std::error_code error;
  if (written) {
    fs::rename(temporary.path, destination.path, error);
    if (error) {
      attempt.error = error.value();
      if (Refuses(attempt.error)) attempt.refused = Attempt::Refused::kFile;
      written = false;
      // A link moved aside goes back to its name, so that the next start
      // still reads the file it leads to.
      if (destination.aside_ending == kLinkAsideEnding &&
          RenameWithoutReplacing(attempt.aside, path)) {
        attempt.aside.clear();
      }
    }
  }
  if (!written) fs::remove(temporary.path, error);
  close(temporary.lock);
  if (!written) return attempt;
  attempt.saved = true;
  SyncFolder(folder);
  RemoveLeftovers(prefix, destination.path);
  return attempt;
}

}  // namespace

void IgnoreFileSizeSignal() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

std::string SaveResult::Reason() const { return error != 0 ? SystemReason(error) : std::string(); }

SaveResult ReplaceFile(const std::string& path, const std::string& temporary_prefix,
                       const std::function<bool(SaveFile& stream)>& write) {
  SaveResult result;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
      result.error = FolderError(folder, error.value());
      return result;
    }
  }
  const NameHolder holder = LookAtName(path);
  result.had_file = holder == NameHolder::kRegular || holder == NameHolder::kLinkToRegular;
  const Destination destination = Look(path, holder);
  Attempt attempt = SaveInto(destination, path, temporary_prefix, write);
  std::string line;
  if (destination.through_link && attempt.refused != Attempt::Refused::kNothing) {
    // The folder the link leads into takes no new file, or the file there
    // cannot be replaced: the save goes beside the link, which moves aside
    // whole.
    std::string refusal = attempt.refused == Attempt::Refused::kFile
                              ? ", which cannot be replaced ("
                              : ", whose folder takes no new file (";
    refusal += SystemReason(attempt.error) + ")";
    attempt = SaveInto({path, false, kLinkAsideEnding}, path, temporary_prefix, write);
    if (!attempt.aside.empty()) {
      line = path + " was a symbolic link to " + destination.path + refusal +
             "; the link was moved to " + attempt.aside;
    }
  } else if (!attempt.aside.empty()) {
    line = path + " was " + attempt.what + ", not a regular file; it was moved to " + attempt.aside;
  }
  result.saved = attempt.saved;
  if (!result.saved) result.error = attempt.error;
  // Said once the rename is done, or known to have failed.
  if (!line.empty()) {
    Log(LogLevel::kWarning, "files",
        line + (result.saved ? " and the file saved in its place" : ""));
  }
  return result;
}

}  // namespace ORB
