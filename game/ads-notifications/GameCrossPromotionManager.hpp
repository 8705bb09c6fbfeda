#pragma once
#include <string>

#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// The cross-promotion installer's test settings.
struct XPromoTests {
  bool Enabled = false;
};

// The promotion of the maker's other games. None is promoted: the button stays hidden and the
// popup does not open.
class GameCrossPromotionManager : public Engyn::Object {
 public:
  void Init(const Engyn::Ref<Engyn::SceneObject>& button, const XPromoTests& tests) {
    _tests = tests;
    ++_inits;
    if (button) button->SetActive(false);
  }
  void OpenPopup() { ++_openRequests; }

  int Inits() const { return _inits; }
  int OpenRequests() const { return _openRequests; }

 private:
  XPromoTests _tests;
  int _inits = 0;
  int _openRequests = 0;
};
