/*
 * Turns the linked ids into one joined string and back; reading goes through AddFacebookLink,
 * which does the filtering.
 */
#include "game/model/PlayerLinksParser.hpp"

#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

AttrPtr<AttrDic> PlayerLinksParser::Serialize(const PlayerLinks& playerLinks) const {
  std::string joined;
  for (const auto& id : playerLinks.GetFacebookLinksEnumerator()) {
    if (!joined.empty()) joined += _kAccountConcat;
    joined += id;
  }
  auto out = MakeAttr<AttrDic>();
  out->SetValue(_kFacebookLinks, joined);
  return out;
}

std::shared_ptr<PlayerLinks> PlayerLinksParser::Deserialize(const AttrDic& data) const {
  auto links = std::make_shared<PlayerLinks>();
  std::string text = data.GetValue(_kFacebookLinks)->ToString();
  size_t start = 0;
  // For "a,,b" the pieces are "a", "" and "b", and the empty one is refused on adding. The <=
  // admits a last empty piece after a trailing separator, where substr at the text's end is still
  // valid.
  while (start <= text.size() && !text.empty()) {
    size_t end = text.find(_kAccountConcat, start);
    if (end == std::string::npos) end = text.size();
    links->AddFacebookLink(std::string_view(text).substr(start, end - start));
    start = end + 1;
  }
  return links;
}
