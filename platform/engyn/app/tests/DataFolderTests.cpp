#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/app/tests/TestFolder.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using Engyn::Prefs;
using EngynAppTests::LogCapture;
using EngynAppTests::TestFolder;
namespace fs = std::filesystem;

unsigned ModeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// A second start on the same folder while the first one saves must not cost the first its save.
TEST(DataFolder, AStartDuringASaveLeavesThatSaveWhole) {
  TestFolder folder;
  auto first = Prefs::Open(folder.Path());
  first->SetString("login", "newer");
  first->SetBeforeRename([&](const fs::path&) { Prefs::Open(folder.Path()); });
  EXPECT_NO_THROW(first->Save());
  EXPECT_EQ(Prefs::Open(folder.Path())->GetString("login"), "newer");
}

TEST(DataFolder, TheDesktopDataFolderIsMadeForTheUserAlone) {
  TestFolder folder;
  const fs::path data = folder.Path() / "share" / "mossglyphs";
  const std::string option = "--data-dir=" + data.string();
  const char* args[] = {option.c_str()};
  Engyn::App::Desktop(args);
  EXPECT_EQ(ModeOf(data), 0700u);
  EXPECT_EQ(ModeOf(data.parent_path()), 0700u);
}

TEST(DataFolder, EveryCorruptPreferencesFileIsKeptAsideUpToTheLastFive) {
  TestFolder folder;
  LogCapture log;
  for (int i = 1; i <= 7; ++i) {
    WriteFile(folder.Path() / "prefs.json", "broken " + std::to_string(i));
    Prefs::Open(folder.Path());
  }
  EXPECT_FALSE(fs::exists(folder.Path() / "prefs.json"));
  for (int i = 1; i <= 7; ++i) {
    const fs::path aside = folder.Path() / ("prefs.json.corrupt." + std::to_string(i));
    if (i <= 2)
      EXPECT_FALSE(fs::exists(aside)) << aside;
    else
      EXPECT_EQ(ReadFile(aside), "broken " + std::to_string(i));
  }
}

}  // namespace
