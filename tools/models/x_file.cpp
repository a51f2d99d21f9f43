/*
 * Builds the whole X file in memory as one string, each block appended through a few small
 * formatters. The triangles are copied and sorted by material once, and that one order serves the
 * mesh's faces, the normals' faces and the material list, so entry i of each speaks of the same
 * triangle. Vertices keep the builder's order, since positions, normals and texture coordinates
 * are all found by the same index.
 */
#include "x_file.h"

#include <algorithm>
#include <cstdio>

namespace models {

namespace {

// A number as short as it can be written to four decimals.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  // The point halts the loop above, so zeros before it stay: 100.0000 becomes "100." and then
  // "100", while 1.5000 ends as "1.5".
  if (s.back() == '.') s.pop_back();
  // A tiny negative such as -0.00001 prints as -0.0000 and would be left as "-0".
  if (s == "-0") s = "0";
  return s;
}

// Writes the count, then the items parted by commas, the last closed by a semicolon. The callback
// appends to the same string and ends the item's own fields itself. An empty list is just "0;".
template <typename Item, typename Write>
void List(std::string& out, const std::vector<Item>& items, Write write) {
  out += "  " + std::to_string(items.size()) + ";\n";
  for (size_t i = 0; i < items.size(); ++i) {
    out += "  ";
    write(items[i]);
    out += i + 1 < items.size() ? ",\n" : ";\n";
  }
}

void Rgb(std::string& out, const Colour& c) { out += Number(c.r) + ";" + Number(c.g) + ";" + Number(c.b) + ";;\n"; }

}  // namespace

std::string XFileText(const std::string& meshName, const MeshBuilder& mesh) {
  // Faces in material order, so that every subset is one run of faces.
  std::vector<MeshBuilder::Triangle> faces = mesh.Triangles();
  // Stable, so triangles of one material keep the order in which the builder gave them.
  std::stable_sort(faces.begin(), faces.end(), [](const auto& a, const auto& b) { return a.material < b.material; });
  const auto& vertices = mesh.Vertices();
  auto writeFaces = [&](std::string& out) {
    List(out, faces, [&](const MeshBuilder::Triangle& f) {
      // The leading 3 is the face's corner count: corners 0, 1 and 2 give "3;0,1,2;", and List
      // adds the separator.
      out += "3;" + std::to_string(f.index[0]) + "," + std::to_string(f.index[1]) + "," + std::to_string(f.index[2]) +
             ";";
    });
  };

  std::string out = "xof 0303txt 0032\n\nMesh " + meshName + " {\n";
  List(out, vertices, [&](const MeshVertex& v) {
    out += Number(v.position.x) + ";" + Number(v.position.y) + ";" + Number(v.position.z) + ";";
  });
  writeFaces(out);
  out += " MeshNormals {\n";
  List(out, vertices, [&](const MeshVertex& v) {
    out += Number(v.normal.x) + ";" + Number(v.normal.y) + ";" + Number(v.normal.z) + ";";
  });
  writeFaces(out);
  out += " }\n MeshTextureCoords {\n";
  List(out, vertices, [&](const MeshVertex& v) { out += Number(v.uv.u) + ";" + Number(v.uv.v) + ";"; });
  out += " }\n MeshMaterialList {\n";
  out += "  " + std::to_string(mesh.Materials().size()) + ";\n";
  std::vector<int> materialOfFace;
  for (const auto& f : faces) materialOfFace.push_back(f.material);
  List(out, materialOfFace, [&](int m) { out += std::to_string(m); });
  for (const XMaterial& m : mesh.Materials()) {
    out += "  Material {\n   ";
    out += Number(m.diffuse.r) + ";" + Number(m.diffuse.g) + ";" + Number(m.diffuse.b) + ";" + Number(m.diffuse.a) +
           ";;\n   " + Number(m.power) + ";\n   ";
    Rgb(out, m.specular);
    out += "   ";
    Rgb(out, m.emissive);
    if (!m.texture.empty()) {
      // Stored as the game names it, one backslash a folder: the loader
      // takes the string as it stands.
      out += "   TextureFilename {\n    \"" + m.texture + "\";\n   }\n";
    }
    out += "  }\n";
  }
  out += " }\n}\n";
  return out;
}

}  // namespace models
