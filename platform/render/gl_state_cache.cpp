/*
 * Filters OpenGL state calls: each setter compares the wanted value with a shadow copy and calls
 * the context only when they differ, then updates the copy. Uniforms share one byte store indexed
 * by place, while switches and bindings have their own fields. The copies hold only while changes
 * go through here, so code that binds directly must call the matching Forget function.
 */
#include "platform/render/gl_state_cache.h"

#include <cstring>

namespace platform::render {

// True obliges the caller to send the value, since it is already recorded as sent.
bool GlStateCache::Changed(GLint place, const void* data, std::size_t bytes) {
  if (place < 0) return false;
  const auto index = static_cast<std::size_t>(place);
  if (index >= uniforms_.size()) uniforms_.resize(index + 1);
  std::vector<unsigned char>& stored = uniforms_[index];
  // The size test makes a first value go out even when it is all zero bytes, because an unsent
  // place holds an empty vector.
  if (stored.size() == bytes && std::memcmp(stored.data(), data, bytes) == 0) return false;
  stored.assign(static_cast<const unsigned char*>(data), static_cast<const unsigned char*>(data) + bytes);
  return true;
}

void GlStateCache::Int(GLint place, GLint value) {
  if (Changed(place, &value, sizeof value)) gl_.glUniform1i(place, value);
}

void GlStateCache::Vec3(GLint place, const std::array<float, 3>& value) {
  if (Changed(place, value.data(), sizeof value)) gl_.glUniform3fv(place, 1, value.data());
}

void GlStateCache::Vec4(GLint place, const std::array<float, 4>& value) {
  if (Changed(place, value.data(), sizeof value)) gl_.glUniform4fv(place, 1, value.data());
}

void GlStateCache::Mat3(GLint place, const std::array<float, 9>& value) {
  if (Changed(place, value.data(), sizeof value)) gl_.glUniformMatrix3fv(place, 1, GL_FALSE, value.data());
}

void GlStateCache::Mat4(GLint place, const std::array<float, 16>& value) {
  if (Changed(place, value.data(), sizeof value)) gl_.glUniformMatrix4fv(place, 1, GL_FALSE, value.data());
}

void GlStateCache::Switch(GLenum capability, bool on, int& sent) {
  // The initial -1 equals neither 0 nor 1, so the first call gets through.
  if (sent == static_cast<int>(on)) return;
  if (on) gl_.glEnable(capability);
  else gl_.glDisable(capability);
  sent = on;
}

void GlStateCache::DepthTest(bool on) { Switch(GL_DEPTH_TEST, on, depthTest_); }

void GlStateCache::DepthMask(bool on) {
  if (depthMask_ == static_cast<int>(on)) return;
  gl_.glDepthMask(on ? GL_TRUE : GL_FALSE);
  depthMask_ = on;
}

void GlStateCache::Blending(bool on) { Switch(GL_BLEND, on, blending_); }

void GlStateCache::BlendDest(GLenum factor) {
  if (blendDest_ == factor) return;
  gl_.glBlendFunc(GL_SRC_ALPHA, factor);
  blendDest_ = factor;
}

void GlStateCache::BindTexture(GLuint texture) {
  // The name alone cannot decide: 0 is a valid binding, and OpenGL may reuse a deleted texture's
  // name.
  if (textureKnown_ && texture_ == texture) return;
  gl_.glBindTexture(GL_TEXTURE_2D, texture);
  texture_ = texture;
  textureKnown_ = true;
}

void GlStateCache::BindVertexArray(GLuint array) {
  if (arrayKnown_ && array_ == array) return;
  gl_.glBindVertexArray(array);
  array_ = array;
  arrayKnown_ = true;
}

}  // namespace platform::render
