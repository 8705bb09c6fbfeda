/*
 * Fills the tournament popup in one of two ways, for a tournament being played or as a preview of
 * a coming one, and handles its buttons. Both ways inject the services once, start the countdown,
 * load the banner and bind the buttons; they differ in texts and in whether the event button
 * starts a game. The banner stays hidden until its picture has arrived. Closing is guarded by a
 * flag, so it takes effect once, and playing goes through the title screen found on the stack.
 */
#include "game/events/ui/EventPopup.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/events/EventsTrackingManager.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/TournamentEventModel.hpp"
#include "game/events/ui/EventPictures.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {
using Lanternfold::Locale::LocalizeTextKey;

// Does nothing when the prefab has no such text, so callers need no check of their own.
void SetKey(const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& text, const std::string& key) {
  if (text) text->SetLocalizedTextKey(std::make_shared<LocalizeTextKey>(key));
}
}  // namespace

void EventPopup::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EventPopup>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&EventPopup::_tracking, OptionalDependency());
  d.WeakField(&EventPopup::_stackController, OptionalDependency());
}

Engyn::Ref<EventPopup> EventPopup::LoadPrefab() {
  return Engyn::Resources::Load<EventPopup>(TemplateName);
}

// Init and InitPreview both call this, and the flag keeps a second call from injecting again.
void EventPopup::InjectOnce() {
  if (_injected) return;
  _injected = true;
  Lanternfold::Dependency::Services::Inject(*this);
}

void EventPopup::Init(const std::shared_ptr<TournamentEventModel>& eventModel,
                      const std::shared_ptr<PlayerEventTournamentModel>& playerEvent,
                      PlayerModel& playerModel) {
  InjectOnce();
  if (eventModel) {
    if (_timeLeftCounter)
      _timeLeftCounter->SetUp(static_cast<double>(eventModel->EndTimestamp), true,
                              CounterComponent::DisplayType::SHORT);
    SetKey(_titleText, eventModel->PopupTitleTid.Value());
  }
  // The banner comes from the player's record here, while the preview, which has no record, takes
  // it from the event.
  if (playerEvent) LoadBanner(playerEvent->EventBanner);
  SetButtons(true);
  if (_buttonText) {
    // A new key takes over only the name of the present one, so a repeated Init does not pile up
    // parameters. If the next level is 12, the text gets the single parameter "12".
    auto key = std::make_shared<LocalizeTextKey>(
        _buttonText->GetLocalizedTextKey() ? _buttonText->GetLocalizedTextKey()->Key() : std::string());
    // The campaign level played next: the tournament counts the campaign's words.
    key->AddParamText(std::to_string(playerModel.HighestLevelNotCompleted()));
    _buttonText->SetLocalizedTextKey(key);
  }
  if (_tracking) _tracking->TrackEventsStart();
}

// The end time comes from the caller instead of the event, so the countdown can run to another
// moment than the event's own end.
void EventPopup::InitPreview(const std::shared_ptr<TournamentEventModel>& eventModel, int64_t endTimestamp) {
  InjectOnce();
  if (_timeLeftCounter)
    _timeLeftCounter->SetUp(static_cast<double>(endTimestamp), true, CounterComponent::DisplayType::SHORT);
  if (eventModel) {
    LoadBanner(eventModel->EventBanner);
    SetKey(_titleText, eventModel->PreviewPopupTitleTid.Value());
    SetKey(_descriptionText, eventModel->PreviewPopupDescriptionTid.Value());
  }
  SetButtons(false);
  SetKey(_buttonText, kPreviewButtonTid);
}

void EventPopup::LoadBanner(const std::string& banner) {
  if (!_bannerImage) return;
  // Hidden first, so neither the old picture nor an empty one shows during loading.
  _bannerImage->SetEnabled(false);
  Engyn::WeakRef<Engyn::Image> target(_bannerImage);
  LoadEventPicture(banner, _bannerImage, [target] {
    Engyn::Ref<Engyn::Image> image = target.Lock();
    if (!image) return;
    image->SetEnabled(true);
    image->GetSceneObject().SetActive(true);
    // Made transparent before the fade, which then runs from 0 to 1 over kBannerFadeSeconds.
    image->SetColor(image->GetColor().WithAlpha(0.f));
    Engyn::tween::Fade(*image, 1.f, kBannerFadeSeconds);
  });
}

void EventPopup::SetButtons(bool eventButtonPlays) {
  // The listeners belong to buttons that the popup itself holds, so a strong reference would form
  // a cycle and keep the popup alive.
  Engyn::WeakRef<EventPopup> self(Engyn::Ref<EventPopup>(this));
  if (_closeButton) {
    _closeButton->OnClick().RemoveAllListeners();
    _closeButton->OnClick().AddListener([self] {
      if (auto popup = self.Lock()) popup->Close();
    });
  }
  if (!_eventButton) return;
  // Old listeners go first; otherwise a second setup would run two actions on one tap.
  _eventButton->OnClick().RemoveAllListeners();
  _eventButton->OnClick().AddListener([self, eventButtonPlays] {
    // This strong reference keeps the popup alive through Close, so PlayOnBoard can still be
    // called on it.
    auto popup = self.Lock();
    if (!popup) return;
    popup->Close();
    if (eventButtonPlays) popup->PlayOnBoard();
  });
}

void EventPopup::PlayOnBoard() {
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> stack = _stackController.Lock();
  if (!stack) return;
  // From the bottom: the first screen that holds the title plays.
  for (const auto& node : stack->Stack()) {
    if (!node || !node->Controller) continue;
    if (auto title = node->Controller->GetSceneObject().GetComponent<MainMenuController>()) {
      title->PlayDirectlyToGameBoard();
      return;
    }
  }
}

void EventPopup::Close() {
  // A second tap, or a call from elsewhere, neither plays the sound nor closes again.
  if (_closed) return;
  _closed = true;
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
