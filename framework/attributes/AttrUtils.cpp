/*
 * Reads the error member of a server answer into a Base::Error, copying just the members that are
 * there so the rest keep their defaults.
 */
#include "framework/attributes/AttrUtils.hpp"

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::Attributes {

std::optional<Base::Error> AttrUtils::GetError(const AttrPtr<Attr>& data) {
  if (!data) return std::nullopt;
  AttrPtr<AttrDic> answer = data->AsDic();
  AttrPtr<Attr> node;
  if (!answer->TryGet(ErrorKey, node)) return std::nullopt;
  AttrPtr<AttrDic> e = node ? node->AsDic() : Attr::InvalidDic();
  Base::Error error;
  if (e->ContainsKey(ErrorMessageKey)) error.Msg = e->GetValue(ErrorMessageKey)->ToString();
  if (e->ContainsKey(ErrorCodeKey)) error.Code = e->GetValue(ErrorCodeKey)->ToInt();
  if (e->ContainsKey(ErrorClientMessageKey)) error.ClientMsg = e->GetValue(ErrorClientMessageKey)->ToString();
  if (e->ContainsKey(ErrorClientLocalizeKey))
    error.ClientLocalize = e->GetValue(ErrorClientLocalizeKey)->ToString();
  return error;
}

}  // namespace Lanternfold::Attributes
