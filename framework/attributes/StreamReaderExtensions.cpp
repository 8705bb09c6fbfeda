#include "framework/attributes/StreamReaderExtensions.hpp"

#include "framework/attributes/AttrAccess.hpp"
#include "framework/attributes/AttrBool.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrDouble.hpp"
#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrInt.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrLong.hpp"
#include "framework/attributes/AttrNumberFormat.hpp"
#include "framework/attributes/AttrString.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Attributes {

AttrPtr<Attr> StreamReaderExtensions::ParseElement(IStreamReader& reader) {
  switch (reader.Token()) {
    case StreamToken::None:
      return nullptr;
    case StreamToken::ObjectStart:
      return ParseObject(reader);
    case StreamToken::ArrayStart:
      return ParseArray(reader);
    default:
      return ParseValue(reader);
  }
}

namespace {
// The child of the current token: scalars stay inline in their container (no node each), as the
// tree's own reader keeps them; false for a token that is no value.
bool InlineChild(IStreamReader& reader, Detail::AttrSlot& out) {
  const AttrObject& v = reader.Value();
  switch (reader.Token()) {
    case StreamToken::Int:
      out = Detail::AttrSlot::Int(std::get<int32_t>(v));
      return true;
    case StreamToken::Long:
      out = Detail::AttrSlot::Long(std::get<int64_t>(v));
      return true;
    case StreamToken::Double:
      out = Detail::AttrSlot::Double(std::get<double>(v));
      return true;
    case StreamToken::String:
      out = Detail::AttrSlot::Text(std::get<std::string>(v));
      return true;
    case StreamToken::Boolean:
      out = Detail::AttrSlot::Bool(std::get<bool>(v));
      return true;
    case StreamToken::Null:
      out = Detail::AttrSlot::Empty();
      return true;
    default:
      return false;
  }
}
}  // namespace

AttrPtr<AttrDic> StreamReaderExtensions::ParseObject(IStreamReader& reader) {
  auto dic = MakeAttr<AttrDic>();
  std::string name;  // one buffer for every key of this object
  while (reader.Read() && reader.Token() != StreamToken::ObjectEnd) {
    if (reader.Token() != StreamToken::PropertyName)
      throw Engyn::SerializationError("Trying to parse object without property name.");
    name.assign(std::get<std::string>(reader.Value()));
    reader.Read();
    Detail::AttrSlot child;
    if (InlineChild(reader, child))
      Detail::AttrAccess::Set(*dic, name, child);
    else
      dic->Set(name, ParseElement(reader));
  }
  return dic;
}

AttrPtr<AttrList> StreamReaderExtensions::ParseArray(IStreamReader& reader) {
  auto list = MakeAttr<AttrList>();
  while (reader.Read() && reader.Token() != StreamToken::ArrayEnd) {
    Detail::AttrSlot child;
    if (InlineChild(reader, child))
      Detail::AttrAccess::Add(*list, child);
    else
      list->Add(ParseElement(reader));
  }
  return list;
}

AttrPtr<AttrValue> StreamReaderExtensions::ParseValue(IStreamReader& reader) {
  const AttrObject& v = reader.Value();
  switch (reader.Token()) {
    case StreamToken::Int:
      return MakeAttr<AttrInt>(std::get<int32_t>(v));
    case StreamToken::Long:
      return MakeAttr<AttrLong>(std::get<int64_t>(v));
    case StreamToken::Double:
      return MakeAttr<AttrDouble>(std::get<double>(v));
    case StreamToken::String:
      return MakeAttr<AttrString>(std::get<std::string>(v));
    case StreamToken::Boolean:
      return MakeAttr<AttrBool>(std::get<bool>(v));
    case StreamToken::Null:
      return MakeAttr<AttrEmpty>();
    default:
      throw Engyn::SerializationError("Unsupported attr value.");
  }
}

void StreamReaderExtensions::SkipElement(IStreamReader& reader) {
  StreamToken t = reader.Token();
  if (t != StreamToken::ObjectStart && t != StreamToken::ArrayStart) return;
  int depth = 1;
  while (depth > 0 && reader.Read()) {
    t = reader.Token();
    if (t == StreamToken::ObjectStart || t == StreamToken::ArrayStart)
      ++depth;
    else if (t == StreamToken::ObjectEnd || t == StreamToken::ArrayEnd)
      --depth;
  }
}

void StreamReaderExtensions::SkipToObjectEnd(IStreamReader& reader) {
  while (reader.Read() && reader.Token() != StreamToken::ObjectEnd) SkipElement(reader);
}

namespace {
// The token's value as text in the device format, which the typed getters parse: a token of another
// type reads as its text does (the string "12" as 12, the double 1.5 as no int); nothing for none.
bool ValueText(IStreamReader& reader, std::string& out) {
  const AttrObject& v = reader.Value();
  switch (v.index()) {
    case 0:
      return false;
    case 1:
      out = std::get<std::string>(v);
      return true;
    case 2:
      out = Engyn::BoolText(std::get<bool>(v));
      return true;
    case 3:
      out = Detail::IntegerText(std::get<int32_t>(v));
      return true;
    case 4:
      out = Detail::IntegerText(std::get<int64_t>(v));
      return true;
    case 5:
      out = Detail::GeneralText(std::get<float>(v));
      return true;
    default:
      out = Detail::GeneralText(std::get<double>(v));
      return true;
  }
}

bool NoValue(IStreamReader& reader) {
  return reader.Token() == StreamToken::Null || reader.Value().index() == 0;
}
}  // namespace

int32_t StreamReaderExtensions::GetIntValue(IStreamReader& reader, int32_t defaultValue) {
  if (reader.Token() == StreamToken::Int) return std::get<int32_t>(reader.Value());
  std::string text;
  if (NoValue(reader) || !ValueText(reader, text)) return defaultValue;
  int32_t v = 0;
  return Detail::ParseInteger(text, v) ? v : defaultValue;
}

int64_t StreamReaderExtensions::GetLongValue(IStreamReader& reader, int64_t defaultValue) {
  if (reader.Token() == StreamToken::Long) return std::get<int64_t>(reader.Value());
  std::string text;
  if (NoValue(reader) || !ValueText(reader, text)) return defaultValue;
  int64_t v = 0;
  return Detail::ParseInteger(text, v) ? v : defaultValue;
}

double StreamReaderExtensions::GetDoubleValue(IStreamReader& reader, double defaultValue) {
  if (reader.Token() == StreamToken::Double) return std::get<double>(reader.Value());
  std::string text;
  if (NoValue(reader) || !ValueText(reader, text)) return defaultValue;
  double v = 0;
  return Detail::ParseDeviceNumber(text, v) ? v : defaultValue;
}

float StreamReaderExtensions::GetFloatValue(IStreamReader& reader, float defaultValue) {
  if (reader.Token() == StreamToken::Long) return static_cast<float>(std::get<int64_t>(reader.Value()));
  std::string text;
  if (NoValue(reader) || !ValueText(reader, text)) return defaultValue;
  float v = 0;
  return Detail::ParseDeviceNumber(text, v) ? v : defaultValue;
}

bool StreamReaderExtensions::GetBoolValue(IStreamReader& reader) {
  return reader.Token() == StreamToken::Boolean && std::get<bool>(reader.Value());
}

std::string StreamReaderExtensions::GetStringValue(IStreamReader& reader) {
  std::string text;
  ValueText(reader, text);
  return text;
}

}  // namespace Lanternfold::Attributes
