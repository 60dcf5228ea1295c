# rvx_add_test(NAME SOURCES... LIBS ...) builds one GoogleTest executable and registers its cases.
function(rvx_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    RVX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RVX_SHARED_DIR="${CMAKE_SOURCE_DIR}/../shared"
    RVX_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
