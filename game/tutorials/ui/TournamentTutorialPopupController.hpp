#pragma once
#include <vector>

#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextBase.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Image.hpp"

class EventModel;

// The running event's explanation, pushed from the top bar's event counter and filled from the
// event's tutorial texts and pictures; it closes at once when no event runs.
class TournamentTutorialPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(TournamentTutorialPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* TemplateName = "Tutorials/PopupTutorialTournamentVariant";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("TitleText", TitleText);
    v("SubtitleTexts", SubtitleTexts);
    v("ExplanationTexts", ExplanationTexts);
    v("Images", Images);
  }
  template <class M>
  static void Methods(M& m) {
    m("Close", &TournamentTutorialPopupController::Close);
  }

  // The controller of its template; none when it is missing.
  static Engyn::Ref<TournamentTutorialPopupController> LoadPrefab();
  // Filled from the running event; closed when none runs (once shown, when called before).
  void Init();
  // The event's title, subtitles, explanations and pictures; what the event lacks keeps the
  // template's own.
  void SetTextAndImages(const EventModel& event);
  void Close() override;
  void OnAppeared() override;

  Engyn::Ref<Lanternfold::Locale::LocalizedTextBase> TitleText;
  std::vector<Engyn::Ref<Lanternfold::Locale::LocalizedTextBase>> SubtitleTexts;
  std::vector<Engyn::Ref<Lanternfold::Locale::LocalizedTextBase>> ExplanationTexts;
  std::vector<Engyn::Ref<Engyn::Image>> Images;

 private:
  Engyn::Routine CloseNextFrame();
  bool _closeWhenShown = false;
};
