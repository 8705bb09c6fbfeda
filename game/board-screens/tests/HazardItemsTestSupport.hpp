#pragma once
// The items' board with what a bomb and a squirrel call on the board screen: the shipped replay
// popup (from an inactive copy of the board screen), the board message and the letter wheel,
// the configuration globals of the replay and the items' sounds in the audio library.
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/board-screens/tests/CollectibleTestSupport.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/ReplayLevelPopup.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/SavedLevelModel.hpp"

namespace CollectibleTest {

struct HazardsFixture : ItemsFixture {
  Engyn::Ref<Engyn::SceneObject> screenCopy;
  Engyn::Ref<ReplayLevelPopup> replay;
  Engyn::Ref<MessageSystemController> message;
  Engyn::Ref<LetterSelector> wheel;

  static constexpr const char* kGlobals = R"({"replay_level_gold_cost": 50, "replay_level_extra_tries": 3})";

  void SetUpHazards(const std::string& globals = kGlobals) {
    SetUpItems();
    SetGlobals(globals);
    for (const char* sound :
         {"sfx_bomb_countdown", "sfx_bomb_explode", "sfx_bomb_defuse", "sfx_squirrel_jump",
          "sfx_squirrel_land", "sfx_squirrel_coin", "sfx_squirrel_leave"})
      audio->Library()->sounds.push_back({sound, {}, "sfx", false});
    screenCopy = Engyn::SceneObject::Create("ScreenCopy");
    screenCopy->SetActive(false);
    auto copy = Engyn::Instantiate(Engyn::Resources::Load<Engyn::SceneObject>("GUI_BoardScene"),
                                   &screenCopy->GetTransform());
    replay = copy->GetComponentInChildren<ReplayLevelPopup>(true);
    message = Engyn::Instantiate(Engyn::Resources::Load<MessageSystemController>("Board/BoardMessage"),
                                 &canvas->GetTransform());
    message->GetSceneObject().SetActive(false);
    wheel = Engyn::Instantiate(Engyn::Resources::Load<LetterSelector>("Board/LetterWheel"),
                               &canvas->GetTransform());
    config->ReplayLevelPopup = replay;
    config->MessageSystemController = message;
    config->LetterSelector = wheel;
    board->SpawnsShippedItems = true;
  }
  ~HazardsFixture() override {
    if (screenCopy) Engyn::DestroyImmediate(screenCopy);
  }
  void SetGlobals(const std::string& globals) {
    using namespace Lanternfold::Attributes;
    game->Config()->Init(JsonAttrParser().ParseString(globals)->AsDic(), MakeAttr<AttrDic>(),
                         MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
                         {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
  }
  // The level in play, the wheel on as at a level start, and a save to follow.
  void PlayLevel(std::shared_ptr<LevelModel> level) {
    board->Saved = std::make_shared<SavedLevelModel>(*level);
    Play(std::move(level));
    wheel->Enabled = true;
    Frames(1);
  }
  // Steps until `done`, at most `seconds`.
  bool Until(const std::function<bool()>& done, double seconds = 6) {
    return host.StepUntil(done, static_cast<int>(seconds * 60), 1.0 / 60);
  }
};

}  // namespace CollectibleTest
