/*
 * Compiles a vertex and a fragment shader, links them into one program and hands back the driver's
 * log when a step fails. Build must succeed before Use or Uniform means anything. The program name
 * is owned here and deleted with the object.
 */
#include "engine/render/GlProgram.h"

#include <vector>

#include "engine/render/GlFunctions.h"

namespace engine {

namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // One extra zero byte keeps the text terminated, even when the driver reports a log length of
    // 0.
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    gl::GetShaderInfoLog(shader, length, nullptr, log.data());
    return log.data();
}

// Returns 0 on failure, which is never a valid shader name. The log is read before the shader is
// deleted, since it goes with it.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = gl::CreateShader(stage);
    gl::ShaderSource(shader, 1, &source, nullptr);
    gl::CompileShader(shader);
    GLint compiled = GL_FALSE;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + ShaderLog(shader);
        gl::DeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (_program != 0) {
        gl::DeleteProgram(_program);
    }
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0) {
        return false;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        gl::DeleteShader(vertex);
        return false;
    }
    _program = gl::CreateProgram();
    gl::AttachShader(_program, vertex);
    gl::AttachShader(_program, fragment);
    gl::LinkProgram(_program);
    // Deleting an attached shader just marks it; GL frees it when the program goes, so both link
    // results need no further cleanup.
    gl::DeleteShader(vertex);
    gl::DeleteShader(fragment);
    GLint linked = GL_FALSE;
    gl::GetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        GLint length = 0;
        gl::GetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
        gl::GetProgramInfoLog(_program, length, nullptr, log.data());
        error = std::string("link: ") + log.data();
        // The failed program stays in _program, and the destructor deletes it.
        return false;
    }
    return true;
}

void GlProgram::Use() const {
    gl::UseProgram(_program);
}

GLint GlProgram::Uniform(const char* name) const {
    return gl::GetUniformLocation(_program, name);
}

}  // namespace engine
