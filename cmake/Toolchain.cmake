# Language level, warnings, sanitizers and the tools that make rebuilds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The last two are off because g++ 12 raises them falsely inside the standard library.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict
                    -Wno-maybe-uninitialized)

set(TESSALY_SANITIZERS "" CACHE STRING "Comma-separated list for -fsanitize")
if(TESSALY_SANITIZERS)
  add_compile_options(-fsanitize=${TESSALY_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${TESSALY_SANITIZERS})
  add_library(tessaly_sanitizer_suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/SanitizerSuppressions.cpp)
  link_libraries(tessaly_sanitizer_suppressions)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let separate checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(LINKER:--as-needed)

# Sets VARIABLE to every .cpp file below the given folders.
function(tessaly_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
