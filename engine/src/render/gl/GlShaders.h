#pragma once

#include <epoxy/gl.h>

#include <string>

namespace eng::gl
{

/// GLSL 3.30 sources of the renderer's programs.
extern const char* const cMeshVertex;
extern const char* const cMeshFragment;
extern const char* const cDepthVertex;
extern const char* const cDepthFragment;
extern const char* const cSkyVertex;
extern const char* const cSkyFragment;
extern const char* const cQuadVertex;
extern const char* const cQuadFragment;

/// Compiles and links a program; 0 with the log in outError on failure.
GLuint BuildProgram(const char* vertex, const char* fragment, std::string& outError);

} // namespace eng::gl
