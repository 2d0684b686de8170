// Replacing a file through a temporary file of its own: two processes saving
// at once, a symbolic link where an older save put its temporary file, the
// leftovers of interrupted saves (and the names that only look like them),
// and names that are not a regular file, which a save moves aside or, for a
// link to a file, saves through, unless that file cannot be replaced or its
// folder takes no new file.
#include "engine/foundation/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "support/log_capture.h"
#include "support/not_a_file.h"
#include "support/read_file.h"
#include "support/temp_folder.h"
#include "support/unwritable_folder.h"

namespace ORB {
namespace {

using test_support::TempFolder;
using test_support::WriteText;

std::string Text(const std::string& path) {
  const auto bytes = test_support::ReadFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// A whole file is 4096 copies of one letter; anything else is torn.
SaveResult WriteWhole(const std::string& path, char letter) {
  return ReplaceFile(path, path + ".tmp", [letter](SaveFile& stream) {
    const std::string text(4096, letter);
    stream.WriteBytes(text.data(), text.size());
    return true;
  });
}

bool IsWhole(const std::string& text) {
  return text.size() == 4096 && text.find_first_not_of(text[0]) == std::string::npos;
}

// The names in a folder, sorted.
std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplaceFileTest, TwoProcessesSavingAtOnceEachPutAWholeFileInPlace) {
  TempFolder folder;
  const std::string path = folder / "players.save";
  ASSERT_TRUE(WriteWhole(path, 'a'));
  constexpr int kSaves = 150;
  pid_t writers[2] = {};
  for (int w = 0; w < 2; ++w) {
    writers[w] = fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      bool all = true;
      for (int i = 0; i < kSaves; ++i) all = WriteWhole(path, w == 0 ? 'b' : 'c') && all;
      _exit(all ? 0 : 1);
    }
  }
  int torn = 0;
  int reads = 0;
  for (int w = 0; w < 2; ++w) {
    for (;;) {
      int status = 0;
      const pid_t done = waitpid(writers[w], &status, WNOHANG);
      if (done == writers[w]) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every save answered true";
        break;
      }
      ++reads;
      if (!IsWhole(Text(path))) ++torn;
    }
  }
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_TRUE(IsWhole(Text(path)));
  int left = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    left += entry.path().filename() != "players.save";
  }
  EXPECT_EQ(left, 0) << "no temporary file stays behind";
}

TEST(ReplaceFileTest, ALinkWhereTheTemporaryFileUsedToGoIsNeverWrittenThrough) {
  TempFolder folder;
  const std::string path = folder / "players.save";
  const std::string victim = folder / "elsewhere";
  WriteText(victim, "keep me");
  std::filesystem::create_symlink(victim, path + ".tmp");
  ASSERT_TRUE(WriteWhole(path, 'a'));
  EXPECT_EQ(Text(victim), "keep me");
  EXPECT_TRUE(IsWhole(Text(path)));
  EXPECT_TRUE(std::filesystem::is_symlink(path + ".tmp")) << "what is not ours is left alone";
}

TEST(ReplaceFileTest, ASaveRemovesLeftoversNobodyHolds) {
  TempFolder folder;
  TempFolder synced;
  const std::string config = folder / "config.xml";
  const std::string ours = config + ".tmp" + kTemporaryMark;
  // A save through a link makes its temporary files beside the linked file.
  const std::string players = folder / "players.save";
  const std::string ours_linked = synced / "players.save.tmp" + kTemporaryMark;
  WriteText(synced / "linked.save", "the players");
  std::filesystem::create_symlink(synced / "linked.save", players);
  const struct {
    std::string path;
    const char* what;
    bool removed;
  } kEntries[] = {
      {ours + "AbC123", "an interrupted save", true},
      {ours + "InUse1", "a save in progress in another copy", false},
      {config + ".tmp", "the name an older program used, or someone's", false},
      {config + ".tmp.AbC123", "an older save's shape, or someone's", false},
      {folder / "config.xml.tmpfile", "not a temporary name", false},
      {config + ".tmp.bak", "someone's backup", false},
      {config + ".tmp.old", "someone's old copy", false},
      {ours + "AbC1234", "a character too many", false},
      {ours + "AbC-12", "not only letters and digits", false},
      {ours_linked + "Zz9Yy8", "an interrupted save through the link", true},
      {synced / "players.save.tmp.notes", "someone's notes beside the linked file", false},
      {synced / "players.save.tmp.backup", "someone's backup of six letters", false},
      {synced / "players.save.tmp.Notes1", "someone's notes of six letters and digits", false},
      {synced / "players.save.tmp", "a name the game never used there", false},
  };
  for (const auto& entry : kEntries) WriteText(entry.path, entry.what);
  const int held = open((ours + "InUse1").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(flock(held, LOCK_EX), 0);
  // Links to files that bear a temporary name: the file a save has just
  // written there stays.
  const struct {
    std::string name;
    std::string target;
  } kLinks[] = {
      {folder / "game.xml", synced / "game.xml.tmp" + kTemporaryMark + "Sync01"},
      {folder / "scores.save", std::string("scores.save.tmp") + kTemporaryMark + "Sync02"},
  };
  for (const auto& link : kLinks) {
    WriteText(std::filesystem::path(folder.Path()) / link.target, "before");
    std::filesystem::create_symlink(link.target, link.name);
  }

  ASSERT_TRUE(WriteWhole(config, 'x'));
  ASSERT_TRUE(WriteWhole(players, 'y'));
  for (const auto& entry : kEntries) {
    EXPECT_EQ(std::filesystem::exists(entry.path), !entry.removed) << entry.what;
  }
  EXPECT_TRUE(IsWhole(Text(synced / "linked.save")));
  for (const auto& link : kLinks) {
    ASSERT_TRUE(WriteWhole(link.name, 'z'));
    EXPECT_TRUE(IsWhole(Text(link.name))) << link.target;
  }
  close(held);
}

// --- names that are not a regular file ---

// Every kind under a save name is tested through the game's saves
// (hub_startup_test.cpp); here what those do not show: the name to move to
// is never one that is taken, and a file saved through a link keeps its
// permissions and leaves no temporary file beside it.
TEST(ReplaceFileTest, WhatIsMovedAsideTakesAFreeNameAndALinkedFileKeepsItsMode) {
  TempFolder folder;
  TempFolder elsewhere;
  const std::string path = folder / "players.save";
  const test_support::NameKind& dir = test_support::kNameKinds[0];
  ASSERT_TRUE(dir.make(path, elsewhere.Path()));
  std::filesystem::create_directory(path + kSetAsideEnding + "1");
  test_support::LogCapture log;
  ASSERT_TRUE(WriteWhole(path, 'a'));
  EXPECT_TRUE(std::filesystem::is_empty(path + kSetAsideEnding + "1")) << "what was there stays";
  EXPECT_TRUE(dir.kept(path + kSetAsideEnding + "2", elsewhere.Path()));
  EXPECT_TRUE(IsWhole(Text(path)));
  const std::string moved = path + " was a folder, not a regular file; it was moved to " + path +
                            kSetAsideEnding + "2 and the file saved in its place";
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"files: warning: " + moved});
  log.Clear();

  const std::string linked = folder / "game.xml";
  const test_support::NameKind& link = test_support::kNameKinds[6];
  ASSERT_TRUE(link.leads_to_file);
  ASSERT_TRUE(link.make(linked, elsewhere.Path()));
  ASSERT_TRUE(WriteWhole(linked, 'b'));
  EXPECT_TRUE(link.kept(linked, elsewhere.Path())) << "the link stays";
  const std::string target = elsewhere / "linked.save";
  EXPECT_TRUE(IsWhole(Text(target)));
  struct stat info {};
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  EXPECT_EQ(Entries(elsewhere.Path()), std::vector<std::string>{"linked.save"})
      << "no temporary file";
  EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
}

// A link to a file the game cannot replace: in a folder that takes no new
// file (another user's, an immutable folder, a read-only file system), or an
// immutable file. The save still lands, as a regular file under the name,
// the link is kept whole beside it, and the line says which refused.
TEST(ReplaceFileTest, ALinkToAFileThatCannotBeReplacedIsMovedAsideAndTheFileSavedInItsPlace) {
  using Way = test_support::UnwritableFolder::Way;
  const struct {
    Way way;
    bool file;  // the linked file refuses, not its folder
  } kRefusals[] = {{Way::kMode, false},
                   {Way::kImmutable, false},
                   {Way::kReadOnlyMount, false},
                   {Way::kImmutable, true}};
  std::string skipped;
  int tried = 0;
  for (const auto& refusal : kRefusals) {
    TempFolder folder;
    TempFolder elsewhere;
    const std::string path = folder / "players.save";
    const test_support::NameKind& link = test_support::kNameKinds[6];
    ASSERT_TRUE(link.leads_to_file);
    ASSERT_TRUE(link.make(path, elsewhere.Path()));
    const std::string target = std::filesystem::canonical(elsewhere / "linked.save").string();
    test_support::UnwritableFolder locked(refusal.file ? target : elsewhere.Path(), refusal.way);
    if (locked.Refusal() == 0) {
      skipped += locked.Why() + "\n";
      continue;
    }
    ++tried;
    const std::string refused =
        refusal.file ? ", which cannot be replaced (" : ", whose folder takes no new file (";
    SCOPED_TRACE(refused + std::strerror(locked.Refusal()));

    test_support::LogCapture log;
    ASSERT_TRUE(WriteWhole(path, 'a'));
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_TRUE(IsWhole(Text(path)));
    EXPECT_TRUE(link.kept(path + kLinkAsideEnding + "1", elsewhere.Path())) << "the link, whole";
    EXPECT_EQ(Text(target), test_support::kLinkedText) << "what it leads to, untouched";
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u) << "the linked file's permissions";
    EXPECT_EQ(log.Lines(),
              std::vector<std::string>{"files: warning: " + path + " was a symbolic link to " +
                                       target + refused + std::strerror(locked.Refusal()) +
                                       "); the link was moved to " + path + kLinkAsideEnding +
                                       "1 and the file saved in its place"});

    // The next save replaces that file, quietly.
    log.Clear();
    ASSERT_TRUE(WriteWhole(path, 'b'));
    EXPECT_TRUE(IsWhole(Text(path)));
    EXPECT_TRUE(log.Lines().empty()) << testing::PrintToString(log.Lines());
    EXPECT_EQ(Entries(folder.Path()),
              (std::vector<std::string>{"players.save",
                                        std::string("players.save") + kLinkAsideEnding + "1"}));
  }
  if (tried == 0) GTEST_SKIP() << skipped;
  if (!skipped.empty()) std::cout << "Not tried here:\n" << skipped;
}

}  // namespace
}  // namespace ORB
