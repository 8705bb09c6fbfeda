#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// How a graphic is drawn: a shader name and named float, colour and keyword properties (an
// .asset.json file). The draw list carries it; the drawing backend decides what the shader
// names mean.
class Material : public ScriptableObject {
  ENGYN_TYPE(Material, (ScriptableObject))
 public:
  struct FloatProperty {
    std::string name;
    float value = 0.f;
    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("value", value);
    }
  };
  struct ColorProperty {
    std::string name;
    Color value = Color::white();
    template <class V>
    void Fields(V& v) {
      v("name", name);
      v("value", value);
    }
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("shader", _shader);
    v("floats", _floats);
    v("colors", _colors);
    v("keywords", _keywords);
  }

  // A new material with the source's name (" (Instance)" added), shader and properties.
  static Ref<Material> CopyOf(const Material& source);

  const std::string& Shader() const { return _shader; }
  void SetShader(std::string shader) { _shader = std::move(shader); }

  bool HasFloat(std::string_view name) const;
  // 0 when not set.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  bool HasColor(std::string_view name) const;
  // White when not set.
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, const Color& value);

  bool IsKeywordEnabled(std::string_view keyword) const;
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  const std::vector<std::string>& Keywords() const { return _keywords; }

 private:
  std::string _shader = "UI/Default";
  std::vector<FloatProperty> _floats;
  std::vector<ColorProperty> _colors;
  std::vector<std::string> _keywords;
};

}  // namespace Engyn
