/*
 * Runs the popup shown before a duel as a small state machine. Init takes fresh services, stores
 * the match and fills the portraits, then SetState chooses the texts, buttons and callbacks.
 * Presses go out through the bound callbacks with the match's request id. In the two countdown
 * states Update counts the time and finally hands over the match. The match is shared by all these
 * steps and may be null, so each one checks it.
 */
#include "game/multiplayer/ui/FriendlyMatchPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/multiplayer/IMultiplayerTrackingManager.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/ui/MultiplayerPortraitController.hpp"
#include "game/multiplayer/ui/RouletteController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {
// Resolved here through Text, because it stands in for a player's name; the other keys go to the
// base class as they are.
constexpr const char* kNoOpponentTid = "multiplayer_no_opponent";
constexpr const char* kCancelTid = "rate_button_cancel";
constexpr const char* kFriendlyTitleTid = "friendly_match_popup_title";
constexpr const char* kCountdownTid = "friendly_match_popup_countdown";
}  // namespace

Engyn::Ref<FriendlyMatchPopupController> FriendlyMatchPopupController::LoadPrefab() {
  return Engyn::Resources::Load<FriendlyMatchPopupController>(TemplateName);
}

Engyn::Ref<FriendlyMatchPopupController> FriendlyMatchPopupController::SpawnPopup() {
  auto stack = ScreenStack();
  auto prefab = LoadPrefab();
  // Callers get a null reference when there is no screen stack or no prefab.
  if (!stack || !prefab) return {};
  return UIStackControllerExtension::InstantiateAndPushView<FriendlyMatchPopupController>(*stack, prefab, {},
                                                                                          true);
}

void FriendlyMatchPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<FriendlyMatchPopupController>& d) {
  using namespace Lanternfold::Dependency;
  using C = FriendlyMatchPopupController;
  d.Field(&C::_gameModel, OptionalDependency());
  d.Field(&C::_localizationManager, OptionalDependency());
  d.Field(&C::_multiplayerTrackingManager, OptionalDependency());
  d.Field(&C::_friendlyMatchManager, OptionalDependency());
}

std::string FriendlyMatchPopupController::Text(const char* key) const {
  // Without a localization table the key itself is shown.
  auto table = _localizationManager ? _localizationManager->GetLocalization() : nullptr;
  return table ? table->Get(key) : std::string(key);
}

Engyn::Color FriendlyMatchPopupController::Colour(bool opponent) const {
  // Without a multiplayer model the default colours apply, so a portrait gets a colour in either
  // case.
  const MultiplayerModel* config = _gameModel ? _gameModel->MultiplayerModel().get() : nullptr;
  if (!config)
    return opponent ? MultiplayerModel::DefaultOpponentColor : MultiplayerModel::DefaultPlayerColor;
  return opponent ? config->OpponentColor() : config->PlayerColor();
}

std::string FriendlyMatchPopupController::RequestId() const {
  // Empty without a match, and the callbacks then receive an empty string.
  return _matchInfo ? _matchInfo->RequestId : std::string();
}

void FriendlyMatchPopupController::Init(std::shared_ptr<MatchInfo> info, PopupState state,
                                        const std::string& openedSource) {
  // The root's services of now: a restart makes new ones.
  _gameModel = nullptr;
  _localizationManager = nullptr;
  _multiplayerTrackingManager = nullptr;
  _friendlyMatchManager = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  _matchInfo = std::move(info);
  _openedSource = openedSource;
  if (_roulette) _roulette->Init();
  SetPortrait(_playerPortrait.Get(), false, Colour(false), false);
  // Outside MATCHMAKING a known opponent is shown at once and the strip is stopped. During the
  // search the strip has to go on, so the opponent is left out even if the match has one.
  if (state != PopupState::MATCHMAKING && _matchInfo && _matchInfo->OpponentData()) {
    if (_roulette) _roulette->Stop();
    SetPortrait(_opponentPortrait.Get(), true, Colour(true), false);
  }
  // Comes last because it reads the match stored above.
  SetState(state);
}

void FriendlyMatchPopupController::SetPortrait(MultiplayerPortraitController* portrait, bool opponent,
                                               const Engyn::Color& color, bool stabilize) {
  // Does nothing without a portrait, a match or data for that side.
  if (!portrait || !_matchInfo) return;
  const auto& side = opponent ? _matchInfo->OpponentData() : _matchInfo->PlayerData();
  if (!side) return;
  MultiplayerPortraitController::SpriteLoaded ready;
  // The strip gets the opponent's sprite only once it has loaded. The reference is weak because
  // the load may finish after the roulette is gone.
  if (stabilize) {
    Engyn::WeakRef<RouletteController> roulette(_roulette);
    ready = [roulette](const Engyn::Ref<Engyn::Sprite>& sprite) {
      if (auto r = roulette.Lock()) r->Stabilize(sprite);
    };
  }
  portrait->Init(side->Name, color, side->PlayerPortrait, side->PictureUrl, side->AvatarId, std::move(ready));
}

void FriendlyMatchPopupController::SetState(PopupState state) {
  _state = state;
  // The block button belongs to a received challenge only. The background grows for it from 720 to
  // 806, with its width kept.
  if (_blockButton) _blockButton->SetActive(state == PopupState::CONFIRM);
  if (_backgroundSprite)
    if (auto* rect = dynamic_cast<Engyn::RectTransform*>(&_backgroundSprite->GetTransform()))
      rect->SetSizeDelta({rect->SizeDelta().x, state == PopupState::CONFIRM ? kConfirmHeight : kHeight});
  const std::string opponentName =
      _matchInfo && _matchInfo->OpponentData() ? _matchInfo->OpponentData()->Name : std::string();
  // Any change of state stops a running countdown; the two countdown states start it again below.
  _counting = false;
  switch (state) {
    case PopupState::WAITING:
      SetTitleAndDescription(kFriendlyTitleTid, "friendly_match_waiting_desc", {opponentName});
      SetConfirmationCallback([this] { OnPressCancel(); }, kCancelTid);
      // Closing the popup counts as a cancel, just like the button.
      SetCancelCallback([this] { OnPressCancel(); });
      break;
    case PopupState::CONFIRM:
      SetTitleAndDescription(kFriendlyTitleTid, "friendly_match_request_desc", {opponentName});
      SetConfirmationCallback([this] { OnPressAccept(); }, "tid_accept");
      SetSecondActionConfirmationCallback([this] { OnPressDecline(); }, "tid_decline");
      // Closing without an answer counts as a decline.
      SetCancelCallback([this] { OnPressDecline(); });
      // Accepting leaves the popup open so that a later SetState can move it on to the countdown.
      SetCloseOnConfirm(false);
      break;
    case PopupState::COUNTDOWN:
      // Only the close action is set here; the texts and the button come from ShowCountdown.
      SetCancelCallback([this] { OnPressCancel(); });
      StartCountdown();
      break;
    case PopupState::MATCHMAKING: {
      SetTitleAndDescription("matchmaking_popup_title", "matchmaking_looking_desc");
      SetConfirmationCallback([this] { OnPressCancel(); }, kCancelTid);
      SetCancelCallback([this] { OnPressCancel(); });
      SetCloseOnConfirm(false);
      // A placeholder name without a picture stands here until an opponent is found.
      if (_opponentPortrait) _opponentPortrait->Init(Text(kNoOpponentTid), Colour(true), nullptr, {}, {});
      if (_roulette) _roulette->Launch();
      break;
    }
    case PopupState::COUNTDOWN_MATCHMAKING: {
      SetCancelCallback([this] { OnPressCancel(); });
      // The match must hold the opponent by now. Without that data SetPortrait returns early and
      // the strip gets no sprite to settle on.
      SetPortrait(_opponentPortrait.Get(), true, Colour(true), true);
      StartCountdown();
      break;
    }
  }
}

void FriendlyMatchPopupController::StartCountdown() {
  // Set before ShowCountdown, which prints this number.
  _countdown = kCountdownFrom;
  _countdownWait = 1;
  _counting = true;
  ShowCountdown();
}

void FriendlyMatchPopupController::ShowCountdown() {
  // Runs once for each number shown, as the number is an argument of the text.
  SetTitleAndDescription(kFriendlyTitleTid, kCountdownTid, {std::to_string(_countdown)});
  SetConfirmationCallback([this] { OnPressCancel(); }, kCancelTid);
}

void FriendlyMatchPopupController::Update() {
  ConfirmationPopupController::Update();
  if (!_counting) return;
  // With a start of 3 the popup shows 3, 2 and 1 for about a second each, and the match starts
  // when the count reaches 0.
  _countdownWait -= Engyn::Time::deltaTime();
  if (_countdownWait > 0) return;
  // Adding 1 instead of setting it to 1 carries the overshoot along: a wait of -0.02 becomes 0.98,
  // so the countdown does not drift. A long frame still takes one step: after 2.5 seconds the wait
  // goes from 1 to -1.5, then to -0.5, and the next frame takes the next step.
  _countdownWait += 1;
  if (--_countdown > 0) return ShowCountdown();
  // Cleared before the callback, so the match is handed over once per countdown.
  _counting = false;
  // A local copy of the function is called, so it stays valid if the callback rebinds the member
  // or removes this popup. No member is touched afterwards.
  if (auto start = OnStartMatch) start(_matchInfo);
}

void FriendlyMatchPopupController::HideButtons() {
  // Either container may be in use, depending on whether the state has one action or two, so both
  // are hidden.
  if (const auto& one = OneButtonContainer()) one->SetActive(false);
  if (const auto& two = TwoButtonContainer()) two->SetActive(false);
}

void FriendlyMatchPopupController::RemoveCloseCallback() {
  SetCancelCallback({});
}

void FriendlyMatchPopupController::OnPressAccept() {
  // An unknown opponent is reported with an empty id.
  const std::string opponent = _matchInfo && _matchInfo->OpponentData() ? _matchInfo->OpponentData()->Id : "";
  // Tracking goes out before the owner's callback, which may change the popup.
  if (const auto& tracking = _multiplayerTrackingManager)
    tracking->MatchAcceptSent(_openedSource, RequestId(), opponent, false, "");
  if (auto accept = OnAcceptMatch) accept(RequestId());
  HideButtons();
}

void FriendlyMatchPopupController::OnPressDecline() {
  const std::string opponent = _matchInfo && _matchInfo->OpponentData() ? _matchInfo->OpponentData()->Id : "";
  if (const auto& tracking = _multiplayerTrackingManager)
    tracking->MatchDeclineSent(_openedSource, RequestId(), opponent, false, "");
  if (auto decline = OnDeclineMatch) decline(RequestId());
}

void FriendlyMatchPopupController::OnPressCancel() {
  // Stopped before the callback, or a later frame could still start the cancelled match.
  _counting = false;
  if (auto cancel = OnCancelMatch) cancel(RequestId());
}

void FriendlyMatchPopupController::OnPressBlock() {
  const std::string opponent = _matchInfo && _matchInfo->OpponentData() ? _matchInfo->OpponentData()->Id : "";
  if (const auto& friendly = _friendlyMatchManager) friendly->BlockUserId(opponent, "end_level", RequestId());
  // The close action goes before Close; otherwise blocking would also report a decline or a
  // cancel.
  RemoveCloseCallback();
  _counting = false;
  Close();
}
