/*
 * Turns objects into JSON text and back by walking their declared fields. Writing hands each field
 * to a visitor that appends to one string; reading parses the whole text first, then looks up each
 * declared field in the result. Both directions switch on the field's kind and recurse through
 * records and lists, so WriteValue and ReadValue have to agree on the shape of each kind. A member
 * that is absent or does not fit is skipped, while text that is not a JSON object throws before a
 * field is touched.
 */
#include "platform/engyn/assets/JsonUtility.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Engyn {

namespace {

using Json = nlohmann::json;

constexpr int kIndent = 4;

// ---- writing ----

void AppendEscaped(std::string& out, std::string_view s) {
  out += '"';
  size_t pos = 0;
  while (pos < s.size()) {
    const size_t start = pos;
    char32_t cp;
    // Next moves pos past one code point, so start to pos spans exactly its source bytes.
    Utf8::Next(s, pos, cp);  // malformed bytes come back as U+FFFD, so the text always reads back
    switch (cp) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (cp < 0x20) {
          static const char* hex = "0123456789abcdef";
          out += "\\u00";
          out += hex[cp >> 4];
          out += hex[cp & 0xF];
        } else if (cp == Utf8::Replacement) {
          // The source bytes here may be the malformed ones, so the replacement character is
          // encoded afresh instead of being copied.
          Utf8::Append(out, cp);
        } else {
          out.append(s.substr(start, pos - start));
        }
    }
  }
  out += '"';
}

template <class N>
void AppendInteger(std::string& out, N value) {
  // The longest 64-bit values take 20 characters, sign included, so to_chars cannot run out of
  // room and its error code needs no check.
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof(buf), value);
  out.append(buf, res.ptr);
}

// Shortest text that reads back to the same value, with ".0" on whole numbers; the non-finite
// values, which JSON has no numbers for, as the texts "NaN", "Infinity" and "-Infinity".
template <class F>
void AppendFloat(std::string& out, F value) {
  if (std::isnan(value)) {
    out += "\"NaN\"";
    return;
  }
  if (std::isinf(value)) {
    out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    return;
  }
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof(buf), value);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  out += text;
  // A float of 2 comes out of to_chars as "2" and becomes "2.0"; 1.5 has its point and 1e+20 its
  // exponent, so both stay as they are.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

// Appends to a string the caller owns, which must outlive the writer. The depth goes up before the
// children and down before the closing bracket, so in the pretty form the bracket lines up with
// the line that opened it.
class Writer {
 public:
  Writer(std::string& out, bool pretty) : _out(out), _pretty(pretty) {}

  void WriteObject(void* obj, void (*fields)(void*, FieldVisitor&)) {
    // The visitor counts what it wrote, so a record without written members, or with a null field
    // function, comes out as {} on one line in the pretty form too.
    Members members(*this);
    _out += '{';
    ++_depth;
    if (fields) fields(obj, members);
    --_depth;
    if (members.count > 0) Newline();
    _out += '}';
  }

  void WriteValue(void* p, const FieldOps& ops) {
    switch (ops.kind) {
      case FieldKind::Bool:
        _out += *static_cast<const bool*>(p) ? "true" : "false";
        break;
      case FieldKind::Int32:
        AppendInteger(_out, *static_cast<const int32_t*>(p));
        break;
      case FieldKind::UInt32:
        AppendInteger(_out, *static_cast<const uint32_t*>(p));
        break;
      case FieldKind::Int64:
        AppendInteger(_out, *static_cast<const int64_t*>(p));
        break;
      case FieldKind::UInt64:
        AppendInteger(_out, *static_cast<const uint64_t*>(p));
        break;
      case FieldKind::Float:
        AppendFloat(_out, *static_cast<const float*>(p));
        break;
      case FieldKind::Double:
        AppendFloat(_out, *static_cast<const double*>(p));
        break;
      case FieldKind::String:
        AppendEscaped(_out, *static_cast<const std::string*>(p));
        break;
      case FieldKind::Enum:
        // The enum's storage width is not known here, so the value is read through its accessor
        // and not by a cast.
        AppendInteger(_out, ops.getInt(p));
        break;
      case FieldKind::Vector2: {
        auto& v = *static_cast<const Vector2*>(p);
        Floats({{"x", v.x}, {"y", v.y}});
        break;
      }
      case FieldKind::Vector3: {
        auto& v = *static_cast<const Vector3*>(p);
        Floats({{"x", v.x}, {"y", v.y}, {"z", v.z}});
        break;
      }
      case FieldKind::Vector4: {
        auto& v = *static_cast<const Vector4*>(p);
        Floats({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
        break;
      }
      case FieldKind::Quaternion: {
        auto& v = *static_cast<const Quaternion*>(p);
        Floats({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
        break;
      }
      case FieldKind::Color: {
        auto& v = *static_cast<const Color*>(p);
        Floats({{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}});
        break;
      }
      case FieldKind::Color32: {
        auto& v = *static_cast<const Color32*>(p);
        Bytes({{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}});
        break;
      }
      case FieldKind::Rect: {
        auto& v = *static_cast<const Rect*>(p);
        Floats({{"x", v.x}, {"y", v.y}, {"width", v.width}, {"height", v.height}});
        break;
      }
      case FieldKind::Ref: {
        EngineObject* target = ops.getRef(p);
        OpenObject();
        Key("instanceID");
        // A null reference is written as id 0, so the member is present either way.
        AppendInteger(_out, target ? target->GetInstanceID() : 0);
        CloseObject(true);
        break;
      }
      case FieldKind::List: {
        const size_t n = ops.size(p);
        _out += '[';
        ++_depth;
        // Elements go through WriteValue again, so lists of records or of lists nest to any depth.
        // An empty list stays [] because both newline calls depend on n.
        for (size_t i = 0; i < n; ++i) {
          if (i > 0) _out += ',';
          Newline();
          WriteValue(ops.at(p, i), *ops.element);
        }
        --_depth;
        if (n > 0) Newline();
        _out += ']';
        break;
      }
      case FieldKind::Struct:
        WriteObject(p, ops.visit);
        break;
      case FieldKind::Value:
      case FieldKind::PersistentEvent:
        // An element cannot be left out without shifting those after it, so null holds its place.
        _out += "null";
        break;  // only inside lists; members are left out
    }
  }

 private:
  // Receives the fields of one record in the order the field function gives them and sends each
  // back to the writer. Nested records get their own instance, so each count belongs to a single
  // pair of braces.
  class Members final : public FieldVisitor {
   public:
    explicit Members(Writer& w) : _w(w) {}
    FieldWalk Walk() const override { return FieldWalk::Store; }
    void Field(const FieldRef& f) override {
      // This returns before the count goes up, so a skipped first field does not leave a comma in
      // front of the next one.
      if (f.ops->kind == FieldKind::Value || f.ops->kind == FieldKind::PersistentEvent) return;
      _w.Member(count++ == 0, f.name);
      _w.WriteValue(f.ptr, *f.ops);
    }
    int count = 0;

   private:
    Writer& _w;
  };

  void Newline() {
    if (!_pretty) return;
    _out += '\n';
    // At depth 2 this is 8 spaces. The compact form has returned above and gets neither line
    // breaks nor indent.
    _out.append(static_cast<size_t>(_depth * kIndent), ' ');
  }
  void Member(bool first, std::string_view name) {
    if (!first) _out += ',';
    Newline();
    Key(name);
  }
  void Key(std::string_view name) {
    AppendEscaped(_out, name);
    _out += _pretty ? ": " : ":";
  }
  void OpenObject() {
    _out += '{';
    ++_depth;
    Newline();
  }
  void CloseObject(bool any) {
    --_depth;
    if (any) Newline();
    _out += '}';
  }
  // Shared body for the vector, colour and rectangle kinds, whose component names at the call
  // sites must match the ones ReadValue looks up.
  template <class N>
  void Components(std::initializer_list<std::pair<std::string_view, N>> parts) {
    _out += '{';
    ++_depth;
    bool first = true;
    for (const auto& [name, value] : parts) {
      Member(first, name);
      first = false;
      if constexpr (std::is_floating_point_v<N>)
        AppendFloat(_out, value);
      else
        AppendInteger(_out, static_cast<int32_t>(value));
    }
    CloseObject(true);
  }
  // These two fix the number type, which the compiler cannot deduce from the nested braces at the
  // call sites.
  void Floats(std::initializer_list<std::pair<std::string_view, float>> parts) { Components(parts); }
  void Bytes(std::initializer_list<std::pair<std::string_view, uint8_t>> parts) { Components(parts); }

  std::string& _out;
  bool _pretty;
  int _depth = 0;
};

// ---- reading ----

bool ReadInteger(const Json& j, int64_t min, int64_t max, int64_t& out) {
  // The parser stores non-negative integers as unsigned and negative ones as signed, so each gets
  // its own range check. This branch does not test min, which holds as long as callers pass a min
  // of 0 or less, as they do here. With 0 to 255, 300 is refused and out stays unchanged.
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(max)) return false;
    out = static_cast<int64_t>(u);
    return true;
  }
  // Numbers written with a point or exponent are floats to the parser, so 2.0 is refused for an
  // integer field.
  if (!j.is_number_integer()) return false;
  const int64_t v = j.get<int64_t>();
  if (v < min || v > max) return false;
  out = v;
  return true;
}

bool ReadDouble(const Json& j, double& out) {
  // Integers count as numbers too, so 3 is accepted for a float field.
  if (j.is_number()) {
    out = j.get<double>();
    return true;
  }
  if (!j.is_string()) return false;
  // The three texts AppendFloat writes for non-finite values, matched exactly; other strings are
  // refused. out is assigned only on success, and callers rely on that.
  const auto& s = j.get_ref<const std::string&>();
  if (s == "NaN")
    out = std::numeric_limits<double>::quiet_NaN();
  else if (s == "Infinity")
    out = std::numeric_limits<double>::infinity();
  else if (s == "-Infinity")
    out = -std::numeric_limits<double>::infinity();
  else
    return false;
  return true;
}

void ReadFloatMember(const Json& j, const char* name, float& out) {
  auto it = j.find(name);
  double d;
  // Each component stands alone: {"x":5} changes x and leaves y and z as they were.
  if (it != j.end() && ReadDouble(*it, d)) out = static_cast<float>(d);
}

void ReadByteMember(const Json& j, const char* name, uint8_t& out) {
  auto it = j.find(name);
  int64_t v;
  // 256 or -1 leaves the channel unchanged instead of wrapping round.
  if (it != j.end() && ReadInteger(*it, 0, 255, v)) out = static_cast<uint8_t>(v);
}

// Declared ahead because ReadValue and ReadObject call each other for nested records.
void ReadObject(const Json& j, void* obj, void (*fields)(void*, FieldVisitor&));

template <class N>
void SetInteger(const Json& j, void* p) {
  int64_t v;
  // The limits of N make a value that does not fit be skipped, not cut down: 3000000000 leaves an
  // int32_t field at its old value.
  if (ReadInteger(j, std::numeric_limits<N>::min(), std::numeric_limits<N>::max(), v))
    *static_cast<N*>(p) = static_cast<N>(v);
}

// Writes the JSON value into the field at p if its kind fits and otherwise leaves the field alone
// without reporting it. The ops must describe the real type behind p, since the casts below rest
// on ops.kind alone.
void ReadValue(const Json& j, void* p, const FieldOps& ops) {
  switch (ops.kind) {
    case FieldKind::Bool:
      if (j.is_boolean()) *static_cast<bool*>(p) = j.get<bool>();
      break;
    case FieldKind::Int32:
      SetInteger<int32_t>(j, p);
      break;
    case FieldKind::UInt32:
      SetInteger<uint32_t>(j, p);
      break;
    case FieldKind::Int64:
      SetInteger<int64_t>(j, p);
      break;
    case FieldKind::UInt64:
      // Handled apart from the other integers because ReadInteger works in int64_t, which cannot
      // hold the upper half of the uint64_t range.
      if (j.is_number_unsigned())
        *static_cast<uint64_t*>(p) = j.get<uint64_t>();
      else if (j.is_number_integer() && j.get<int64_t>() >= 0)
        *static_cast<uint64_t*>(p) = static_cast<uint64_t>(j.get<int64_t>());
      break;
    case FieldKind::Float: {
      double d;
      if (ReadDouble(j, d)) *static_cast<float*>(p) = static_cast<float>(d);
      break;
    }
    case FieldKind::Double:
      // The field itself is the output, which works because ReadDouble does not touch it on
      // failure.
      ReadDouble(j, *static_cast<double*>(p));
      break;
    case FieldKind::String:
      if (j.is_string()) *static_cast<std::string*>(p) = j.get<std::string>();
      break;
    case FieldKind::Enum: {
      int64_t v;
      // The enum's own range is not known here, so the whole int64_t range is let through to its
      // setter.
      if (ReadInteger(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), v))
        ops.setInt(p, v);
      break;
    }
    case FieldKind::Vector2:
      if (j.is_object()) {
        auto& v = *static_cast<Vector2*>(p);
        ReadFloatMember(j, "x", v.x);
        ReadFloatMember(j, "y", v.y);
      }
      break;
    case FieldKind::Vector3:
      if (j.is_object()) {
        auto& v = *static_cast<Vector3*>(p);
        ReadFloatMember(j, "x", v.x);
        ReadFloatMember(j, "y", v.y);
        ReadFloatMember(j, "z", v.z);
      }
      break;
    case FieldKind::Vector4:
      if (j.is_object()) {
        auto& v = *static_cast<Vector4*>(p);
        ReadFloatMember(j, "x", v.x);
        ReadFloatMember(j, "y", v.y);
        ReadFloatMember(j, "z", v.z);
        ReadFloatMember(j, "w", v.w);
      }
      break;
    case FieldKind::Quaternion:
      if (j.is_object()) {
        auto& v = *static_cast<Quaternion*>(p);
        ReadFloatMember(j, "x", v.x);
        ReadFloatMember(j, "y", v.y);
        ReadFloatMember(j, "z", v.z);
        ReadFloatMember(j, "w", v.w);
      }
      break;
    case FieldKind::Color:
      if (j.is_object()) {
        auto& v = *static_cast<Color*>(p);
        ReadFloatMember(j, "r", v.r);
        ReadFloatMember(j, "g", v.g);
        ReadFloatMember(j, "b", v.b);
        ReadFloatMember(j, "a", v.a);
      }
      break;
    case FieldKind::Color32:
      if (j.is_object()) {
        auto& v = *static_cast<Color32*>(p);
        ReadByteMember(j, "r", v.r);
        ReadByteMember(j, "g", v.g);
        ReadByteMember(j, "b", v.b);
        ReadByteMember(j, "a", v.a);
      }
      break;
    case FieldKind::Rect:
      if (j.is_object()) {
        auto& v = *static_cast<Rect*>(p);
        ReadFloatMember(j, "x", v.x);
        ReadFloatMember(j, "y", v.y);
        ReadFloatMember(j, "width", v.width);
        ReadFloatMember(j, "height", v.height);
      }
      break;
    case FieldKind::Ref:
      break;  // instance ids are not resolved (see the header)
    case FieldKind::List:
      // Without this the resize below would change the list's length although none of its
      // references could be filled from the text.
      if (ops.element->kind == FieldKind::Ref) break;  // a list of references stays as it is
      if (j.is_array()) {
        // The array is already in memory, so its size is bounded by the text.
        ops.resize(p, j.size());
        // The list has taken the length of the array. An element of the wrong kind keeps what
        // resize left in its slot: [1,"x",3] read into integers writes indexes 0 and 2 only.
        for (size_t i = 0; i < j.size(); ++i) ReadValue(j[i], ops.at(p, i), *ops.element);
      }
      break;
    case FieldKind::Struct:
      // A nested record is updated in place, so members absent from the inner object keep their
      // values as well.
      if (j.is_object()) ReadObject(j, p, ops.visit);
      break;
    case FieldKind::Value:
    case FieldKind::PersistentEvent:
      break;
  }
}

// The declared fields drive the lookup, not the JSON members, so members that match no field are
// ignored. It refers to the parsed object and must not outlive it.
class MemberReader final : public FieldVisitor {
 public:
  FieldWalk Walk() const override { return FieldWalk::Restore; }
  explicit MemberReader(const Json& j) : _j(j) {}
  void Field(const FieldRef& f) override {
    auto it = _j.find(f.name);
    // The alias is tried only when the name itself is absent, so the name wins if the text has
    // both.
    if (it == _j.end() && !f.alias.empty()) it = _j.find(f.alias);
    if (it != _j.end()) ReadValue(*it, f.ptr, *f.ops);
  }

 private:
  const Json& _j;
};

void ReadObject(const Json& j, void* obj, void (*fields)(void*, FieldVisitor&)) {
  if (!fields) return;
  MemberReader reader(j);
  fields(obj, reader);
}

FieldsFn RegisteredFields(const Object& obj) {
  // Looks up by the object's own type, and throws so that an unregistered type is not mistaken for
  // an empty record.
  FieldsFn fn = FieldsOf(obj.GetType());
  if (!fn)
    throw ArgumentError("\"" + obj.GetType().FullName() + "\" has no registered fields to write as JSON.");
  return fn;
}

}  // namespace

std::string JsonUtility::Write(void* obj, FieldsFn fields, bool prettyPrint) {
  std::string out;
  Writer writer(out, prettyPrint);
  writer.WriteObject(obj, fields);
  return out;
}

void JsonUtility::Overwrite(std::string_view json, void* obj, FieldsFn fields) {
  if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
  Json doc;
  try {
    // Parsing finishes before the fields are walked, so a syntax error leaves obj unchanged. The
    // more specific parse_error has to be caught ahead of its base class to report the position.
    doc = Json::parse(json.begin(), json.end());
  } catch (const Json::parse_error& e) {
    // The position only: the text may be a player's saved data.
    throw ArgumentError("JSON parse error: invalid JSON at byte " + std::to_string(e.byte) + ".");
  } catch (const Json::exception&) {
    // A number past the double range, for one; the library's text quotes the input.
    throw ArgumentError("JSON parse error: invalid JSON.");
  }
  if (!doc.is_object()) throw ArgumentError("JSON must represent an object type.");
  ReadObject(doc, obj, fields);
}

std::string JsonUtility::ToJsonObject(const Object& obj, bool prettyPrint) {
  FieldsFn fn = RegisteredFields(obj);
  // The cast to void gives the address of the complete object, which the run-time type's field
  // function expects; the address of the Object base may differ. Constness is dropped because the
  // visitors take mutable pointers, though the writer only reads through them.
  return Write(const_cast<void*>(dynamic_cast<const void*>(&obj)), fn, prettyPrint);
}

void JsonUtility::FromJsonOverwriteObject(std::string_view json, Object& obj) {
  FieldsFn fn = RegisteredFields(obj);
  // The complete object's address is needed here for the same reason as when writing.
  Overwrite(json, dynamic_cast<void*>(&obj), fn);
}

}  // namespace Engyn
