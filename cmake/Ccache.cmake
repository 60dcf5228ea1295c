# Compiles through ccache when it is installed. Paths under the project are hashed relative to it
# and the build folder's path is left out, so a fresh clone (as CI makes) and the sanitizer build
# of another clone reuse what earlier builds compiled.
option(RVX_CCACHE "Compile through ccache when it is installed" ON)
find_program(RVX_CCACHE_PROGRAM ccache)
if(RVX_CCACHE AND RVX_CCACHE_PROGRAM)
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
               ${RVX_CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
endif()
