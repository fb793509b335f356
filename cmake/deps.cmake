# Third-party code, never copied into the repository: Debian's binary
# packages on the host, Debian's source packages (fetched into deps/ by
# tools/bootstrap) where the win32 tree has to compile them itself.

file(GLOB ZOR_LZMA_SDK_DIRS "${PROJECT_SOURCE_DIR}/deps/7zip-*/C")
list(GET ZOR_LZMA_SDK_DIRS 0 ZOR_LZMA_SDK)
if(NOT EXISTS "${ZOR_LZMA_SDK}/LzmaDec.c")
  message(FATAL_ERROR "LZMA SDK sources missing: run tools/bootstrap")
endif()

add_library(lzma_dec STATIC ${ZOR_LZMA_SDK}/LzmaDec.c)
target_include_directories(lzma_dec SYSTEM PUBLIC ${ZOR_LZMA_SDK})

add_library(lzma_enc STATIC
  ${ZOR_LZMA_SDK}/LzmaEnc.c ${ZOR_LZMA_SDK}/LzFind.c ${ZOR_LZMA_SDK}/LzFindMt.c
  ${ZOR_LZMA_SDK}/LzFindOpt.c ${ZOR_LZMA_SDK}/Threads.c ${ZOR_LZMA_SDK}/CpuArch.c)
target_include_directories(lzma_enc SYSTEM PUBLIC ${ZOR_LZMA_SDK})
find_package(Threads REQUIRED)
target_link_libraries(lzma_enc PUBLIC Threads::Threads)

if(WIN32)
  file(GLOB ZOR_TINYXML_DIRS "${PROJECT_SOURCE_DIR}/deps/tinyxml-*")
  list(GET ZOR_TINYXML_DIRS 0 ZOR_TINYXML_SOURCE)
  # Every stub byte travels in every package, and the library's stream
  # operators alone pull the C++ runtime's locale machinery (over a megabyte)
  # into the program, which uses no streams: the win32 tree compiles the
  # library without its STL interface, taking back Debian's patch that forces it.
  set(ZOR_TINYXML_WORK ${CMAKE_BINARY_DIR}/tinyxml-work)
  file(REMOVE_RECURSE ${ZOR_TINYXML_WORK})
  file(COPY ${ZOR_TINYXML_SOURCE}/ DESTINATION ${ZOR_TINYXML_WORK} FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp")
  execute_process(
    COMMAND patch -R -p1 -s -i ${ZOR_TINYXML_SOURCE}/debian/patches/enforce-use-stl.patch
    WORKING_DIRECTORY ${ZOR_TINYXML_WORK} RESULT_VARIABLE ZOR_TINYXML_PATCH)
  if(NOT ZOR_TINYXML_PATCH EQUAL 0)
    message(FATAL_ERROR "TinyXML: cannot take back Debian's enforce-use-stl.patch")
  endif()
  set(ZOR_TINYXML ${CMAKE_BINARY_DIR}/tinyxml)
  foreach(name tinyxml.h tinystr.h tinyxml.cpp tinystr.cpp tinyxmlerror.cpp tinyxmlparser.cpp)
    # Written only when changed: configuring again rebuilds nothing.
    configure_file(${ZOR_TINYXML_WORK}/${name} ${ZOR_TINYXML}/${name} COPYONLY)
  endforeach()
  add_library(tinyxml STATIC ${ZOR_TINYXML}/tinyxml.cpp ${ZOR_TINYXML}/tinystr.cpp
    ${ZOR_TINYXML}/tinyxmlerror.cpp ${ZOR_TINYXML}/tinyxmlparser.cpp)
  target_include_directories(tinyxml SYSTEM PUBLIC ${ZOR_TINYXML})
  target_compile_options(tinyxml PRIVATE -w)

  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_library(TINYXML_LIB tinyxml REQUIRED)
  add_library(tinyxml INTERFACE)
  target_link_libraries(tinyxml INTERFACE ${TINYXML_LIB})
  target_compile_definitions(tinyxml INTERFACE TIXML_USE_STL)
  find_package(GTest REQUIRED)
endif()
