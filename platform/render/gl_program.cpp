#include "platform/render/gl_program.h"

namespace platform::render {

namespace {

// The device multiplies World × View × Proj in the original's convention,
// row vectors times row-major matrices; read column-major by GLSL the
// product is its own transpose, so it stands left of the vector. The
// device's clip depth 0..w becomes OpenGL's −w..w, so that the depth range
// 0..1 is the original's.
//
// Lighting on: emissive + ambient × material ambient + light diffuse ×
// diffuse × max(0, N · −direction), the sum clamped to 0..1, alpha the
// diffuse alpha; no specular. The diffuse is the material's, or the vertex
// colour when the vertices carry one. Normals go through the inverse
// transpose of the world matrix and are not renormalised, as the original
// device's were not. Lighting off: the vertex colour, or white.
const char* const VERTEX_SHADER = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 colour;
uniform mat4 worldViewProjection;
uniform mat3 normalMatrix;
uniform bool lighting, vertexColour;
uniform vec3 lightDirection;
uniform vec4 lightDiffuse, ambient;
uniform vec4 materialDiffuse, materialAmbient, materialEmissive;
out vec4 diffuse;
out vec2 texCoord;
void main() {
  vec4 clip = worldViewProjection * vec4(position, 1.0);
  gl_Position = vec4(clip.xy, 2.0 * clip.z - clip.w, clip.w);
  texCoord = uv;
  vec4 base = vertexColour ? colour : materialDiffuse;
  if (lighting) {
    float facing = max(0.0, dot(normalMatrix * normal, -lightDirection));
    vec3 lit = materialEmissive.rgb + ambient.rgb * materialAmbient.rgb + lightDiffuse.rgb * base.rgb * facing;
    diffuse = vec4(clamp(lit, 0.0, 1.0), clamp(base.a, 0.0, 1.0));
  } else {
    diffuse = vertexColour ? colour : vec4(1.0);
  }
}
)";

// Stage 0: colour = texture × diffuse; alpha = the texture's, or the
// diffuse's without a texture (a missing texture counts as white).
const char* const FRAGMENT_SHADER = R"(#version 330 core
uniform bool textured;
uniform sampler2D picture;
in vec4 diffuse;
in vec2 texCoord;
out vec4 fragColour;
void main() {
  if (textured) {
    vec4 texel = texture(picture, texCoord);
    fragColour = vec4(texel.rgb * diffuse.rgb, texel.a);
  } else {
    fragColour = diffuse;
  }
}
)";

GLuint Compile(QOpenGLFunctions_3_3_Core& gl, GLenum kind, const char* source) {
  GLuint shader = gl.glCreateShader(kind);
  gl.glShaderSource(shader, 1, &source, nullptr);
  gl.glCompileShader(shader);
  GLint compiled = GL_FALSE;
  gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    gl.glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

bool GlProgram::Build(QOpenGLFunctions_3_3_Core& gl) {
  GLuint vertex = Compile(gl, GL_VERTEX_SHADER, VERTEX_SHADER);
  GLuint fragment = Compile(gl, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
  if (vertex != 0 && fragment != 0) {
    program = gl.glCreateProgram();
    gl.glAttachShader(program, vertex);
    gl.glAttachShader(program, fragment);
    gl.glLinkProgram(program);
  }
  gl.glDeleteShader(vertex);
  gl.glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  if (program != 0) gl.glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    Release(gl);
    return false;
  }
  auto place = [&](const char* name) { return gl.glGetUniformLocation(program, name); };
  worldViewProjection = place("worldViewProjection");
  normalMatrix = place("normalMatrix");
  lighting = place("lighting");
  vertexColour = place("vertexColour");
  textured = place("textured");
  picture = place("picture");
  lightDirection = place("lightDirection");
  lightDiffuse = place("lightDiffuse");
  ambient = place("ambient");
  materialDiffuse = place("materialDiffuse");
  materialAmbient = place("materialAmbient");
  materialEmissive = place("materialEmissive");
  return true;
}

void GlProgram::Release(QOpenGLFunctions_3_3_Core& gl) {
  if (program != 0) gl.glDeleteProgram(program);
  program = 0;
}

}  // namespace platform::render
