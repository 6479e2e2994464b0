// A field visitor that builds nested JSON from a component's field list: a stack of
// containers, one per open list or group; a group's fields are keyed by their names, a
// list's elements follow one another. What each value becomes is the subclass's to say,
// through put(): the inspector writes names, the scene file ids and asset keys.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "platform/fields.h"

namespace engine {

class JsonFieldBuilder : public FieldVisitor {
 public:
  using Json = nlohmann::ordered_json;

  // The object the fields of one component (or one group) went into.
  Json take() { return std::move(stack_.front()); }

 protected:
  JsonFieldBuilder() { start(); }
  void start() { stack_.assign(1, Json::object()); }

  bool beginField(const char* name) override {
    names_.push_back(name);
    return true;
  }
  void endField() override { names_.pop_back(); }
  std::size_t beginArray(std::size_t size) override {
    stack_.push_back(Json::array());
    return size;
  }
  void endArray() override { close(); }
  void beginGroup() override { stack_.push_back(Json::object()); }
  void endGroup() override { close(); }

  void put(Json v) {
    Json& into = stack_.back();
    if (into.is_array()) into.push_back(std::move(v));
    else into[names_.back()] = std::move(v);
  }
  // The names of the fields open now, outermost first (a field inside a group has two).
  const std::vector<std::string>& openFields() const { return names_; }

 private:
  void close() {
    Json c = std::move(stack_.back());
    stack_.pop_back();
    put(std::move(c));
  }
  std::vector<std::string> names_;
  std::vector<Json> stack_;
};

}  // namespace engine
