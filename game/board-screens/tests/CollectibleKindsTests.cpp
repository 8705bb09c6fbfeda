// The simple tile items on the shipped templates, on a board in play: the bag's gold flight,
// the resource's coin, the power-ups' hints, the duel's extra score and the features' items.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/board-screens/IFeatureCollectibleController.hpp"
#include "game/board-screens/tests/CollectibleTestSupport.hpp"
#include "game/board-screens/ui/BagCollectible.hpp"
#include "game/board-screens/ui/CustomTravelParticleController.hpp"
#include "game/board-screens/ui/ExtraScoreCollectible.hpp"
#include "game/board-screens/ui/FeatureCollectible.hpp"
#include "game/board-screens/ui/PowerUpCollectible.hpp"
#include "game/board-screens/ui/ResourceCollectible.hpp"
#include "game/board-screens/ui/TravelingFeatureCollectible.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PowerUpCollectibleModel.hpp"
#include "game/model/ResourceCollectibleModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace {

using namespace CollectibleTest;
using Engyn::Ref;
using ResourceType = QPResourcesUtils::ResourceType;

// "cats" across the top, "car" down the left, "rat" along the bottom.
const std::vector<std::string> kRows = {"cats", "a...", "rat."};

// Every test here calls Play for its own level. Positions are row then column, so [0,3] is the "s"
// of "cats" and [2,1] the "a" of "rat".
struct Kinds : ItemsFixture {
  Kinds() { SetUpItems(); }

  template <class T>
  std::vector<Ref<T>> InFx() const {
    // Searched afresh on each call, so a test can poll it while effects come and go.
    return config->BoardFxContainer->GetSceneObject().GetComponentsInChildren<T>();
  }
  // Gives the first entry of that subcategory, or null when nothing was tracked, which the tests
  // use to show that tracking has not happened yet. The pointer leads into the tracked list, so
  // use it before more is tracked.
  const EconomyTrackData* Tracked(const std::string& subcategory) const {
    for (const auto& d : tracked)
      if (d.Subcategory == subcategory) return &d;
    return nullptr;
  }
  // Steps until `done`, at most `seconds`.
  bool Until(const std::function<bool()>& done, double seconds = 6) {
    // The limit becomes a number of steps at sixty a second: 6 seconds are 360 steps. Callers
    // assert the result, so a condition that never comes fails the test instead of hanging it.
    return host.StepUntil(done, static_cast<int>(seconds * 60), 1.0 / 60);
  }
};

TEST_F(Kinds, ABagOfFiftyGoldFliesToTheWalletAndGoesAfterItsShrinkAndItsFlight) {
  Play(LevelWithItems(kRows, R"([{"bag":{"pos":[0,3],"reward":{"gold":50}}}])"));
  Ref<BagCollectible> bag = ItemAt<BagCollectible>(0, 3);
  ASSERT_TRUE(bag);
  EXPECT_FALSE(bag->TriesHolder()->ActiveSelf()) << "a bag has no tries";
  Validate("cats");
  // The burst does not have to be there as soon as the word is validated, so it is waited for.
  ASSERT_TRUE(Until([&] { return !InFx<CustomTravelParticleController>().empty(); }));
  auto particles = InFx<CustomTravelParticleController>()[0];
  EXPECT_EQ(particles->ParticleLabel()->Text(), "+50");
  EXPECT_FALSE(TileAt(0, 3).HasCollectible()) << "the tile forgets the item it gave";
  EXPECT_EQ(remover->Positions(), std::vector<Engyn::Vector2Int>{Engyn::Vector2Int(0, 3)});

  // Long enough for the shrink to end but not the flight. The bag goes only when both are over, so
  // at this point it is active with a scale of 0.
  Seconds(0.4);
  EXPECT_TRUE(bag->GetSceneObject().ActiveSelf()) << "shrunk, still waiting for its gold's flight";
  EXPECT_EQ(bag->GetTransform().Find("Visual")->LocalScale().x, 0.f);
  EXPECT_EQ(Gold(), 100);
  // 100 at the start plus 50 gives 150, in one payment. The bag is still there and nothing is
  // tracked yet, so paying comes before both tracking and disabling.
  ASSERT_TRUE(Until([&] { return Gold() != 100; }));
  EXPECT_EQ(Gold(), 150) << "paid as the last coin starts to arrive";
  EXPECT_TRUE(bag->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(Tracked("bag"));
  ASSERT_TRUE(Until([&] { return !bag->GetSceneObject().ActiveSelf(); }));
  // Exactly one entry for the whole bag, however many coins flew.
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(tracked[0].ResourceType, ResourceType::GOLD);
  EXPECT_EQ(tracked[0].Amount, 50);
  EXPECT_EQ(tracked[0].Category, "map");
  EXPECT_EQ(tracked[0].Subcategory, "bag");
  EXPECT_EQ(tracked[0].ItemReference, "");
  Frames(2);
  EXPECT_TRUE(InFx<CustomTravelParticleController>().empty()) << "the burst is gone";
  EXPECT_EQ(Gold(), 150);

  // The same level again: the bag taken is not offered.
  Play(LevelWithItems(kRows, R"([{"bag":{"pos":[0,3],"reward":{"gold":50}}}])"));
  EXPECT_FALSE(TileAt(0, 3).HasCollectible());
}

TEST_F(Kinds, ABagGivesOnlyItsGoldAndABagWithoutGoldShrinksAndGoes) {
  ModelTest::ScopedLogCapture log;
  // The first bag mixes a refused resource with gold, the second has nothing a bag can give. Their
  // tiles lie on different words, so each is opened by its own.
  Play(LevelWithItems(kRows, R"([{"bag":{"pos":[0,3],"reward":{"star":3,"gold":20}}},)"
                             R"({"bag":{"pos":[2,1],"reward":{"star":2}}}])"));
  Ref<BagCollectible> mixed = ItemAt<BagCollectible>(0, 3);
  Ref<BagCollectible> starsOnly = ItemAt<BagCollectible>(2, 1);
  ASSERT_TRUE(mixed && starsOnly);
  Validate("cats");
  Validate("rat");
  ASSERT_TRUE(Until([&] { return !mixed->GetSceneObject().ActiveSelf(); }));
  // 100 plus the 20 gold. The three stars are dropped, not paid in some other way.
  EXPECT_EQ(Gold(), 120);
  EXPECT_EQ(player->Resources().Get(ResourceType::STAR), 0);
  std::vector<std::string> bagErrors;
  // A match at position 0 means the text starts with these words, so errors logged by other parts
  // of the board do not count here.
  for (const auto& e : log.log->Errors)
    if (e.rfind("Bag collectible", 0) == 0) bagErrors.push_back(e);
  // One error for each bag holding stars; the refused star does not stop the first bag from giving
  // its gold.
  EXPECT_EQ(bagErrors,
            (std::vector<std::string>{"Bag collectible only supports coin resources, found star",
                                      "Bag collectible only supports coin resources, found star"}));
  EXPECT_FALSE(starsOnly->GetSceneObject().ActiveSelf()) << "shrunk and gone without a flight";
  // The bag without gold has nothing to track, so the single entry is the 20 gold of the other.
  ASSERT_EQ(tracked.size(), 1u);
  EXPECT_EQ(tracked[0].Amount, 20);
}

TEST_F(Kinds, TheResourceCoinTurnsEveryFiveSecondsFromFiveSecondsAfterInit) {
  Play(LevelWithItems(kRows, R"([{"resource":{"pos":[2,1],"type":"gold","amount":5}}])"));
  Ref<ResourceCollectible> resource = ItemAt<ResourceCollectible>(2, 1);
  ASSERT_TRUE(resource);
  auto coin = resource->CoinIcon()->GetSceneObject().GetComponent<Engyn::LegacyAnimation>();
  ASSERT_TRUE(coin);
  // Taken right after the level is in play, as the turns are timed from the item's Init.
  const float start = Now();
  std::vector<float> plays;
  bool wasPlaying = false;
  // Sixteen seconds take in the turns at 5, 10 and 15 and end before one at 20.
  while (Now() - start < 16.f) {
    Frames(1);
    const bool playing = coin->IsPlaying();
    // Counts the change from still to playing, so a turn lasting many frames is noted once, at its
    // start.
    if (playing && !wasPlaying) plays.push_back(Now() - start);
    wasPlaying = playing;
  }
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_NEAR(plays[0], 5.f, 0.05f);
  EXPECT_NEAR(plays[1], 10.f, 0.05f);
  EXPECT_NEAR(plays[2], 15.f, 0.05f);
}

TEST_F(Kinds, TheResourceIsGivenTrackedAfterItsCoinLandsAndAfterTheTilesRunningSequence) {
  Play(LevelWithItems(kRows, R"([{"resource":{"pos":[2,1],"type":"gold","amount":5}}])"));
  Ref<ResourceCollectible> resource = ItemAt<ResourceCollectible>(2, 1);
  ASSERT_TRUE(resource);
  Tile& tile = TileAt(2, 1);
  // A long sequence already on the tile when the coin lands.
  auto hold = Engyn::tween::MakeSequence();
  // Longer than the coin's flight, so the landing and the end of the tile's sequence can be told
  // apart.
  hold->AppendInterval(3.f);
  // Launched before the reveal, so the resource finds it already running when it comes to give its
  // gold.
  tile.LaunchSequence(hold);
  tile.RevealLetter();
  EXPECT_EQ(Played("sfx_coin_collected_01"), 1);
  EXPECT_FALSE(resource->CoinIcon()->GetSceneObject().ActiveSelf());
  // Once collected the coin must not go on with its turn every five seconds.
  EXPECT_FALSE(resource->KeepAnimating());
  const auto* gold = config->TopBarController->BoardTopBar()->GetResourceContainer(ResourceType::GOLD);
  ASSERT_EQ(gold->Container->GetSceneObject().GetComponentsInChildren<TravelingElementUIExtension>().size(),
            1u)
      << "the coin flies under the gold counter";
  // At 2.5 s the coin is down but the 3 s sequence is not over, so the wallet still shows 100 and
  // the item stays active.
  Seconds(2.5);
  EXPECT_EQ(gold->Container->GetSceneObject().GetComponentsInChildren<TravelingElementUIExtension>().size(),
            0u)
      << "landed";
  EXPECT_EQ(Gold(), 100) << "the tile's sequence still runs";
  EXPECT_TRUE(resource->GetSceneObject().ActiveSelf());
  // The half second left of the sequence fits well within these two seconds; then 100 becomes 105
  // and the item goes.
  ASSERT_TRUE(Until([&] { return Gold() != 100; }, 2));
  EXPECT_GE(Now(), 3.f);
  EXPECT_EQ(Gold(), 105);
  EXPECT_FALSE(resource->GetSceneObject().ActiveSelf());
  ASSERT_TRUE(Tracked("resource"));
  EXPECT_EQ(Tracked("resource")->Amount, 5);
  EXPECT_EQ(Tracked("resource")->Category, "map");
  EXPECT_EQ(remover->Positions(), std::vector<Engyn::Vector2Int>{Engyn::Vector2Int(2, 1)});
}

TEST_F(Kinds, AResourceWithoutACounterIsGivenAtOnceTrackedRecordedAndTheItemGoes) {
  Play(LevelWithItems(kRows, R"([{"resource":{"pos":[2,1],"type":"star","amount":2}}])"));
  Ref<ResourceCollectible> resource = ItemAt<ResourceCollectible>(2, 1);
  ASSERT_TRUE(resource);
  // Checks the premise first: with a counter for stars the item would fly a coin and give nothing
  // at once.
  ASSERT_FALSE(config->TopBarController->BoardTopBar()->GetResourceContainer(ResourceType::STAR));
  // No frame is stepped after this, so giving, tracking, recording and disabling all happen inside
  // the reveal.
  TileAt(2, 1).RevealLetter();
  EXPECT_EQ(player->Resources().Get(ResourceType::STAR), 2);
  ASSERT_TRUE(Tracked("resource"));
  EXPECT_EQ(Tracked("resource")->ResourceType, ResourceType::STAR);
  EXPECT_EQ(remover->Positions(), std::vector<Engyn::Vector2Int>{Engyn::Vector2Int(2, 1)});
  EXPECT_FALSE(resource->GetSceneObject().ActiveSelf());
}

TEST_F(Kinds, AResourceOrPowerUpGivenAnotherModelDisablesAtInitAndIgnoresItsCollection) {
  Play(LevelWithItems(kRows, "[]"));
  // The kind picks the template, but the model is of the base class, so the item gets no resource
  // data from it.
  auto stranger = std::make_shared<BaseCollectibleModel>(Kind::RESOURCE, -1, Engyn::Vector2Int{2, 1});
  Ref<ICollectible> resource = spawner->SpawnCollectible(stranger, TileAt(2, 1).Cell());
  // The same model object is reused with another kind, so the second spawn takes the power-up's
  // template. The first item has already been through Init and is not affected.
  stranger->Type = Kind::POWER_UP;
  Ref<ICollectible> powerUp = spawner->SpawnCollectible(stranger, TileAt(2, 2).Cell());
  for (const auto& item : {resource, powerUp}) {
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->CollectibleObject()->ActiveSelf());
    // Called straight on a disabled item, which must take it without giving, tracking or recording
    // anything.
    item->OnCollecting();
  }
  // Leaves time for anything delayed, such as a flight or a hint, to show itself before the checks
  // that nothing happened.
  Seconds(2);
  EXPECT_EQ(Gold(), 100);
  EXPECT_TRUE(tracked.empty());
  EXPECT_TRUE(remover->Positions().empty());
  EXPECT_EQ(Played("btn_tip"), 0);
  EXPECT_TRUE(InFx<TravelingLetterHint>().empty());
}

TEST_F(Kinds, PowerUpsPlayTheBoardsHintOrSuperHintFromTheirIconAndNeverReachTheWallet) {
  struct Case {
    const char* type;
    ResourceType power;
    int hinted;
  };
  // A select power-up acts as a plain hint of one letter, the super hint opens as many as the
  // limit set below, and gold, not being a power-up, opens none.
  const Case cases[] = {{"select_power_up", ResourceType::POWER_UP_SELECT, 1},
                        {"hint_power_up", ResourceType::POWER_UP_HINT, 1},
                        {"super_hint_power_up", ResourceType::POWER_UP_SUPER_HINT, 3},
                        {"gold", ResourceType::GOLD, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Play(LevelWithItems({"abcdef", "g.....", "hijkl."}, "[]"));
    // This limit is where the 3 in the super hint's case comes from. The level has more hidden
    // letters than that, so the limit decides and not the size of the board.
    board->SetSuperHintMaxLetters(3);
    auto model =
        std::make_shared<PowerUpCollectibleModel>(*Lanternfold::Attributes::JsonAttrParser()
                                                       .ParseString(R"({"pos":[1,0],"type":"hint_power_up"})")
                                                       ->AsDic());
    // Set after parsing, so each case reaches the item whatever the parsed text says, gold
    // included.
    model->PowerType = c.power;
    Ref<ICollectible> item = spawner->SpawnCollectible(model, TileAt(1, 0).Cell());
    auto* powerUp = dynamic_cast<PowerUpCollectible*>(item.Get());
    ASSERT_TRUE(powerUp);
    // Kept so that the check is for one more play, whatever the earlier cases have played.
    const int tips = Played("btn_tip");
    const int64_t owned = player->Resources().Get(c.power);
    // The tile itself is not revealed, so the letters counted below come from the hint alone.
    item->OnCollecting();
    EXPECT_EQ(Played("btn_tip"), tips + 1);
    // The item goes at once, while its hint still travels; the hint must therefore not depend on
    // the item staying active.
    EXPECT_FALSE(powerUp->GetSceneObject().ActiveSelf());
    Frames(2);
    EXPECT_EQ(InFx<TravelingLetterHint>().empty(), c.hinted == 0);
    // Lets the hints land, since a letter counts as revealed only after that.
    Seconds(3);
    int revealed = 0;
    int gone = 0;
    for (const auto& tile : board->Model().TileList()) {
      if (!tile) {
        ++gone;
        continue;
      }
      // The flag adds 1 for each revealed tile, so the sum is the number of open letters.
      revealed += tile->IsLetterRevealed();
    }
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(revealed, c.hinted);
    // The power-up is used on the spot and not stored, so the amount owned is the same before and
    // after.
    EXPECT_EQ(player->Resources().Get(c.power), owned);
  }
}

TEST_F(Kinds, ThePowerUpShowsTheBigIconOfItsPowerUp) {
  Play(LevelWithItems(kRows, R"([{"power_up":{"pos":[1,0],"type":"super_hint_power_up"}}])"));
  Ref<PowerUpCollectible> item = ItemAt<PowerUpCollectible>(1, 0);
  ASSERT_TRUE(item);
  ASSERT_TRUE(item->PowerUpIcon()->GetSprite());
  // Compared by sprite name with the big size asked for, so a smaller icon of the same power-up
  // would fail.
  EXPECT_EQ(item->PowerUpIcon()->GetSprite()->Name(),
            QPResourcesUtils::GetResourceSpriteName(ResourceType::POWER_UP_SUPER_HINT,
                                                    QPResourcesUtils::ResourceIconSize::Big));
}

TEST_F(Kinds, ExtraScoreLabelsScoresAndTierColours) {
  using Function = ExtraScoreCollectibleModel::Function;
  auto configuration = Lanternfold::Attributes::JsonAttrParser().ParseString(
      R"({"multiplayer": {"globals": [{"key": "collectibles_sum_tiers", "value": [2, 4, 6]},
                                      {"key": "collectibles_mult_tiers", "value": [2, 3]}]}})");
  // Has to come before any Init below, which picks the colours from these thresholds.
  game->Parse(configuration);
  const std::vector<Engyn::Color> text = {Engyn::Color::red(), Engyn::Color::green(), Engyn::Color::blue()};
  const std::vector<Engyn::Color> value = {Engyn::Color::black(), Engyn::Color::gray(),
                                           Engyn::Color::yellow()};
  struct Case {
    const char* name;
    Function function;
    int32_t value;
    const char* word;
    const char* label;
    int32_t score;
    int tier;  // -1: white
    bool colours;
  };
  // A sum adds its value whatever the word. A multiplier gives only what it adds on top of the
  // word's length: x2 on five letters is 5, x3 is 10. "épée" gives 4 times 2, so 8, which means
  // letters are counted and not bytes. The tier is the last threshold reached: with 2, 4, 6 a sum
  // of 3 is tier 0, 1 is below all and 9 is tier 2.
  const Case cases[] = {
      {"Sum 3 on five letters", Function::Sum, 3, "fable", "+3", 3, 0, true},
      {"Mult 2 on five letters", Function::Mult, 2, "fable", "x2", 5, 0, true},
      {"below the first threshold", Function::Sum, 1, "cat", "+1", 1, -1, true},
      {"past the last tier", Function::Sum, 9, "cat", "+9", 9, 2, true},
      {"more tiers than colours", Function::Mult, 3, "fable", "x3", 10, 1, true},
      {"no colours", Function::Mult, 3, "épée", "x3", 8, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(LevelWithItems(kRows, "[]"));
    auto tpl = Engyn::Resources::Load<Engyn::SceneObject>("Board/Items/ExtraScoreCollectible");
    // Instantiated by hand, not spawned, so the colours can be set before Init uses them.
    auto copy = Engyn::Instantiate(tpl, &spawner->GetTransform());
    auto item = copy->GetComponent<ExtraScoreCollectible>();
    if (c.colours)
      item->SetColorTiers(text, value);
    else
      item->SetColorTiers({}, {});
    item->Init(TileAt(1, 0).Cell(), std::make_shared<ExtraScoreCollectibleModel>(c.function, c.value),
               board.get());
    EXPECT_EQ(item->InfoLabel()->Text(), c.label);
    EXPECT_EQ(item->GetExtraScore(c.word), c.score);
    const size_t last = text.size() - 1;
    // Keeps the index within the colour lists. For tier -1 the 0 is a mere placeholder, as both
    // checks below then expect white.
    const size_t at = c.tier < 0 ? 0 : std::min(static_cast<size_t>(c.tier), last);
    EXPECT_EQ(item->ColoredVisual()->GetColor(), c.tier < 0 ? Engyn::Color::white() : value[at]);
    EXPECT_EQ(item->InfoLabel()->GetColor(), c.tier < 0 ? Engyn::Color::white() : text[at]);
  }
}

TEST_F(Kinds, CollectingAnExtraScoreSpawnsItsEffectAndHidesTheItemWithoutDisablingIt) {
  Play(LevelWithItems(kRows, "[]"));
  auto item =
      Engyn::Instantiate(Engyn::Resources::Load<ExtraScoreCollectible>("Board/Items/ExtraScoreCollectible"),
                         &spawner->GetTransform());
  Tile& tile = TileAt(1, 0);
  // The item was not spawned through the tile, so the tile is told of it here; the later check
  // that it still holds the item needs this.
  tile.Cell()->SetCollectible(Ref<ICollectible>(item.Get()));
  item->Init(tile.Cell(),
             std::make_shared<ExtraScoreCollectibleModel>(ExtraScoreCollectibleModel::Function::Sum, 2),
             board.get());
  // Counted first, as the container may already have children of its own.
  const int effects = tile.FxContainer()->GetTransform().ChildCount();
  item->OnCollecting();
  EXPECT_EQ(tile.FxContainer()->GetTransform().ChildCount(), effects + 1);
  EXPECT_FALSE(item->GetSceneObject().ActiveSelf());
  // Disable would have freed the tile. Here the object is merely inactive, so the tile can still
  // hand the item out.
  EXPECT_EQ(tile.Collectible(), Ref<ICollectible>(item.Get())) << "hidden, not disabled";
  // Just over the effect's one second, after which the count is back to what it was.
  Seconds(1.1);
  EXPECT_EQ(tile.FxContainer()->GetTransform().ChildCount(), effects) << "the effect lives a second";
}

// A feature's behaviour as its model adds it.
class FakeFeatureBehaviour : public Engyn::Behaviour, public IFeatureCollectibleController {
  ENGYN_TYPE(FakeFeatureBehaviour, (Engyn::Behaviour))
 public:
  // Counts the calls instead of acting, so a test can tell one collection from two.
  void OnCollectingImpl() override { ++Collected; }
  std::string GetCollectibleVisualAssetId() override { return Asset; }
  int Collected = 0;
  std::string Asset;
};

// Stands in for a feature's model: it adds the behaviour above and hands it the picture's name.
class FakeFeatureModel : public FeatureCollectibleModel {
 public:
  FakeFeatureModel(Engyn::Vector2Int position, std::string asset)
      : FeatureCollectibleModel(position), _asset(std::move(asset)) {}
  Ref<IFeatureCollectibleController> AddFeatureBehavior(Engyn::SceneObject& object) override {
    auto behaviour = object.AddComponent<FakeFeatureBehaviour>();
    // Set before the behaviour is returned, so the item can ask it for the picture as soon as it
    // has it.
    behaviour->Asset = _asset;
    ++Added;
    return Ref<IFeatureCollectibleController>(behaviour.Get());
  }
  int Added = 0;

 private:
  std::string _asset;
};

struct FeatureKinds : ItemsFixture {
  FeatureKinds() { SetUpItems(100, true); }
};

TEST_F(FeatureKinds, AFeatureIconShowsOnlyOnceItsPictureLoaded) {
  Play(LevelWithItems(kRows, "[]"));
  struct Case {
    const char* asset;
    bool shown;
  };
  // The same steps with a picture that exists and one that does not; the second must leave the
  // icon hidden rather than show it empty.
  for (const Case& c : {Case{"bg_forest", true}, Case{"no_such_picture", false}}) {
    SCOPED_TRACE(c.asset);
    auto model = std::make_shared<FakeFeatureModel>(Engyn::Vector2Int{1, 0}, c.asset);
    Ref<ICollectible> item = spawner->SpawnCollectible(model, TileAt(1, 0).Cell());
    auto* feature = dynamic_cast<FeatureCollectible*>(item.Get());
    ASSERT_TRUE(feature);
    // The item asks its model for the behaviour once per spawn; a second one would mean two
    // controllers on the same object.
    EXPECT_EQ(model->Added, 1);
    // The picture need not be there right after the spawn, so the check waits a second for the
    // load to succeed or fail.
    Seconds(1);
    EXPECT_EQ(feature->Icon()->GetSceneObject().ActiveSelf(), c.shown);
  }
}

TEST_F(Kinds, CollectingAFeatureItemCallsItsBehaviourOnceRecordsItRaisesThePlusOneAndDisables) {
  Play(LevelWithItems(kRows, "[]"));
  auto model = std::make_shared<FakeFeatureModel>(Engyn::Vector2Int{1, 0}, "ResourceIcons/star_icon");
  Tile& tile = TileAt(1, 0);
  // Spawned through the tile, so the tile holds the item and the reveal below reaches it with no
  // link made by hand.
  tile.SpawnCollectible(model);
  auto* feature = dynamic_cast<FeatureCollectible*>(tile.Collectible().Get());
  ASSERT_TRUE(feature);
  // Taken before the reveal, which disables the item. Disabling does not destroy it, so both
  // references can still be read afterwards.
  auto behaviour = feature->GetComponent<FakeFeatureBehaviour>();
  tile.RevealLetter();
  EXPECT_EQ(behaviour->Collected, 1);
  EXPECT_EQ(remover->Positions(), std::vector<Engyn::Vector2Int>{Engyn::Vector2Int(1, 0)});
  // The plus one sits in the tile's effect container and not under the item, so it stays visible
  // after the item is disabled.
  auto plusOne = tile.FxContainer()->GetSceneObject().GetComponentsInChildren<TravelingFeatureCollectible>();
  ASSERT_EQ(plusOne.size(), 1u);
  EXPECT_EQ(plusOne[0]->Label()->Text(), "+1");
  EXPECT_EQ(Played("sfx_coin_collected_01"), 1);
  EXPECT_FALSE(feature->VisualsContainer()->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(feature->GetSceneObject().ActiveSelf());
  // Unlike the extra score, a feature item is disabled on collection, and so its tile is freed.
  EXPECT_FALSE(tile.HasCollectible());
}

}  // namespace
