#pragma once
#include <string>
#include <string_view>

#include "framework/attributes/IAttrSerializer.hpp"

namespace Lanternfold::Attributes {

// A tree as URL query text in bracket notation (a=1&b[]=x&c[d]=y); keys and values escaped, the
// brackets literal. Part of the protocol with the back end.
class UrlQueryAttrSerializer final : public IAttrSerializer {
 public:
  static constexpr const char* TokenSeparator = "&";
  static constexpr const char* TokenAssign = "=";
  static constexpr const char* TokenGroupStart = "[";
  static constexpr const char* TokenGroupEnd = "]";

  // Kept and returned; it changes nothing in the output.
  bool PrettyPrint() const override { return _prettyPrint; }
  void SetPrettyPrint(bool prettyPrint) override { _prettyPrint = prettyPrint; }
  std::vector<uint8_t> Serialize(const AttrPtr<Attr>& attr) const override;
  std::string SerializeString(const AttrPtr<Attr>& attr) const override { return Convert(attr, ""); }
  // The query text of a node named prefix (the prefix is not escaped again).
  std::string Convert(const AttrPtr<Attr>& data, std::string_view prefix) const;

 private:
  void Append(std::string& out, const Attr* data, const std::string& prefix) const;
  bool _prettyPrint = false;
};

}  // namespace Lanternfold::Attributes
