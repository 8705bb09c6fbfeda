#pragma once
#include <functional>
#include <memory>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/shell/GameNotificationMessage.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The view of one message kind inside the toast: fills the toast from its message and decides
// what a tap does (its button calls OnPress).
class GameNotificationMessageController : public Engyn::Behaviour {
  ENGYN_TYPE(GameNotificationMessageController, (Engyn::Behaviour))
 public:
  using MessageType = GameNotificationMessage::MessageType;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_description", _description);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnPress", &GameNotificationMessageController::OnPress);
  }

  virtual MessageType Type() const { return MessageType::FriendlyMatch; }
  virtual void Init(const std::shared_ptr<GameNotificationMessage>& message) { (void)message; }
  // The toast has finished.
  virtual void OnClose() {}
  // The toast has finished sliding in.
  virtual void OnAppeared() {}
  virtual void OnPress() {}

  // Set by the toast view; called with the view's transform once a tap has acted.
  std::function<void(Engyn::Transform&)> OnMessageClicked;

  Engyn::RectTransform* RectTransform();
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& Description() const { return _description; }

 protected:
  void MessageClicked() {
    if (OnMessageClicked) OnMessageClicked(GetTransform());
  }
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _description;

 private:
  Engyn::Ref<Engyn::RectTransform> _rectTransform;
};
