#pragma once
// An X file as a tree of data objects: each with its template name, its own
// name, the numbers and strings of its members in order, and the objects
// (or references to named objects) nested in it. Template declarations are
// skipped.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::model {

struct XObject {
  std::string type;  // "Mesh", "Material", ...; empty for a reference
  std::string name;  // the object's name, or the name a reference names
  std::vector<double> numbers;
  std::vector<std::string> strings;
  std::vector<XObject> children;

  bool IsReference() const { return type.empty(); }
};

// The file's top-level objects; nothing (and why in *error) when its tokens
// do not form data objects.
std::optional<std::vector<XObject>> ReadXObjects(std::span<const uint8_t> file, std::string* error);

}  // namespace platform::model
