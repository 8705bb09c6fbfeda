// The piggy bank drawn off-screen for a person to look at, on a phone and a tall phone: its popup
// with a bank ready to open and two stamps of four, and the level-end widget once the level's
// share has gone in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "framework/utils/TimeUtils.hpp"
#include "game/board/BoardModel.hpp"
#include "game/store/tests/PiggyBankUiSupport.hpp"
#include "game/store/ui/PiggyBankContributionController.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/sdl/SdlHost.hpp"
#include "platform/engyn/sdl/SdlTextLayout.hpp"
#include "platform/engyn/sdl/tests/OffscreenOptions.hpp"
#include "platform/engyn/sdl/tests/ReviewFrame.hpp"
#include "platform/engyn/sdl/tests/SizedReviewFrames.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

using namespace PiggyUiTest;
namespace fs = std::filesystem;

struct PiggyFrames : Engyn::SizedReviewFrames<PiggyFixture> {
  PiggyFrames() {
    // The time units the game's start takes from the localisation.
    using Lanternfold::Utils::TimeUtils;
    TimeUtils::DayLocalized = "day";
    TimeUtils::DaysLocalized = "days";
    TimeUtils::HourLocalized = "h";
    TimeUtils::MinLocalized = "min";
    TimeUtils::SecLocalized = "s";
  }
  ~PiggyFrames() override {
    using Lanternfold::Utils::TimeUtils;
    for (std::string* unit : {&TimeUtils::DayLocalized, &TimeUtils::DaysLocalized, &TimeUtils::HourLocalized,
                              &TimeUtils::MinLocalized, &TimeUtils::SecLocalized})
      unit->clear();
  }
};

TEST_P(PiggyFrames, ThePopupAndTheLevelEndWidget) {
  if (!Engyn::ReviewFontsInstalled()) GTEST_SKIP() << "DejaVu Sans is not installed";
  Begin(Globals(4), R"({"piggy_bank": {"last_banks_emptied_amount": 2}})");
  manager->FillBank(640);
  auto popup = Open();
  ASSERT_TRUE(popup);
  host.StepFrames(80);
  const std::string bank = Write("piggy-popup");
  popup->Close();
  Settle();

  // The level-complete popup's panel with its widget (without the popup's own sequence, which
  // hides the widget until its turn), the share of 27 words going in.
  auto endLevel = Engyn::Resources::Load<Engyn::SceneObject>("EndLevelPopup");
  ASSERT_TRUE(endLevel);
  Ref<Engyn::Transform> panel = endLevel->GetTransform().Find("Panel");
  ASSERT_TRUE(panel);
  auto root = Engyn::SceneObject::Create("EndLevel");
  auto* rect = root->AddComponent<Engyn::RectTransform>().Get();
  rect->SetAnchorMin({0.f, 0.f});
  rect->SetAnchorMax({1.f, 1.f});
  rect->SetSizeDelta({0.f, 0.f});
  root->AddComponent<Engyn::Canvas>();
  auto scaler = root->AddComponent<Engyn::CanvasScaler>();
  scaler->SetUiScaleMode(Engyn::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080.f, 1920.f});
  scaler->SetMatchWidthOrHeight(0.5f);
  auto dim = Engyn::SceneObject::Create("Dim");
  dim->GetTransform().SetParent(&root->GetTransform(), false);
  auto* dimRect = dim->AddComponent<Engyn::RectTransform>().Get();
  dimRect->SetAnchorMin({0.f, 0.f});
  dimRect->SetAnchorMax({1.f, 1.f});
  dimRect->SetSizeDelta({0.f, 0.f});
  dim->AddComponent<Engyn::Image>()->SetColor(Engyn::Color(0.106f, 0.165f, 0.137f, 1.f));
  auto copy =
      Engyn::Instantiate(Ref<Engyn::SceneObject>(&panel->GetSceneObject()), &root->GetTransform(), false);
  ASSERT_TRUE(copy);
  Ref<Engyn::Transform> piggy = copy->GetTransform().Find("Piggy");
  ASSERT_TRUE(piggy);
  piggy->GetSceneObject().SetActive(true);
  auto widget = piggy->GetSceneObject().GetComponent<PiggyBankContributionController>();
  ASSERT_TRUE(widget);
  BoardModel board;
  manager->OnBoardResult(board, BoardResult::Success, Words(27));
  bool finished = false;
  Engyn::Subscription done =
      widget->ContributionAnimationFinished.Subscribe([&finished] { finished = true; });
  widget->Play(manager.get());
  ASSERT_TRUE(host.StepUntil([&] { return finished; }, 600));
  host.StepFrames(20);
  const std::string contribution = Write("piggy-contribution");
  for (const auto& file : {bank, contribution}) {
    ASSERT_FALSE(file.empty());
    EXPECT_GT(fs::file_size(file), 1000u) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PiggyFrames, testing::Values(std::pair{540, 960}, std::pair{1080, 2340}));

}  // namespace
