/*
 * Shows one line of text at a time and gives every message a rising id, from 0 after Init. Lasting
 * messages sit in a stack for order and in a map for lookup by id, and both share the same
 * MessageInfo.
 */
#include "game/board-screens/ui/TextFeedbackController.hpp"

#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Yield.hpp"

void TextFeedbackController::Init() {
  _messageId = kInvalidMessageId;
  _infiniteMsgStack.clear();
  _infiniteMsgStates.clear();
  StopAllCoroutines();
  HideInmediatly();
}

void TextFeedbackController::HideInmediatly() {
  GetSceneObject().SetActive(false);
}

void TextFeedbackController::ShowText(const std::string& message) {
  if (_messageLabel) _messageLabel->SetTextKey(message);
}

int TextFeedbackController::BaseShow(const std::string& message) {
  GetSceneObject().SetActive(true);
  ShowText(message);
  if (_animator) _animator->PlayInAnim();
  return ++_messageId;
}

int TextFeedbackController::ShowForTime(const std::string& messageKey) {
  const int id = BaseShow(messageKey);
  // Drops the pending hide of an earlier short text, which would otherwise end this one early.
  StopAllCoroutines();
  StartCoroutine(HideAfter(id));
  return id;
}

Engyn::Routine TextFeedbackController::HideAfter(int messageId) {
  co_yield Engyn::WaitForSeconds{kDefaultDuration};
  Hide(messageId);
}

int TextFeedbackController::ShowIndefinitely(const std::string& messageKey) {
  const int id = BaseShow(messageKey);
  StopAllCoroutines();
  auto info = std::make_shared<MessageInfo>(MessageInfo{id, messageKey, true});
  _infiniteMsgStack.push_back(info);
  _infiniteMsgStates[id] = std::move(info);
  return id;
}

// Marks first and pops later, since a message may be hidden while a newer one covers it. With 0
// and 1 lasting, Hide(0) leaves 1 showing; Hide(1) then pops both and fades out.
void TextFeedbackController::Hide(int messageId) {
  if (auto found = _infiniteMsgStates.find(messageId); found != _infiniteMsgStates.end())
    found->second->Active = false;
  while (!_infiniteMsgStack.empty()) {
    if (_infiniteMsgStack.back()->Active) {
      ShowText(_infiniteMsgStack.back()->Message);
      return;
    }
    _infiniteMsgStack.pop_back();
  }
  if (_animator) _animator->PlayOuAnim();
}
