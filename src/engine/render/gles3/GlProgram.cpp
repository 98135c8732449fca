/*
 * Turns a vertex and a fragment source into a linked program. Build first drops the program it
 * holds, then compiles both stages, binds the attributes and links. id_ is set only after a
 * successful link, so a failed Build leaves valid() false. Build and Release need the GL context
 * current.
 */
#include "engine/render/gles3/GlProgram.h"

#include <fmt/format.h>

namespace eng {
namespace {
GLuint Compile(GLenum type, const char* src, std::string& log) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[1024] = {};
    glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
    log = buf;
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

bool GlProgram::Build(const char* name, const char* vs, const char* fs,
                      std::initializer_list<const char*> attributes, std::string& err) {
  Release();
  std::string log;
  GLuint v = Compile(GL_VERTEX_SHADER, vs, log);
  GLuint f = v ? Compile(GL_FRAGMENT_SHADER, fs, log) : 0;
  if (!v || !f) {
    if (v) glDeleteShader(v);
    err = fmt::format("{} shader does not compile: {}", name, log);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  GLuint index = 0;
  // Bindings take effect at the next link, so they must come before glLinkProgram. The list
  // {"a_pos", "a_col"} puts a_pos at 0 and a_col at 1.
  for (const char* a : attributes) glBindAttribLocation(p, index++, a);
  glLinkProgram(p);
  glDeleteShader(v);  // stays alive while attached
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buf[1024] = {};
    glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
    err = fmt::format("{} shader does not link: {}", name, buf);
    glDeleteProgram(p);
    return false;
  }
  id_ = p;
  return true;
}

void GlProgram::Release() {
  if (id_) glDeleteProgram(id_);
  id_ = 0;
}

}  // namespace eng
