#include "platform/render/gl_device.h"

#include <QOpenGLContext>
#include <QOpenGLVersionFunctionsFactory>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "platform/render/d3dx_math.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_state_cache.h"
#include "platform/render/gl_text.h"
#include "platform/render/mip_chain.h"
#include "platform/render/resource_checks.h"

namespace platform::render {

namespace {

static_assert(sizeof(model::MeshVertex) == 32);

// The quads of a frame's effects and texts go one after the other into a
// ring of this many, each into a part that no queued draw reads: rewriting a
// buffer that a draw still reads would make the renderer finish the whole
// picture first, once for every quad.
constexpr GLsizei FAN_RING_QUADS = 1024;

// The inverse transpose of a matrix's upper 3 × 3, row-major: the cofactors
// over the determinant (all zero for a singular matrix).
std::array<float, 9> NormalMatrix(const Matrix& matrix) {
  const auto& m = matrix.m;
  std::array<float, 9> cofactors = {
      m[1][1] * m[2][2] - m[1][2] * m[2][1], m[1][2] * m[2][0] - m[1][0] * m[2][2],
      m[1][0] * m[2][1] - m[1][1] * m[2][0], m[0][2] * m[2][1] - m[0][1] * m[2][2],
      m[0][0] * m[2][2] - m[0][2] * m[2][0], m[0][1] * m[2][0] - m[0][0] * m[2][1],
      m[0][1] * m[1][2] - m[0][2] * m[1][1], m[0][2] * m[1][0] - m[0][0] * m[1][2],
      m[0][0] * m[1][1] - m[0][1] * m[1][0]};
  const float determinant = m[0][0] * cofactors[0] + m[0][1] * cofactors[1] + m[0][2] * cofactors[2];
  for (float& value : cofactors) value = determinant == 0 ? 0 : value / determinant;
  return cofactors;
}

std::array<float, 4> Rgba(const Colour& colour) { return {colour.r, colour.g, colour.b, colour.a}; }

std::array<float, 16> Elements(const Matrix& matrix) {
  std::array<float, 16> elements;
  std::memcpy(elements.data(), &matrix.m[0][0], sizeof elements);
  return elements;
}

std::array<float, 4> ArgbColour(uint32_t argb) {
  return {static_cast<float>((argb >> 16) & 0xFF) / 255.0f, static_cast<float>((argb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(argb & 0xFF) / 255.0f, static_cast<float>(argb >> 24) / 255.0f};
}

// A texture and whether any of its texels is less than opaque.
struct GlTexture {
  GLuint name = 0;
  bool translucent = false;
};

bool HasTranslucentTexel(const image::Image& image) {
  for (size_t i = 3; i < image.rgba.size(); i += 4)
    if (image.rgba[i] != 0xFF) return true;
  return false;
}

struct GlMesh {
  GLuint vertexArray = 0, vertices = 0, indices = 0;
  std::vector<std::pair<size_t, GLsizei>> subsets;  // byte offset and index count of each subset
};

class GlDevice final : public Device {
 public:
  // The device's states are kept here and sent to the context by each draw,
  // as far as they differ from what is in force there.
  GlDevice(QOpenGLFunctions_3_3_Core& gl, GlProgram program, GlTarget target)
      : gl_(gl), program_(program), target_(std::move(target)), text_(gl), sent_(gl) {
    gl_.glDepthFunc(GL_LEQUAL);
    gl_.glDisable(GL_CULL_FACE);
    gl_.glActiveTexture(GL_TEXTURE0);
    gl_.glUseProgram(program_.program);
    sent_.Int(program_.picture, 0);
    MakeFanBuffer();
    SetLight({});
  }

  ~GlDevice() override {
    for (auto& [id, mesh] : meshes_) DeleteMesh(mesh);
    for (auto& [id, texture] : textures_) gl_.glDeleteTextures(1, &texture.name);
    text_.ReleaseAll();
    gl_.glDeleteVertexArrays(1, &fanArray_);
    gl_.glDeleteBuffers(1, &fanBuffer_);
    program_.Release(gl_);
  }

  TextureId CreateTexture(const image::Image& image, uint32_t mipLevels) override {
    if (!IsValidImage(image)) return 0;
    GLuint texture = 0;
    gl_.glGenTextures(1, &texture);
    gl_.glBindTexture(GL_TEXTURE_2D, texture);
    gl_.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The chain's levels and filters are set before the first upload: the
    // renderer then lays out the whole chain at once, instead of keeping the
    // levels apart until the texture is first drawn and then copying them.
    const int32_t levels = MipLevelCount(image.width, image.height, mipLevels);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // The mipmap chain, made here: the renderer's own would draw each level.
    Upload(0, image);
    image::Image picture;
    for (int32_t level = 1; level < levels; ++level) {
      picture = HalvePicture(level == 1 ? image : picture);
      Upload(level, picture);
    }
    sent_.ForgetTexture();
    const TextureId id = nextHandle_++;
    textures_.emplace(id, GlTexture{texture, HasTranslucentTexel(image)});
    return id;
  }

  MeshId CreateMesh(const model::MeshData& data) override {
    if (!IsValidMesh(data)) return 0;
    GlMesh mesh;
    std::vector<uint32_t> indices;
    for (const std::vector<uint32_t>& subset : data.subsets) {
      mesh.subsets.emplace_back(indices.size() * sizeof(uint32_t), static_cast<GLsizei>(subset.size()));
      indices.insert(indices.end(), subset.begin(), subset.end());
    }
    gl_.glGenVertexArrays(1, &mesh.vertexArray);
    gl_.glBindVertexArray(mesh.vertexArray);
    gl_.glGenBuffers(1, &mesh.vertices);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    gl_.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(model::MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
    gl_.glGenBuffers(1, &mesh.indices);
    gl_.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    gl_.glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(model::MeshVertex);
    Attribute(ATTRIBUTE_POSITION, 3, GL_FLOAT, GL_FALSE, stride, offsetof(model::MeshVertex, position));
    Attribute(ATTRIBUTE_NORMAL, 3, GL_FLOAT, GL_FALSE, stride, offsetof(model::MeshVertex, normal));
    Attribute(ATTRIBUTE_UV, 2, GL_FLOAT, GL_FALSE, stride, offsetof(model::MeshVertex, uv));
    gl_.glBindVertexArray(0);
    sent_.ForgetVertexArray();
    const MeshId id = nextHandle_++;
    meshes_.emplace(id, mesh);
    return id;
  }

  FontId CreateFont(const FontDesc& desc) override {
    const FontId id = nextHandle_++;
    text_.AddFont(id, desc);
    return id;
  }

  void ReleaseTexture(TextureId texture) override {
    auto found = textures_.find(texture);
    if (found == textures_.end()) return;
    gl_.glDeleteTextures(1, &found->second.name);
    textures_.erase(found);
    sent_.ForgetTexture();
  }

  void ReleaseMesh(MeshId mesh) override {
    auto found = meshes_.find(mesh);
    if (found == meshes_.end()) return;
    DeleteMesh(found->second);
    meshes_.erase(found);
    sent_.ForgetVertexArray();
  }

  void ReleaseFont(FontId font) override { text_.ReleaseFont(font); }

  void Clear(uint32_t argb, float depth) override {
    BindTarget();
    const std::array<float, 4> colour = ArgbColour(argb);
    gl_.glClearColor(colour[0], colour[1], colour[2], colour[3]);
    gl_.glClearDepth(depth);
    sent_.DepthMask(true);  // a clear writes depth whatever the z-write state
    gl_.glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  bool BeginScene() override {
    BindTarget();
    return true;
  }

  void EndScene() override {}

  void Present() override {
    text_.EndFrame();
    if (target_.present) target_.present();
    else gl_.glFlush();
  }

  void SetTransform(TransformKind kind, const Matrix& matrix) override {
    switch (kind) {
      case TransformKind::World: world_ = matrix; break;
      case TransformKind::View: view_ = matrix; break;
      case TransformKind::Projection: projection_ = matrix; break;
    }
    if (kind == TransformKind::World) normalMatrix_ = NormalMatrix(world_);
    transformsChanged_ = true;
  }

  void SetLight(const DirectionalLight& light) override {
    // The original device normalised a light's direction itself.
    const Vec3& d = light.direction;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float scale = length > 0 ? 1 / length : 0;
    lightDirection_ = {d.x * scale, d.y * scale, d.z * scale};
    lightDiffuse_ = Rgba(light.diffuse);
  }

  void SetLighting(bool enabled) override { lighting_ = enabled; }
  void SetAmbient(uint32_t argb) override { ambient_ = ArgbColour(argb); }
  void SetZWrite(bool enabled) override { zWrite_ = enabled; }
  void SetDestBlend(DestBlend blend) override { destBlend_ = blend; }
  void SetMaterial(const Material& material) override { material_ = material; }
  void SetTexture(TextureId texture) override { texture_ = texture; }

  void DrawSubset(MeshId mesh, uint32_t subset) override {
    auto found = meshes_.find(mesh);
    if (found == meshes_.end() || subset >= found->second.subsets.size()) return;
    const auto [offset, count] = found->second.subsets[subset];
    if (count == 0) return;
    const GlTexture* texture = BoundTexture();
    SendSceneStates(texture, false);
    // Blending an opaque subset over the picture changes nothing: it is
    // skipped, which spares the renderer reading the picture back. A subset's
    // alpha is its texture's, else the material's when lit, else opaque white.
    const bool opaque = texture != nullptr ? !texture->translucent : (!lighting_ || material_.diffuse.a >= 1);
    sent_.Blending(!opaque || destBlend_ == DestBlend::One);
    sent_.BindVertexArray(found->second.vertexArray);
    gl_.glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
  }

  void DrawFan(const FanVertex (&vertices)[4]) override {
    SendSceneStates(BoundTexture(), true);
    sent_.Blending(true);
    DrawQuad(vertices);
  }

  void DrawText(FontId font, const Rect& rect, std::string_view utf8, TextAlign align, uint32_t argb) override {
    if (!text_.HasFont(font) || utf8.empty()) return;
    const GlTextCache::Line& line = text_.Get(font, utf8, argb);
    sent_.ForgetTexture();  // a new string's texture was bound to fill it
    int32_t penX = rect.left;
    if (align == TextAlign::Centre) penX += (rect.right - rect.left - line.advance) / 2;
    const float left = static_cast<float>(penX - line.penX), top = static_cast<float>(rect.top);
    const float right = left + static_cast<float>(line.width), bottom = top + static_cast<float>(line.height);
    const FanVertex quad[4] = {{left, top, 0, 0xFFFFFFFF, 0, 0},
                               {right, top, 0, 0xFFFFFFFF, 1, 0},
                               {right, bottom, 0, 0xFFFFFFFF, 1, 1},
                               {left, bottom, 0, 0xFFFFFFFF, 0, 1}};

    // Text lies over the picture in pixels of the target, with plain alpha
    // blending and no depth test; the next draw of the scene sends its own
    // states again.
    Matrix pixels;
    pixels.m[0][0] = 2.0f / static_cast<float>(target_.width);
    pixels.m[1][1] = -2.0f / static_cast<float>(target_.height);
    pixels.m[2][2] = 0;
    pixels.m[3][0] = -1;
    pixels.m[3][1] = 1;
    pixels.m[3][2] = 0.5f;
    sent_.Mat4(program_.worldViewProjection, Elements(pixels));
    sent_.Int(program_.lighting, 0);
    sent_.Int(program_.vertexColour, 1);
    sent_.Int(program_.textured, 1);
    sent_.BindTexture(line.texture);
    sent_.DepthTest(false);
    sent_.Blending(true);
    sent_.BlendDest(GL_ONE_MINUS_SRC_ALPHA);
    DrawQuad(quad);
  }

 private:
  void Upload(GLint level, const image::Image& picture) {
    gl_.glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.rgba.data());
  }

  void Attribute(GLuint place, GLint size, GLenum type, GLboolean normalised, GLsizei stride, size_t offset) {
    gl_.glEnableVertexAttribArray(place);
    gl_.glVertexAttribPointer(place, size, type, normalised, stride, reinterpret_cast<const void*>(offset));
  }

  void MakeFanBuffer() {
    gl_.glGenVertexArrays(1, &fanArray_);
    gl_.glBindVertexArray(fanArray_);
    gl_.glGenBuffers(1, &fanBuffer_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, fanBuffer_);
    gl_.glBufferData(GL_ARRAY_BUFFER, FAN_RING_QUADS * sizeof(FanVertex[4]), nullptr, GL_STREAM_DRAW);
    constexpr GLsizei stride = sizeof(FanVertex);
    Attribute(ATTRIBUTE_POSITION, 3, GL_FLOAT, GL_FALSE, stride, offsetof(FanVertex, x));
    // ARGB in a little-endian word is the bytes B, G, R, A.
    Attribute(ATTRIBUTE_COLOUR, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride, offsetof(FanVertex, argb));
    Attribute(ATTRIBUTE_UV, 2, GL_FLOAT, GL_FALSE, stride, offsetof(FanVertex, u));
    // No normals: the attribute keeps its default (0, 0, 0).
    gl_.glBindVertexArray(0);
  }

  void DrawQuad(const FanVertex (&vertices)[4]) {
    sent_.BindVertexArray(fanArray_);
    gl_.glBindBuffer(GL_ARRAY_BUFFER, fanBuffer_);
    if (fanNext_ == FAN_RING_QUADS) {
      // A fresh store for the ring; the draws queued on the old one keep it.
      gl_.glBufferData(GL_ARRAY_BUFFER, FAN_RING_QUADS * sizeof(FanVertex[4]), nullptr, GL_STREAM_DRAW);
      fanNext_ = 0;
    }
    void* place = gl_.glMapBufferRange(GL_ARRAY_BUFFER, fanNext_ * static_cast<GLintptr>(sizeof(vertices)),
                                       sizeof(vertices),
                                       GL_MAP_WRITE_BIT | GL_MAP_UNSYNCHRONIZED_BIT | GL_MAP_INVALIDATE_RANGE_BIT);
    if (place == nullptr) return;
    std::memcpy(place, vertices, sizeof(vertices));
    gl_.glUnmapBuffer(GL_ARRAY_BUFFER);
    gl_.glDrawArrays(GL_TRIANGLE_FAN, fanNext_ * 4, 4);
    ++fanNext_;
  }

  void DeleteMesh(GlMesh& mesh) {
    gl_.glDeleteVertexArrays(1, &mesh.vertexArray);
    gl_.glDeleteBuffers(1, &mesh.vertices);
    gl_.glDeleteBuffers(1, &mesh.indices);
  }

  void BindTarget() {
    gl_.glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    gl_.glViewport(0, 0, target_.width, target_.height);
  }

  // The texture set on stage 0, or none when it is 0 or was released.
  const GlTexture* BoundTexture() const {
    auto found = textures_.find(texture_);
    return found != textures_.end() ? &found->second : nullptr;
  }

  // The states a mesh's subset or an effect's fan draws with.
  void SendSceneStates(const GlTexture* texture, bool vertexColour) {
    if (transformsChanged_) {  // World × View × Proj, once for all the transforms set since the last draw
      worldViewProjection_ = Elements(MatrixMultiply(MatrixMultiply(world_, view_), projection_));
      transformsChanged_ = false;
    }
    sent_.Mat4(program_.worldViewProjection, worldViewProjection_);
    sent_.Int(program_.vertexColour, vertexColour ? 1 : 0);
    sent_.Int(program_.lighting, lighting_ ? 1 : 0);
    if (lighting_) {  // what only the lighting reads
      sent_.Mat3(program_.normalMatrix, normalMatrix_);
      sent_.Vec3(program_.lightDirection, lightDirection_);
      sent_.Vec4(program_.lightDiffuse, lightDiffuse_);
      sent_.Vec4(program_.ambient, ambient_);
      sent_.Vec4(program_.materialAmbient, Rgba(material_.ambient));
      sent_.Vec4(program_.materialEmissive, Rgba(material_.emissive));
      if (!vertexColour) sent_.Vec4(program_.materialDiffuse, Rgba(material_.diffuse));
    }
    sent_.Int(program_.textured, texture != nullptr ? 1 : 0);
    sent_.BindTexture(texture != nullptr ? texture->name : 0);
    sent_.DepthTest(true);
    sent_.DepthMask(zWrite_);
    sent_.BlendDest(destBlend_ == DestBlend::One ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  }

  QOpenGLFunctions_3_3_Core& gl_;
  GlProgram program_;
  GlTarget target_;
  GlTextCache text_;
  GLuint fanArray_ = 0, fanBuffer_ = 0;
  GLsizei fanNext_ = 0;  // the ring's next free quad
  uint32_t nextHandle_ = 1;
  GlStateCache sent_;
  std::map<MeshId, GlMesh> meshes_;
  std::map<TextureId, GlTexture> textures_;

  // The original device's states as last set.
  Matrix world_, view_, projection_;
  bool transformsChanged_ = true;
  std::array<float, 16> worldViewProjection_{};
  std::array<float, 9> normalMatrix_ = NormalMatrix(Matrix{});
  std::array<float, 3> lightDirection_{};
  std::array<float, 4> lightDiffuse_{}, ambient_{};
  Material material_;
  bool lighting_ = true;
  bool zWrite_ = true;
  DestBlend destBlend_ = DestBlend::InvSrcAlpha;
  TextureId texture_ = 0;
};

}  // namespace

std::unique_ptr<Device> CreateGlDevice(GlTarget target) {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (context == nullptr || context->format().version() < std::make_pair(3, 3)) return nullptr;
  auto* gl = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_3_3_Core>(context);
  if (gl == nullptr || !gl->initializeOpenGLFunctions()) return nullptr;
  GlProgram program;
  if (!program.Build(*gl)) return nullptr;
  return std::make_unique<GlDevice>(*gl, program, std::move(target));
}

}  // namespace platform::render
