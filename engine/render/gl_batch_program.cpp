// Compiles and links the batch shader pair.
#include "engine/render/gl_batch_program.h"

#include <string>

#include "engine/render/gl_api.h"

namespace TAV {

namespace {

// Input locations 0 to 3 are the kAttribute slots that the vertex layouts bind; changing one side
// means changing the other.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTexCoord;
layout(location = 3) in float aPointSize;
uniform mat4 uCamera;
out vec4 vColor;
out vec2 vTexCoord;
void main() {
    gl_Position = uCamera * vec4(aPosition, 1.0);
    gl_PointSize = aPointSize;
    vColor = aColor;
    vTexCoord = aTexCoord;
}
)";

// For point sprites, uv comes from gl_PointCoord across the point's square instead of from the
// vertex.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vTexCoord;
uniform sampler2D uTexture;
uniform bool uTextured;
uniform bool uPointSprite;
out vec4 fragColor;
void main() {
    vec2 uv = uPointSprite ? gl_PointCoord : vTexCoord;
    fragColor = uTextured ? texture(uTexture, uv) * vColor : vColor;
}
)";

// The buffer keeps at least one byte so data() stays valid when the log is empty; the reported
// length counts the terminating null.
std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    return log;
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, length, nullptr, log.data());
    return log;
}

// The shader name, or 0 with the log in `error`.
GLuint compileShader(GLenum type, const char* source, std::string& error) {
    // On failure the shader is deleted at once and the caller sees 0.
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        error = shaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// The fragment shader is compiled only after the vertex shader succeeded, so `error` holds the
// first failure; GL ignores the deletion of shader 0.
int buildBatchProgram(GlBatchProgram& program, std::string& error) {
    const GLuint vertexShader = compileShader(GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fragmentShader = vertexShader != 0 ? compileShader(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (fragmentShader == 0) {
        glDeleteShader(vertexShader);
        return -1;
    }
    const GLuint linked = glCreateProgram();
    glAttachShader(linked, vertexShader);
    glAttachShader(linked, fragmentShader);
    glLinkProgram(linked);
    // The shaders are flagged for deletion right after linking; GL frees them once the program
    // holding them is deleted.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint status = GL_FALSE;
    glGetProgramiv(linked, GL_LINK_STATUS, &status);
    if (status != GL_TRUE) {
        error = programLog(linked);
        glDeleteProgram(linked);
        return -1;
    }
    program.program = linked;
    // A uniform that the linker dropped yields -1, which GL's uniform setters ignore.
    program.cameraLocation = glGetUniformLocation(linked, "uCamera");
    program.texturedLocation = glGetUniformLocation(linked, "uTextured");
    program.pointSpriteLocation = glGetUniformLocation(linked, "uPointSprite");
    program.textureLocation = glGetUniformLocation(linked, "uTexture");
    return 1;
}

void destroyBatchProgram(GlBatchProgram& program) {
    if (program.program != 0) {
        glDeleteProgram(program.program);
    }
    // Resetting to the defaults makes a second destroy do nothing.
    program = {};
}

}  // namespace TAV
