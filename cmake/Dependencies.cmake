# Every dependency is a Debian package; nothing is vendored or downloaded at build time.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(glm REQUIRED)
find_package(SDL2 REQUIRED)
find_package(Bullet REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# glm's config target has moved between releases; wrap whatever we found in one name.
add_library(zm_glm INTERFACE)
if(TARGET glm::glm)
  target_link_libraries(zm_glm INTERFACE glm::glm)
else()
  target_include_directories(zm_glm SYSTEM INTERFACE ${GLM_INCLUDE_DIRS})
endif()
target_compile_definitions(zm_glm INTERFACE GLM_FORCE_XYZW_ONLY GLM_ENABLE_EXPERIMENTAL)

# stb ships a pkg-config file with the headers only.
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
add_library(zm_stb INTERFACE)
target_link_libraries(zm_stb INTERFACE PkgConfig::STB)

add_library(zm_bullet INTERFACE)
target_include_directories(zm_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(zm_bullet INTERFACE ${BULLET_LIBRARIES})

# librecast-dev ships neither a CMake config nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(zm_recast INTERFACE)
target_include_directories(zm_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(zm_recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

add_library(zm_sdl2 INTERFACE)
if(TARGET SDL2::SDL2)
  target_link_libraries(zm_sdl2 INTERFACE SDL2::SDL2)
else()
  target_include_directories(zm_sdl2 SYSTEM INTERFACE ${SDL2_INCLUDE_DIRS})
  target_link_libraries(zm_sdl2 INTERFACE ${SDL2_LIBRARIES})
endif()

# The window, the renderer and the text need SDL2 and stb (Debian's libstb carries the implementations).
# GL functions are loaded through SDL_GL_GetProcAddress at run time, so GL contributes its header only.
find_path(GL_CORE_INCLUDE_DIR GL/glcorearb.h REQUIRED)
target_include_directories(zm_sdl2 SYSTEM INTERFACE ${GL_CORE_INCLUDE_DIR})
