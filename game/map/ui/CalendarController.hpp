#pragma once
#include "framework/gui/UIViewController.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The daily puzzle's calendar screen, in its least form: its template and the picture of the
// screen it was opened from, which the puzzle's board is given.
class CalendarController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(CalendarController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* kTemplateName = "CalendarController";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // The calendar template from the resources; none when it or its screen is missing.
  static Engyn::Ref<CalendarController> LoadPrefab();

  void Init(Engyn::Ref<Engyn::Sprite> oldBackground) { _puzzleBackground = std::move(oldBackground); }
  const Engyn::Ref<Engyn::Sprite>& PuzzleBackground() const { return _puzzleBackground; }

 private:
  Engyn::Ref<Engyn::Sprite> _puzzleBackground;
};
