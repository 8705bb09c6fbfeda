#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board-screens/ui/TextFeedbackAnimator.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

// The board's line of feedback: short-lived texts, and lasting ones that come back, latest
// first, when a short one expires.
class TextFeedbackController : public Engyn::Behaviour {
  ENGYN_TYPE(TextFeedbackController, (Engyn::Behaviour))
 public:
  static constexpr int kInvalidMessageId = -1;
  static constexpr float kDefaultDuration = 2.f;

  struct MessageInfo {
    int Id = kInvalidMessageId;
    std::string Message;
    bool Active = true;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_animator", _animator);
    v("_messageLabel", _messageLabel);
  }

  void Init();
  // Shown for kDefaultDuration seconds; answers its id.
  int ShowForTime(const std::string& messageKey);
  // Shown until hidden by its id.
  int ShowIndefinitely(const std::string& messageKey);
  void Hide(int messageId);
  // Deactivates the line at once.
  void HideInmediatly();

  int LastMessageId() const { return _messageId; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& MessageLabel() const { return _messageLabel; }

 private:
  int BaseShow(const std::string& message);
  void ShowText(const std::string& message);
  Engyn::Routine HideAfter(int messageId);

  Engyn::Ref<TextFeedbackAnimator> _animator;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _messageLabel;
  int _messageId = kInvalidMessageId;
  std::vector<std::shared_ptr<MessageInfo>> _infiniteMsgStack;
  std::unordered_map<int, std::shared_ptr<MessageInfo>> _infiniteMsgStates;
};
