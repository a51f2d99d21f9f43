/*
 * Turns the object tree that ReadXObjects makes of an X file into one merged MeshData. MeshBuilder
 * first walks the whole tree to note named materials and meshes, then takes the top-level objects
 * in file order, multiplying frame transforms on the way down to each mesh. A mesh's flat number
 * list is read through Members, and its triangles go into the subsets of the materials it appends.
 * The first failure stops the walk, and Finish then gives that reason instead of a model.
 */
#include "platform/model/x_file.h"

#include <array>
#include <cmath>
#include <map>
#include <new>
#include <set>
#include <unordered_map>

#include "platform/files/read_game_file.h"
#include "platform/model/x_objects.h"

namespace platform::model {

namespace {

constexpr size_t kMaxModelFileBytes = 64u << 20;
// Marks a corner without a stored normal in the vertex key. ReadFaces keeps a stored index below
// its limit, itself a uint32_t, so no real index reaches this value.
constexpr uint32_t kNoNormal = UINT32_MAX;

using Matrix = std::array<double, 16>;  // row-major, row vectors: v' = v × M
constexpr Matrix kIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Row vectors make a act first. With a moving x by 5 and b doubling x, the point x = 1 goes to 6
// and then 12; the other order would give 7.
Matrix Multiply(const Matrix& a, const Matrix& b) {
  Matrix product{};
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      for (int k = 0; k < 4; ++k) product[row * 4 + column] += a[row * 4 + k] * b[k * 4 + column];
  return product;
}

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

// w is 1 for a point, which takes up the translation in m[12] to m[14], and 0 for a direction,
// which must not. The fourth column is ignored, so m is taken to be affine.
Vec3 TransformPoint(const Vec3& v, const Matrix& m, double w) {
  return {v.x * m[0] + v.y * m[4] + v.z * m[8] + w * m[12], v.x * m[1] + v.y * m[5] + v.z * m[9] + w * m[13],
          v.x * m[2] + v.y * m[6] + v.z * m[10] + w * m[14]};
}

double Length(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

Vec3 WithLength(const Vec3& v, double length) {
  const double now = Length(v);
  return now > 0 ? Vec3{v.x * length / now, v.y * length / now, v.z * length / now} : v;
}

Vec3 Normalised(const Vec3& v) { return WithLength(v, 1); }

// What carries normals where world carries points: the inverse transpose of
// its upper 3 x 3, here its cofactors (the inverse transpose times the
// determinant) with the determinant's sign, since only the direction counts.
Matrix NormalMatrixOf(const Matrix& world) {
  // Wrapping the indices round at 3 gives each cofactor its sign without a separate step: row 0,
  // column 1 yields (1,2) × (2,0) - (1,0) × (2,2).
  auto at = [&](int row, int column) { return world[(row % 3) * 4 + column % 3]; };
  Matrix cofactors{};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      cofactors[row * 4 + column] = at(row + 1, column + 1) * at(row + 2, column + 2) -
                                    at(row + 1, column + 2) * at(row + 2, column + 1);
  // A world that doubles x gives cofactors 1, 2, 2 on the diagonal, so the normal (1, 1, 0) turns
  // to (1, 2, 0). A mirror in x gives 1, -1, -1 and a determinant of -1; the flip makes that -1,
  // 1, 1, so only a normal's x changes sign.
  const double determinant = at(0, 0) * cofactors[0] + at(0, 1) * cofactors[1] + at(0, 2) * cofactors[2];
  if (determinant < 0)
    for (double& value : cofactors) value = -value;
  return cofactors;
}

// Reads an object's members in order.
class Members {
 public:
  explicit Members(const std::vector<double>& numbers) : numbers_(numbers) {}

  // A whole number, at most limit.
  bool Whole(uint32_t& value, uint64_t limit) {
    if (at_ >= numbers_.size()) return false;
    const double number = numbers_[at_++];
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    // The test must come before the cast, since converting a double that uint32_t cannot hold is
    // undefined.
    if (!(number >= 0 && number <= static_cast<double>(limit)) || number != std::floor(number)) return false;
    value = static_cast<uint32_t>(number);
    return true;
  }
  // A count of items of perItem members each, that the members left can hold.
  bool Count(uint32_t& value, size_t perItem) { return Whole(value, Left() / perItem); }
  bool Float(double& value) {
    if (at_ >= numbers_.size()) return false;
    value = numbers_[at_++];
    return true;
  }
  bool Vector(Vec3& v) { return Float(v.x) && Float(v.y) && Float(v.z); }
  bool Colour(ColourValue& c, bool alpha) {
    double r, g, b, a = 1;
    if (!Float(r) || !Float(g) || !Float(b) || (alpha && !Float(a))) return false;
    c = {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)};
    return true;
  }
  size_t Left() const { return numbers_.size() - at_; }

 private:
  const std::vector<double>& numbers_;
  size_t at_ = 0;
};

using Faces = std::vector<std::vector<uint32_t>>;

// nFaces; then each face: nIndices; indices, each below indexLimit.
bool ReadFaces(Members& in, uint32_t indexLimit, Faces& faces) {
  uint32_t count;
  // The count is held to the numbers left before anything is resized, so a short file cannot ask
  // for a huge list. A face takes at least one number, its own corner count.
  if (!in.Count(count, 1)) return false;
  faces.resize(count);
  for (std::vector<uint32_t>& face : faces) {
    uint32_t corners;
    if (!in.Count(corners, 1)) return false;
    face.resize(corners);
    // With nothing to index, a face that has a corner fails at once; the test also keeps
    // indexLimit - 1 from wrapping round to the largest uint32_t.
    for (uint32_t& index : face)
      if (indexLimit == 0 || !in.Whole(index, indexLimit - 1)) return false;
  }
  return true;
}

// nVectors; then the vectors.
bool ReadVectors(Members& in, std::vector<Vec3>& vectors) {
  uint32_t count;
  if (!in.Count(count, 3)) return false;
  vectors.resize(count);
  for (Vec3& v : vectors) in.Vector(v);
  return true;
}

const XObject* FirstChild(const XObject& object, std::string_view type, std::string_view otherSpelling = {}) {
  for (const XObject& child : object.children)
    if (child.type == type || (!otherSpelling.empty() && child.type == otherSpelling)) return &child;
  return nullptr;
}

class MeshBuilder {
 public:
  // The whole tree is collected before any mesh is placed, so a frame or material list may name an
  // object that comes later in the file.
  explicit MeshBuilder(const std::vector<XObject>& file) {
    for (const XObject& object : file) Collect(object);
  }

  // A top-level mesh that a frame names is placed by that frame only.
  bool AddTopLevel(const XObject& object) {
    if (object.type == "Mesh" && !object.name.empty() && framedMeshes_.contains(object.name)) return true;
    return AddObject(object, kIdentity);
  }

  // Moves the model out, so it is meant to be called once, after the last object.
  std::optional<MeshData> Finish(std::string* error) {
    if (error_.empty() && mesh_.subsets.empty()) Fail("no mesh in the file");
    if (!error_.empty()) {
      if (error) *error = "X: " + error_;
      return std::nullopt;
    }
    return std::move(mesh_);
  }

 private:
  bool AddObject(const XObject& object, const Matrix& world) {
    if (object.type == "Mesh") return AddMesh(object, world);
    if (object.type != "Frame") return true;
    Matrix local = kIdentity;
    if (const XObject* transform = FirstChild(object, "FrameTransformMatrix")) {
      if (transform->numbers.size() != 16) return Fail("a frame transform is not 16 numbers");
      std::copy(transform->numbers.begin(), transform->numbers.end(), local.begin());
    }
    const Matrix frameWorld = Multiply(local, world);
    for (const XObject& child : object.children) {
      // A reference that names no mesh (another kind of object) places nothing.
      const XObject* placed = &child;
      if (child.IsReference()) {
        // Only meshes are looked up here, and AddMesh leads to no further frames, so references
        // cannot form a loop. A mesh named by two frames is built twice, once under each.
        auto found = namedMeshes_.find(child.name);
        if (found == namedMeshes_.end()) continue;
        placed = found->second;
      }
      if (!AddObject(*placed, frameWorld)) return false;
    }
    return true;
  }

  bool Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    return false;
  }

  // The named materials and meshes, and the names of the meshes frames refer to.
  void Collect(const XObject& object) {
    // emplace leaves an existing entry alone, so of several objects of a kind with one name the
    // first in the file is used.
    if (object.type == "Material" && !object.name.empty()) namedMaterials_.emplace(object.name, &object);
    if (object.type == "Mesh" && !object.name.empty()) namedMeshes_.emplace(object.name, &object);
    for (const XObject& child : object.children) {
      if (object.type == "Frame" && child.IsReference()) framedMeshes_.insert(child.name);
      Collect(child);
    }
  }

  // Material { face colour RGBA; power; specular RGB; emissive RGB; [TextureFilename { "name"; }] },
  // or a reference to one by its name.
  bool ReadMaterial(const XObject& entry, MeshMaterial& material) {
    const XObject* object = &entry;
    if (entry.IsReference()) {
      auto found = namedMaterials_.find(entry.name);
      if (found == namedMaterials_.end()) return Fail("a material list names an unknown material " + entry.name);
      object = found->second;
    }
    Members in(object->numbers);
    double power;
    if (in.Left() != 11 || !in.Colour(material.diffuse, true) || !in.Float(power) ||
        !in.Colour(material.specular, false) || !in.Colour(material.emissive, false))
      return Fail("a material is not 11 numbers");
    material.power = static_cast<float>(power);
    if (const XObject* texture = FirstChild(*object, "TextureFilename", "TextureFileName")) {
      if (texture->strings.size() != 1) return Fail("a texture file name is not one string");
      material.textureFile = texture->strings[0];
    }
    return true;
  }

  // Each face's material, and the materials appended to the model's.
  bool ReadMaterialList(const XObject* list, size_t faceCount, std::vector<uint32_t>& faceMaterials) {
    if (!list) {
      mesh_.materials.emplace_back().diffuse = {1, 1, 1, 1};
      faceMaterials.assign(faceCount, 0);
      return true;
    }
    Members in(list->numbers);
    uint32_t materialCount, indexCount;
    // materialCount may be any uint32_t here because nothing is sized by it; it bounds the face
    // indices and is compared at the end with the materials really listed.
    if (!in.Whole(materialCount, UINT32_MAX) || !in.Count(indexCount, 1) || in.Left() != indexCount ||
        indexCount > faceCount || (indexCount == 0 && faceCount > 0))
      return Fail("a material list's face count does not match its mesh");
    // With five faces and the indices 0, 2 the result is 0, 2, 2, 2, 2. The indices count from the
    // start of this list, not of the model's materials.
    faceMaterials.resize(faceCount);
    for (uint32_t i = 0; i < indexCount; ++i)
      if (materialCount == 0 || !in.Whole(faceMaterials[i], materialCount - 1))
        return Fail("a face names a material beyond the list");
    // Faces past the last index given keep the last material given.
    for (size_t i = indexCount; i < faceCount; ++i) faceMaterials[i] = faceMaterials[indexCount - 1];
    size_t listed = 0;
    for (const XObject& child : list->children) {
      if (!child.IsReference() && child.type != "Material") continue;
      // The new material is filled in place; ReadMaterial adds nothing to the vector, so the
      // reference stays valid.
      if (!ReadMaterial(child, mesh_.materials.emplace_back())) return false;
      ++listed;
    }
    if (listed != materialCount) return Fail("a material list does not hold as many materials as it says");
    return true;
  }

  // Mesh { nVertices; vertices; nFaces; faces; [MeshNormals] [MeshTextureCoords] [MeshMaterialList] }
  bool AddMesh(const XObject& object, const Matrix& world) {
    Members in(object.numbers);
    std::vector<Vec3> positions;
    Faces faces;
    if (!ReadVectors(in, positions)) return Fail("a mesh's vertex count does not match its vertices");
    // Moved before any normals are worked out, so SmoothNormals sees the placed surface and its
    // result needs no transform.
    for (Vec3& position : positions) position = TransformPoint(position, world, 1);
    const uint32_t vertexCount = static_cast<uint32_t>(positions.size());
    // A face of fewer than three corners has no area: it makes no triangle.
    if (!ReadFaces(in, vertexCount, faces) || in.Left() != 0)
      return Fail("a mesh's faces do not match its vertices");

    // MeshNormals { nNormals; normals; nFaceNormals; faces of normal indices }
    std::vector<Vec3> normals;
    // Stays empty when the mesh has no MeshNormals, which is how the corner lambda below knows to
    // use the smooth normals.
    Faces normalFaces;
    if (const XObject* list = FirstChild(object, "MeshNormals")) {
      Members normalsIn(list->numbers);
      if (!ReadVectors(normalsIn, normals)) return Fail("a mesh's normal count does not match its normals");
      // Under a frame that scales, turned as the surface turns and at their stored length.
      const Matrix normalMatrix = NormalMatrixOf(world);
      for (Vec3& normal : normals) normal = WithLength(TransformPoint(normal, normalMatrix, 0), Length(normal));
      if (!ReadFaces(normalsIn, static_cast<uint32_t>(normals.size()), normalFaces) || normalsIn.Left() != 0 ||
          normalFaces.size() != faces.size())
        return Fail("a mesh's normal faces do not match its faces");
      // Corner i of face f later takes normal normalFaces[f][i], so both lists must agree face by
      // face and corner by corner.
      for (size_t f = 0; f < faces.size(); ++f)
        if (normalFaces[f].size() != faces[f].size()) return Fail("a mesh's normal faces do not match its faces");
    } else {
      normals = SmoothNormals(positions, faces);
    }

    // MeshTextureCoords { nTextureCoords; u; v; ... } one per vertex.
    std::vector<std::array<float, 2>> uvs(vertexCount, {0.0f, 0.0f});
    if (const XObject* list = FirstChild(object, "MeshTextureCoords")) {
      Members uvIn(list->numbers);
      uint32_t uvCount;
      if (!uvIn.Count(uvCount, 2) || uvCount != vertexCount || uvIn.Left() != 2ull * uvCount)
        return Fail("a mesh's texture coordinates do not match its vertices");
      for (std::array<float, 2>& uv : uvs) {
        double u = 0, v = 0;
        uvIn.Float(u);
        uvIn.Float(v);
        uv = {static_cast<float>(u), static_cast<float>(v)};
      }
    }

    // Must be taken before ReadMaterialList appends. If the model already has 3 materials and this
    // mesh brings 2, its material 1 becomes subset 4; the resize adds empty subsets and keeps the
    // earlier ones.
    const size_t firstMaterial = mesh_.materials.size();
    std::vector<uint32_t> faceMaterials;
    if (!ReadMaterialList(FirstChild(object, "MeshMaterialList"), faces.size(), faceMaterials)) return false;
    mesh_.subsets.resize(mesh_.materials.size());

    // One vertex per pair of position and normal that the faces use.
    std::unordered_map<uint64_t, uint32_t> vertexOf;
    // The position fills the key's high half and the normal its low half; texture coordinates go
    // with the position and need no part in it. A cube of 8 positions and 6 face normals has 24
    // pairs and gives 24 vertices. A position that no triangle uses yields none.
    auto vertex = [&](uint32_t position, uint32_t normal) {
      const uint64_t key = static_cast<uint64_t>(position) << 32 | normal;
      auto [found, added] = vertexOf.emplace(key, static_cast<uint32_t>(mesh_.vertices.size()));
      if (added) {
        const Vec3& p = positions[position];
        const Vec3& n = normals[normal == kNoNormal ? position : normal];
        mesh_.vertices.push_back({{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)},
                                  {static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z)},
                                  {uvs[position][0], uvs[position][1]}});
      }
      return found->second;
    };
    for (size_t f = 0; f < faces.size(); ++f) {
      std::vector<uint32_t>& subset = mesh_.subsets[firstMaterial + faceMaterials[f]];
      const std::vector<uint32_t>& face = faces[f];
      auto corner = [&](size_t i) { return vertex(face[i], normalFaces.empty() ? kNoNormal : normalFaces[f][i]); };
      // A fan about corner 0: four corners give 0, 1, 2 and 0, 2, 3, keeping the stored winding.
      // Comparing i + 1 with the size, not i with size - 1, keeps an empty face from wrapping
      // round.
      for (size_t i = 1; i + 1 < face.size(); ++i) {
        subset.push_back(corner(0));
        subset.push_back(corner(i));
        subset.push_back(corner(i + 1));
      }
    }
    return true;
  }

  // Per position, the normalised sum of the normals of the triangles around
  // it (weighted by their area); a triangle's front is the side from which
  // its corners run clockwise, as the original device drew them.
  static std::vector<Vec3> SmoothNormals(const std::vector<Vec3>& positions, const Faces& faces) {
    std::vector<Vec3> normals(positions.size());
    for (const std::vector<uint32_t>& face : faces) {
      for (size_t i = 1; i + 1 < face.size(); ++i) {
        const Vec3& a = positions[face[0]];
        const Vec3& b = positions[face[i]];
        const Vec3& c = positions[face[i + 1]];
        const Vec3 ab{b.x - a.x, b.y - a.y, b.z - a.z};
        const Vec3 ac{c.x - a.x, c.y - a.y, c.z - a.z};
        // The cross product's length is twice the triangle's area, which gives the weighting. For
        // a = (0, 0, 0), b = (0, 1, 0), c = (1, 0, 0) it is (0, 0, -1), towards a viewer on the
        // negative z side, who sees the corners run clockwise.
        const Vec3 n{ab.y * ac.z - ab.z * ac.y, ab.z * ac.x - ab.x * ac.z, ab.x * ac.y - ab.y * ac.x};
        for (uint32_t corner : {face[0], face[i], face[i + 1]}) {
          normals[corner].x += n.x;
          normals[corner].y += n.y;
          normals[corner].z += n.z;
        }
      }
    }
    // A position in no triangle, or whose normals cancel out, keeps a zero normal.
    for (Vec3& normal : normals) normal = Normalised(normal);
    return normals;
  }

  // Both maps point into the object tree given to the constructor, which must stay alive and
  // unchanged while the builder is used.
  std::map<std::string, const XObject*> namedMaterials_;
  std::map<std::string, const XObject*> namedMeshes_;
  std::set<std::string> framedMeshes_;
  MeshData mesh_;
  std::string error_;
};

}  // namespace

std::optional<MeshData> DecodeXFile(std::span<const uint8_t> bytes, std::string* error) {
  // A model there is no memory for is refused like any other.
  try {
    std::optional<std::vector<XObject>> objects = ReadXObjects(bytes, error);
    if (!objects) return std::nullopt;
    MeshBuilder builder(*objects);
    for (const XObject& object : *objects)
      if (!builder.AddTopLevel(object)) break;
    return builder.Finish(error);
  } catch (const std::bad_alloc&) {
    if (error) *error = "X: out of memory";
    return std::nullopt;
  }
}

std::optional<MeshData> LoadXFile(std::string_view gamePath, std::string* error, const std::filesystem::path& folder) {
  return DecodeGameFile(gamePath, kMaxModelFileBytes, folder, error, DecodeXFile);
}

}  // namespace platform::model
