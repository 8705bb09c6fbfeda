/*
 * Keeps a material's named floats, colours and keywords in small vectors searched from front to
 * back. Setters replace a value under its name or append a new one, so they do not add a second
 * entry for a name.
 */
#include "platform/engyn/assets/Material.hpp"

#include <algorithm>

namespace Engyn {

namespace {
// Returns the first entry with exactly this name, or end(). This overload gives the setters an
// iterator they can write through; the const one serves the getters.
template <class P>
auto FindProperty(std::vector<P>& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [&](const P& p) { return p.name == name; });
}
template <class P>
auto FindProperty(const std::vector<P>& list, std::string_view name) {
  return std::find_if(list.begin(), list.end(), [&](const P& p) { return p.name == name; });
}
}  // namespace

Ref<Material> Material::CopyOf(const Material& source) {
  // The lists are copied by value, so later changes to the copy do not reach the source. Copying
  // "Glow (Instance)" adds the suffix a second time.
  Ref<Material> copy = ScriptableObject::Create<Material>();
  copy->SetName(source.Name() + " (Instance)");
  copy->_shader = source._shader;
  copy->_floats = source._floats;
  copy->_colors = source._colors;
  copy->_keywords = source._keywords;
  return copy;
}

bool Material::HasFloat(std::string_view name) const {
  return FindProperty(_floats, name) != _floats.end();
}

float Material::GetFloat(std::string_view name) const {
  auto it = FindProperty(_floats, name);
  // A missing name gives the same result as a stored 0; HasFloat tells them apart.
  return it == _floats.end() ? 0.f : it->value;
}

void Material::SetFloat(std::string_view name, float value) {
  auto it = FindProperty(_floats, name);
  if (it == _floats.end())
    _floats.push_back({std::string(name), value});
  else
    it->value = value;
}

bool Material::HasColor(std::string_view name) const {
  return FindProperty(_colors, name) != _colors.end();
}

Color Material::GetColor(std::string_view name) const {
  auto it = FindProperty(_colors, name);
  return it == _colors.end() ? Color::white() : it->value;
}

void Material::SetColor(std::string_view name, const Color& value) {
  auto it = FindProperty(_colors, name);
  if (it == _colors.end())
    _colors.push_back({std::string(name), value});
  else
    it->value = value;
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::find(_keywords.begin(), _keywords.end(), keyword) != _keywords.end();
}

void Material::EnableKeyword(std::string_view keyword) {
  // The check keeps a keyword from being listed twice when it is enabled again.
  if (!IsKeywordEnabled(keyword)) _keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
  // Removes every equal entry and does nothing when there is none.
  std::erase(_keywords, keyword);
}

}  // namespace Engyn
