/*
 * Declares the tournament popup, which is loaded from a prefab and then set up by exactly one of
 * two calls, depending on whether the tournament is running or still to come. The scene parts are
 * listed by name in Fields, while the services arrive by injection at the first setup. Two flags
 * make injection and closing happen once.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class CounterComponent;
class EventsTrackingManager;
class PlayerEventTournamentModel;
class PlayerModel;
class TournamentEventModel;

// The tournament popup: its countdown, title and banner, and a button that plays the campaign's
// next level (points found there count for the tournament). The preview of a coming tournament
// uses it too, with both buttons closing it.
class EventPopup : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(EventPopup, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "EventPopup";
  static constexpr const char* kPreviewButtonTid = "event_end_final";
  static constexpr float kBannerFadeSeconds = 0.5f;

  // Hands each scene part to the visitor under its string name, after those of the base. A part
  // that is not listed here is not reached this way; the code checks each one for null before use.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_titleText", _titleText);
    v("_descriptionText", _descriptionText);
    v("_buttonText", _buttonText);
    v("_bannerImage", _bannerImage);
    v("_timeLeftCounter", _timeLeftCounter);
    v("_closeButton", _closeButton);
    v("_eventButton", _eventButton);
  }
  // Offers Close under its name, so it can be bound without a C++ call.
  template <class M>
  static void Methods(M& m) {
    m("Close", &EventPopup::Close);
  }
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EventPopup>& d);
  static Engyn::Ref<EventPopup> LoadPrefab();

  // The event and the record may each be null, which skips the texts or the banner; the player
  // model is a reference and must exist, as it gives the level number on the button.
  void Init(const std::shared_ptr<TournamentEventModel>& eventModel,
            const std::shared_ptr<PlayerEventTournamentModel>& playerEvent, PlayerModel& playerModel);
  // Needs no player data; a null event still leaves a working countdown and buttons.
  void InitPreview(const std::shared_ptr<TournamentEventModel>& eventModel, int64_t endTimestamp);
  void Close() override;

  const Engyn::Ref<Engyn::Image>& BannerImage() const { return _bannerImage; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& TitleText() const { return _titleText; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& ButtonText() const { return _buttonText; }
  const Engyn::Ref<CounterComponent>& TimeLeftCounter() const { return _timeLeftCounter; }

 private:
  void InjectOnce();
  void LoadBanner(const std::string& banner);
  void SetButtons(bool eventButtonPlays);
  void PlayOnBoard();

  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _titleText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _descriptionText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _buttonText;
  Engyn::Ref<Engyn::Image> _bannerImage;
  Engyn::Ref<CounterComponent> _timeLeftCounter;
  Engyn::Ref<Engyn::Button> _closeButton;
  Engyn::Ref<Engyn::Button> _eventButton;
  // Null when no tracking is provided; the start of the event is then not reported.
  std::shared_ptr<EventsTrackingManager> _tracking;
  // Holds the popup: kept weakly.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stackController;
  bool _injected = false;
  // Set by the first Close and not reset, so an instance serves for one showing.
  bool _closed = false;
};
