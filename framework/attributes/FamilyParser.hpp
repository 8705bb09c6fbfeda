#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/IChildParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Attributes {

// Parses polymorphic entries {"type": name, "value": data} by the child whose Name is the type.
// An object, so the container can hold one bound as the family's parser.
template <class T>
class FamilyParser : public Engyn::Object, public IAttrObjParser<T> {
 public:
  static constexpr const char* AttrKeyType = "type";
  static constexpr const char* AttrKeyValue = "value";

  explicit FamilyParser(std::vector<std::shared_ptr<IChildParser<T>>> children)
      : _children(std::move(children)) {
    for (auto& child : _children)
      if (child) child->SetParent(this);
  }
  ~FamilyParser() override {
    for (auto& child : _children)
      if (child) child->SetParent(nullptr);
  }
  FamilyParser(const FamilyParser&) = delete;
  FamilyParser& operator=(const FamilyParser&) = delete;

  // The first child whose Name equals type; null when none does.
  std::shared_ptr<IChildParser<T>> GetChild(std::string_view type) const {
    for (const auto& child : _children)
      if (child && child->Name() == type) return child;
    return nullptr;
  }

  // T's default for null or an empty value; an unknown type is a configuration fault.
  [[nodiscard]] T Parse(const AttrPtr<Attr>& data) override {
    if (Attr::IsNullOrEmpty(data)) return T{};
    AttrPtr<AttrDic> dic = data->AsDic();
    std::string type = dic->GetValue(AttrKeyType)->ToString();
    if (auto child = GetChild(type)) return child->Parse(dic->Get(AttrKeyValue));
    throw Engyn::InvalidOperationError("No parser for type '" + type + "' found.");
  }

 private:
  std::vector<std::shared_ptr<IChildParser<T>>> _children;
};

}  // namespace Lanternfold::Attributes
