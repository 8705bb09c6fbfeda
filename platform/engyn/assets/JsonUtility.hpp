#pragma once
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Engyn {

// Serializable records and objects as JSON text, through their Fields():
//   {"_speed":1.5,"_target":{"instanceID":12},"_levels":[1,2],"_limits":{"min":0,"max":3}}
// Members follow declaration order; nested records are objects, lists arrays, enums integers,
// vectors and colours objects of their components, and a reference to an engine object
// {"instanceID": id} (0 for none). The pretty form indents by four spaces. Fields of a kind the
// data readers do not know (FieldKind::Value) are left out.
//
// Overwriting reads only the members present: absent fields, and members of the wrong JSON kind,
// keep their values. References, and lists of them, are never set from text: an instance id
// means something only within the run that wrote it.
class JsonUtility {
 public:
  // An object by its run-time type's registered Fields; a record (any type with Fields) by its own.
  template <class T>
  static std::string ToJson(const T& value, bool prettyPrint = false) {
    if constexpr (std::is_base_of_v<Object, T>)
      return ToJsonObject(value, prettyPrint);
    else
      return Write(const_cast<T*>(&value), TypeAccess::FieldsOf<T>(), prettyPrint);
  }

  // Blank text changes nothing. Throws ArgumentError for other text that is not JSON ("JSON parse
  // error: ...") or not an object ("JSON must represent an object type.").
  template <class T>
  static void FromJsonOverwrite(std::string_view json, T& value) {
    if constexpr (std::is_base_of_v<Object, T>)
      FromJsonOverwriteObject(json, value);
    else
      Overwrite(json, &value, TypeAccess::FieldsOf<T>());
  }

  // A record made with its construction values, then overwritten from the text.
  template <class T>
  requires(!std::is_base_of_v<Object, T>) static T FromJson(std::string_view json) {
    T value{};
    FromJsonOverwrite(json, value);
    return value;
  }

  // Throws ArgumentError when the object's type registered no Fields.
  static std::string ToJsonObject(const Object& obj, bool prettyPrint = false);
  static void FromJsonOverwriteObject(std::string_view json, Object& obj);

  // The walk `fields` gives over `obj`.
  static std::string Write(void* obj, FieldsFn fields, bool prettyPrint);
  static void Overwrite(std::string_view json, void* obj, FieldsFn fields);
};

}  // namespace Engyn
