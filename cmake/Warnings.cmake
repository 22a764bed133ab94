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
