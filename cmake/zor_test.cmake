# zor_test(NAME SOURCES... LIBS ... [ARGS ...]): one test executable, one
# ctest case. In the win32 tree ctest starts it through the Wine runner.
function(zor_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ARGS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name} ${T_ARGS})
endfunction()

# zor_fuzz(NAME SOURCE LIBS...): a libFuzzer target, run briefly as a test
# with a fixed seed so that a failure reproduces.
function(zor_fuzz name source)
  if(NOT ZOR_FUZZ)
    return()
  endif()
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARGN})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_test(NAME ${name} COMMAND ${name} -seed=1 -runs=200000)
endfunction()
