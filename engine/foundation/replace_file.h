#pragma once
// Writing a file so that a failure at any point leaves the old one as it was:
// the content goes to a temporary file beside it, is checked and synced to the
// disk, and only then renamed over the old file; the folder is synced too, so
// the rename survives a power cut.
//
// Each save makes a temporary file of its own (created exclusively, never
// through an existing name or a symbolic link), named the temporary prefix,
// kTemporaryMark and six letters or digits ("players.save.tmp.orbsave-Ab3xY9"),
// and holds a lock on it until its rename is done, so two copies of the
// program saving at once each put a whole file in place and the last rename
// wins. A successful save removes the temporary files that interrupted saves
// left behind (those nobody holds): only names of exactly that shape, and
// never the file the save has just written, whatever it is named. Anything
// else that begins with the prefix stays, even the names older saves used
// (the bare prefix, or a dot and six letters or digits after it): people
// write such names too, and a stray file costs nothing.
//
// What bears the name decides where the new file goes. Nothing, or a regular
// file: the name itself. A symbolic link to a regular file: that file (the
// link's last target), which the new file replaces, made beside it; the link
// stays, so a save kept elsewhere through a link stays there. When that
// folder takes no new file (a read-only file system, a folder the game has no
// right to write) or that file cannot be replaced (an immutable file), the
// save goes where the game can write: the link is moved aside whole to the
// name followed by kLinkAsideEnding and the first free number, and the new
// file takes the name, with one line naming both and which refused.
// Anything else (a folder, a FIFO, a socket, a device, a link to one of those
// or to nothing) is someone else's: once the new file is complete it is moved
// aside, unopened and whole, to the name followed by kSetAsideEnding and the
// first free number ("players.save.not-a-file-1"; a link is moved itself,
// never its target), with one line saying so, and the new file takes the
// name. A new file that replaces a regular file, or a link to one, keeps its
// permissions.
#include <functional>
#include <string>

#include "engine/foundation/save_file.h"

namespace ORB {

// What marks a temporary file as a save's own, after its prefix: people do
// not write it.
inline constexpr char kTemporaryMark[] = ".orbsave-";
inline constexpr char kSetAsideEnding[] = ".not-a-file-";
inline constexpr char kLinkAsideEnding[] = ".link-";

// How a save ended.
struct SaveResult {
  bool saved = false;
  // Why not: the errno of the step that failed. 0 after a save, and when the
  // content could not be made without the system refusing anything.
  int error = 0;
  // A regular file, or a link to one, bore the name before; after a failure
  // it still does, as it was.
  bool had_file = false;

  explicit operator bool() const { return saved; }
  // The system's words for `error`, in the C locale ("Read-only file
  // system"); empty without one.
  std::string Reason() const;
};

// Creates the file's folder when missing, lets `write` fill a new temporary
// file named `temporary_prefix` plus a unique ending, and has replaced `path`
// (or the file a link there leads to) when it answers saved. On any failure
// it removes the temporary file this call made and leaves the old file as it
// was (a link moved aside before a rename that failed goes back to its name;
// anything else stays aside, whole, and its line says so).
SaveResult ReplaceFile(const std::string& path, const std::string& temporary_prefix,
                       const std::function<bool(SaveFile& stream)>& write);

// A write past the process's file-size limit (`ulimit -f`) raises SIGXFSZ,
// which ends the process unless it is ignored; ignored, the write fails with
// EFBIG and the save answers that like any other failure, the old file
// whole. The program's start-up calls this once (OC_GAME_SERVICE_ONE::Init);
// it sets the whole process, so anything else that saves under such a limit
// without that start-up calls it first.
void IgnoreFileSizeSignal();

}  // namespace ORB
