#pragma once
// What the OpenGL device last sent to its context: the program's uniform
// values, the texture and vertex array bound and the few switches it flips.
// A value equal to the one in force is not sent again: the software renderer
// revalidates its state, and copies the uniforms anew, for every change.
#include <QOpenGLFunctions_3_3_Core>
#include <array>
#include <cstddef>
#include <vector>

namespace platform::render {

class GlStateCache {
 public:
  explicit GlStateCache(QOpenGLFunctions_3_3_Core& gl) : gl_(gl) {}

  // Uniforms of the program in use, by place (a place of -1 is ignored).
  void Int(GLint place, GLint value);
  void Vec3(GLint place, const std::array<float, 3>& value);
  void Vec4(GLint place, const std::array<float, 4>& value);
  void Mat3(GLint place, const std::array<float, 9>& value);
  void Mat4(GLint place, const std::array<float, 16>& value);

  void DepthTest(bool on);
  void DepthMask(bool on);
  void Blending(bool on);
  void BlendDest(GLenum factor);  // the source factor is always SRC_ALPHA
  void BindTexture(GLuint texture);
  void BindVertexArray(GLuint array);

  // The context's binding changed behind the cache's back (a texture or a
  // vertex array was made, bound or deleted): the next one is sent.
  void ForgetTexture() { textureKnown_ = false; }
  void ForgetVertexArray() { arrayKnown_ = false; }

 private:
  // Whether the bytes differ from those last stored for the place; stores them.
  bool Changed(GLint place, const void* data, std::size_t bytes);
  void Switch(GLenum capability, bool on, int& sent);

  QOpenGLFunctions_3_3_Core& gl_;
  std::vector<std::vector<unsigned char>> uniforms_;  // by place; empty: never sent
  int depthTest_ = -1, depthMask_ = -1, blending_ = -1;  // -1: not yet sent
  GLenum blendDest_ = 0;
  GLuint texture_ = 0, array_ = 0;
  bool textureKnown_ = false, arrayKnown_ = false;
};

}  // namespace platform::render
