/*
 * Turns a chat message into a report and converts reports to and from the attribute dictionary
 * exchanged with the server. Serialize and Parse use the same keys, so a key changed in one must
 * change in the other.
 */
#include "framework/social-framework/ChatReport.hpp"

#include "framework/social-framework/SocialDictionary.hpp"

namespace Lanternfold::Social {

using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;
using D = SocialDictionary;

// A message without data gives an empty ReportedUid instead of a null dereference.
ChatReport::ChatReport(const IChatMessage& message, AttrPtr<AttrDic> extraData, int64_t ts)
    : ReportedUid(message.MessageData() ? message.MessageData()->PlayerId : std::string()),
      Ts(ts),
      MessageId(message.Uuid()),
      MessageText(message.Text()),
      ExtraData(extraData ? std::move(extraData) : MakeAttr<AttrDic>()) {}

AttrPtr<AttrDic> ChatReport::Serialize() const {
  auto dic = MakeAttr<AttrDic>();
  dic->SetValue("reported_id", ReportedUid);
  dic->SetValue("ts", Ts);
  // ExtraData is a public field and may have been set to null since construction, so an empty
  // object is written in its place.
  dic->Set("extra_data", ExtraData ? ExtraData : MakeAttr<AttrDic>());
  auto message = MakeAttr<AttrDic>();
  message->SetValue("id", MessageId);
  message->SetValue("text", MessageText);
  dic->Set("message", message);
  return dic;
}

ChatReport ChatReport::Parse(const AttrDic& data) {
  ChatReport report;
  report.ReportedUid = D::Text(data, "reported_id");
  report.Ts = D::Long(data, "ts");
  AttrPtr<Attributes::Attr> extra = data.Get("extra_data");
  // A value that is present but not a dictionary is also replaced by an empty one.
  report.ExtraData = extra && extra->IsDic() ? extra->AsDic() : MakeAttr<AttrDic>();
  AttrPtr<Attributes::Attr> node = data.Get("message");
  // Without a "message" dictionary the id and text stay empty, and the rest of the report is kept.
  if (node && node->IsDic()) {
    report.MessageId = D::Text(*node->AsDic(), "id");
    report.MessageText = D::Text(*node->AsDic(), "text");
  }
  return report;
}

std::string ChatReport::ToString() const {
  return "[ChatReport: ReportedUid=" + ReportedUid + ", Ts=" + std::to_string(Ts) +
         ", MessageId=" + MessageId + ", MessageText=" + MessageText +
         ", ExtraData=" + (ExtraData ? ExtraData->ToString() : std::string()) + "]";
}

}  // namespace Lanternfold::Social
