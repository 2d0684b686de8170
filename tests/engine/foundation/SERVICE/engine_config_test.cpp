/*
 * Checks how the config is loaded and saved under a root folder, with a fresh temporary folder for
 * each test. When no file exists, a load writes the defaults to root / company name / game name /
 * config.xml. A load reads attributes from any root element and keeps the current value when a
 * value is missing or cannot be read. Text that cannot be parsed, or a name that is not a regular
 * file, makes the load fail and leaves everything as it was. A save keeps the file inside the root
 * whatever the names hold.
 */
#include "engine/foundation/SERVICE/engine_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_folder.h"

namespace ORB {
namespace {

namespace fs = std::filesystem;

class EngineConfigTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(temp.Path().empty()); }
  // Reads in binary mode so the byte-order mark and any newline reach the checks unchanged.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  test_support::TempFolder temp;
  // Members are initialised in declaration order, so temp must stay above root or root would read
  // a folder not yet made.
  fs::path root{temp.Path()};
};

TEST_F(EngineConfigTest, DefaultsAreWrittenWhereTheNamesSay) {
  AppSettings settings;
  ASSERT_TRUE(LoadConfig(root.string(), settings));
  const fs::path file = root / "Vorlane" / "Vorlane Game" / "config.xml";
  ASSERT_TRUE(fs::exists(file));
  const std::string text = Read(file);
  // rfind from position 0 matches only at offset 0, so this is a prefix test.
  EXPECT_EQ(text.rfind("\xEF\xBB\xBF<?xml", 0), 0u) << "byte-order mark, then the declaration";
  EXPECT_NE(text.find("resolution=\"1024 768\""), std::string::npos);
  EXPECT_EQ(text.find('\n'), std::string::npos) << "no indentation";
}

TEST_F(EngineConfigTest, ReadsAnyRootElementAndKeepsWhatIsMalformed) {
  AppSettings settings;
  // Asks ConfigPath for the path so the file is written exactly where LoadConfig will look.
  const fs::path file = ConfigPath(root.string(), settings);
  fs::create_directories(fs::path(file).parent_path());
  // "800 x" is not two numbers, so the resolution keeps 1024 by 768, while game_name is taken even
  // though the element is not vorlane_settings.
  std::ofstream(file) << "<other game_name='Puzzles' resolution='800 x'/>";
  ASSERT_TRUE(LoadConfig(root.string(), settings));
  EXPECT_EQ(settings.game_name, "Puzzles");
  EXPECT_EQ(settings.company_name, "Vorlane") << "an absent name keeps the current one";
  EXPECT_EQ(settings.resolution, Point(1024, 768));

  std::ofstream(file) << "<vorlane_settings resolution=' 800   600 '/>";
  // The game name is part of the path, so it goes back to the default or the next load would look
  // in a "Puzzles" folder.
  settings.game_name = "Vorlane Game";
  ASSERT_TRUE(LoadConfig(root.string(), settings));
  EXPECT_EQ(settings.resolution, Point(800, 600));

  std::ofstream(file) << "not xml at all <";
  // A copy from before the failed load, to show that nothing changed.
  AppSettings before = settings;
  EXPECT_FALSE(LoadConfig(root.string(), settings));
  EXPECT_EQ(settings.game_name, before.game_name);
  EXPECT_EQ(settings.resolution, before.resolution);
}

// What bears the name and is not a regular file is neither read nor written
// over, nor written through: the load fails and leaves it as it was.
TEST_F(EngineConfigTest, WhatIsNotAFileUnderTheNameStaysAsItIs) {
  const struct {
    const char* what;
    void (*make)(const fs::path& path);
  } cases[] = {
      {"a link to nothing", [](const fs::path& path) { fs::create_symlink("gone.xml", path); }},
      {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"a link to a folder",
       [](const fs::path& path) {
         fs::create_directory(path.parent_path() / "elsewhere");
         fs::create_directory_symlink("elsewhere", path);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with no company folder at all.
    fs::remove_all(root / "Vorlane");
    AppSettings settings;
    const fs::path file = ConfigPath(root.string(), settings);
    fs::create_directories(file.parent_path());
    c.make(file);
    // symlink_status looks at the link itself, so a link replaced by its target would show up as a
    // change of type.
    const fs::file_status before = fs::symlink_status(file);
    EXPECT_FALSE(LoadConfig(root.string(), settings));
    EXPECT_EQ(fs::symlink_status(file).type(), before.type());
    EXPECT_FALSE(fs::exists(file.parent_path() / "gone.xml"));
    // Only the made entry remains, plus "elsewhere" in the folder-link case; an entry moved aside
    // or a file written next to it would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
              fs::exists(file.parent_path() / "elsewhere") ? 2 : 1)
        << "nothing moved aside, nothing written beside it";
  }
}

TEST_F(EngineConfigTest, CompanyNameChoosesTheFolderAndNamesCannotClimbOut) {
  AppSettings settings;
  settings.company_name = "Other";
  ASSERT_TRUE(SaveConfig(root.string(), settings));
  EXPECT_TRUE(fs::exists(root / "Other" / "Vorlane Game" / "config.xml"));

  settings.company_name = "..";
  settings.game_name = "../../escape";
  ASSERT_TRUE(SaveConfig(root.string(), settings));
  // weakly_canonical resolves the ".." parts, and the trailing slash in inside keeps a sibling
  // folder whose name begins with the root's from passing.
  const fs::path written = fs::weakly_canonical(ConfigPath(root.string(), settings));
  const std::string inside = fs::weakly_canonical(root).string() + "/";
  EXPECT_EQ(written.string().rfind(inside, 0), 0u) << written;
  EXPECT_FALSE(SaveConfig("", settings));
}

}  // namespace
}  // namespace ORB
