/*
 * Checks the X file reader by decoding a text model, then altered, re-encoded and shortened forms
 * of it. TextToBinary and Compress build the other encodings in memory, and Compress takes either
 * text or binary; Decode hands the bytes to the reader and ExpectSameMesh compares two results.
 * TextToBinary relies on the reader's own XTokenizer, so a change to the token kinds has to be
 * carried over there. Triangle and InFrame put together small models as strings for the frame
 * tests. The last test goes through LoadXFile and real files in a temporary folder.
 */
#include "platform/model/x_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/model/x_tokens.h"
#include "little_endian.h"
#include "process_memory.h"

namespace {

using platform::model::MeshData;
using platform::model::MeshMaterial;
using Bytes = std::vector<uint8_t>;

// Binary mode keeps the bytes as stored. A fixture that cannot be opened gives an empty string,
// which shows up later as a failed decode or replacement.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(KAELMOOR_FIXTURES_DIR) + "/models/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

using test_files::Put16;
using test_files::Put32;

// The binary form of a text X file: names, strings, braces and GUIDs as
// tokens, each run of numbers as one integer or float list.
Bytes TextToBinary(const std::string& text) {
  const Bytes source = ToBytes(text);
  auto tokens = platform::model::XTokenizer::Open(source, nullptr);
  // The header is 16 bytes, and its last field announces 32-bit floats, which is why numbers are
  // narrowed to float below.
  Bytes out = ToBytes("xof 0302bin 0032");
  std::vector<double> run;
  bool runIsFloat = false;
  // Writes the collected numbers as list type, count and values, then empties the run. An empty
  // run writes nothing, so it can be called before every other token.
  auto flush = [&] {
    if (run.empty()) return;
    Put16(out, runIsFloat ? 7 : 6);
    Put32(out, static_cast<uint32_t>(run.size()));
    for (double v : run) {
      if (runIsFloat) {
        // The list holds the bit pattern of the float, not its value as an integer; memcpy takes
        // the bits without breaking the aliasing rules.
        float f = static_cast<float>(v);
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        Put32(out, bits);
      } else {
        Put32(out, static_cast<uint32_t>(v));
      }
    }
    run.clear();
  };
  using platform::model::XTokenKind;
  for (auto token = tokens->Next(); token.kind != XTokenKind::End; token = tokens->Next()) {
    // Separators are skipped without a flush, so "0;1;2;" stays one list of three numbers instead
    // of three lists of one.
    if (token.kind == XTokenKind::Separator) continue;
    if (token.kind == XTokenKind::Number) {
      // The spelling decides the type: "3" goes into an integer list and "3.0" into a float list.
      // A change between the two ends the current list, as a list has one type for all its values.
      const bool isFloat = token.text.find('.') != std::string::npos;
      if (!run.empty() && isFloat != runIsFloat) flush();
      runIsFloat = isFloat;
      run.push_back(token.number);
      continue;
    }
    // The pending numbers go out before the token that follows them, or they would land behind it.
    flush();
    switch (token.kind) {
      case XTokenKind::Name:
      case XTokenKind::String:
        Put16(out, token.kind == XTokenKind::Name ? 1 : 2);
        Put32(out, static_cast<uint32_t>(token.text.size()));
        out.insert(out.end(), token.text.begin(), token.text.end());
        // A string needs a closing token after its characters and a name does not. The text's own
        // separators were skipped above, so it is added here.
        if (token.kind == XTokenKind::String) Put16(out, 0x14);
        break;
      // The id keeps its place and its length of 16 bytes, but its digits are not carried over.
      case XTokenKind::Guid: Put16(out, 5); out.resize(out.size() + 16, 0); break;
      case XTokenKind::OpenBrace: Put16(out, 0x0A); break;
      case XTokenKind::CloseBrace: Put16(out, 0x0B); break;
      default: Put16(out, 0x12); break;
    }
  }
  // Numbers at the very end have no later token to flush them.
  flush();
  return out;
}

// The compressed form of an X file: MSZIP blocks of at most blockBytes, each
// deflated with what came before it as its history.
Bytes Compress(const Bytes& file, size_t blockBytes) {
  // The header stays uncompressed, so the file must have at least 16 bytes. Only the format word
  // at offset 8 changes, to say whether text or binary is packed inside.
  Bytes out(file.begin(), file.begin() + 16);
  std::memcpy(out.data() + 8, file[8] == 'b' ? "bzip" : "tzip", 4);
  // The size stored here is that of the whole unpacked file, its 16 header bytes included.
  Put32(out, static_cast<uint32_t>(file.size()));
  for (size_t at = 16; at < file.size(); at += blockBytes) {
    const size_t size = std::min(blockBytes, file.size() - at);
    z_stream stream{};
    // Negative window bits make zlib write a raw deflate stream, without its own header and
    // checksum; an MSZIP block starts with the letters CK instead.
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // Deflate can look back at most 32768 bytes, and the header is never part of the history. With
    // blocks of 100 bytes the first has no history, the second 100 bytes and the third 200.
    const size_t history = std::min<size_t>(at - 16, 32768);
    if (history > 0) deflateSetDictionary(&stream, file.data() + at - history, static_cast<uInt>(history));
    // Room for the worst case lets one deflate call with Z_FINISH complete the stream; the block
    // is cut to the bytes really written afterwards.
    Bytes block(deflateBound(&stream, size) + 16);
    stream.next_in = const_cast<Bytef*>(file.data() + at);
    stream.avail_in = static_cast<uInt>(size);
    stream.next_out = block.data();
    stream.avail_out = static_cast<uInt>(block.size());
    deflate(&stream, Z_FINISH);
    block.resize(stream.total_out);
    deflateEnd(&stream);
    // Both sizes are 16-bit fields, so blockBytes must fit one. The packed size also counts the
    // two letters CK, hence the 2 added to it.
    Put16(out, static_cast<uint32_t>(size));
    Put16(out, static_cast<uint32_t>(block.size() + 2));
    out.push_back('C');
    out.push_back('K');
    out.insert(out.end(), block.begin(), block.end());
  }
  return out;
}

std::optional<MeshData> Decode(const Bytes& bytes, std::string* error = nullptr) {
  return platform::model::DecodeXFile(bytes, error);
}

void ExpectColour(const platform::model::ColourValue& c, float r, float g, float b, float a) {
  EXPECT_FLOAT_EQ(c.r, r);
  EXPECT_FLOAT_EQ(c.g, g);
  EXPECT_FLOAT_EQ(c.b, b);
  EXPECT_FLOAT_EQ(c.a, a);
}

// The size assertions come first because they end this helper before it can index past the shorter
// list. Of the materials, the diffuse colour and the texture name are compared.
void ExpectSameMesh(const MeshData& a, const MeshData& b) {
  ASSERT_EQ(a.vertices.size(), b.vertices.size());
  for (size_t i = 0; i < a.vertices.size(); ++i) {
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(a.vertices[i].position[k], b.vertices[i].position[k]);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(a.vertices[i].normal[k], b.vertices[i].normal[k]);
    for (int k = 0; k < 2; ++k) EXPECT_FLOAT_EQ(a.vertices[i].uv[k], b.vertices[i].uv[k]);
  }
  EXPECT_EQ(a.subsets, b.subsets);
  ASSERT_EQ(a.materials.size(), b.materials.size());
  for (size_t i = 0; i < a.materials.size(); ++i) {
    const MeshMaterial& m = b.materials[i];
    ExpectColour(a.materials[i].diffuse, m.diffuse.r, m.diffuse.g, m.diffuse.b, m.diffuse.a);
    EXPECT_EQ(a.materials[i].textureFile, m.textureFile);
  }
}

TEST(XFile, ReadsMeshAsStoredWithOneSubsetPerListedMaterial) {
  std::string error;
  std::optional<MeshData> mesh = Decode(ToBytes(ReadFixture("hull.x")), &error);
  ASSERT_TRUE(mesh) << error;

  // The list is { Green }, Blue, { Red }: each reference takes the material
  // of its name, whatever its place in the file.
  ASSERT_EQ(mesh->materials.size(), 3u);
  const MeshMaterial& green = mesh->materials[0];
  ExpectColour(green.diffuse, 0, 1, 0, 0.5f);
  ExpectColour(green.emissive, 0.1f, 0.2f, 0.3f, 1);
  EXPECT_EQ(green.textureFile, "data\\Hull.bmp");
  ExpectColour(mesh->materials[1].diffuse, 0, 0, 1, 1);
  EXPECT_EQ(mesh->materials[1].textureFile, "");
  const MeshMaterial& red = mesh->materials[2];
  ExpectColour(red.diffuse, 1, 0, 0, 1);
  EXPECT_FLOAT_EQ(red.power, 5);
  ExpectColour(red.specular, 0.5f, 0.5f, 0.5f, 1);
  EXPECT_EQ(red.textureFile, "");

  // The quad (material 2) as a fan in its stored, clockwise order; the
  // triangle (material 0); nothing for Blue.
  ASSERT_EQ(mesh->subsets.size(), 3u);
  EXPECT_EQ(mesh->subsets[2], (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
  // In the file this face names vertices 3, 2 and 4. The first two were already used by the quad
  // with another normal, so they are added again as 4 and 5: five stored vertices become seven.
  EXPECT_EQ(mesh->subsets[0], (std::vector<uint32_t>{4, 5, 6}));
  EXPECT_TRUE(mesh->subsets[1].empty());

  // Positions, normals and texture coordinates unchanged: the corners the
  // two faces share are two vertices each, since their normals differ.
  ASSERT_EQ(mesh->vertices.size(), 7u);
  const float positions[7][3] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 1}};
  const float normals[7][3] = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
  const float uvs[7][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 0}, {0.5f, 0.5f}};
  for (size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(mesh->vertices[i].position[k], positions[i][k]);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(mesh->vertices[i].normal[k], normals[i][k]);
    for (int k = 0; k < 2; ++k) EXPECT_FLOAT_EQ(mesh->vertices[i].uv[k], uvs[i][k]);
  }
}

TEST(XFile, BinaryAndCompressedFilesGiveTheSameModel) {
  const std::string text = ReadFixture("hull.x");
  std::optional<MeshData> expected = Decode(ToBytes(text));
  ASSERT_TRUE(expected);
  const Bytes binary = TextToBinary(text);
  // Small blocks make tokens straddle block borders and make later blocks depend on the history of
  // earlier ones; one large block tests neither.
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"binary", binary},
      {"compressed text, one block", Compress(ToBytes(text), 32768)},
      {"compressed text, blocks of 100 bytes", Compress(ToBytes(text), 100)},
      {"compressed binary, blocks of 64 bytes", Compress(binary, 64)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    std::optional<MeshData> mesh = Decode(c.file, &error);
    ASSERT_TRUE(mesh) << error;
    ExpectSameMesh(*mesh, *expected);
  }
}

TEST(XFile, FramesPlaceMeshesAndMissingPartsAreFilledIn) {
  std::string error;
  std::optional<MeshData> mesh = Decode(ToBytes(ReadFixture("frames.x")), &error);
  ASSERT_TRUE(mesh) << error;
  ASSERT_EQ(mesh->materials.size(), 2u);
  ExpectColour(mesh->materials[0].diffuse, 1, 1, 1, 1);  // no material list: opaque white
  ExpectColour(mesh->materials[1].diffuse, 1, 0, 0, 1);
  // The second mesh's indices are shifted by the three vertices of the first, and its material
  // follows the first mesh's default one.
  EXPECT_EQ(mesh->subsets, (std::vector<std::vector<uint32_t>>{{0, 1, 2}, {3, 4, 5}}));
  ASSERT_EQ(mesh->vertices.size(), 6u);
  // No normals in the file: the clockwise triangle faces -z, towards the viewer.
  for (const auto& vertex : mesh->vertices) {
    EXPECT_FLOAT_EQ(vertex.normal[0], 0);
    EXPECT_FLOAT_EQ(vertex.normal[1], 0);
    EXPECT_FLOAT_EQ(vertex.normal[2], -1);
  }
  // The inner frame scales by 2 and lifts by 5, the outer moves by 10 in x.
  const float placed[3][3] = {{10, 5, 0}, {10, 7, 0}, {12, 5, 0}};
  // The second mesh starts at vertex 3. A corner at y = 1 is scaled first and lifted after, 1 × 2
  // + 5 = 7; the other order would give 12.
  for (size_t i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(mesh->vertices[3 + i].position[k], placed[i][k]);
}

// Changes the first occurrence only. If the pattern is absent, the test is marked failed, so an
// edited fixture cannot quietly leave a case testing the unaltered text.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(XFile, NamesMayBeginWithADigit) {
  const std::string hull = ReadFixture("hull.x");
  // The definition and the reference are renamed together, so the lookup by name must still
  // succeed. The name 22 below consists of digits alone and could be taken for a number.
  std::string renamed = Replaced(Replaced(hull, "Material Red {", "Material 1Red {"), "{ Red }", "{ 1Red }");
  renamed = Replaced(Replaced(renamed, "Material Green {", "Material 22 {"), "{ Green }", "{ 22 }");
  std::string error;
  std::optional<MeshData> mesh = Decode(ToBytes(renamed), &error);
  ASSERT_TRUE(mesh) << error;
  ExpectSameMesh(*mesh, *Decode(ToBytes(hull)));
}

// One triangle, with a normal for each corner when normal is given.
std::string Triangle(const std::string& name, const std::string& normal = "") {
  std::string mesh = "Mesh " + name + " {\n 3;\n 0;0;0;, 0;1;0;, 1;0;0;;\n 1;\n 3;0,1,2;;\n";
  // One normal is stored and all three corners refer to it as number 0. The normals repeat the
  // face list, with a face of the same size.
  if (!normal.empty()) mesh += " MeshNormals {\n  1;\n  " + normal + ";;\n  1;\n  3;0,0,0;;\n }\n";
  return mesh + "}\n";
}

// The matrix is 16 numbers row by row, with the translation in the last row: "10,0,0,1" there
// moves the content by 10 in x.
std::string InFrame(const std::string& matrix, const std::string& content) {
  return "Frame F {\n FrameTransformMatrix {\n  " + matrix + ";;\n }\n " + content + "}\n";
}

TEST(XFile, NormalsTurnAsTheirSurfaceUnderAFrameAndKeepTheirLength) {
  // Normals go through the inverse transpose and then get their stored length back. For y scaled
  // by 4, (0, -0.7071, 0.7071) becomes (0, -0.1768, 0.7071) of length 0.7289, and dividing by that
  // gives (0, -0.2425, 0.9701). The quarter turn also has a translation of 5, which must not touch
  // a normal.
  const struct {
    const char* name;
    const char* matrix;
    const char* stored;
    float expected[3];
  } cases[] = {
      {"y scaled by 4", "1,0,0,0, 0,4,0,0, 0,0,1,0, 0,0,0,1", "0;-0.707107;0.707107", {0, -0.242536f, 0.970143f}},
      {"x mirrored", "-1,0,0,0, 0,1,0,0, 0,0,1,0, 0,0,0,1", "0.6;0.8;0", {-0.6f, 0.8f, 0}},
      {"turned a quarter about z and doubled", "0,2,0,0, -2,0,0,0, 0,0,2,0, 5,5,5,1", "1;0;0", {0, 1, 0}},
      {"a normal of length 2, all scaled by 3", "3,0,0,0, 0,3,0,0, 0,0,3,0, 0,0,0,1", "0;0;2", {0, 0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    std::optional<MeshData> mesh =
        Decode(ToBytes("xof 0303txt 0032\n" + InFrame(c.matrix, Triangle("T", c.stored))), &error);
    ASSERT_TRUE(mesh) << error;
    ASSERT_EQ(mesh->vertices.size(), 3u);
    // The matrices and normals are written with about six decimals, so exact equality cannot be
    // expected.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(mesh->vertices[0].normal[k], c.expected[k], 1e-5) << k;
  }
}

TEST(XFile, AMeshAFrameNamesIsPlacedByThatFrame) {
  const std::string file = "xof 0303txt 0032\n" + Triangle("Hull") +
                           InFrame("1,0,0,0, 0,1,0,0, 0,0,1,0, 10,0,0,1", "{ Hull }\n") + Triangle("Other");
  std::string error;
  std::optional<MeshData> mesh = Decode(ToBytes(file), &error);
  ASSERT_TRUE(mesh) << error;
  // The named mesh where the frame puts it (and not at the origin as well), then the other one.
  const float placed[6][3] = {{10, 0, 0}, {10, 1, 0}, {11, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  // Two meshes of three corners each; nine vertices would mean that Hull was placed twice.
  ASSERT_EQ(mesh->vertices.size(), 6u);
  for (size_t i = 0; i < 6; ++i)
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(mesh->vertices[i].position[k], placed[i][k]) << i << "," << k;
}

TEST(XFile, AClassIdStandsFirstInsideAnObjectsBraces) {
  const std::string hull = ReadFixture("hull.x");
  const std::string guid = "<3D82AB44-62DA-11cf-AB39-0020AF71E433>";
  std::string error;
  std::optional<MeshData> inside = Decode(ToBytes(Replaced(hull, "Mesh Hull {", "Mesh Hull {\n " + guid)), &error);
  ASSERT_TRUE(inside) << error;
  ExpectSameMesh(*inside, *Decode(ToBytes(hull)));
  // The same place is accepted in the binary form. The two cases after it put the id before the
  // brace and among the vertex numbers, where it is refused.
  EXPECT_TRUE(Decode(TextToBinary(Replaced(hull, "Mesh Hull {", "Mesh Hull { " + guid)), &error)) << error;
  EXPECT_FALSE(Decode(ToBytes(Replaced(hull, "Mesh Hull {", "Mesh Hull " + guid + " {"))));
  EXPECT_FALSE(Decode(ToBytes(Replaced(hull, "0.000000;1.000000;0.000000;,", guid + " 0.000000;1.000000;0.000000;,"))));
}

TEST(XFile, AFaceOfTwoCornersHasNoAreaAndMakesNoTriangle) {
  const std::string hull = ReadFixture("hull.x");
  std::string error;
  // The face and its normal face shrink together, since faces whose sizes differ between the two
  // lists are refused.
  std::optional<MeshData> mesh = Decode(ToBytes(Replaced(Replaced(hull, "3;3,2,4;;", "2;3,2;;"), "3;1,1,1;;", "2;1,1;;")), &error);
  ASSERT_TRUE(mesh) << error;
  ASSERT_EQ(mesh->subsets.size(), 3u);
  EXPECT_EQ(mesh->subsets[2], (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
  EXPECT_TRUE(mesh->subsets[0].empty());
  // Only the quad's four corners remain: the dropped face leaves no vertices behind, though its
  // material keeps an empty subset.
  EXPECT_EQ(mesh->vertices.size(), 4u);
}

TEST(XFile, AModelThereIsNoMemoryForIsRefused) {
  if (test_memory::kAddressSanitizer) GTEST_SKIP() << "the address space cannot be limited under AddressSanitizer";
  // 16 MB of vertices, which take several times that once read: more than the room left.
  std::string file = "xof 0303txt 0032\nMesh {\n 2000001;\n";
  // Each line is 8 bytes, which makes the 16 MB. The last vertex is added after the loop because
  // it closes the list with two semicolons, bringing the count to 2000001.
  for (int i = 0; i < 2000000; ++i) file += "0;0;0;,\n";
  file += "0;0;0;;\n 1;\n 3;0,1,2;;\n}\n";
  const Bytes bytes = ToBytes(file);
  std::string error;
  // Decoding with enough room first shows that the file itself is valid, so the refusal below can
  // only come from the limit.
  ASSERT_TRUE(Decode(bytes, &error)) << error;
  // The statement runs in a child process, so the lowered limit ends with it and the later tests
  // keep their memory. The child's error string is not visible here; the exit code carries the
  // verdict.
  EXPECT_EXIT(
      {
        test_memory::LimitAddressSpace(32u << 20);
        const bool refused = !Decode(bytes, &error) && error == "X: out of memory";
        std::_Exit(refused ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST(XFile, RefusesFilesThatDoNotHoldTogether) {
  const std::string hull = ReadFixture("hull.x");
  std::string deep = "xof 0302txt 0032\n";
  for (int i = 0; i < 40; ++i) deep += "Frame {\n";
  // As many braces close as were opened, so the file is not merely cut short.
  deep += std::string(40, '}');
  // The cases made with Replaced change one place in a model that otherwise decodes, so the
  // refusal comes from that change. The model has five vertices, numbered 0 to 4, which makes 5
  // the first index outside.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"a face names the vertex after the last", Replaced(hull, "3;3,2,4;;", "3;3,2,5;;")},
      {"a normal index beyond the normals", Replaced(hull, "3;1,1,1;;", "3;1,1,2;;")},
      {"normal faces of other sizes", Replaced(hull, "3;1,1,1;;", "4;1,1,1,1;;")},
      {"fewer texture coordinates than vertices", Replaced(hull, "MeshTextureCoords {\n  5;", "MeshTextureCoords {\n  4;")},
      {"a face names a material beyond the list", Replaced(hull, "  2,\n  0;;", "  3,\n  0;;")},
      {"more materials said than listed", Replaced(hull, "  3;\n  2;\n  2,", "  4;\n  2;\n  2,")},
      {"a reference to no material", Replaced(hull, "{ Red }", "{ Rouge }")},
      {"a string not closed", Replaced(hull, "\"data\\Hull.bmp\";", "\"data\\Hull.bmp;")},
      {"a material of ten numbers", Replaced(hull, " 5.000000;\n", "")},
      {"an unknown float size", Replaced(hull, "0032", "0016")},
      {"an unknown format", Replaced(hull, "txt ", "zip ")},
      {"no mesh", "xof 0302txt 0032\nMaterial M { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; }\n"},
      {"frames nested beyond reason", deep},
  };
  for (const auto& c : cases) {
    // A fresh string for each case keeps an earlier message from passing for this one. Searching
    // backwards from position 0 tests whether the message begins with the prefix.
    std::string error;
    EXPECT_FALSE(Decode(ToBytes(c.text), &error)) << c.name;
    EXPECT_EQ(error.rfind("X: ", 0), 0u) << c.name << ": " << error;
  }
}

TEST(XFile, RefusesEveryFileCutShort) {
  const std::string text = ReadFixture("hull.x");
  const Bytes binary = TextToBinary(text);
  // With blocks of 64 bytes the cuts fall inside the header, the size fields and the packed data,
  // and also exactly between two complete blocks.
  const Bytes compressed = Compress(binary, 64);
  // A text cut behind its last brace would still be a complete model, so the text cuts stop before
  // it. The other two forms are tried at every length below the full one.
  const size_t lastBrace = text.rfind('}');
  for (size_t length = 0; length < lastBrace; ++length)
    EXPECT_FALSE(Decode(ToBytes(text.substr(0, length)))) << "text cut at " << length;
  for (size_t length = 0; length < binary.size(); ++length)
    EXPECT_FALSE(Decode(Bytes(binary.begin(), binary.begin() + length))) << "binary cut at " << length;
  for (size_t length = 0; length < compressed.size(); ++length)
    EXPECT_FALSE(Decode(Bytes(compressed.begin(), compressed.begin() + length))) << "compressed cut at " << length;
}

class XFileOnDiskTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folders.
    folder_ = std::filesystem::temp_directory_path() / ("x_file_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_ / "Data");
    std::filesystem::create_directories(folder_ / "run");
    // The names on disk differ in case from those the test asks for. The temporary stream closes
    // at the end of the statement, so the content is written before anything reads it.
    std::ofstream(folder_ / "Data" / "Hull.X") << ReadFixture("hull.x");
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

TEST_F(XFileOnDiskTest, FindsGameNamesAndSaysWhenThereIsNoFile) {
  std::string error;
  EXPECT_TRUE(platform::model::LoadXFile("data\\hull.x", &error, folder_)) << error;
  // The path climbs from run to its parent and then down into the data folder. Without the leading
  // dots, the next call looks inside run itself, which is empty, and must not fall back to the
  // parent.
  EXPECT_TRUE(platform::model::LoadXFile("..\\data\\hull.x", &error, folder_ / "run")) << error;
  EXPECT_FALSE(platform::model::LoadXFile("data\\hull.x", &error, folder_ / "run"));
  EXPECT_EQ(error.rfind("no such file", 0), 0u) << error;
  std::ofstream(folder_ / "Data" / "Broken.x") << "xof 0302txt 0032\nMesh {";
  EXPECT_FALSE(platform::model::LoadXFile("data\\broken.x", &error, folder_));
  // A file that is found but cannot be decoded is reported under the name that was asked for,
  // followed by the decoder's own message.
  EXPECT_EQ(error.rfind("data\\broken.x: X: ", 0), 0u) << error;
}

}  // namespace
