#pragma once
// The one shader program of the OpenGL device: the original device's
// fixed-function vertex lighting and texture stage 0 for the states the
// scene uses, and the places of its inputs.
#include <QOpenGLFunctions_3_3_Core>

namespace platform::render {

// Vertex attribute places shared by the meshes, the fans and the text quads.
inline constexpr GLuint ATTRIBUTE_POSITION = 0;
inline constexpr GLuint ATTRIBUTE_NORMAL = 1;
inline constexpr GLuint ATTRIBUTE_UV = 2;
inline constexpr GLuint ATTRIBUTE_COLOUR = 3;

struct GlProgram {
  GLuint program = 0;
  GLint worldViewProjection = -1, normalMatrix = -1;
  GLint lighting = -1, vertexColour = -1, textured = -1, picture = -1;
  GLint lightDirection = -1, lightDiffuse = -1, ambient = -1;
  GLint materialDiffuse = -1, materialAmbient = -1, materialEmissive = -1;

  // Compiles and links; false (and nothing kept) when the driver refuses.
  bool Build(QOpenGLFunctions_3_3_Core& gl);
  void Release(QOpenGLFunctions_3_3_Core& gl);
};

}  // namespace platform::render
