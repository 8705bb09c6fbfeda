/*
 * Fills the events popup from the game model and keeps it current. OnStart injects the services,
 * wires the buttons and calls Refresh, which asks the events model for its state and hands over to
 * ShowEvent or ShowNone. ShowEvent keeps the event's next boundary in _refreshTime, and Update
 * calls Refresh again once the clock reaches it. Each of the two views restores the parts the
 * other one switched, so they can follow one another in either order.
 */
#include "game/events/ui/EventsPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/events/EventsModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/events/ui/EventPictures.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {
using Lanternfold::Locale::LocalizeTextKey;

void SetKey(const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& text, const std::string& key) {
  if (text) text->SetLocalizedTextKey(std::make_shared<LocalizeTextKey>(key));
}
// Works on the scene object and not on the component, so whatever hangs below it goes with it; an
// unset part is skipped.
template <class C>
void SetShown(const Engyn::Ref<C>& component, bool shown) {
  if (component) component->GetSceneObject().SetActive(shown);
}
}  // namespace

void EventsPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<EventsPopupController>& d) {
  // Optional: without a game model the popup still opens, with ShowNone and an empty trophies
  // list.
  d.Field(&EventsPopupController::_gameModel, Lanternfold::Dependency::OptionalDependency());
}

Engyn::Ref<EventsPopupController> EventsPopupController::LoadPrefab() {
  return Engyn::Resources::Load<EventsPopupController>(TemplateName);
}

void EventsPopupController::OnStart() {
  UIViewController::OnStart();
  // Has to come before the first use of _gameModel below.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_parts.LaunchManagerTemplate)
    _launchManager = Engyn::Instantiate(_parts.LaunchManagerTemplate, &GetSceneObject().GetTransform());
  Engyn::WeakRef<EventsPopupController> self(Engyn::Ref<EventsPopupController>(this));
  for (auto [button, action] : {std::pair{_parts.PlayButton, &EventsPopupController::LaunchEvent},
                                std::pair{_parts.CloseButton, &EventsPopupController::Close}}) {
    if (!button) continue;
    // Cleared first, so a click runs just the one action bound here.
    button->OnClick().RemoveAllListeners();
    // The listener holds the popup weakly, as the button belongs to it and a strong reference
    // would form a cycle. The locked reference keeps it alive while the action runs, even when
    // that action is Close.
    button->OnClick().AddListener([self, action] {
      if (auto popup = self.Lock()) ((*popup).*action)();
    });
  }
  const PlayerModel* player = _gameModel ? _gameModel->Player().get() : nullptr;
  const auto* records = player ? player->Section<PlayerEventsModel>() : nullptr;
  if (_parts.TrophiesList)
    _parts.TrophiesList->SetData(records ? records->Trophies() : std::vector<std::string>{});
  Refresh();
}

void EventsPopupController::Update() {
  // At each boundary of the event shown the popup asks again: next turns to running, running to
  // its successor or none.
  if (_refreshTime && Lanternfold::Utils::TimeUtils::Timestamp() >= *_refreshTime) Refresh();
}

void EventsPopupController::Refresh() {
  _refreshTime.reset();
  // The reference may bind to a temporary here; C++ then extends its life to the end of this
  // method.
  const auto& events = _gameModel ? _gameModel->EventsModel() : nullptr;
  if (!events) return ShowNone();
  events->DoOnCurrentEventState([this](const std::shared_ptr<EventModel>& event) { ShowEvent(event, true); },
                                [this](const std::shared_ptr<EventModel>& event) { ShowEvent(event, false); },
                                [this] { ShowNone(); });
}

void EventsPopupController::ShowEvent(const std::shared_ptr<EventModel>& event, bool running) {
  if (!event) return ShowNone();
  SetShown(_parts.PlayButton, running);
  SetKey(_parts.StatusText, running ? "event_available" : "event_next");
  SetKey(_parts.TimeText, running ? "event_time_left" : "event_next_in");
  SetShown(_parts.TimeText, true);
  // The same moment drives the counter and the next Refresh. For an event from 1000 to 1600,
  // opened at 900, it is 1000; the Refresh at 1000 finds the event running and moves it to 1600.
  _refreshTime = running ? event->EndTimestamp : event->StartTimestamp;
  SetShown(_parts.TimeCounter, true);
  if (_parts.TimeCounter)
    _parts.TimeCounter->SetUp(static_cast<double>(*_refreshTime), true, CounterComponent::DisplayType::SHORT);
  SetShown(_parts.BannerText, true);
  SetShown(_parts.ComingSoonText, false);
  SetShown(_parts.DescriptionText, true);
  SetKey(_parts.DescriptionText, event->DescriptionTid.Value());
  SetKey(_parts.BannerText, event->EventBannerText.Value());
  // The texts are complete by now, so a template with no event image loses just the picture.
  if (!_parts.EventImage) return;
  SetShown(_parts.EventImage, true);
  // Off until the load's callback turns it on, so the previous picture doesn't stand beside the
  // new texts.
  _parts.EventImage->SetEnabled(false);
  // The load and the fade can outlast the popup, hence weak references to both images.
  Engyn::WeakRef<Engyn::Image> image(_parts.EventImage);
  Engyn::WeakRef<Engyn::Image> fallback(_parts.DefaultImage);
  LoadEventPicture(event->EventBanner, _parts.EventImage, [image, fallback] {
    Engyn::Ref<Engyn::Image> shown = image.Lock();
    if (!shown) return;
    shown->SetEnabled(true);
    // Made transparent before the fade, which then runs from 0 to 1.
    shown->SetColor(shown->GetColor().WithAlpha(0.f));
    // The default image goes only after the fade, as it shows through while the picture is still
    // half transparent.
    Engyn::tween::Fade(*shown, 1.f, kBannerFadeSeconds)->OnComplete([fallback] {
      if (auto under = fallback.Lock()) under->SetEnabled(false);
    });
  });
}

// The parts differ in type, so they are listed as plain component pointers, and unset ones are
// skipped.
void EventsPopupController::ShowNone() {
  for (auto* hidden : {static_cast<const Engyn::Component*>(_parts.PlayButton.Get()),
                       static_cast<const Engyn::Component*>(_parts.TimeCounter.Get()),
                       static_cast<const Engyn::Component*>(_parts.BannerText.Get()),
                       static_cast<const Engyn::Component*>(_parts.EventImage.Get()),
                       static_cast<const Engyn::Component*>(_parts.DescriptionText.Get())})
    if (hidden) hidden->GetSceneObject().SetActive(false);
  // Hiding the counter isn't relied on to end its count.
  if (_parts.TimeCounter) _parts.TimeCounter->Stop();
  SetShown(_parts.ComingSoonText, true);
  SetKey(_parts.StatusText, "event_next");
  // No time to show: the time line goes with its counter.
  SetShown(_parts.TimeText, false);
  _refreshTime.reset();
}

void EventsPopupController::LaunchEvent() {
  // Close comes first and plays its sound, so a launch sounds like a close too.
  Close();
  if (_launchManager) _launchManager->LaunchEvent();
}

void EventsPopupController::Close() {
  // A second click, or a close after a launch, ends here: one sound and one call to the base.
  if (_closed) return;
  _closed = true;
  SoundPlayer::Play("btn_close");
  UIViewController::Close();
}
