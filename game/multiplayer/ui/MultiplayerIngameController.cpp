#include "game/multiplayer/ui/MultiplayerIngameController.hpp"

#include <string>

#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "game/model/RootServices.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerGameManager.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

void MultiplayerIngameController::Init(const MatchInfo& matchInfo, MultiplayerGameManager& gameManager) {
  GetSceneObject().SetActive(true);
  const std::array<Engyn::Color, 2> colors{gameManager.Config().PlayerColor(),
                                           gameManager.Config().OpponentColor()};
  // A scene component made from its template: the root holds the texts.
  auto locale = RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>();
  auto table = locale ? locale->GetLocalization() : nullptr;
  const std::array<std::string, 2> names{
      table ? table->Get(_kYouTid) : std::string(_kYouTid),
      matchInfo.OpponentData() ? matchInfo.OpponentData()->Name : std::string()};
  for (size_t i = 0; i < 2; ++i) {
    if (_panels[i]) _panels[i]->SetActive(true);
    if (_names[i]) _names[i]->SetText(names[i]);
    if (_scores[i]) _scores[i]->SetText("0");
    if (_backgrounds[i]) _backgrounds[i]->SetColor(colors[i]);
  }
  Engyn::WeakRef<MultiplayerIngameController> self(Engyn::Ref<MultiplayerIngameController>(this));
  _scoreSubscription = std::make_shared<Engyn::Subscription>(
      gameManager.OnScoreModified.Subscribe([self](int32_t index, int32_t score) {
        if (auto hud = self.Lock()) hud->OnScoreModified(index, score);
      }));
  // The manager stops before this screen goes: the score events end with it.
  gameManager.AddOnStopAction([subscription = std::weak_ptr<Engyn::Subscription>(_scoreSubscription)] {
    if (auto s = subscription.lock()) s->Reset();
  });
}

void MultiplayerIngameController::OnScoreModified(int32_t index, int32_t score) {
  const size_t side = index == MultiplayerGameManager::kPlayerIndex ? 0 : 1;
  if (_scores[side]) _scores[side]->SetText(std::to_string(score));
}

Engyn::Ref<Engyn::SceneObject> MultiplayerIngameController::GetScoreObject(int32_t index) {
  const size_t side = index == MultiplayerGameManager::kPlayerIndex ? 0 : 1;
  return _panels[side] ? _panels[side] : Engyn::Ref<Engyn::SceneObject>(&GetSceneObject());
}
