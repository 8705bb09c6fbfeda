// The mode-handler bundle: its fifteen members (the data's and the screens'), the required ones, the
// collectible remover behind its guard, and the base behaviours of the handler kinds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/map/tests/ModeHandlerFakes.hpp"
#include "game/model/LevelModel.hpp"
#include "game/modes/campaign/StandardLevelProvider.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace ModeFakes;

// Builds a small one-word level that carries the given number; the tests here care about that
// number and not about the board.
std::shared_ptr<LevelModel> Level(int32_t number) {
  auto data = Lanternfold::Attributes::JsonAttrParser()
                  .ParseString(R"({"data":{"letters":["c","a","t"],"board":[["c","a","t"]]}})")
                  ->AsDic();
  return std::make_shared<LevelModel>(*data, 0, number, nullptr, std::nullopt);
}

// Checks identity: each accessor must answer the very object the bundle was built with, not a copy
// or a default.
TEST(GameModeDefinition, AnswersEachMemberItWasBuiltWith) {
  Parts parts;
  parts.collectibleRemover = std::make_shared<CollectibleRemover>();
  parts.returnToMap.push_back(std::make_unique<FakeReturnToMapChecker>(true));
  // The addresses are taken before Build(), because the bundle takes over the parts it is given
  // and the unique_ptrs left behind would be null.
  const void* members[] = {parts.endLevelSave.get(),    parts.startLevelPopup.get(),
                           parts.endLevelPopup.get(),   parts.endLevelPopupView.get(),
                           parts.levelProvider.get(),   parts.saveLevel.get(),
                           parts.tracking.get(),        parts.returnToMap[0].get(),
                           parts.mapModifier.get(),     parts.music.get(),
                           parts.boardModifier.get(),   parts.mapConfig.get(),
                           parts.gameModeFactory.get(), parts.collectibleRemover.get(),
                           parts.content.get()};
  std::shared_ptr<GameModeScreen> bundle = parts.Build();
  // The remover can be reached only through the callback, so its address is captured there. If the
  // callback never ran, the pointer would stay null and member 14 would fail.
  CollectibleRemover* remover = nullptr;
  bundle->Definition().WithCollectibleRemover([&](CollectibleRemover& r) { remover = &r; });
  // Must keep the same order as the members array, since the two are matched by index. A new
  // member has to be added at the same position in both.
  const void* answered[] = {&bundle->Definition().EndLevelSaveHandler(),
                            &bundle->StartLevelPopupHandler(),
                            &bundle->Definition().EndLevelPopupHandler(),
                            &bundle->EndLevelPopupView(),
                            &bundle->Definition().LevelProvider(),
                            &bundle->Definition().SaveLevelHander(),
                            &bundle->Definition().LevelTrackingHandler(),
                            bundle->Definition().ReturnToMapCheckers()[0].get(),
                            bundle->Definition().MapModifier(),
                            &bundle->Definition().MusicHandler(),
                            &bundle->Definition().BoardModifier(),
                            &bundle->Definition().MapModelProvider(),
                            &bundle->GameModeFactory(),
                            remover,
                            &bundle->Definition().ContentHandler()};
  for (size_t i = 0; i < std::size(members); ++i) EXPECT_EQ(answered[i], members[i]) << "member " << i + 1;
  EXPECT_EQ(bundle->Definition().LevelTrackingHandler().TrackingCategory(), "map");
}

// An absent remover is answered by not calling the callback, so callers get a reference and need
// no null check of their own.
TEST(GameModeDefinition, ReachesTheCollectibleRemoverOnlyWhenItHasOne) {
  for (bool with : {true, false}) {
    SCOPED_TRACE(with);
    int calls = 0;
    MakeFakeBundle(with)->Definition().WithCollectibleRemover([&](CollectibleRemover&) { ++calls; });
    EXPECT_EQ(calls, with ? 1 : 0);
  }
  // The map modifier is the other member a mode may leave out.
  Parts parts;
  // Leaving this part out must not throw in Build(), unlike the required handlers tested further
  // down.
  parts.mapModifier = nullptr;
  EXPECT_EQ(parts.Build()->Definition().MapModifier(), nullptr);
}

TEST(GameModeDefinition, TheStartLevelPopupHandlerCanBeReplacedAfterConstruction) {
  CallLog calls;
  std::shared_ptr<GameModeScreen> bundle = MakeFakeBundle(false, &calls);
  auto replacement = std::make_unique<FakeStartLevelPopupHandler>(calls);
  // The raw address is kept before the move, since the unique_ptr is null afterwards.
  IStartLevelPopupHandler* wanted = replacement.get();
  bundle->SetStartLevelPopupHandler(std::move(replacement));
  EXPECT_EQ(&bundle->StartLevelPopupHandler(), wanted);
  // A null replacement is refused before the stored handler is touched; the check after it shows
  // the earlier replacement still in place, so the accessor can go on answering a reference.
  EXPECT_THROW(bundle->SetStartLevelPopupHandler(nullptr), Engyn::ArgumentError);
  EXPECT_EQ(&bundle->StartLevelPopupHandler(), wanted);
}

TEST(GameModeDefinition, AMissingRequiredHandlerIsAnArgumentErrorNamingItsSlot) {
  struct Case {
    const char* slot;
    std::function<void(Parts&)> takeOut;
  };
  // Each entry spoils one part of an otherwise complete set. The return-to-map checkers differ: an
  // empty list is allowed, so that case adds a null element instead of taking something away. The
  // map modifier and the collectible remover are missing from the table because a bundle may do
  // without them.
  const std::vector<Case> cases = {
      {"EndLevelSaveHandler", [](Parts& p) { p.endLevelSave = nullptr; }},
      {"StartLevelPopupHandler", [](Parts& p) { p.startLevelPopup = nullptr; }},
      {"EndLevelPopupHandler", [](Parts& p) { p.endLevelPopup = nullptr; }},
      {"EndLevelPopupView", [](Parts& p) { p.endLevelPopupView = nullptr; }},
      {"LevelProvider", [](Parts& p) { p.levelProvider = nullptr; }},
      {"SaveLevelHander", [](Parts& p) { p.saveLevel = nullptr; }},
      {"LevelTrackingHandler", [](Parts& p) { p.tracking = nullptr; }},
      {"ReturnToMapChecker", [](Parts& p) { p.returnToMap.push_back(nullptr); }},
      {"MusicHandler", [](Parts& p) { p.music = nullptr; }},
      {"BoardModifier", [](Parts& p) { p.boardModifier = nullptr; }},
      {"MapModelProvider", [](Parts& p) { p.mapConfig = nullptr; }},
      {"GameModeFactory", [](Parts& p) { p.gameModeFactory = nullptr; }},
      {"ContentHandler", [](Parts& p) { p.content = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // Built anew for each case, so that the error can only come from the one part taken out.
    Parts parts;
    c.takeOut(parts);
    try {
      parts.Build();
      // Reached only if nothing was thrown. An exception of another type is not caught below and
      // fails the test as well.
      ADD_FAILURE() << "built without " << c.slot;
    } catch (const Engyn::ArgumentError& e) {
      // The whole message is compared, so the slot names in the table must match the code's
      // spelling to the letter, SaveLevelHander included.
      EXPECT_EQ(std::string(e.what()), std::string("GameModeDefinition: no ") + c.slot);
    }
  }
}

// With no hook set, the function passed in is skipped. With one set, it receives the hook and
// decides itself when to run it.
TEST(EndLevelPopupView, CallsTheAnimationHookOnlyWhenAModeSetOne) {
  FakeEndLevelPopupView handler(std::make_shared<std::vector<std::string>>());
  int calls = 0;
  handler.DoWithEndLevelAndAnimationAction([&](const EndLevelPopupView::EndLevelAndAnimation&) { ++calls; });
  EXPECT_EQ(calls, 0);
  bool ran = false;
  // The hook would report through the flag if it ran and would call its completion function, so
  // the last check can tell handing over from running.
  handler.SetEndLevelAndAnimationAction([&](EndLevelPopupController&, std::function<void()> done) {
    ran = true;
    done();
  });
  handler.DoWithEndLevelAndAnimationAction([&](const EndLevelPopupView::EndLevelAndAnimation& hook) {
    ++calls;
    // The hook handed over must hold a callable target, since whoever receives it will call it.
    EXPECT_TRUE(static_cast<bool>(hook));
  });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ran) << "the hook is handed over, not run";
}

TEST(EndLevelPopupHandler, TheTitleIsTheLevelCompleteSubtitleWithTheLevelNumber) {
  FakeEndLevelPopupHandler handler(std::make_shared<std::vector<std::string>>());
  // Level 27 gives a key with a single parameter whose text is "27". That parameter is marked as
  // not to be localized, so the number is shown as it is and not looked up as a key.
  const auto key = handler.EndLevelTitle(*Level(27));
  // Stops the test here if there is no title, because the lines below dereference it.
  ASSERT_TRUE(key);
  EXPECT_EQ(key->Key(), "level_complete_subtitle");
  ASSERT_EQ(key->Params().size(), 1u);
  EXPECT_EQ(key->Params()[0].Key(), "27");
  EXPECT_FALSE(key->Params()[0].NeedLocalize());
}

TEST(BoardModifier, TheAmbianceMusicIsEmptyUnlessAModeGivesOne) {
  FakeBoardModifier modifier(std::make_shared<std::vector<std::string>>());
  EXPECT_EQ(modifier.AmbianceMusic(), "");
  modifier.SetLevelBackground("forest");
  EXPECT_EQ(modifier.LevelBackground(), "forest");
  // A local type that overrides only the ambiance and inherits the fake's constructors, standing
  // in for a mode that has its own sound.
  struct Forest : FakeBoardModifier {
    using FakeBoardModifier::FakeBoardModifier;
    std::string AmbianceMusic() override { return "amb_forest"; }
  } forest(std::make_shared<std::vector<std::string>>());
  // Called through the base type to show that the override is reached by virtual dispatch, which
  // is how code holding a BoardModifier sees it.
  BoardModifier& base = forest;
  EXPECT_EQ(base.AmbianceMusic(), "amb_forest");
}

// Pins the provider's neutral answers: next level 1, no level object, model index 0 and no levels
// with rewards. The chapter range for 7 is the pair (7, 7), so a caller looping from first to last
// visits just that one level.
TEST(StandardLevelProvider, AnswersNeutrallyUntilTheCampaignHandlersCome) {
  StandardLevelProvider provider;
  EXPECT_EQ(provider.NextLevel(), 1);
  EXPECT_EQ(provider.GetLevel(3, 0), nullptr);
  EXPECT_EQ(provider.GetNextModelIndexToPlay(3, 2), 0);
  EXPECT_EQ(provider.GetFirstAndLastLevelInChapter(7), std::make_pair(7, 7));
  EXPECT_TRUE(provider.GetLevelsWithRewards(1, 50).empty());
}

}  // namespace
