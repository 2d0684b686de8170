/*
 * Builds the error line for a failed save and logs it only when it differs from the last one
 * logged, while a success clears that memory.
 */
#include "engine/foundation/save_failure_line.h"

#include <utility>

#include "engine/platform/log.h"

namespace ORB {

SaveFailureLine::SaveFailureLine(std::string subsystem, std::string what)
    : subsystem_(std::move(subsystem)), what_(std::move(what)) {}

void SaveFailureLine::Note(const std::string& path, const SaveResult& result) {
  if (result.saved) {
    last_line_.clear();
    return;
  }
  const std::string reason = result.Reason();
  // With no reason and no earlier file, this gives "cannot write p; the players are not saved".
  std::string line = "cannot write " + path + (reason.empty() ? "" : " (" + reason + ")") + "; " +
                     what_ + (result.had_file ? " saved before are kept" : " are not saved");
  if (line == last_line_) return;
  Log(LogLevel::kError, subsystem_, line);
  last_line_ = std::move(line);
}

}  // namespace ORB
