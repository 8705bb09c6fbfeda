#include "game/store/StoreHistoryParser.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"

using namespace Lanternfold::Attributes;

namespace {
constexpr const char* TransactionsKey = "transactions";
constexpr size_t MaxIdLength = 128;
}  // namespace

std::shared_ptr<StoreHistory> StoreHistoryParser::Deserialize(const AttrPtr<Attr>& data) const {
  auto history = std::make_shared<StoreHistory>();
  history->Section = RawPlayerSection(data);
  AttrPtr<Attr> list;
  if (data && data->IsDic() && data->AsDic()->TryGet(TransactionsKey, list) && list && list->IsList()) {
    const auto items = list->AsList();
    const int32_t count = items->Count();
    const int32_t first = count > static_cast<int32_t>(StoreHistory::MaxTransactions)
                              ? count - static_cast<int32_t>(StoreHistory::MaxTransactions)
                              : 0;
    for (int32_t i = first; i < count; ++i) {
      const auto item = items->Get(i);
      if (!item || !item->IsValue()) continue;
      const std::string id = item->AsValue()->ToString();
      if (!id.empty() && id.size() <= MaxIdLength) history->RecordGranted(id);
    }
  }
  return history;
}

AttrPtr<Attr> StoreHistoryParser::Serialize(const StoreHistory& history) const {
  AttrPtr<Attr> value = history.Section.Value();
  if (history.GrantedTransactions().empty() &&
      (!value || !value->IsDic() || !value->AsDic()->ContainsKey(TransactionsKey)))
    return value;
  auto dic = value && value->IsDic() ? value->AsDic() : MakeAttr<AttrDic>();
  auto list = MakeAttr<AttrList>();
  for (const auto& id : history.GrantedTransactions()) list->AddValue(id);
  dic->Set(TransactionsKey, list);
  return dic;
}
