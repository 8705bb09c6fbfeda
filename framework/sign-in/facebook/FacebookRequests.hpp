#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::Facebook {

// What the three requests share: data handed to the dialog as JSON.
class FacebookRequest {
 public:
  Attributes::AttrPtr<Attributes::AttrDic> AdditionalData = Attributes::MakeAttr<Attributes::AttrDic>();
  std::string AdditionalDataJson() const;
};

struct FacebookAppRequestFilterGroup {
  std::string Name;
  std::vector<std::string> UserIds;
};

// One app request dialog and its result.
class FacebookAppRequest : public FacebookRequest {
 public:
  static constexpr const char* ResultRequestKey = "request";
  static constexpr const char* ResultCancelledKey = "cancelled";
  static constexpr const char* ResultErrorCodeKey = "error_code";
  static constexpr const char* ResultToKey = "to";
  static constexpr const char* ResultToPrefix = "to[";
  static constexpr char IdSeparator = ',';
  static constexpr const char* ActionTypeSend = "send";
  static constexpr const char* ActionTypeAskFor = "askfor";
  static constexpr int64_t DialogButtonCancelled = 4201;

  enum class FilterType : int32_t { Everybody = 0, AppUsers = 1, AppNonUsers = 2 };
  // A dialog filter handed on as it is: a plain name or a group.
  struct DialogFilter {
    std::string Name;
    std::optional<FacebookAppRequestFilterGroup> Group;
  };

  std::string RequestId;
  bool RequestCancelled = false;
  std::vector<std::string> To;
  std::string Message;
  std::string Title;
  Attributes::AttrPtr<Attributes::AttrDic> ResultParams = Attributes::MakeAttr<Attributes::AttrDic>();
  bool FrictionLess = false;
  std::string ActionType;
  std::string ObjectId;
  std::optional<std::vector<std::string>> ExcludeIds;
  FilterType Filter = FilterType::Everybody;
  std::vector<FacebookAppRequestFilterGroup> FilterGroups;
  std::optional<std::vector<DialogFilter>> Filters;

  FacebookAppRequest() = default;
  explicit FacebookAppRequest(std::string message) : Message(std::move(message)) {}

  // Reads a dialog result; the three setters of the result in its three forms.
  void SetResult(const Attributes::AttrPtr<Attributes::AttrDic>& result);
  // False, and nothing read, when the text is no JSON dictionary.
  bool SetResultUrl(const std::string& json);
  bool SetResultData(const std::vector<uint8_t>& utf8) {
    return SetResultUrl(std::string(utf8.begin(), utf8.end()));
  }

  // Splits at ',' and appends the non-empty ids not held yet; true when any was added.
  bool AddTo(const std::string& ids);
  std::optional<std::string> StringTo() const;
  void SetStringTo(const std::string& ids);
  std::optional<std::string> GetTo() const { return StringTo(); }
  void SetTo(const std::string& ids) { SetStringTo(ids); }
  std::optional<std::vector<std::string>> ArrayTo() const;
  std::optional<std::vector<std::string>> ArrayExcludeIds() const;
  void SetSendObject(std::string objectId);
  void SetAskForObject(std::string objectId);
};

// A Graph API query and its parsed answer.
class FacebookGraphQuery : public FacebookRequest {
 public:
  enum class MethodType : int32_t { GET = 0, POST = 1, DELETE = 2 };

  std::string Path;
  MethodType Method = MethodType::GET;
  Attributes::AttrPtr<Attributes::AttrDic> Response = Attributes::MakeAttr<Attributes::AttrDic>();
  Attributes::AttrPtr<Attributes::AttrDic> Params = Attributes::MakeAttr<Attributes::AttrDic>();

  FacebookGraphQuery() = default;
  FacebookGraphQuery(std::string path, MethodType method) : Path(std::move(path)), Method(method) {}

  void AddParam(const std::string& key, const std::string& value) { Params->SetValue(key, value); }
  bool HasResponse() const { return Response && Response->Count() > 0; }
  // The form fields: Params in URL-query form (a nested key as name[key]) read back flat.
  std::map<std::string, std::string> FlatParams() const;
  std::string ToString() const;
};

struct FacebookWallPostAction {
  std::string Name;
  std::string Link;
  std::string ToString() const { return "[FacebookWallPostAction: Name=" + Name + ", Link=" + Link + "]"; }
};

// One feed post.
class FacebookWallPost : public FacebookRequest {
 public:
  std::optional<std::string> To;
  std::string Picture;
  std::string Link;
  std::string Name;
  std::string Caption;
  std::string Message;
  std::string Description;
  std::string PostId;
  std::vector<FacebookWallPostAction> Actions;

  FacebookWallPost() = default;
  FacebookWallPost(std::string name, std::string message)
      : Name(std::move(name)), Message(std::move(message)) {}

  void AddAction(std::string name, std::string link) {
    Actions.push_back({std::move(name), std::move(link)});
  }
  // Empty without actions, else [{"name","link"}...] in order.
  std::string GetActionsJson() const;
  std::string ToString() const;
};

}  // namespace Lanternfold::Facebook
