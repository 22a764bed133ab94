# Project-wide compiler flags. Library headers come in as system includes, so warnings here are ours.
add_library(zm_warnings INTERFACE)
target_compile_options(zm_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                             -Wold-style-cast -Woverloaded-virtual)
if(ZM_WARNINGS_AS_ERRORS)
  target_compile_options(zm_warnings INTERFACE -Werror)
endif()

if(ZM_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Every object of a fuzz build carries libFuzzer's coverage hooks; only the fuzz targets link its
# main (tests/CMakeLists.txt). clang only.
if(ZM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ZM_FUZZ needs clang (CXX=clang++): libFuzzer is clang's")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
