#pragma once
// A linked GLES 3 shader program with its attribute locations bound before linking.
#include <GLES3/gl3.h>

#include <initializer_list>
#include <string>

namespace eng {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram() = default;  // GL objects are dropped by Release, while the context is current

  // Compiles and links; attributes are bound to their index in the list. On failure returns
  // false with the compiler's message in err.
  bool Build(const char* name, const char* vs, const char* fs, std::initializer_list<const char*> attributes,
             std::string& err);
  void Release();
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }
  GLuint id() const { return id_; }
  bool valid() const { return id_ != 0; }

 private:
  GLuint id_ = 0;
};

}  // namespace eng
