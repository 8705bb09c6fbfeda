// The game itself, off-screen: 20 frames in, the loading screen shows its bar part-way with the
// current step's message, compared loosely with the committed reference
// (app/tests/data/loading-reference.png; scripts/shot --update makes a new one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/sdl/tests/ShotCompare.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the game's executable as a child without a window, has it save a picture of an early frame,
// and compares that with a stored reference within a tolerance. On a mismatch both the picture and
// a difference image are left in the working folder.
TEST(LoadingShot, TheLoadingScreenMidBarLooksLikeItsReference) {
  // The text is drawn with this font, so without it the picture could not match and the test is
  // skipped.
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Engyn::Testing::TempFolder folder{"mg_loading_shot"};
  const fs::path shot = folder.Path() / "loading.png";
  // The paths are quoted for the shell, and a fresh data folder keeps saved progress from changing
  // what is shown.
  const std::string command = std::string("'") + MG_MOSSGLYPHS_EXE + "' --offscreen --frames 20 --shot '" +
                              shot.string() + "' --data-dir '" + (folder.Path() / "data").string() +
                              "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const Engyn::PngCodec::Image actual = Engyn::ReadShot(shot);
  ASSERT_EQ(actual.width, 540);
  ASSERT_EQ(actual.height, 960);
  const fs::path out = fs::current_path();
  if (std::getenv("MG_SHOT_WRITE_ACTUAL")) {
    ASSERT_TRUE(Engyn::WriteShot(out / "loading-actual.png", actual));
  }

  const fs::path referencePath = fs::path(MG_SOURCE_DIR) / "app/tests/data/loading-reference.png";
  const Engyn::PngCodec::Image reference = Engyn::ReadShot(referencePath);
  // Checked first with its own hint, as a reference that could not be read shows up here as a
  // wrong size.
  ASSERT_EQ(reference.width, actual.width)
      << "no reference at " << referencePath << "; run scripts/shot --update";
  ASSERT_EQ(reference.height, actual.height);
  const Engyn::ShotDifference difference = Engyn::CompareShots(actual, reference);
  // Written before the expectation below, whose message points to them.
  if (!difference.Alike()) {
    Engyn::WriteShot(out / "loading-actual.png", actual);
    Engyn::WriteShot(out / "loading-difference.png", difference.picture);
  }
  EXPECT_TRUE(difference.Alike()) << "mean channel difference " << difference.mean << "/255, "
                                  << difference.farShare * 100
                                  << " % of pixels off by more than 48/255; see loading-actual.png and "
                                     "loading-difference.png in "
                                  << out;
}

}  // namespace
