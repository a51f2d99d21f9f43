/*
 * Reads an X file with Assimp and copies it into the platform's mesh data. The materials come
 * first and fix the number of subsets; then the vertices of all meshes go into one list and their
 * indices into the subset of their material. The importer owns the scene, so everything is copied
 * out before it is destroyed.
 */
#include "x_reader.h"

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

namespace models {

std::optional<platform::model::MeshData> ReadXFile(const std::string& path) {
  Assimp::Importer importer;
  // The conversion mirrors the geometry, flips v and reverses the winding together; doing only
  // some of these would turn faces inside out or pictures upside down.
  const aiScene* scene = importer.ReadFile(path, aiProcess_ConvertToLeftHanded | aiProcess_Triangulate);
  if (scene == nullptr || scene->mNumMeshes == 0) return std::nullopt;
  platform::model::MeshData data;
  data.subsets.resize(scene->mNumMaterials);
  for (unsigned m = 0; m < scene->mNumMaterials; ++m) {
    const aiMaterial* source = scene->mMaterials[m];
    platform::model::MeshMaterial material;
    aiColor4D colour;
    // A property the file lacks leaves the material's default in place.
    if (source->Get(AI_MATKEY_COLOR_DIFFUSE, colour) == AI_SUCCESS)
      material.diffuse = {colour.r, colour.g, colour.b, colour.a};
    if (source->Get(AI_MATKEY_COLOR_SPECULAR, colour) == AI_SUCCESS)
      material.specular = {colour.r, colour.g, colour.b, colour.a};
    if (source->Get(AI_MATKEY_COLOR_EMISSIVE, colour) == AI_SUCCESS)
      material.emissive = {colour.r, colour.g, colour.b, colour.a};
    source->Get(AI_MATKEY_SHININESS, material.power);
    aiString texture;
    if (source->GetTexture(aiTextureType_DIFFUSE, 0, &texture) == AI_SUCCESS) material.textureFile = texture.C_Str();
    data.materials.push_back(material);
  }
  for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
    const aiMesh* mesh = scene->mMeshes[i];
    // Each mesh counts its indices from 0: with 24 vertices already stored, its index 2 becomes
    // 26.
    uint32_t first = static_cast<uint32_t>(data.vertices.size());
    for (unsigned v = 0; v < mesh->mNumVertices; ++v) {
      platform::model::MeshVertex vertex;
      vertex.position[0] = mesh->mVertices[v].x, vertex.position[1] = mesh->mVertices[v].y,
      vertex.position[2] = mesh->mVertices[v].z;
      if (mesh->HasNormals())
        vertex.normal[0] = mesh->mNormals[v].x, vertex.normal[1] = mesh->mNormals[v].y,
        vertex.normal[2] = mesh->mNormals[v].z;
      if (mesh->HasTextureCoords(0)) vertex.uv[0] = mesh->mTextureCoords[0][v].x, vertex.uv[1] = mesh->mTextureCoords[0][v].y;
      data.vertices.push_back(vertex);
    }
    auto& subset = data.subsets.at(mesh->mMaterialIndex);
    for (unsigned f = 0; f < mesh->mNumFaces; ++f)
      for (unsigned k = 0; k < mesh->mFaces[f].mNumIndices; ++k) subset.push_back(first + mesh->mFaces[f].mIndices[k]);
  }
  return data;
}

}  // namespace models
