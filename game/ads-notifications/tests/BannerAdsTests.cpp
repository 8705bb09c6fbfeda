/*
 * Checks when the banner is wanted and how a screen makes room for it. The tests start the world,
 * push and pop screens on a real stack, and read the manager's wanted visibility beside the
 * recorded show and hide requests. Player level, ad protection, the switches of the banners table
 * and the screens on the stack all take part in the answer. The Room tests add a screen built from
 * a JSON template, whose helper moves and scales a block according to the ad protection and not at
 * the pace of the stack.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ads-notifications/tests/BannerWorld.hpp"
#include "game/ads-notifications/ui/BannerSizeAndPositionHelper.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

using namespace BannerTest;

namespace {

// The full screen at the bottom of the stack in a case.
enum class Full { Title, Board, Plain };
// What is pushed over that screen, if anything; these are all popups.
enum class Over { Nothing, RegionList, TitlePopup, PlainPopup };

}  // namespace

TEST_F(BannerWorld, TheStackDecidesTheBanner) {
  struct Case {
    const char* name;
    Full full;
    Over over;
    BoardGameType type;
    int32_t level;
    bool noAds;
    bool wanted;
  };
  // The default table has a minimum level of 20, so 20 passes and 19 doesn't, and it switches duel
  // and quiz boards off. It has no switch named for infinite content, yet such a board is expected
  // to show the banner. The game type counts only in rows with a board; the other rows carry NONE
  // as a filler.
  const Case cases[] = {
      {"the title", Full::Title, Over::Nothing, BoardGameType::NONE, 20, false, true},
      {"the title below the minimum level", Full::Title, Over::Nothing, BoardGameType::NONE, 19, false,
       false},
      {"the title with ads removed", Full::Title, Over::Nothing, BoardGameType::NONE, 30, true, false},
      {"the region list over the title", Full::Title, Over::RegionList, BoardGameType::NONE, 20, false, true},
      {"the title as a popup over the title", Full::Title, Over::TitlePopup, BoardGameType::NONE, 20, false,
       true},
      {"another popup over the title", Full::Title, Over::PlainPopup, BoardGameType::NONE, 20, false, false},
      {"a screen of no banner", Full::Plain, Over::Nothing, BoardGameType::NONE, 20, false, false},
      {"the region list over a screen of no banner", Full::Plain, Over::RegionList, BoardGameType::NONE, 20,
       false, false},
      {"a campaign board", Full::Board, Over::Nothing, BoardGameType::SAGA_MAP, 20, false, true},
      {"an infinite-content board", Full::Board, Over::Nothing, BoardGameType::SAGA_MAP_INFINITE, 20, false,
       true},
      {"a duel board, switched off", Full::Board, Over::Nothing, BoardGameType::MULTIPLAYER, 20, false,
       false},
      {"a daily puzzle board", Full::Board, Over::Nothing, BoardGameType::DAILY_PUZZLE, 20, false, true},
      {"a quiz board, switched off", Full::Board, Over::Nothing, BoardGameType::TRIVIA, 20, false, false},
      {"a campaign board below the minimum level", Full::Board, Over::Nothing, BoardGameType::SAGA_MAP, 19,
       false, false},
      {"a campaign board with ads removed", Full::Board, Over::Nothing, BoardGameType::SAGA_MAP, 20, true,
       false},
      {"another popup over a campaign board", Full::Board, Over::PlainPopup, BoardGameType::SAGA_MAP, 20,
       false, false},
      {"the region list over a campaign board", Full::Board, Over::RegionList, BoardGameType::SAGA_MAP, 20,
       false, true},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The world is started once for the whole table, so each case empties the stack and sets its
    // own level and protection before it pushes: the answer is worked out at a stack action and
    // would otherwise use the last case's player.
    Clear();
    loaded.Level(c.level, c.noAds);
    switch (c.full) {
      case Full::Title:
        Push(Title());
        break;
      case Full::Board:
        Push(Ref<UIViewController>(Board(c.type)));
        break;
      case Full::Plain:
        Push(Plain(true));
        break;
    }
    switch (c.over) {
      case Over::Nothing:
        break;
      case Over::RegionList:
        Push(RegionList());
        break;
      case Over::TitlePopup:
        Push(Title(false));
        break;
      case Over::PlainPopup:
        Push(Plain(false));
        break;
    }
    // Both queries have to agree once the stack has settled.
    EXPECT_EQ(banners->WantedVisibility(), c.wanted);
    EXPECT_EQ(banners->WantedOnStack(), c.wanted);
  }
}

// The board found lower in the stack rules even when the title stands over it.
TEST_F(BannerWorld, ABoardUnderTheTitleKeepsItsGameTypesSwitch) {
  // The title alone would want the banner at this level, so the false below can come only from the
  // duel board's switch. The campaign board then gives the opposite answer under the same title.
  Start();
  Push(Ref<UIViewController>(Board(BoardGameType::MULTIPLAYER)));
  Push(Title());
  EXPECT_FALSE(banners->WantedVisibility());
  Clear();
  Push(Ref<UIViewController>(Board(BoardGameType::SAGA_MAP)));
  Push(Title());
  EXPECT_TRUE(banners->WantedVisibility());
}

// Each change of the wanted visibility is asked and raised once; a screen without the banner
// never asks for one.
TEST_F(BannerWorld, VisibilityIsRaisedOncePerChange) {
  Start();
  Push(Plain(true));
  EXPECT_TRUE(ads->Banner.empty()) << "no banner asked for and taken down on a screen without one";
  EXPECT_TRUE(visibility.empty());
  Push(Title());
  Push(RegionList());
  // Two pushes but one entry: the title turned the banner on and the region list changed nothing.
  EXPECT_EQ(visibility, std::vector<bool>{true}) << "the allowed popup keeps it";
  // The plain popup turns it off and its removal turns it on again, which adds false and true to
  // the list and one hide and one show to the requests.
  Push(Plain(false));
  Pop();
  EXPECT_EQ(visibility, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(ads->Banner,
            (std::vector<std::string>{"show LevelBanner", "hide LevelBanner", "show LevelBanner"}));
}

TEST_F(BannerWorld, ABannerShowingWhileUnwantedIsTakenDown) {
  Start();
  Push(Plain(true));
  // Raised as if a banner requested earlier came up late, on a screen that doesn't want it. The
  // manager has to answer the state itself, as no stack action follows.
  ads->BannerState(AdState::ABOUT_TO_SHOW, AdState::SHOWING);
  EXPECT_EQ(ads->Banner, std::vector<std::string>{"hide LevelBanner"});
  Push(Title());
  // Pushing the title has already asked for a show; without this the check below would see that
  // request.
  ads->Banner.clear();
  ads->BannerState(AdState::ABOUT_TO_SHOW, AdState::SHOWING);
  EXPECT_TRUE(ads->Banner.empty()) << "wanted: it stays";
}

TEST_F(BannerWorld, ARemovalOfAdsHidesTheBannerAtTheNextStackAction) {
  Start();
  Push(Title());
  ASSERT_TRUE(banners->WantedVisibility());
  QPResourcesUtils::SetResource(*loaded.player, QPResourcesUtils::ResourceType::NO_ADS, 1);
  // The region list normally keeps the title's banner, so the false below is due to the protection
  // alone. Popping it brings back the title, which mustn't bring back the banner.
  Push(RegionList());
  EXPECT_FALSE(banners->WantedVisibility());
  Pop();
  EXPECT_FALSE(banners->WantedVisibility()) << "never again";
}

// A table of the wrong kinds reads as banners off, with a log.
TEST_F(BannerWorld, AWrongKindReadsAsBannersOff) {
  // The level and the campaign switch would both allow a banner; only "banner_enabled" is of the
  // wrong kind, a string in place of a boolean.
  Start(R"({"banner_enabled": "yes", "banner_min_level": 1, "banner_enabled_saga_map": true})");
  Push(Title());
  EXPECT_FALSE(banners->WantedVisibility());
  // Exactly one such line is expected, however often the setting is needed.
  EXPECT_EQ(std::count(logs.log->Errors.begin(), logs.log->Errors.end(),
                       "The banners setting \"banner_enabled\" is not a switch: its default is used"),
            1)
      << ::testing::PrintToString(logs.log->Errors);
}

namespace {

// A block to move and a placeholder 150 high, under a screen root.
struct Room : BannerWorld {
  Ref<Engyn::SceneObject> screen;
  Ref<Engyn::RectTransform> block;
  Ref<BannerSizeAndPositionHelper> helper;

  // The transforms are named in the template and found among the screen's children. With the block
  // at 40 and a placeholder of 150, a percentage of 1 puts the block at 40 + 150 = 190, and 0.5 at
  // 40 + 75 = 115.
  void Make(bool active, bool applySize = true, float movePercentage = 1.f) {
    const std::string json =
        std::string(R"({"root": {"name": "Screen", "active": )") + (active ? "true" : "false") + R"(,
        "components": [{"$type": "RectTransform"}, {"$type": "BannerSizeAndPositionHelper",
          "_baseTransform": "Block", "_fakeBannerTransform": "Placeholder", "_applySizeTransform": )" +
        (applySize ? "true" : "false") + R"(, "_movePercentage": )" + std::to_string(movePercentage) + R"(}],
        "children": [
          {"name": "Block", "components": [{"$type": "RectTransform", "anchoredPosition": [0, 40]}]},
          {"name": "Placeholder", "components": [{"$type": "RectTransform", "sizeDelta": [1080, 150]}]}]}})";
    Ref<Engyn::SceneObject> made = Engyn::DataFiles::ReadTemplate(json, "room-fixture");
    screen = Engyn::Instantiate(made);
    // Looked up in the instance and not in the template it was made from, since the helper moves
    // the instance's block.
    block = screen->GetTransform().Find("Block")->GetSceneObject().GetComponent<Engyn::RectTransform>();
    helper = screen->GetComponent<BannerSizeAndPositionHelper>();
    host.StepFrames(2);
  }
  void SetNoAds(int64_t amount) {
    QPResourcesUtils::SetResource(*loaded.player, QPResourcesUtils::ResourceType::NO_ADS, amount);
  }
  // Compares with the template's own values, y 40 and scale 1, without tolerance: a block put back
  // has to be exactly where it began.
  bool Moved() const { return block->LocalPosition().y != 40.f || block->LocalScale().x != 1.f; }
};

}  // namespace

TEST_F(Room, TheRoomFollowsTheRemovalOfAds) {
  Start();
  Make(true, true, 0.5f);
  // No screen has been pushed by now: the room depends on the ad protection, not on a banner being
  // wanted.
  EXPECT_TRUE(helper->Applied());
  EXPECT_FLOAT_EQ(block->LocalPosition().y, 40.f + 75.f);
  EXPECT_FLOAT_EQ(block->LocalScale().x, BannerSizeAndPositionHelper::_kScaleFactor);
  SetNoAds(1);
  EXPECT_FALSE(helper->Applied()) << "removed at once, with no stack action";
  EXPECT_FLOAT_EQ(block->LocalPosition().y, 40.f);
  EXPECT_FLOAT_EQ(block->LocalScale().x, 1.f);
  SetNoAds(0);
  EXPECT_TRUE(helper->Applied());
  EXPECT_FLOAT_EQ(block->LocalPosition().y, 115.f);
}

TEST_F(Room, WithoutTheSizeSwitchTheBlockOnlyMoves) {
  Start();
  Make(true, false);
  EXPECT_FLOAT_EQ(block->LocalPosition().y, 190.f);
  EXPECT_FLOAT_EQ(block->LocalScale().x, 1.f);
}

// The protection first puts the block back, so the later checks start from a block in its place.
// Lifting it while the screen is inactive must then leave the block alone, though an active screen
// would move it at once.
TEST_F(Room, AnInactiveScreenKeepsItsBlockInPlace) {
  Start();
  Make(true);
  SetNoAds(1);
  ASSERT_FALSE(helper->Applied());
  screen->SetActive(false);
  SetNoAds(0);
  EXPECT_FALSE(helper->Applied());
  EXPECT_FALSE(Moved());
  // The title makes the banner wanted, so the visibility really changes here.
  Push(Title());
  EXPECT_FALSE(Moved()) << "nor on a visibility change";
}

// Unlike the test before, this screen has never been active, so the helper had no room to give
// back.
TEST_F(Room, AScreenMadeInactiveNeverMovesItsBlock) {
  Start();
  Make(false);
  Push(Title());
  EXPECT_FALSE(Moved());
}
