# Compiles SNIPPET once with no write chosen, which must succeed, and once for each `#if REFUSED == N` or
# `#elif REFUSED == N` in it, which must fail with an error on the line that follows.
# Run as: cmake -DCOMPILER=... -DSOURCE_DIR=... -DSNIPPET=... -P ExpectRefused.cmake
set(flags -std=c++20 -fsyntax-only -DFMT_SHARED -I${SOURCE_DIR}/src)

execute_process(COMMAND ${COMPILER} ${flags} -DREFUSED=0 ${SNIPPET}
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SNIPPET} does not compile with no write chosen:\n${errors}")
endif()

file(STRINGS ${SNIPPET} lines)
set(number 0)
set(cases 0)
foreach(line IN LISTS lines)
  math(EXPR number "${number} + 1")
  if(DEFINED chosen)
    execute_process(COMMAND ${COMPILER} ${flags} -DREFUSED=${chosen} ${SNIPPET}
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(status EQUAL 0)
      message(SEND_ERROR "write ${chosen}, on line ${number}, compiles")
    elseif(NOT errors MATCHES ":${number}:[0-9]+: error:")
      message(SEND_ERROR "write ${chosen} is refused elsewhere than on line ${number}:\n${errors}")
    endif()
    math(EXPR cases "${cases} + 1")
    unset(chosen)
  endif()
  if(line MATCHES "^#(el)?if REFUSED == ([0-9]+)$")
    set(chosen ${CMAKE_MATCH_2})
  endif()
endforeach()
if(cases EQUAL 0)
  message(FATAL_ERROR "${SNIPPET} chooses no write")
endif()
message(STATUS "${cases} writes refused")
