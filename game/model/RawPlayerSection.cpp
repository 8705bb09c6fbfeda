/*
 * Clones on the way in and again on the way out, so the kept section shares no node with the
 * document it came from or is written to.
 */
#include "game/model/RawPlayerSection.hpp"

using namespace Lanternfold::Attributes;

RawPlayerSection::RawPlayerSection(const AttrDic& document, std::string_view key) {
  AttrPtr<Attr> node;
  if (document.TryGet(key, node) && node) _value = node->Clone();
}

RawPlayerSection::RawPlayerSection(const AttrPtr<Attr>& value) {
  if (value) _value = value->Clone();
}

AttrPtr<Attr> RawPlayerSection::Value() const {
  return _value ? _value->Clone() : AttrPtr<Attr>(MakeAttr<AttrDic>());
}

void RawPlayerSection::Serialize(AttrDic& document, std::string_view key) const {
  document.Set(key, Value());
}
