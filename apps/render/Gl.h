// The OpenGL entry points the renderer uses: OpenGL 3.3 core on the desktop, OpenGL ES 3.0
// (WebGL 2) in the browser. The renderer keeps to what both have.
#pragma once

#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
