// Compiling and linking small GLSL programs, with the driver's message on failure.
#pragma once

#include <string>

#include "Gl.h"

namespace Oxbeam::render {

// 0 on failure, with the compile or link log in *error.
GLuint BuildProgram(const char* vertexSource, const char* fragmentSource, std::string* error);

}  // namespace Oxbeam::render
