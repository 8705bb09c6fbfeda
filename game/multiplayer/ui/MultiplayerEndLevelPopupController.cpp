/*
 * Runs the end of a duel: result visuals, scores, trophies and the ways out. Init stores the
 * match, picks the visuals, settles matchmaking points and grants the trophies before any
 * animation plays. Update then drives the score slider, whose end starts the trophy flight, and
 * only after that flight do the next button and the top bar become usable. Every way out goes
 * through Exit, which puts the borrowed top bar pieces back before it pops the popup. Rematch and
 * AcceptRematch first store an action on the board screen, because this object may be gone when it
 * runs.
 */
#include "game/multiplayer/ui/MultiplayerEndLevelPopupController.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/multiplayer/MultiplayerGameManager.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "game/shell/ui/ParentSwaper.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/social/FriendsManager.hpp"
#include "game/social/SocialData.hpp"
#include "game/store/OfferManager.hpp"
#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

using Type = QPResourcesUtils::ResourceType;

void MultiplayerEndLevelPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MultiplayerEndLevelPopupController>& d) {
  using namespace Lanternfold::Dependency;
  using C = MultiplayerEndLevelPopupController;
  // Into the record of its services.
  auto given = [&d](auto Given::*member) {
    using V = std::remove_reference_t<decltype(std::declval<Given&>().*member)>;
    // Builds a getter and a setter for one member of the services record, so the injector can fill
    // a nested field as if it were a property of the controller.
    d.Property([member](C& c) { return c._services.*member; },
               [member](C& c, V v) { c._services.*member = std::move(v); }, OptionalDependency());
  };
  given(&Given::Player);
  given(&Given::Offers);
  given(&Given::Achievements);
  given(&Given::Friends);
  given(&Given::Interstitials);
  given(&Given::Game);
  given(&Given::Duels);
  given(&Given::Notifications);
  given(&Given::Friendly);
}

void MultiplayerEndLevelPopupController::ResolveServices() {
  // The root's services of now: a restart makes new ones.
  _services = {};
  Lanternfold::Dependency::Services::Inject(*this);
}

void MultiplayerEndLevelPopupController::Init(std::shared_ptr<MatchInfo> matchInfo,
                                              BaseBoardController* baseBoardController,
                                              Engyn::Ref<TopBarView> topBar) {
  // The order matters: the friend check needs the services, the result visuals need the match, and
  // HandleMatchResultInit uses the visuals that ActivateComponents picks.
  ResolveServices();
  _matchInfo = std::move(matchInfo);
  // A bot match counts as not real, which hides the bottom buttons and the friend button.
  const bool real = _matchInfo && !_matchInfo->IsBot();
  const auto& opponent = _matchInfo ? _matchInfo->OpponentData() : nullptr;
  if (_bottomButtons) _bottomButtons->SetActive(real);
  // Offered only for a real opponent who is not yet a friend. Without a friends service nobody
  // counts as a friend, so the button shows.
  if (_addFriendButton)
    _addFriendButton->SetActive(real && opponent &&
                                !(_services.Friends && _services.Friends->GetFriend(opponent->Id)));
  _baseBoardController = baseBoardController;
  SetTopBar(std::move(topBar));
  if (_services.Interstitials) _services.Interstitials->OnLevelEnded(AdsSource::PushLevelEndMultiplayer);
  ActivateComponents();
  HandleMatchResultInit();
  InitScores();
}

void MultiplayerEndLevelPopupController::SetTopBar(Engyn::Ref<TopBarView> topBar) {
  _topBar = std::move(topBar);
  if (_topBar) {
    if (_topBar->DictionaryButton)
      _dictionaryButton = _topBar->DictionaryButton->GetSceneObject().GetComponent<ParentSwaper>();
    // The dictionary button and the trophy counter are moved under the popup's own bar; Exit moves
    // them back.
    if (_dictionaryButton && _fakeTopBar) _dictionaryButton->SwapToParent(_fakeTopBar.Get());
    if (const ResourceContainer* trophies = _topBar->GetResourceContainer(Type::MULTI_PLAYER_TROPHIES))
      trophies->SetActive(true);
    if (_fakeTopBar) _topBar->Counters.SwapParentForContainer(_fakeTopBar.Get(), Type::MULTI_PLAYER_TROPHIES);
  }
  // Input stays off until TravelWinPointAnimation turns it on again.
  TopBarActive(false);
}

void MultiplayerEndLevelPopupController::TopBarActive(bool active) {
  if (_fakeTopBarRaycaster) _fakeTopBarRaycaster->SetEnabled(active);
  if (_topBar) _topBar->SetInteractable(active);
}

void MultiplayerEndLevelPopupController::ActivateComponents() {
  // With no match, or any result other than success or failure, the draw visuals are used, so
  // _currentVisuals is never null afterwards.
  const BoardResult result = _matchInfo ? _matchInfo->Result : BoardResult::None;
  _currentVisuals = result == BoardResult::Success   ? &_winVisuals
                    : result == BoardResult::Failure ? &_loseVisuals
                                                     : &_drawVisuals;
  // All three sets go off before the chosen one goes on, so an object that belongs to two sets
  // still ends up shown.
  for (const auto* visuals : {&_winVisuals, &_loseVisuals, &_drawVisuals}) visuals->Enable(false);
  if (_nextButton) _nextButton->SetActive(false);
  _currentVisuals->Enable(true);
}

void MultiplayerEndLevelPopupController::HandleMatchResultInit() {
  _currentVisuals->SetBanner(_bannerImage.Get(), _bannerText.Get());
  if (!_matchInfo) return;
  _currentVisuals->SetPortrait(_matchInfo->PlayerData().get(), _matchInfo->OpponentData().get());
  const BoardResult result = _matchInfo->Result;
  if (_winFxContainer) _winFxContainer->SetActive(result == BoardResult::Success);
  // Friend statistics need a real opponent with data; for a bot the identifier stays empty and is
  // not used.
  const bool real = !_matchInfo->IsBot() && _matchInfo->OpponentData();
  const std::string opponentId = real ? _matchInfo->OpponentData()->Id : std::string();
  auto givePoints = [this](int64_t points) {
    if (!_services.Duels) return;
    // Added in 64 bits and clamped to the 32-bit range, so an extreme total stops at the limit and
    // does not change sign.
    const int64_t sum = static_cast<int64_t>(_services.Duels->MatchMakingPoints) + points;
    _services.Duels->MatchMakingPoints = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  };
  switch (result) {
    case BoardResult::Success:
      if (real && _services.Friends) _services.Friends->AddWin(opponentId);
      // A win gives loss plus gain, a draw only the loss, a defeat nothing. With a loss of 10 and
      // a gain of 15 that is 25, 10 and 0.
      givePoints(static_cast<int64_t>(_matchInfo->MatchMakingPointLoss()) +
                 _matchInfo->MatchMakingPointGain());
      SoundPlayer::Play("stg_mp_win");
      break;
    case BoardResult::Failure:
      if (real && _services.Friends) _services.Friends->AddLoss(opponentId);
      break;
    case BoardResult::Draw:
      givePoints(_matchInfo->MatchMakingPointLoss());
      break;
    default:
      break;
  }
}

void MultiplayerEndLevelPopupController::InitScores() {
  BaseBoardController* board = _baseBoardController.Get();
  // Null when there is no board or its mode is not a multiplayer one; both scores then count as 0.
  auto manager =
      board ? std::dynamic_pointer_cast<MultiplayerGameManager>(board->Model().GameModeManager()) : nullptr;
  // Negative scores are raised to 0, which keeps the share below between 0 and 1.
  const int32_t p = manager ? std::max(0, manager->Scores()[MultiplayerGameManager::kPlayerIndex]) : 0;
  const int32_t o = manager ? std::max(0, manager->Scores()[MultiplayerGameManager::kOpponentIndex]) : 0;
  const int64_t total = static_cast<int64_t>(p) + o;
  // The player's part of all points: 30 against 10 gives 0.75, and no points at all give an even
  // 0.5 without dividing by zero.
  const float share =
      total < 1 ? 0.5f : static_cast<float>(static_cast<double>(p) / static_cast<double>(total));
  auto slider = std::make_unique<SliderHandler>(share, _progressBarTiles);
  // The end of the slider's animation is what starts the trophy flight.
  slider->OnEndAction.Add(
      Engyn::Action<>::Keyed(this, "MultiplayerEndLevelPopupController.OnSliderAnimationFinished",
                             [this] { OnSliderAnimationFinished(); }));
  _scoreSliderManagers.clear();
  _scoreSliderManagers.push_back(std::move(slider));
  _pointsHandlers = std::make_unique<PointsHandler>(
      std::vector<Engyn::Ref<Engyn::TextLabel>>{_playerScore, _opponentScore}, std::vector<int32_t>{p, o});
  const bool won = _matchInfo && _matchInfo->Result == BoardResult::Success;
  // The bonus needs a win and a loaded configuration. A score of 30 with a bonus of 20 gives 50
  // trophies, and a defeat with the same score gives 30.
  const int64_t bonus = won && _services.Game && _services.Game->MultiplayerModel()
                            ? _services.Game->MultiplayerModel()->Settings().WinBonusTrophies
                            : 0;
  // The peer's extra points are part of the score: saturated, never wrapped.
  _trophiesToGive = static_cast<int32_t>(
      std::clamp<int64_t>(static_cast<int64_t>(p) + bonus, 0, std::numeric_limits<int32_t>::max()));
  if (_trophies) _trophies->SetText("+" + std::to_string(_trophiesToGive));
  // Granted during Init, so the flight that follows is only for show and its icon count does not
  // affect the amount.
  if (_services.Duels) _services.Duels->GiveTrophies(_trophiesToGive, board);
}

void MultiplayerEndLevelPopupController::Update() {
  UIViewController::Update();
  // The slider and the point labels have no clock of their own and advance only through this call.
  for (const auto& slider : _scoreSliderManagers) slider->Update();
  if (_pointsHandlers) _pointsHandlers->Update();
}

void MultiplayerEndLevelPopupController::OnAppearing() {
  UIViewController::OnAppearing();
  Lanternfold::Dependency::Services::Inject(*this);
}

void MultiplayerEndLevelPopupController::OnSliderAnimationFinished() {
  // The guard ties the routine to this popup's life, as it reads members after each wait.
  StartCoroutine(WhileAlive(_life.Guard(), TravelWinPointAnimation()));
}

namespace {

// The icon's place at `t` seconds: the outward burst and the flight add up, as two relative moves.
Engyn::Vector3 IconOffset(float t, const Engyn::Vector3& blow, const Engyn::Vector3& toTarget) {
  using C = MultiplayerEndLevelPopupController;
  auto part = [](float t, float delay, float duration) {
    // Progress of one phase from 0 to 1, held at 0 before its delay and at 1 after its end.
    return std::clamp((t - delay) / duration, 0.f, 1.f);
  };
  const float out = Engyn::Easing::QuadEaseOut(part(t, 0.f, C::_kWinAnimationBlowDuration), 0.f, 1.f, 1.f);
  const float back = Engyn::Easing::QuadEaseOut(
      part(t, C::_kWinAnimationDelayBeforeMovingToTarget, C::_kWinAnimationBlowDuration), 0.f, 1.f, 1.f);
  const float fly = Engyn::Easing::SineEaseIn(
      part(t, C::_kWinAnimationDelayBeforeMovingToTarget, C::_kWinAnimationMovingToTargetDuration), 0.f, 1.f,
      1.f);
  // Once out and back are both 1 they cancel, which leaves only the flight. With fly also at 1,
  // the offset is exactly toTarget.
  return blow * (out - back) + toTarget * fly;
}

float IconScale(float t) {
  using C = MultiplayerEndLevelPopupController;
  const float grow = std::clamp(t / C::_kWinAnimationBlowDuration, 0.f, 1.f);
  const float last =
      std::clamp((t - C::_kWinAnimationDelayBeforeMovingToTarget) / C::_kWinAnimationBlowDuration, 0.f, 1.f);
  // Grows from 0.3 to 0.7 during the burst and to 1.0 once the flight has begun.
  return 0.3f + 0.4f * grow + 0.3f * last;
}

}  // namespace

Engyn::Routine MultiplayerEndLevelPopupController::TravelWinPointAnimation() {
  co_yield Engyn::WaitForSeconds{_kAnimationsDelay};
  const ResourceContainer* container =
      _topBar ? _topBar->GetResourceContainer(Type::MULTI_PLAYER_TROPHIES) : nullptr;
  // Stays empty without a top bar or trophy counter; the flight is then skipped, but the rest of
  // the routine still runs.
  Engyn::Ref<Engyn::Image> target = container ? container->Icon : Engyn::Ref<Engyn::Image>();
  if (_trophiesToGive > 0 && target && _trophyIcon && _foreground)
    StartCoroutine(WhileAlive(_life.Guard(), FlyIcons(target, std::min(_trophiesToGive, kMaxFlyingIcons))));
  // The icons land 0.1 s after this.
  co_yield Engyn::WaitForSeconds{0.8f};
  if (_topBar) {
    // The counter shows what the burst brought in as it bumps.
    _topBar->UpdateView();
    _topBar->Clips.BumpMultiplayerContainer();
  }
  // The next button is enabled only here, after the waits, whether or not any icon flew.
  if (_nextButton) _nextButton->SetActive(true);
  TopBarActive(true);
  // The board is looked up again after the waits because it may have gone in the meantime.
  if (BaseBoardController* board = _baseBoardController.Get()) board->LevelEnd.WinAnimationPlaying = false;
  if (_services.Notifications) _services.Notifications->CheckShowMessage();
}

Engyn::Routine MultiplayerEndLevelPopupController::FlyIcons(Engyn::Ref<Engyn::Image> target, int32_t count) {
  struct Flying {
    Engyn::Ref<Engyn::SceneObject> Icon;
    Engyn::Vector3 Blow;
  };
  std::vector<Flying> icons;
  // Taken once, so all icons leave from the same point even if the trophy icon moves later.
  const Engyn::Vector3 start = _trophyIcon->Position();
  const Engyn::RectTransform* targetRect = target->GetRectTransform();
  // Icons take the counter icon's size, or 64 by 64 when it has no rectangle.
  const Engyn::Vector2 size = targetRect
                                  ? Engyn::Vector2{targetRect->GetRect().width, targetRect->GetRect().height}
                                  : Engyn::Vector2{64.f, 64.f};
  // The burst's length follows the target's width on screen, its scale included.
  const float reach = kBlowDistance * size.x * target->GetTransform().LossyScale().x;
  for (int32_t i = 0; i < count; ++i) {
    auto icon = Engyn::SceneObject::Create("FlyingTrophy", *_foreground);
    auto rect = icon->AddComponent<Engyn::RectTransform>();
    rect->SetSizeDelta(size);
    auto image = icon->AddComponent<Engyn::Image>();
    image->SetSprite(target->GetSprite());
    image->SetPreserveAspect(true);
    // Flying icons must not catch touches meant for the controls beneath them.
    image->SetRaycastTarget(false);
    rect->SetPosition(start);
    // Matches what IconScale returns at time 0, so the first animated frame does not jump.
    rect->SetLocalScale(Engyn::Vector3{0.3f, 0.3f, 0.3f});
    // Each icon gets its own random direction over the full circle. An angle of 0 sends it
    // straight right by the full reach.
    const float angle = Engyn::Random::Range(0.f, 2.f * std::numbers::pi_v<float>);
    icons.push_back({icon, Engyn::Vector3{std::cos(angle) * reach, std::sin(angle) * reach, 0.f}});
  }
  _flyingIcons = count;
  const float end = _kWinAnimationDelayBeforeMovingToTarget + _kWinAnimationMovingToTargetDuration;
  for (float t = 0.f; t < end;) {
    co_yield nullptr;
    // Capping the time at the end makes the last pass draw the final position exactly, and then
    // ends the loop.
    t = std::min(end, t + Engyn::Time::deltaTime());
    // Aimed at the counter as it is now: layout may still move it.
    const Engyn::Vector3 toTarget = target ? target->GetTransform().Position() - start : Engyn::Vector3{};
    const float s = IconScale(t);
    for (const auto& f : icons) {
      // An icon can be destroyed from outside during the flight, so each one is checked on every
      // frame.
      if (!f.Icon) continue;
      f.Icon->GetTransform().SetPosition(start + IconOffset(t, f.Blow, toTarget));
      f.Icon->GetTransform().SetLocalScale(Engyn::Vector3{s, s, s});
    }
  }
  for (const auto& f : icons)
    if (f.Icon) Engyn::Destroy(f.Icon);
  _flyingIcons = 0;
}

void MultiplayerEndLevelPopupController::HandleAchievements() {
  if (!_services.Achievements) return;
  _services.Achievements->IncreaseAchievementProgress(AchievementType::PLAY_MULTIPLAYER, 1);
  // A match that came from a request counts for both achievements, another match only for the
  // first.
  if (_matchInfo && !_matchInfo->RequestId.empty())
    _services.Achievements->IncreaseAchievementProgress(AchievementType::PLAY_FRIENDLY_MATCH, 1);
}

void MultiplayerEndLevelPopupController::Exit() {
  SoundPlayer::Play("btn_close");
  HandleAchievements();
  // The borrowed pieces must leave the popup's bar before the pop, or they would go with it.
  if (_dictionaryButton) _dictionaryButton->RestoreParent();
  if (_topBar) _topBar->RestoreAllContainersParent();
  if (_services.Offers) _services.Offers->TryTriggerOffer();
  // Read before the pop: the popup goes with it.
  Guarded<BaseBoardController> board = _baseBoardController;
  BaseBoardController* b = board.Get();
  if (b && b->StackController()) b->StackController()->PopImmediate();
  // The pop may also have taken the board, so the guarded pointer is read again. From here on only
  // locals are used, not members.
  b = board.Get();
  BoardSceneController* screen = b ? b->BoardSceneController() : nullptr;
  if (!screen) return;
  // Keeps the mode's handlers alive past the quit, since the music call comes after the screen has
  // been left.
  std::shared_ptr<GameModeScreen> handlers = screen->Handlers();
  screen->Exits.QuitLevelWithoutRemovingLives();
  if (handlers) handlers->Definition().MusicHandler().PlayMapMusic();
}

void MultiplayerEndLevelPopupController::SetExitAction(std::function<void()> action) {
  BaseBoardController* board = _baseBoardController.Get();
  BoardSceneController* screen = board ? board->BoardSceneController() : nullptr;
  if (!screen) return;
  auto& onExit = screen->Exits.OnExitBoard();
  // Every earlier exit handler is dropped, so at most one action runs on leaving; an empty action
  // just clears the list.
  onExit.Clear();
  if (action)
    onExit.Add(
        Engyn::Action<>::Keyed(screen, "MultiplayerEndLevelPopupController.OnExitBoard", std::move(action)));
}

void MultiplayerEndLevelPopupController::Rematch() {
  if (_matchInfo && !_matchInfo->IsBot() && _matchInfo->OpponentData()) {
    // The popup is gone once the board is left: the request keeps what it needs.
    std::shared_ptr<SocialData> opponent =
        _services.Friends ? _services.Friends->GetFriend(_matchInfo->OpponentData()->Id) : nullptr;
    if (!opponent) opponent = _matchInfo->OpponentData()->ToSocialData();
    // Held weakly, so a waiting request does not keep the manager alive and does nothing if it has
    // gone.
    std::weak_ptr<FriendlyMatchManager> friendly = _services.Friendly;
    std::string matchId = _matchInfo->MatchId();
    SetExitAction([friendly, opponent, matchId] {
      if (auto manager = friendly.lock()) manager->RematchRequest(opponent, kRematchSource, matchId);
    });
  } else {
    // Against a bot there is nobody to ask, so any earlier exit action is cleared and the popup
    // just closes.
    SetExitAction({});
  }
  // Runs after the action is stored, because Exit is what leaves the board.
  Exit();
}

void MultiplayerEndLevelPopupController::AcceptRematch(const MatchInfo& newMatchInfo) {
  std::weak_ptr<FriendlyMatchManager> friendly = _services.Friendly;
  _acceptedRematch = newMatchInfo;
  // The action owns its own copy, since the caller's reference may not last until the board is
  // left.
  auto match = std::make_shared<MatchInfo>(newMatchInfo);
  SetExitAction([friendly, match] {
    if (auto manager = friendly.lock()) manager->ShowPopupConfirm(*match);
  });
  Exit();
}

void MultiplayerEndLevelPopupController::AddFriend() {
  // Hidden at once, so a second press cannot send the same friend again.
  if (_addFriendButton) _addFriendButton->SetActive(false);
  if (_services.Friends && _matchInfo && _matchInfo->OpponentData())
    _services.Friends->AddNewCustomFriend(_matchInfo->OpponentData()->ToSocialData());
}
