// Compiling and linking small GLSL programs, with the driver's message on failure.
#pragma once

#include <string>

#include "Gl.h"

namespace Oxbeam::render {

// The sources are GLSL without a #version line: the version of the context in use (GLSL 3.30
// core, or GLSL ES 3.00 with high precision) goes in front. 0 on failure, with the compile or
// link log in *error.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error);

}  // namespace Oxbeam::render
