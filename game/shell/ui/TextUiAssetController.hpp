#pragma once
#include <memory>

#include "game/shell/TextUiAsset.hpp"
#include "game/shell/ui/UiAssetController.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// Places a configured text and colours it, with the outline and underlay on the label's own
// material, so labels sharing its font keep their look.
class TextUiAssetController : public UiAssetController {
  ENGYN_TYPE(TextUiAssetController, (UiAssetController))
 public:
  static constexpr const char* kOutlineKeyword = "OUTLINE_ON";
  static constexpr const char* kUnderlayKeyword = "UNDERLAY_ON";
  static constexpr const char* kOutlineColorProperty = "_OutlineColor";
  static constexpr const char* kUnderlayColorProperty = "_UnderlayColor";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_text", _text);
  }

  void Init(std::shared_ptr<TextUiAsset> uiAsset);
  void SetValues() override;

  const Engyn::Ref<Engyn::TextLabel>& Text() const { return _text; }
  void SetText(Engyn::Ref<Engyn::TextLabel> text) { _text = std::move(text); }

 private:
  std::shared_ptr<TextUiAsset> _textAsset;
  Engyn::Ref<Engyn::TextLabel> _text;
};
