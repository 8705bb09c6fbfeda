// The achievements in the real start-up against the local back end, with the shipped content: the
// title's load builds them, and a won level that brings the words found to the first "find words"
// threshold completes that goal, queues its toast and tracks it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BackendGame.hpp"
#include "app/tests/FirstLevelDriver.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "game/board-screens/ui/EndLevelPopupController.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/WordData.hpp"
#include "game/progression/AchievementModel.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/shell/GameNotificationMessage.hpp"
#include "game/shell/ui/InGameNotificationController.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/NotificationAnimationController.hpp"

namespace {

using Lanternfold::Dependency::Services;
using Mossglyphs::Testing::FirstLevelDriver;

// Boots the game against the loopback back end, puts the player on the level whose words should
// bring the total found to ten, wins it, and follows the completed goal through the achievements
// model, the notification manager and the packets the server logged. BackendGame supplies the
// server and the boot, while FirstLevelDriver plays. The order matters: the goal is seen
// uncompleted, the level set and the event subscribed before play begins, so that the later checks
// measure what this win caused.
class Achievements : public Mossglyphs::Testing::BackendGame {};

TEST_F(Achievements, AWonLevelCompletesTheFirstGoal) {
  ASSERT_TRUE(BootAgainstBackend()) << terminal;
  FirstLevelDriver driver(game->Host());
  Engyn::Ref<MainMenuController> title = driver.WaitForTitle();
  ASSERT_TRUE(title);
  auto model = Services::Resolve<IAchievementsModel>();
  ASSERT_TRUE(model);
  const std::shared_ptr<AchievementModel> words = model->GetAchievementById("find_words");
  ASSERT_TRUE(words) << "the title's load built the shipped achievements";
  ASSERT_EQ(words->GoalsTotal(), 3);
  ASSERT_FALSE(words->GetGoalById("0")->Completed());

  // The first level past the unlock level whose words take the total found to 10.
  auto levels = Services::Resolve<LevelManager>()->Levels();
  ASSERT_TRUE(levels);
  int32_t level = 1;
  int64_t before = 0;
  // The variable before holds the words of all levels below the current one, and the break comes
  // ahead of its update so that it keeps that meaning. If levels 1 to 3 held 8 words together and
  // level 4 held 4, after would be 12 and the loop would stop at 4 with before at 8. The loop has
  // no bound of its own; a missing level ends it through the assertion.
  for (;; ++level) {
    auto levelModel = levels->GetLevel(level, 0);
    ASSERT_TRUE(levelModel) << "no level reaches 10 words";
    const int64_t after = before + static_cast<int64_t>(levelModel->Words().size());
    if (level > 3 && after >= 10) break;
    before = after;
  }
  // Levels 1 to 3 are passed over even if they already hold 10 words, so this catches content
  // where the threshold falls before the chosen level.
  ASSERT_LT(before, 10) << "level " << level << " starts below the threshold";
  auto player = Services::Resolve<PlayerModel>();
  player->SetHighestLevelNotCompleted(level);

  int completed = 0;
  // The callback writes to completed by reference; completed is declared first and so outlives the
  // handle kept here.
  auto counted =
      model->GoalCompleted().Subscribe([&](const std::shared_ptr<AchievementModel>& a, GoalModel& g) {
        if (a->Id() == "find_words" && g.Id() == "0") ++completed;
      });
  auto manager = Services::Resolve<InGameNotificationManager>();
  ASSERT_TRUE(manager && manager->View() && manager->View()->Animation());
  // Packets() joins the bodies of every logged packet, so the log is emptied to keep start-up
  // traffic out of the search below.
  server->ClearLog();

  Engyn::Ref<BoardSceneController> screen = driver.PlayFromTitle(*title);
  ASSERT_TRUE(screen);
  std::shared_ptr<BaseBoardController> board = screen->BaseBoardController();
  ASSERT_TRUE(board && board->Model().Level());
  ASSERT_EQ(board->Model().Level()->Level(), level);
  const auto traced = driver.TraceRemainingWords(*screen);
  ASSERT_EQ(traced.Failed, "") << "a word did not count";
  ASSERT_TRUE(driver.WaitForEndPopup());
  // Waits for more than zero rather than exactly one, so a goal reported twice shows up as a wrong
  // count in the next check.
  ASSERT_TRUE(driver.WaitUntil([&] { return completed > 0; }, 600)) << "the won level completed the goal";
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(words->GetGoalById("0")->Completed());
  EXPECT_FALSE(words->GetGoalById("1")->Completed());
  EXPECT_EQ(model->AchievementsToClaim(), 1);

  // One toast of the achievement kind, queued or on screen.
  using Slide = NotificationAnimationController::State;
  const Engyn::Ref<NotificationAnimationController> slide = manager->View()->Animation();
  size_t queued = 0;
  for (const auto& message : manager->MessageQueue())
    queued += message->Type() == GameNotificationMessage::MessageType::Achievement ? 1 : 0;
  // The toast may already have moved from the queue to the screen: one queued with the slide at
  // NONE, or none queued with the slide in another state, both give 1.
  EXPECT_EQ(queued + (slide->GetState() != Slide::NONE ? 1 : 0), 1u);

  // Tracked to the back end.
  bool sent = false;
  Services::Resolve<Lanternfold::ServerSync::ICommandQueue>()->Send([&sent] { sent = true; });
  // StepUntil polls the transport on each frame, which lets the send finish while the game keeps
  // running.
  ASSERT_TRUE(StepUntil([&sent] { return sent; }));
  const std::string packets = Packets();
  const size_t tracked = packets.find(R"("achievement.goal_completed")");
  ASSERT_NE(tracked, std::string::npos) << packets;
  EXPECT_NE(packets.find(R"("achievement_id":"find_words")", tracked), std::string::npos) << packets;
}

}  // namespace
