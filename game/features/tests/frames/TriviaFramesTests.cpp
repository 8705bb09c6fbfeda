// Frames of the trivia run's popups drawn off-screen for a person to look at: the continue offer
// of the third of four questions at 50 gold, and the bucket-completed popup at 4 of 4.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/locale/Localization.hpp"
#include "game/features/tests/FeatureUiTestSupport.hpp"
#include "game/modes/trivia/ui/TriviaEndLevelPopupController.hpp"
#include "game/modes/trivia/ui/TriviaPayOrVideoPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"

namespace {

using namespace FeatureUiTest;
namespace fs = std::filesystem;

// Adds an off-screen renderer of 1080 by 1920 to the inherited screen fixture. The renderer is
// built from the base's host, and a base is constructed before its derived members and destroyed
// after them, so the host is there for the renderer's whole life.
struct TriviaFrames : FeatureScreen {
  Engyn::SdlHost sdl{host.GetEngine(), Engyn::App::Current(), Engyn::OffscreenOptions(1080, 1920)};

  TriviaFrames() {
    auto texts = localization->GetLocalization();
    // Only the first entry spells out std::pair: the element type is deduced from it, and the bare
    // braces that follow are converted to that type. The texts are set before StartRoot, so they
    // are in place before a popup can ask for them.
    for (auto [key, text] :
         {std::pair{"trivia_pay_or_video_title", "Out of time!"},
          {"trivia_pay_or_video_description",
           "Keep going with a new question of the same kind, or give up the run."},
          {"trivia_pay_or_video_progress", "{0} / {1} answered"},
          {"pay_or_video_popup_watch_video", "Watch a video"},
          {"share_screenshot_close", "Give up"},
          {"trivia_questions_panel_goal_text", "Question {0} of {1}"},
          {"trivia_bucket_completed_title", "Round complete!"},
          {"trivia_bucket_completed_description", "You answered every question of this round."},
          {"trivia_bucket_completed_next", "Continue"}})
      texts->Set(key, text);
    StartRoot();
  }
  std::string Write(const std::string& name) { return Engyn::WriteReviewFrame(sdl, host, name); }
};

TEST_F(TriviaFrames, TheContinueOfferAndTheBucketCompletedPopup) {
  // Without the font the test is skipped rather than failed, since a missing font says nothing
  // about the popups.
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  TriviaPayOrVideoPopupController::TriviaConfig config;
  config.TitleTid = "trivia_pay_or_video_title";
  config.DescriptionTid = "trivia_pay_or_video_description";
  config.TrackSubcategory = "trivia";
  // Two passed out of four puts the run on its third question; the same 2 is expected back from
  // the progress bar below.
  config.QuestionPassed = 2;
  config.TotalQuestions = 4;
  config.SetResourceCost(std::make_shared<ResourcePool>(ResourcePool{{"gold", 50}}));
  auto offer = TriviaPayOrVideoPopupController::SpawnPopup(*stack, config);
  ASSERT_TRUE(offer);
  Settle();
  host.StepFrames(30);
  const std::string continueFrame = Write("trivia-continue");
  EXPECT_EQ(offer->ProgressBar()->CurrentValue, 2.f);
  // Takes the offer down before the next popup is pushed, so that the second frame shows the
  // completed popup alone.
  offer->HideImmediate(true);
  Settle();

  // The completed popup without a board: only its look (the board's part is the app test's).
  auto done = UIStackControllerExtension::InstantiateAndPushView<TriviaEndLevelPopupController>(
      *stack,
      Engyn::Resources::Load<TriviaEndLevelPopupController>(TriviaEndLevelPopupController::TemplateName),
      [](TriviaEndLevelPopupController& popup) {
        popup.ProgressBar()->Init(4, 4, 0, 4);
        popup.ProgressBar()->SetBarLocalizedTextFormat(TriviaEndLevelPopupController::GoalTextKey);
      });
  ASSERT_TRUE(done);
  Settle();
  host.StepFrames(30);
  const std::string completeFrame = Write("trivia-bucket-complete");
  for (const auto& file : {continueFrame, completeFrame}) {
    // An empty name counts as a failed write, and the check is fatal because file_size throws on a
    // path that does not exist. The floor of 1000 bytes only catches a stub of a picture; the look
    // itself is left to the person.
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

}  // namespace
