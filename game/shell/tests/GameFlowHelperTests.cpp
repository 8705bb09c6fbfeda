// Fast play and the level's back button, with a map and a configuration bound in the services.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/GameFlowHelper.hpp"

namespace {

using Engyn::Ref;
using namespace Lanternfold::Attributes;

// Builds the services again for each situation: a map with a chosen number of cells, a
// configuration with one flag, and a player at a chosen level. Start has to run before
// GameFlowHelper is asked anything that depends on the map or the configuration.
struct GameFlowHelperTest : ScreenTest::ScreenFixture {
  // Cells of 10 levels from level 1.
  static std::shared_ptr<MapModel> Map(int cells) {
    std::vector<MapModel::CellPtr> data;
    for (int i = 0; i < cells; ++i) {
      auto cell = std::make_shared<MapCellData>(nullptr, "node" + std::to_string(i), "", "", "", PathData{},
                                                10, "", "", 0);
      // The first levels of the cells are 1, 11, 21 and so on, so fast play is expected to end at
      // level 11.
      cell->SetExternalData(MapCellData::ExternalData(1 + 10 * i, nullptr, nullptr));
      data.push_back(cell);
    }
    return std::make_shared<MapModel>(std::move(data), nullptr);
  }
  void Start(std::shared_ptr<MapModel> map, bool hide) {
    config->Init(JsonAttrParser()
                     .ParseString(std::string(R"({"hide_back_button_on_fast_play": )") +
                                  (hide ? "true" : "false") + "}")
                     ->AsDic(),
                 MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                 MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
    // The map is captured by value, so the function keeps it alive after Start returns. It has to
    // be set before StartRoot, which builds the services.
    extraBindings = [this, map](Lanternfold::Dependency::IBindingContainer& c) {
      // A null map leaves MapModel unbound instead of binding a null instance, which is the
      // situation NoFastPlayWithoutAMap needs.
      if (map) c.Bind<MapModel>().ToInstance(map);
      c.Bind<ConfigModel>().ToInstance(config);
    };
    StartRoot();
  }
  std::shared_ptr<PlayerModel> Player(int level) {
    LanguagesProgressionData::Records records;
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    // The key has to match CampaignLanguage below, so that the level is recorded under the
    // player's campaign language.
    records.emplace_back("en", record);
    PlayerModel::InitData d;
    d.CampaignLanguage = "en";
    d.LanguagesProgressionData = std::make_shared<LanguagesProgressionData>(std::move(records));
    auto player = std::make_shared<PlayerModel>();
    player->Init(std::move(d));
    return player;
  }
  Ref<Engyn::Component> Button() {
    return Ref<Engyn::Component>(Engyn::SceneObject::Create("Back")->AddComponent<Engyn::RectTransform>());
  }

  std::shared_ptr<ConfigModel> config = std::make_shared<ConfigModel>();
};

TEST_F(GameFlowHelperTest, TheBackButtonInAndOutOfFastPlay) {
  struct Case {
    int level;  // the second cell starts at 11
    bool hide;
    bool shown;
  };
  // Level 5 lies in the first cell, 11 is the first level outside it, and 30 is well past it. Only
  // fast play together with the hide flag hides the button.
  const Case cases[] = {{5, true, false}, {5, false, true}, {11, true, true}, {30, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.hide ? " hiding" : " showing"));
    Start(Map(3), c.hide);
    auto player = Player(c.level);
    EXPECT_EQ(GameFlowHelper::IsFastPlayActive(player.get()), c.level < 11);
    auto button = Button();
    // The button starts in the opposite state, so a handler that did nothing would fail in each
    // case.
    button->GetSceneObject().SetActive(!c.shown);
    GameFlowHelper::HandleLevelBackButton(button, player.get());
    EXPECT_EQ(button->GetSceneObject().ActiveInHierarchy(), c.shown);

    // The tutorial asks for the opposite of the present state. With the hide flag set the request
    // is ignored even at level 11, where fast play is over, so this call depends on the flag and
    // not on the level.
    GameFlowHelper::ActivateLevelBackButtonFromTutorial(button, !c.shown);
    EXPECT_EQ(button->GetSceneObject().ActiveInHierarchy(), c.hide ? c.shown : !c.shown)
        << "tutorials leave it alone while the configuration hides it";
  }
}

TEST_F(GameFlowHelperTest, NoFastPlayWithoutTheMapsSecondCellOrThePlayer) {
  // With one cell there is no second cell whose first level could end fast play, so the answer is
  // no even at level 1.
  Start(Map(1), true);
  auto player = Player(1);
  EXPECT_FALSE(GameFlowHelper::IsFastPlayActive(player.get())) << "one cell";
  EXPECT_FALSE(GameFlowHelper::IsFastPlayActive(nullptr));
  GameFlowHelper::HandleLevelBackButton(Ref<Engyn::Component>(), player.get());  // no button: nothing
}

TEST_F(GameFlowHelperTest, NoFastPlayWithoutAMap) {
  // The hide flag is on here as well, so the missing map alone has to give the answer.
  Start(nullptr, true);
  EXPECT_FALSE(GameFlowHelper::IsFastPlayActive(Player(1).get()));
}

}  // namespace
