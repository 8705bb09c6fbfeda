#pragma once
#include "platform/engyn/scene/Behaviour.hpp"

// The base of the game-type buttons (the title's and the map's side buttons): set up once, when
// its screen first appears, and pressed through to its game type only while that is unlocked.
class GameTypeButtonImpl : public Engyn::Behaviour {
  ENGYN_TYPE(GameTypeButtonImpl, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnClick", &GameTypeButtonImpl::OnClick);
  }

  // Its screen appeared: the first time, the button sets itself up.
  virtual void OnAppeared() {
    if (_initialized) return;
    _initialized = true;
    InitImpl();
  }
  // The button's press.
  void OnClick() {
    if (IsGameTypeUnlocked()) OnClickImpl();
  }
  bool Initialized() const { return _initialized; }
  // Shown while its object is active in the scene.
  bool IsButtonDisplaying() const { return GetSceneObject().ActiveInHierarchy(); }

  virtual bool IsGameTypeActive() { return true; }
  virtual bool IsGameTypeUnlocked() { return true; }

 protected:
  virtual void InitImpl() {}
  virtual void OnClickImpl() {}

 private:
  bool _initialized = false;
};
