#pragma once
// The error line of a file whose saves fail, once per cause: it names the
// file, the system's reason and what became of what was saved before. A save
// that fails for the same cause as the one before (the same line) logs
// nothing more, a different cause logs again, and a save that succeeds lets
// the next failure log again. The game keeps one for each file it saves
// over and over (the players, the settings), so a read-only folder or a full
// disk is said once, not at every save.
//
//   ORB::SaveFailureLine line("game", "the players");
//   line.Note(path, ORB::ReplaceFile(path, path + ".tmp", write));
//   // game: error: cannot write <path> (Read-only file system); the players
//   //   saved before are kept
#include <string>

#include "engine/foundation/replace_file.h"

namespace ORB {

class SaveFailureLine {
 public:
  // `what` names the file's content in the line ("the players").
  SaveFailureLine(std::string subsystem, std::string what);

  // After each save of the file at `path`. The line ends "<what> saved
  // before are kept" when a file was there, "<what> are not saved" when none
  // was.
  void Note(const std::string& path, const SaveResult& result);
  // The next failure logs, whatever the last one was.
  void Forget() { last_line_.clear(); }

 private:
  std::string subsystem_;
  std::string what_;
  // The line of the failures since the last save that succeeded.
  std::string last_line_;
};

}  // namespace ORB
