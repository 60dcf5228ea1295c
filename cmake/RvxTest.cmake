# rvx_add_test(NAME [SERIAL] SOURCES... LIBS ...) builds one GoogleTest executable and registers
# its cases. SERIAL cases run alone (end-to-end tests that drive an X server in real time).
function(rvx_add_test name)
  cmake_parse_arguments(T "SERIAL" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} rvx_test_support GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    RVX_SOURCE_DIR="${CMAKE_SOURCE_DIR}" RVX_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  set(properties TIMEOUT 300)
  if(T_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
