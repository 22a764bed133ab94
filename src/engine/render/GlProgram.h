#pragma once

#include <GL/glcorearb.h>
#include <string>

namespace engine {

// A linked vertex and fragment shader pair.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's or linker's log in `error`.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const;
    GLint Uniform(const char* name) const;

private:
    GLuint _program = 0;
};

}  // namespace engine
