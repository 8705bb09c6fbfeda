/*
 * Declares the events popup, whose template supplies the parts and whose private methods switch
 * between an event view and an empty one. Refresh picks the view, and _refreshTime tells Update
 * when to pick again.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/events/ui/EventLaunchManager.hpp"
#include "game/events/ui/EventsTrophiesListController.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class CounterComponent;
class EventModel;
class GameModel;

// The events popup: the running event (with its play button), the next one, or "coming soon",
// and the trophies won. It turns by itself at each boundary of the event it shows.
class EventsPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(EventsPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  // The resource name LoadPrefab asks for.
  static constexpr const char* TemplateName = "EventsPopup";
  static constexpr float kBannerFadeSeconds = 0.5f;

  // Any of these may be unset in a template; the code tests a part before using it.
  struct Parts {
    Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> BannerText;
    Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> ComingSoonText;
    Engyn::Ref<Engyn::Image> DefaultImage;
    Engyn::Ref<Engyn::Image> EventImage;
    Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> DescriptionText;
    Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> StatusText;
    Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> TimeText;
    Engyn::Ref<Engyn::Button> PlayButton;
    Engyn::Ref<CounterComponent> TimeCounter;
    Engyn::Ref<EventsTrophiesListController> TrophiesList;
    Engyn::Ref<Engyn::Button> CloseButton;
    Engyn::Ref<EventLaunchManager> LaunchManagerTemplate;
  };

  // Pairs each stored name with its member. The strings are the link to the template, so a member
  // can be renamed freely but its string can't.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_bannerText", _parts.BannerText);
    v("_comingSoonText", _parts.ComingSoonText);
    v("_defaultImage", _parts.DefaultImage);
    v("_eventImage", _parts.EventImage);
    v("_descriptionText", _parts.DescriptionText);
    v("_statusText", _parts.StatusText);
    v("_timeText", _parts.TimeText);
    v("_playButton", _parts.PlayButton);
    v("_timeCounter", _parts.TimeCounter);
    v("_trophiesList", _parts.TrophiesList);
    v("_closeButton", _parts.CloseButton);
    v("_eventLaunchManager", _parts.LaunchManagerTemplate);
  }
  // Makes the two actions reachable by name, beside the listeners OnStart adds in code.
  template <class M>
  static void Methods(M& m) {
    m("LaunchEvent", &EventsPopupController::LaunchEvent);
    m("Close", &EventsPopupController::Close);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EventsPopupController>& d);
  // Returns the template itself, which still has to be instantiated.
  static Engyn::Ref<EventsPopupController> LoadPrefab();

  // Closes the popup, then launches the running event.
  void LaunchEvent();
  // Works once per popup; later calls do nothing.
  void Close() override;

  const Parts& GetParts() const { return _parts; }
  // Empty while no event is shown, otherwise the end of a running event or the start of a coming
  // one.
  const std::optional<int64_t>& RefreshTime() const { return _refreshTime; }

 protected:
  void OnStart() override;
  void Update() override;

 private:
  void Refresh();
  // `running` chooses the texts, the play button and which timestamp becomes the next boundary; a
  // null event falls back to ShowNone.
  void ShowEvent(const std::shared_ptr<EventModel>& event, bool running);
  void ShowNone();

  Parts _parts;
  // Null when the service isn't registered.
  std::shared_ptr<GameModel> _gameModel;
  // The instance made from LaunchManagerTemplate under the popup's transform; null without a
  // template.
  Engyn::Ref<EventLaunchManager> _launchManager;
  // On the same scale as TimeUtils::Timestamp(), with which Update compares it.
  std::optional<int64_t> _refreshTime;
  // Set by the first Close and never cleared, so a closed popup isn't reused.
  bool _closed = false;
};
