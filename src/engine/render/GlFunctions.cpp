/*
 * Gives each listed GL pointer its storage, null at first, then fills them in list order and stops
 * at the first lookup that returns null.
 */
#include "engine/render/GlFunctions.h"

#include <bit>

namespace engine::gl {

#define ZM_GL_DEFINE(type, name) type name = nullptr;
ZM_GL_FUNCTIONS(ZM_GL_DEFINE)
#undef ZM_GL_DEFINE

bool Load(ProcLoader loader, std::string& missing) {
// The Clear entry looks up "glClear".
#define ZM_GL_LOAD(type, name)                      \
    name = std::bit_cast<type>(loader("gl" #name)); \
    if (name == nullptr) {                          \
        missing = "gl" #name;                       \
        return false;                               \
    }
    ZM_GL_FUNCTIONS(ZM_GL_LOAD)
#undef ZM_GL_LOAD
    return true;
}

}  // namespace engine::gl
