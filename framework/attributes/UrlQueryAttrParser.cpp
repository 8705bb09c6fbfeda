/*
 * Builds a dictionary tree from URL query text. ParseString cuts the text into pieces, unescapes
 * name and value, and lets SplitName turn the name into a path of steps. SetAttr walks that path
 * from the root, makes the containers that are not there yet and replaces a node when a later name
 * needs another kind. One budget of list fillers runs through all the names of a parse.
 */
#include "framework/attributes/UrlQueryAttrParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrNumberFormat.hpp"
#include "framework/attributes/AttrString.hpp"
#include "framework/attributes/UrlQueryEscape.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Attributes {

namespace {
// Outside input must not grow a list without bound or nest deeper than the JSON reader allows.
constexpr int32_t kMaxIndexPastEnd = 65536;
// Fillers one parse may create in all its lists together, so a short text cannot build millions.
constexpr int64_t kMaxFillersPerParse = 65536;
constexpr size_t kMaxNameDepth = 512;

[[noreturn]] void ThrowIndex() {
  throw Engyn::OutOfRangeError(
      "Index was out of range. Must be non-negative and less than the size of the collection.");
}

// Keeps empty parts, so "a&&b" gives three and an empty text gives one. The parts are views into
// text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(sep, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}
}  // namespace

AttrPtr<Attr> UrlQueryAttrParser::Parse(std::span<const uint8_t> data) {
  return ParseString(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

AttrPtr<Attr> UrlQueryAttrParser::ParseString(std::string_view data) {
  auto root = MakeAttr<AttrDic>();
  int64_t fillers = kMaxFillersPerParse;
  while (!data.empty() && data.front() == TokenStart) data.remove_prefix(1);
  for (std::string_view raw : Split(data, TokenSeparator)) {
    std::string_view piece = Detail::TrimWhite(raw);
    if (piece.empty()) continue;
    std::vector<std::string_view> parts = Split(piece, TokenAssign);
    // A piece without '=' has no name and joins a list under the empty key: "a&b=1" puts a in that
    // list and 1 under b.
    if (parts.size() == 1) {
      if (!root->ContainsKey("")) root->Set("", MakeAttr<AttrList>());
      root->Get("")->AsList()->AddValue(Detail::UrlUnescape(piece));
      continue;
    }
    // Unescaping comes before the split at brackets, so a%5Bb%5D=1 makes the same path as a[b]=1.
    std::string name = Detail::UrlUnescape(parts[0]);
    AttrPtr<Attr> value = MakeAttr<AttrString>(Detail::UrlUnescape(parts[1]));
    SetAttr(root, SplitName(name), value, fillers);
  }
  return root;
}

std::vector<std::string> UrlQueryAttrParser::SplitName(std::string_view name) {
  std::vector<std::string> path;
  for (std::string_view part : Split(name, TokenGroupStart)) {
    std::string step = Detail::UrlUnescape(part);
    size_t b = step.find_first_not_of(TokenGroupEnd);
    // A step of closing brackets only becomes empty, which means append. "c[0][d]" is split into
    // "c", "0]" and "d]" and gives c, 0, d, while "b[]" gives b and an empty step.
    if (b == std::string::npos) {
      step.clear();
    } else {
      step = step.substr(b, step.find_last_not_of(TokenGroupEnd) - b + 1);
    }
    path.push_back(std::move(step));
    if (path.size() > kMaxNameDepth)
      throw Engyn::OutOfRangeError("Parameter name nested deeper than 512 levels.");
  }
  return path;
}

// The step to be applied inside the new container decides its kind: empty or an integer makes a
// list, anything else a dictionary.
AttrPtr<Attr> UrlQueryAttrParser::CreateAttr(std::string_view name) {
  int32_t index;
  if (name.empty() || Detail::ParseInteger(name, index)) return MakeAttr<AttrList>();
  return MakeAttr<AttrDic>();
}

// nodes[i] is the container that path[i] is applied to. For c[0][d]=y the root gets a list under
// c, the list gets a dictionary at 0, and that one gets y under d. The path must have at least one
// step, which SplitName ensures.
void UrlQueryAttrParser::SetAttr(const AttrPtr<Attr>& root, const std::vector<std::string>& path,
                                 const AttrPtr<Attr>& value, int64_t& fillers) {
  std::vector<AttrPtr<Attr>> nodes(path.size());
  nodes[0] = root;
  size_t i = 0;
  while (i < path.size()) {
    const AttrPtr<Attr> n = nodes[i];
    const std::string& k = path[i];
    const bool last = i + 1 == path.size();
    AttrPtr<Attr> replacement;
    AttrPtr<Attr> next;
    if (n && n->IsList()) {
      auto list = StaticAttrCast<AttrList>(n);
      // Starting from the count makes an empty step append at the end.
      int32_t index = list->Count();
      if (!k.empty() && !Detail::ParseInteger(k, index)) {
        replacement = MakeAttr<AttrDic>(*list);
      } else {
        if (index < 0 || index - list->Count() > kMaxIndexPastEnd) ThrowIndex();
        const int32_t c = list->Count();
        if (index > c) {
          // Only the gap is charged, not the entry itself: with 2 items and index 5 the budget
          // drops by 3, although four entries are added and the last is then overwritten.
          fillers -= index - c;
          if (fillers < 0) ThrowIndex();
        }
        while (list->Count() <= index) list->AddValue("");
        if (last) {
          list->Set(index, value);
          return;
        }
        if (index < c) {
          // An entry already there is taken as it is, even a filler text; if it is no container,
          // the next round replaces it.
          next = list->Get(index);
        } else {
          next = CreateAttr(path[i + 1]);
          list->Set(index, next);
        }
      }
    } else if (n && n->IsDic()) {
      auto dic = StaticAttrCast<AttrDic>(n);
      if (last) {
        dic->Set(k, value);
        return;
      }
      if (!dic->TryGet(k, next)) {
        next = CreateAttr(path[i + 1]);
        dic->Set(k, next);
      }
    } else {
      // A plain parameter met again as a container.
      replacement = CreateAttr(k);
    }
    if (replacement) {
      // i is at least 1 here, because the root is a dictionary and never needs a replacement.
      const AttrPtr<Attr>& parent = nodes[i - 1];
      const std::string& step = path[i - 1];
      if (parent->IsList()) {
        auto plist = StaticAttrCast<AttrList>(parent);
        int32_t at = plist->Count() - 1;
        if (!step.empty()) static_cast<void>(Detail::ParseInteger(step, at));  // else the last
        plist->Set(at, replacement);
      } else {
        StaticAttrCast<AttrDic>(parent)->Set(step, replacement);
      }
      // i stays where it is, so the same step is applied again, now to the new container.
      nodes[i] = replacement;
      continue;
    }
    nodes[i + 1] = next;
    ++i;
  }
}

}  // namespace Lanternfold::Attributes
