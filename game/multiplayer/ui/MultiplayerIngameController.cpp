/*
 * Runs the score bar of a duel from the start of the match until it slides away. Init fills the
 * two panels and subscribes to the manager's score and finish events; OnEnable puts the bar at its
 * outer anchor and slides it in, and OnFinished slides it back out. Both moves go through Slide,
 * which keeps the current tween in _slide so that the next move can replace it.
 */
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"

#include <string>

#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "game/model/RootServices.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerGameManager.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/ui/Canvas.hpp"

void MultiplayerIngameController::Init(const MatchInfo& matchInfo, MultiplayerGameManager& gameManager) {
  GetSceneObject().SetActive(true);
  for (const auto& object : _toDeactivate)
    if (object) object->SetActive(false);
  // A scene component made from its template: the root holds the texts.
  auto locale = RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>();
  // Without a localization table the text id itself is shown as the player's name.
  auto table = locale ? locale->GetLocalization() : nullptr;
  const std::string you = table ? table->Get(_kYouTid) : std::string(_kYouTid);
  const auto& player = matchInfo.PlayerData();
  const auto& opponent = matchInfo.OpponentData();
  if (_panels[0]) {
    _panels[0]->GetSceneObject().SetActive(true);
    // The player's own panel gets the localized word for "you" and no picture URL; the opponent's
    // gets the real name and URL. Missing match data leaves the texts empty and the portrait null.
    _panels[0]->Init(you, gameManager.Config().PlayerColor(), player ? player->PlayerPortrait : nullptr, {},
                     player ? player->AvatarId : std::string());
  }
  if (_panels[1]) {
    _panels[1]->GetSceneObject().SetActive(true);
    _panels[1]->Init(opponent ? opponent->Name : std::string(), gameManager.Config().OpponentColor(),
                     opponent ? opponent->PlayerPortrait : nullptr,
                     opponent ? opponent->PictureUrl : std::string(),
                     opponent ? opponent->AvatarId : std::string());
  }
  // The manager keeps these handlers, so they hold the HUD weakly: an event that comes after it
  // has gone finds nothing to call.
  Engyn::WeakRef<MultiplayerIngameController> self(Engyn::Ref<MultiplayerIngameController>(this));
  // Held by shared_ptr so that the stop action below can watch the subscription through a weak_ptr
  // without prolonging its life.
  _scoreSubscription = std::make_shared<Engyn::Subscription>(
      gameManager.OnScoreModified.Subscribe([self](int32_t index, int32_t score) {
        if (auto hud = self.Lock()) hud->OnScoreModified(index, score);
      }));
  _finishedSubscription = std::make_shared<Engyn::Subscription>(gameManager.OnFinished.Subscribe([self] {
    if (auto hud = self.Lock()) hud->OnFinished();
  }));
  // The manager stops before this screen goes: its events end with it.
  gameManager.AddOnStopAction([score = std::weak_ptr<Engyn::Subscription>(_scoreSubscription),
                               finished = std::weak_ptr<Engyn::Subscription>(_finishedSubscription)] {
    if (auto s = score.lock()) s->Reset();
    if (auto s = finished.lock()) s->Reset();
  });
}

void MultiplayerIngameController::OnEnable() {
  if (!_toMove || !_tweeningTargetOut) return;
  // The anchors' places as laid out now, though the screen may not have had its first frame.
  Engyn::Canvas::ForceUpdateCanvases();
  // Takes the outer anchor's whole position. Slide then changes y alone, so x and z stay those of
  // this anchor.
  _toMove->SetPosition(_tweeningTargetOut->Position());
  Slide(_tweeningTargetIn, Engyn::Ease::OutBack, kSlideInDelay);
}

void MultiplayerIngameController::OnScoreModified(int32_t index, int32_t score) {
  // Any index other than the player's counts as the opponent.
  const size_t side = index == MultiplayerGameManager::kPlayerIndex ? 0 : 1;
  if (_panels[side]) _panels[side]->SetScore(score);
}

void MultiplayerIngameController::OnFinished() {
  // Ends its own subscription, so a further finish event cannot start the slide again. The bar is
  // out after the delay of 2 plus the slide of 0.5, that is 2.5.
  if (_finishedSubscription) _finishedSubscription->Reset();
  Slide(_tweeningTargetOut, Engyn::Ease::InBack, kSlideOutDelay);
}

void MultiplayerIngameController::Slide(const Engyn::Ref<Engyn::Transform>& target, Engyn::Ease ease,
                                        float delay) {
  if (!_toMove || !target) return;
  // A match may end while the bar is still sliding in; two tweens would then both write its
  // position. The new slide starts from wherever the old one left the bar.
  if (_slide) _slide->Kill();
  Engyn::Vector3 to = _toMove->Position();
  to.y = target->Position().y;
  auto slide = Engyn::tween::Position(*_toMove, to, kSlideTime);
  slide->SetEase(ease).SetDelay(delay);
  _slide = slide;
}

Engyn::Ref<Engyn::SceneObject> MultiplayerIngameController::GetScoreObject(int32_t index) {
  const size_t side = index == MultiplayerGameManager::kPlayerIndex ? 0 : 1;
  return _panels[side] ? Engyn::Ref<Engyn::SceneObject>(&_panels[side]->GetSceneObject())
                       : Engyn::Ref<Engyn::SceneObject>(&GetSceneObject());
}
