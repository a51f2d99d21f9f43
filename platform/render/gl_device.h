#pragma once
// The scene's device on OpenGL 3.3 core, giving the original fixed-function
// device's pictures for the states the scene sets (see gl_program.cpp for
// the lighting and texturing rules it reproduces).
//
// It draws into a framebuffer of the context that is current when it is
// made; that context must be current whenever the device is called,
// destroyed included. Text is rasterised with the system's fonts.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/render/device.h"

namespace platform::render {

struct GlTarget {
  uint32_t framebuffer = 0;        // the framebuffer object drawn into (0: the window's)
  int32_t width = 0, height = 0;   // its size in pixels: the viewport and the text's pixel grid
  std::function<void()> present;   // shows the finished frame (swaps buffers); may be empty
};

// nullptr when no OpenGL 3.3 core context is current or the shader does not build.
std::unique_ptr<Device> CreateGlDevice(GlTarget target);

}  // namespace platform::render
