/*
 * Fills a toast with one achievement and reacts to a tap on it. Init checks the message kind,
 * shows a default icon, asks for the achievement's own picture and composes the text; the pictures
 * arrive later through callbacks that hold weak handles. OnPress looks at the top of the screen
 * stack: over a board it asks for confirmation and then removes popup and board, elsewhere it goes
 * straight to the list. Both ways end in OpenAchievements, which pushes the list, tracks the
 * opening and reports the click.
 */
#include "game/shell/ui/AchievementGameNotificationMessageController.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/progression/AchievementsLocalizationKey.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/progression/IAchievementsTrackingManager.hpp"
#include "game/progression/ui/AchievementsListScreenController.hpp"
#include "game/shell/AchievementGameNotificationMessage.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/FriendlyMatchGameNotificationMessageController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"

using Lanternfold::GUIControl::UIStackController;

namespace {
std::string KindName(GameNotificationMessage::MessageType type) {
  return Lanternfold::Utils::EnumUtils<GameNotificationMessage::MessageType>::GetName(type);
}
}  // namespace

void AchievementGameNotificationMessageController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AchievementGameNotificationMessageController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&AchievementGameNotificationMessageController::_stack, OptionalDependency());
  d.Field(&AchievementGameNotificationMessageController::_achievements, OptionalDependency());
  d.Field(&AchievementGameNotificationMessageController::_tracking, OptionalDependency());
}

void AchievementGameNotificationMessageController::Init(
    const std::shared_ptr<GameNotificationMessage>& message) {
  Lanternfold::Dependency::Services::Inject(*this);
  // The cast gives null for a null message as well as for one of another kind, so the single check
  // below covers both.
  auto achievementMessage = std::dynamic_pointer_cast<AchievementGameNotificationMessage>(message);
  if (!achievementMessage) {
    // A null message has no type to name, so its part of the log line is left empty.
    Lanternfold::Base::Log::e((message ? KindName(message->Type()) : std::string()) +
                              FriendlyMatchGameNotificationMessageController::kWrongKindText +
                              KindName(Type()));
    return;
  }
  // Leaves before anything is changed: the view keeps the icons, text and achievement it had.
  if (!achievementMessage->Achievement()) return;
  _achievement = achievementMessage->Achievement();
  // The default icon stands in until the achievement's own picture has loaded; the success
  // callback below swaps the two.
  if (_achievementDefaultIcon) _achievementDefaultIcon->SetEnabled(true);
  if (_achievementIcon) _achievementIcon->SetEnabled(false);
  Engyn::WeakRef<Engyn::Image> defaultIcon(_achievementDefaultIcon);
  // A failed load disables its image: the default icon keeps the template's picture instead.
  TextureLoadManager::LoadTexture(kDefaultIconName, _achievementDefaultIcon, ShowSpinner::FALSE, 0.5f, {},
                                  [defaultIcon] {
                                    if (auto icon = defaultIcon.Lock()) icon->SetEnabled(true);
                                  });
  // The view may be given another achievement before this picture arrives.
  auto shown = _achievement;
  // The load can outlast the toast. A weak handle lets the view be destroyed meanwhile, and the
  // callbacks then find nothing to lock.
  Engyn::WeakRef<AchievementGameNotificationMessageController> self(
      Engyn::Ref<AchievementGameNotificationMessageController>(this));
  TextureLoadManager::LoadTexture(
      _achievement->Icon(), _achievementIcon, ShowSpinner::FALSE, 0.5f,
      [self, shown] {
        auto view = self.Lock();
        // Models are compared by pointer. If Init ran for A and then for B, A's late picture finds
        // B stored here and leaves the icons alone.
        if (!view || view->_achievement != shown) return;
        if (view->_achievementDefaultIcon) view->_achievementDefaultIcon->SetEnabled(false);
        if (view->_achievementIcon) view->_achievementIcon->SetEnabled(true);
      },
      [self, shown] {
        auto view = self.Lock();
        if (!view || view->_achievement != shown) return;
        if (view->_achievementDefaultIcon) view->_achievementDefaultIcon->SetEnabled(true);
      });
  if (_description) {
    const auto& tiers = AchievementsLocalizationKey::kAchievementsLevels;
    // The claimed count picks the tier and is held to 0..2: 0 gives the first entry, 2 the third,
    // and 5 still the third. The table therefore needs at least three entries.
    const auto tier = static_cast<size_t>(std::clamp(_achievement->GetGoalsClaimedNum(), 0, 2));
    // Two keys are nested: the tier becomes a parameter of the achievement's title, and that title
    // becomes the parameter of the "completed" text. The title is moved into the outer key, so it
    // must have its tier before that.
    Lanternfold::Locale::LocalizeTextKey title(_achievement->TidTitle().Value());
    title.AddParamKey(tiers[tier]);
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(kCompletedKey);
    key->AddParam(std::move(title));
    _description->SetLocalizedTextKey(std::move(key));
  }
}

void AchievementGameNotificationMessageController::OnPress() {
  // Injection fills only the members still empty: a view pressed before its Init finds them too.
  Lanternfold::Dependency::Services::Inject(*this);
  // No stack, an empty top and a top without a controller all end in the else branch, which opens
  // the list without asking.
  auto top = _stack ? _stack->Top() : nullptr;
  // The board is recognised by a component on the top screen's object. A board lying under another
  // screen does not count, so no question is asked there.
  if (top && top->Controller && top->Controller->GetSceneObject().GetComponent<BoardSceneController>()) {
    if (auto popup = ConfirmationPopupController::SpawnPopup()) {
      popup
          ->SetTitleAndDescription(FriendlyMatchGameNotificationMessageController::kLeavingTitleKey,
                                   FriendlyMatchGameNotificationMessageController::kLeavingDescKey)
          .SetConfirmationCallback([self = Engyn::WeakRef<AchievementGameNotificationMessageController>(
                                        Engyn::Ref<AchievementGameNotificationMessageController>(this))] {
            // The popup may outlive the toast; if the view is gone by the time the player
            // confirms, nothing is popped or opened.
            if (auto view = self.Lock()) view->CheckAndOpenAchievements();
          })
          .SetSecondActionConfirmationCallback({});
    }
  } else {
    OpenAchievements();
  }
  // Plays on both paths, also when the tap has so far just raised the question.
  SoundPlayer::Play(kCloseSound);
}

void AchievementGameNotificationMessageController::CheckAndOpenAchievements() {
  // The confirmation, then the board screen.
  if (_stack) {
    // This counts on the popup still being on the stack while its callback runs, with the board
    // right below it. If the popup had already left, the second pop would take the screen under
    // the board. Both pops come before the list is pushed, or they would remove the list itself.
    _stack->PopImmediate();
    _stack->PopImmediate();
  }
  OpenAchievements();
}

void AchievementGameNotificationMessageController::OpenAchievements() {
  Engyn::Ref<AchievementsListScreenController> screenTemplate =
      AchievementsListScreenController::LoadPrefab();
  if (_stack && screenTemplate) {
    // A copy of the pointer goes into the callback, so the new screen's Init does not depend on
    // this view. It is null when the service was not injected.
    auto model = _achievements;
    UIStackControllerExtension::InstantiateAndPushView<AchievementsListScreenController>(
        *_stack, screenTemplate, [model](AchievementsListScreenController& screen) { screen.Init(model); },
        true);
  }
  // Tracking and the click report do not depend on the list having been pushed: they also run when
  // the stack or the prefab is absent.
  if (_tracking) _tracking->TrackOpenAchievementsScreen(AchievementOpenSource::NOTIFICATION);
  MessageClicked();
}
