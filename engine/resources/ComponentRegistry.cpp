/*
 * Looks up typed properties in a component's JSON and keeps the table from type names to
 * factories. Each typed read fetches its key through Get, returns the caller's fallback when the
 * key is absent, and on a wrong type also adds a message to the caller's error list through Fail.
 * Reading goes on after a mistake, so one pass can collect several errors.
 */
#include "engine/resources/ComponentRegistry.h"

#include <algorithm>

namespace engine {

const nlohmann::json* PropReader::Get(std::string_view key) const {
  // Props that are not an object act as if every key were absent: fallbacks, no error.
  if (!props_.is_object()) return nullptr;
  // A key holding null is still found, so the typed reads report it as a wrong type.
  auto it = props_.find(key);
  return it == props_.end() ? nullptr : &*it;
}

bool PropReader::Has(std::string_view key) const { return Get(key) != nullptr; }

void PropReader::Fail(std::string_view key, std::string_view problem) const {
  std::string where(where_);
  // Path "a.json/Body" and type "Animator" give "a.json/Body Animator: ..."; with the one-string
  // constructor type_ stays empty and nothing is added.
  if (!type_.empty()) where += " " + std::string(type_);
  errors_.push_back(where + ": \"" + std::string(key) + "\" " + std::string(problem));
}

float PropReader::Float(std::string_view key, float fallback) const {
  const auto* j = Get(key);
  if (!j) return fallback;
  if (!j->is_number()) {
    Fail(key, "must be a number");
    return fallback;
  }
  return j->get<float>();
}

int PropReader::Int(std::string_view key, int fallback) const {
  const auto* j = Get(key);
  if (!j) return fallback;
  // 2.0 is refused here, as JSON text with a decimal point parses to a float.
  if (!j->is_number_integer()) {
    Fail(key, "must be a whole number");
    return fallback;
  }
  return j->get<int>();
}

bool PropReader::Bool(std::string_view key, bool fallback) const {
  const auto* j = Get(key);
  if (!j) return fallback;
  if (!j->is_boolean()) {
    Fail(key, "must be true or false");
    return fallback;
  }
  return j->get<bool>();
}

std::string PropReader::String(std::string_view key, std::string_view fallback) const {
  const auto* j = Get(key);
  if (!j) return std::string(fallback);
  if (!j->is_string()) {
    Fail(key, "must be a text");
    return std::string(fallback);
  }
  return j->get<std::string>();
}

namespace {
// All or nothing: one bad element returns the whole fallback, not a mix of read and default
// numbers.
template <int N, class V>
V ReadVector(const PropReader& reader, const nlohmann::json* j, std::string_view key, V fallback) {
  if (!j) return fallback;
  if (!j->is_array() || j->size() != N) {
    reader.Fail(key, "must be a list of " + std::to_string(N) + " numbers");
    return fallback;
  }
  V v = fallback;
  for (int i = 0; i < N; ++i) {
    const auto& e = (*j)[static_cast<size_t>(i)];
    if (!e.is_number()) {
      reader.Fail(key, "must be a list of " + std::to_string(N) + " numbers");
      return fallback;
    }
    v[i] = e.get<float>();
  }
  return v;
}
}  // namespace

glm::vec2 PropReader::Vec2(std::string_view key, glm::vec2 fallback) const {
  return ReadVector<2>(*this, Get(key), key, fallback);
}
glm::vec3 PropReader::Vec3(std::string_view key, glm::vec3 fallback) const {
  return ReadVector<3>(*this, Get(key), key, fallback);
}
glm::vec4 PropReader::Vec4(std::string_view key, glm::vec4 fallback) const {
  return ReadVector<4>(*this, Get(key), key, fallback);
}

std::string PropReader::Choice(std::string_view key, const std::vector<std::string>& allowed,
                               std::string_view fallback) const {
  // The fallback passes through the same check, so it has to be in the list, or a missing key is
  // reported as an error.
  std::string value = String(key, fallback);
  if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return value;
  std::string list;
  for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
  Fail(key, "must be one of " + list + " (found \"" + value + "\")");
  return std::string(fallback);
}

void ComponentRegistry::Register(std::string type, Factory factory) {
  factories_[std::move(type)] = std::move(factory);
}

// The pointer survives later registrations of other types, since map nodes do not move;
// registering the same type again replaces the function behind it.
const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view type) const {
  auto it = factories_.find(type);
  return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace engine
