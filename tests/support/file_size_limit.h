#pragma once
// Runs a save while the disk takes only a few bytes: the process's file size
// limit is lowered for the call, then put back; the save's answer is handed
// back. For tests of saves that must fail without harming the file they
// would replace (the system's reason is EFBIG). The signal that limit raises
// is set aside for the call by the game's own set-up (ORB::IgnoreFileSizeSignal,
// which the program's start-up calls), as the program has it.
//
//   EXPECT_FALSE(test_support::WithFileSizeLimit(20, [&] { return list.Save(folder); }));
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "engine/foundation/replace_file.h"

namespace test_support {

template <typename Save>
auto WithFileSizeLimit(rlim_t bytes, Save&& save) {
  struct rlimit limits {};
  EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &limits), 0);
  struct sigaction previous {};
  sigaction(SIGXFSZ, nullptr, &previous);
  ORB::IgnoreFileSizeSignal();
  struct rlimit small = limits;
  small.rlim_cur = bytes;
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto saved = save();
  setrlimit(RLIMIT_FSIZE, &limits);
  sigaction(SIGXFSZ, &previous, nullptr);
  return saved;
}

}  // namespace test_support
