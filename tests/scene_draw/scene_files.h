#pragma once
// Small model and picture files for the drawing layer's tests, written into
// a test folder: a text X file of one triangle per material, each material
// with its colour and, where given, a texture name; a 2 × 2 24-bit BMP.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scene/render_edition.h"
#include "scene/scene_messages.h"

namespace scene_testing {

struct TestMaterial {
  float r = 1, g = 1, b = 1, a = 1;
  std::string texture;  // empty: none
};

inline std::string XFileText(const std::vector<TestMaterial>& materials) {
  const std::size_t n = materials.size();
  std::string x = "xof 0303txt 0032\nMesh Model {\n " + std::to_string(3 * n) + ";\n";
  for (std::size_t i = 0; i < n; ++i) {
    const std::string z = std::to_string(i);
    x += " 0;0;" + z + ";, 0;1;" + z + ";, 1;0;" + z + (i + 1 == n ? ";;\n" : ";,\n");
  }
  x.append(" ").append(std::to_string(n)).append(";\n");
  for (std::size_t i = 0; i < n; ++i)
    x += " 3;" + std::to_string(3 * i) + "," + std::to_string(3 * i + 1) + "," + std::to_string(3 * i + 2) +
         (i + 1 == n ? ";;\n" : ";,\n");
  x += " MeshMaterialList {\n  " + std::to_string(n) + ";\n  " + std::to_string(n) + ";\n";
  for (std::size_t i = 0; i < n; ++i) x += "  " + std::to_string(i) + (i + 1 == n ? ";;\n" : ",\n");
  for (const TestMaterial& m : materials) {
    x += "  Material {\n   " + std::to_string(m.r) + ";" + std::to_string(m.g) + ";" + std::to_string(m.b) + ";" +
         std::to_string(m.a) + ";;\n   0;\n   0;0;0;;\n   0;0;0;;\n";
    // Stored as written: the loader keeps a string's backslashes.
    if (!m.texture.empty()) x += "   TextureFilename { \"" + m.texture + "\"; }\n";
    x += "  }\n";
  }
  x += " }\n}\n";
  return x;
}

// A 2 × 2 picture, every texel of the one colour (0xRRGGBB).
inline std::vector<uint8_t> BmpBytes(uint32_t rgb) {
  std::vector<uint8_t> b;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto put16 = [&](uint32_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
  };
  const uint32_t rowBytes = 8;  // two texels of 3 bytes, padded to 4
  b.push_back('B');
  b.push_back('M');
  put32(54 + 2 * rowBytes);
  put32(0);
  put32(54);
  put32(40);
  put32(2);
  put32(2);
  put16(1);
  put16(24);
  put32(0);
  put32(2 * rowBytes);
  put32(2835);
  put32(2835);
  put32(0);
  put32(0);
  for (int row = 0; row < 2; ++row) {
    for (int t = 0; t < 2; ++t) {
      b.push_back(static_cast<uint8_t>(rgb));
      b.push_back(static_cast<uint8_t>(rgb >> 8));
      b.push_back(static_cast<uint8_t>(rgb >> 16));
    }
    b.push_back(0);
    b.push_back(0);
  }
  return b;
}

// A file under folder by its game name ("data\map.x"), its folders made.
inline void WriteGameFile(const std::filesystem::path& folder, const std::string& gameName,
                          const std::vector<uint8_t>& bytes) {
  std::string name = gameName;
  for (char& c : name)
    if (c == '\\') c = '/';
  const std::filesystem::path path = folder / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteGameFile(const std::filesystem::path& folder, const std::string& gameName, const std::string& text) {
  WriteGameFile(folder, gameName, std::vector<uint8_t>(text.begin(), text.end()));
}

// The mesh number a test model stands for is in its first material's red:
// mesh / 100.
inline float MeshRed(int32_t mesh) { return static_cast<float>(mesh) / 100.0f; }

// Every model of the campaign edition, each one material coloured by its mesh
// number; the board has a second, textured material. With the effect textures.
inline void WriteCampaignFiles(const std::filesystem::path& folder) {
  for (const scene::ModelFile& model : scene::CAMPAIGN_MODEL_FILES) {
    std::vector<TestMaterial> materials{{MeshRed(model.mesh), 0.5f, 0.25f, 1.0f, ""}};
    if (model.mesh == scene::MESH_BOARD) materials.push_back({1, 1, 1, 1, "data\\chart.bmp"});
    WriteGameFile(folder, model.file, XFileText(materials));
  }
  WriteGameFile(folder, "data\\chart.bmp", BmpBytes(0x204080));
  WriteGameFile(folder, "data\\Water.bmp", BmpBytes(0x0000FF));
  WriteGameFile(folder, "data\\Smoke.png", BmpBytes(0x808080));  // a BMP under a PNG's name loads as its bytes say
  WriteGameFile(folder, "data\\EPhal.bmp", BmpBytes(0x000000));
}

// The start-up messages as shown: caption, text (CP932), icon.
struct ShownMessage {
  std::string caption, text;
  scene::MessageIcon icon;
};
class RecordedMessages : public scene::SceneMessages {
 public:
  std::vector<ShownMessage> shown;
  void ShowMessage(std::string_view caption, std::string_view text, scene::MessageIcon icon) override {
    shown.push_back({std::string(caption), std::string(text), icon});
  }
};

}  // namespace scene_testing
