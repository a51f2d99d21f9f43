/*
 * Keeps a log of device calls and a small model of the device behind it. A setter changes the
 * current state first; Record then appends an entry with a copy of that state, and the method
 * fills in its arguments through the returned reference. Creations also store a copy of the
 * resource under its handle, which the lookups read back until a release erases it.
 */
#include "platform/render/recording_device.h"

#include <algorithm>

#include "platform/render/resource_checks.h"

namespace platform::render {

namespace {

// The pointer leads into the map itself. It stays good while other entries come and go, until this
// one is erased.
template <class Map>
const typename Map::mapped_type* Find(const Map& map, uint32_t handle) {
  auto found = map.find(handle);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace

// The reference points into calls_, so it holds only until the next Record or ForgetCalls; callers
// fill it in at once. The state is copied here, which is why setters must change state_ before
// they call this.
RecordedCall& RecordingDevice::Record(CallKind kind) {
  RecordedCall& call = calls_.emplace_back();
  call.kind = kind;
  call.state = state_;
  return call;
}

// Returns copies, so the result outlives ForgetCalls.
std::vector<RecordedCall> RecordingDevice::Draws() const {
  std::vector<RecordedCall> draws;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(draws), [](const RecordedCall& call) {
    return call.kind == CallKind::DrawSubset || call.kind == CallKind::DrawFan || call.kind == CallKind::DrawText;
  });
  return draws;
}

const image::Image* RecordingDevice::Texture(TextureId texture) const {
  const TextureRecord* record = Find(textures_, texture);
  return record == nullptr ? nullptr : &record->image;
}

// 0 also stands for an unknown handle; Texture tells the two cases apart.
uint32_t RecordingDevice::MipLevels(TextureId texture) const {
  const TextureRecord* record = Find(textures_, texture);
  return record == nullptr ? 0 : record->mipLevels;
}
const model::MeshData* RecordingDevice::Mesh(MeshId mesh) const { return Find(meshes_, mesh); }
const RecordingDevice::FontRecord* RecordingDevice::Font(FontId font) const { return Find(fonts_, font); }

// A refused creation is still recorded, with id 0, and uses up no handle: a success, a failure and
// a success on a new device give 1, 0 and 2.
TextureId RecordingDevice::CreateTexture(const image::Image& image, uint32_t mipLevels) {
  TextureId texture = 0;
  if (!failures.textures && IsValidImage(image)) {
    texture = nextHandle_++;
    textures_.emplace(texture, TextureRecord{image, mipLevels});
  }
  RecordedCall& call = Record(CallKind::CreateTexture);
  call.id = texture;
  call.subset = mipLevels;
  return texture;
}

MeshId RecordingDevice::CreateMesh(const model::MeshData& mesh) {
  MeshId handle = 0;
  if (!failures.meshes && IsValidMesh(mesh)) {
    handle = nextHandle_++;
    meshes_.emplace(handle, mesh);
  }
  Record(CallKind::CreateMesh).id = handle;
  return handle;
}

FontId RecordingDevice::CreateFont(const FontDesc& desc) {
  FontId font = 0;
  if (!failures.fonts) {
    font = nextHandle_++;
    fonts_.emplace(font, FontRecord{desc.height, desc.weight, std::string(desc.face)});
  }
  RecordedCall& call = Record(CallKind::CreateFont);
  call.id = font;
  call.text = desc.face;
  return font;
}

// Releasing an unknown handle erases nothing but is recorded all the same. A released texture that
// is still set stays in state_.texture.
void RecordingDevice::ReleaseTexture(TextureId texture) {
  textures_.erase(texture);
  Record(CallKind::ReleaseTexture).id = texture;
}

void RecordingDevice::ReleaseMesh(MeshId mesh) {
  meshes_.erase(mesh);
  Record(CallKind::ReleaseMesh).id = mesh;
}

void RecordingDevice::ReleaseFont(FontId font) {
  fonts_.erase(font);
  Record(CallKind::ReleaseFont).id = font;
}

void RecordingDevice::Clear(uint32_t argb, float depth) {
  RecordedCall& call = Record(CallKind::Clear);
  call.argb = argb;
  call.depth = depth;
}

// The refusal is recorded too, with enabled false. EndScene and Present do not depend on this
// result.
bool RecordingDevice::BeginScene() {
  bool began = !failures.beginScene;
  Record(CallKind::BeginScene).enabled = began;
  return began;
}

void RecordingDevice::EndScene() { Record(CallKind::EndScene); }
void RecordingDevice::Present() { Record(CallKind::Present); }

void RecordingDevice::SetTransform(TransformKind kind, const Matrix& matrix) {
  switch (kind) {
    case TransformKind::World: state_.world = matrix; break;
    case TransformKind::View: state_.view = matrix; break;
    case TransformKind::Projection: state_.projection = matrix; break;
  }
  RecordedCall& call = Record(CallKind::SetTransform);
  call.transform = kind;
  call.matrix = matrix;
}

// The call has no field for the light: read it from the entry's state. The same goes for
// SetDestBlend and SetMaterial.
void RecordingDevice::SetLight(const DirectionalLight& light) {
  state_.light = light;
  Record(CallKind::SetLight);
}

void RecordingDevice::SetLighting(bool enabled) {
  state_.lighting = enabled;
  Record(CallKind::SetLighting).enabled = enabled;
}

void RecordingDevice::SetAmbient(uint32_t argb) {
  state_.ambient = argb;
  Record(CallKind::SetAmbient).argb = argb;
}

void RecordingDevice::SetZWrite(bool enabled) {
  state_.zWrite = enabled;
  Record(CallKind::SetZWrite).enabled = enabled;
}

void RecordingDevice::SetDestBlend(DestBlend blend) {
  state_.destBlend = blend;
  Record(CallKind::SetDestBlend);
}

void RecordingDevice::SetMaterial(const Material& material) {
  state_.material = material;
  Record(CallKind::SetMaterial);
}

void RecordingDevice::SetTexture(TextureId texture) {
  state_.texture = texture;
  Record(CallKind::SetTexture).id = texture;
}

// The handle and subset are kept as given, without a look at meshes_.
void RecordingDevice::DrawSubset(MeshId mesh, uint32_t subset) {
  RecordedCall& call = Record(CallKind::DrawSubset);
  call.id = mesh;
  call.subset = subset;
}

void RecordingDevice::DrawFan(const FanVertex (&vertices)[4]) {
  RecordedCall& call = Record(CallKind::DrawFan);
  std::copy(std::begin(vertices), std::end(vertices), call.fan.begin());
}

void RecordingDevice::DrawText(FontId font, const Rect& rect, std::string_view utf8, TextAlign align,
                               uint32_t argb) {
  RecordedCall& call = Record(CallKind::DrawText);
  call.id = font;
  call.rect = rect;
  // Copies the characters, so the caller's buffer need not outlive the call.
  call.text = utf8;
  call.align = align;
  call.argb = argb;
}

}  // namespace platform::render
