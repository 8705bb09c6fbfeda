/*
 * Turns Facebook requests into the text forms the dialogs and the Graph API take, and reads dialog
 * results back. A result given as JSON text is parsed by SetResultUrl and passed to SetResult,
 * which fills in the request id, the cancelled flag and the recipients through AddTo. Recipient
 * lists travel as comma-separated text, and the Split and Join helpers convert them. Parameters,
 * actions and additional data go out through the attribute serializers.
 */
#include "framework/sign-in/facebook/FacebookRequests.hpp"

#include <algorithm>
#include <exception>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/attributes/UrlQueryAttrSerializer.hpp"
#include "framework/attributes/UrlQueryEscape.hpp"
#include "framework/network/Redaction.hpp"
#include "framework/sign-in/facebook/FacebookUser.hpp"

namespace Lanternfold::Facebook {

using Attributes::AttrDic;
using Attributes::AttrPtr;

namespace {

// Keeps empty pieces: "a,,b" gives "a", "" and "b", and an empty text gives one empty string, not
// an empty list. Callers that don't want empties must filter them.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

std::string Join(const std::vector<std::string>& items, const char* separator) {
  std::string out;
  for (size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += separator;
    out += items[i];
  }
  return out;
}

}  // namespace

std::string FacebookUser::ToString() const {
  return "[FacebookUser: UserId=" + UserId + ", Name=" + Name + ", UsesApp=" + (UsesApp ? "true" : "false") +
         "]";
}

std::string FacebookRequest::AdditionalDataJson() const {
  return Attributes::JsonAttrSerializer().SerializeString(AdditionalData);
}

void FacebookAppRequest::SetResult(const AttrPtr<AttrDic>& result) {
  // Null becomes an empty dictionary, so ResultParams can be dereferenced here and by later
  // readers.
  ResultParams = result ? result : Attributes::MakeAttr<AttrDic>();
  RequestCancelled = false;
  const AttrDic& r = *ResultParams;
  // Checked first so that a result without an id leaves the present RequestId alone.
  if (r.ContainsKey(ResultRequestKey)) RequestId = r.GetValue(ResultRequestKey)->ToString();
  // Either sign is enough: the cancelled flag, or the error code for the dialog's cancel button.
  RequestCancelled = r.GetValue(ResultCancelledKey)->ToBool() ||
                     r.GetValue(ResultErrorCodeKey)->ToLong() == DialogButtonCancelled;
  AttrPtr<Attributes::Attr> to;
  // Recipients may come as a list, as one comma-separated value, or under indexed keys such as
  // "to[0]", and all forms are merged. With to = "1,2", to[0] = "2" and to[1] = "3", To gains 1, 2
  // and 3, since AddTo drops the repeated 2.
  if (r.TryGet(ResultToKey, to) && to) {
    if (to->IsList()) {
      const AttrPtr<Attributes::AttrList> list = to->AsList();
      for (const auto& item : *list) AddTo(item ? item->ToString() : std::string());
    } else if (to->IsValue()) {
      AddTo(to->AsValue()->ToString());
    }
  }
  for (const auto& [key, node] : r)
    if (std::string_view(key).starts_with(ResultToPrefix) && node && node->IsValue())
      AddTo(node->AsValue()->ToString());
}

bool FacebookAppRequest::SetResultUrl(const std::string& json) {
  AttrPtr<Attributes::Attr> parsed;
  try {
    parsed = Attributes::JsonAttrParser().ParseString(json);
  } catch (const std::exception&) {
    // Malformed text is an expected outcome, reported as false rather than thrown at the caller.
    return false;
  }
  // Valid JSON can still be the wrong shape, such as [1]; the request is then left as it was.
  if (!parsed || !parsed->IsDic()) return false;
  SetResult(parsed->AsDic());
  return true;
}

// With To holding "1", adding "1,,2,2" appends a single "2" and returns true; adding "1" again
// returns false.
bool FacebookAppRequest::AddTo(const std::string& ids) {
  bool added = false;
  for (auto& id : Split(ids, IdSeparator)) {
    if (id.empty() || std::find(To.begin(), To.end(), id) != To.end()) continue;
    To.push_back(std::move(id));
    added = true;
  }
  return added;
}

std::optional<std::string> FacebookAppRequest::StringTo() const {
  // No recipients is reported as absent, which callers can tell from an empty string.
  if (To.empty()) return std::nullopt;
  return Join(To, ",");
}

void FacebookAppRequest::SetStringTo(const std::string& ids) {
  To.clear();
  // Split would turn an empty text into one empty id, so that case just leaves the list cleared.
  if (!ids.empty()) To = Split(ids, IdSeparator);
}

std::optional<std::vector<std::string>> FacebookAppRequest::ArrayTo() const {
  if (To.empty()) return std::nullopt;
  return To;
}

std::optional<std::vector<std::string>> FacebookAppRequest::ArrayExcludeIds() const {
  if (!ExcludeIds || ExcludeIds->empty()) return std::nullopt;
  return ExcludeIds;
}

void FacebookAppRequest::SetSendObject(std::string objectId) {
  ActionType = ActionTypeSend;
  ObjectId = std::move(objectId);
}

void FacebookAppRequest::SetAskForObject(std::string objectId) {
  ActionType = ActionTypeAskFor;
  ObjectId = std::move(objectId);
}

// Splitting comes before unescaping, so an escaped '&' or '=' inside a value can't be taken for a
// separator. The text "a=1&b%5Bc%5D=2" gives a = 1 and b[c] = 2. If a key repeats, the last value
// wins.
std::map<std::string, std::string> FacebookGraphQuery::FlatParams() const {
  std::map<std::string, std::string> out;
  const std::string text = Attributes::UrlQueryAttrSerializer().SerializeString(Params);
  if (text.empty()) return out;
  for (const auto& pair : Split(text, '&')) {
    const size_t eq = pair.find('=');
    const std::string key = Attributes::Detail::UrlUnescape(pair.substr(0, eq));
    // Only the first '=' separates, so a value may contain more of them; a pair without one maps
    // its key to an empty string.
    out[key] = eq == std::string::npos ? std::string() : Attributes::Detail::UrlUnescape(pair.substr(eq + 1));
  }
  return out;
}

std::string FacebookGraphQuery::ToString() const {
  static constexpr const char* kMethods[] = {"GET", "POST", "DELETE"};
  // The names are indexed by the enum's value and must keep its order. A negative value becomes a
  // huge size_t, so the one check covers both ends and the raw number is printed.
  const auto m = static_cast<size_t>(Method);
  const std::string method = m < 3 ? kMethods[m] : std::to_string(static_cast<int32_t>(Method));
  // A query may carry an access token in its path or fields.
  return Network::Redaction::Redact(
      "[FacebookGraphQuery: Path=" + Path + ", Method=" + method +
      ", Response=" + Attributes::JsonAttrSerializer().SerializeString(Response) +
      ",Params=" + Attributes::JsonAttrSerializer().SerializeString(Params) + "]");
}

std::string FacebookWallPost::GetActionsJson() const {
  if (Actions.empty()) return {};
  auto list = Attributes::MakeAttr<Attributes::AttrList>();
  for (const auto& action : Actions) {
    // A new dictionary for each action, because the list holds pointers and a shared one would
    // repeat the last action.
    auto item = Attributes::MakeAttr<AttrDic>();
    item->SetValue("name", action.Name);
    item->SetValue("link", action.Link);
    list->Add(item);
  }
  return Attributes::JsonAttrSerializer().SerializeString(list);
}

std::string FacebookWallPost::ToString() const {
  std::vector<std::string> actions;
  for (const auto& action : Actions) actions.push_back(action.ToString());
  return "[FacebookWallPost: To=" + To.value_or("") + ", Picture=" + Picture + ", Link=" + Link +
         ", Name=" + Name + ", Caption=" + Caption + ", Message=" + Message + ", Description=" + Description +
         ", PostId=" + PostId + ", Actions=" + Join(actions, ", ") + "]";
}

}  // namespace Lanternfold::Facebook
