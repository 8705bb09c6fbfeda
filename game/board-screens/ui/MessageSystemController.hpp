#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/shell/Tid.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Engyn::tween {
class Sequence;
}

// The board message: a localised text on a coloured background that pops in, stays a while and
// fades out; the object is inactive except while a message plays.
class MessageSystemController : public Engyn::Behaviour {
  ENGYN_TYPE(MessageSystemController, (Engyn::Behaviour))
 public:
  static constexpr float kAppearDuration = 0.5f;
  // The game's one toast look (deep moss under light text), for every board message.
  static constexpr Engyn::Color kToastColor{0.106f, 0.165f, 0.137f, 1.f};
  static constexpr float kFadeDuration = 0.2f;
  // Room the background keeps around the text.
  static constexpr float kBackgroundPadding = 100.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_messageContainer", _messageContainer);
    v("_messageBackground", _messageBackground);
    v("_messageLabel", _messageLabel);
  }

  // The key with each parameter as a key of its own, shown for appearTime seconds between the
  // pop-in and the fade. A message started while another plays replaces it, for its full time.
  void Animate(const Tid& msgKey, const std::vector<std::string>& newParameters,
               const Engyn::Color& backgroundColor, float appearTime);

  const Engyn::Ref<Engyn::RectTransform>& MessageContainer() const { return _messageContainer; }
  const Engyn::Ref<Engyn::Image>& MessageBackground() const { return _messageBackground; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& MessageLabel() const { return _messageLabel; }

 protected:
  void OnDestroy() override;

 private:
  void UpdateTextSize();
  float PreferredLabelWidth() const;

  Engyn::Ref<Engyn::RectTransform> _messageContainer;
  Engyn::Ref<Engyn::Image> _messageBackground;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _messageLabel;
  std::shared_ptr<Engyn::tween::Sequence> _sequence;
};
