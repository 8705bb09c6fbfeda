#pragma once
// What the board-screen tests start from: the screen-test support (a headless engine with the
// shipped templates, an event system and a recording audio manager), a player bound in the
// services root and an overlay canvas of the reference size to put things on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "platform/engyn/assets/AudioClip.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"

namespace BoardScreensTest {

using Engyn::Ref;

struct Fixture : ScreenTest::ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  Ref<Engyn::SceneObject> canvas;

  explicit Fixture(bool start = true) {
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<GameModel>().ToInstance(game);
    };
    canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>();
    canvas->AddComponent<Engyn::Canvas>();
    canvas->AddComponent<Engyn::GraphicRaycaster>();
    for (const char* sound :
         {"sfx_coin_collected_01", "sfx_bonus_word_end", "sfx_hint_letter_placed", "sfx_tip_01"})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    // Longer than a second, so a warning would overlap the next unless stopped.
    audio->Library()->sounds.push_back(
        {"sfx_board_timer_run_out_of_time", Engyn::AudioClip::Create("timer", 2.f), "sfx", false});
    if (start) StartRoot();
  }

  // The configuration's globals and tutorial globals, as JSON objects.
  void SetConfig(const std::string& globals, const std::string& tutorials) {
    using namespace Lanternfold::Attributes;
    auto json = [](const std::string& t) { return JsonAttrParser().ParseString(t)->AsDic(); };
    game->Config()->Init(json(globals), MakeAttr<AttrDic>(), json(tutorials), MakeAttr<AttrDic>(),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr, nullptr, nullptr,
                         nullptr);
  }
  // The player's wallet and highest campaign level, with an empty rescue record.
  void SetPlayer(ResourcePool wallet, int32_t level) {
    auto record = std::make_shared<LanguageStoredData>();
    record->Level = level;
    PlayerModel::InitData d;
    d.CampaignLanguage = "en";
    d.Resources = std::make_shared<ResourcePool>(std::move(wallet));
    d.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", record}});
    PlayerCollectionSection::Of(*playerModel)
        .SetSavingAnimalForInit(std::make_shared<SavingAnimalModel>(
            *Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>(), nullptr, nullptr));
    playerModel->Init(std::move(d));
  }

  // A copy of a shipped template on the canvas.
  template <class T>
  Ref<T> Spawn(const std::string& path, Engyn::Transform* parent = nullptr) {
    auto tpl = Engyn::Resources::Load<T>(path);
    EXPECT_TRUE(tpl) << path;
    if (!tpl) return {};
    auto copy = Engyn::Instantiate(tpl, parent ? parent : &canvas->GetTransform());
    copy->GetSceneObject().SetActive(true);
    return copy;
  }

  Ref<Engyn::RectTransform> Rect(const std::string& name, Engyn::Vector2 size, Engyn::Vector3 position) {
    auto o = Engyn::SceneObject::Create(name, canvas->GetTransform());
    auto rect = o->AddComponent<Engyn::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetPosition(position);
    return rect;
  }

  // The head-up display scene of the tests' data (tests/data/HudScene.tpl.json).
  static Ref<Engyn::SceneObject> HudSceneTemplate() {
    const std::string file = std::string(MG_TEST_DATA_DIR) + "/HudScene.tpl.json";
    return Engyn::DataFiles::ReadTemplate(Engyn::detail::ReadWholeFile(file), file);
  }

  float Seconds(const std::function<bool()>& done, int maxFrames = 600) { return TimeUntil(done, maxFrames); }
};

}  // namespace BoardScreensTest
