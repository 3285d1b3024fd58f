# tavrine_layer(NAME DIR [DEPS ...]): a static library of every .cpp under DIR (not recursive).
# Sources are globbed so that adding a file to a layer needs no edit of a build file.
function(tavrine_layer name dir)
  file(GLOB _all CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.qrc")
  add_library(${name} STATIC ${_all})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE tavrine_warnings)
endfunction()

# tavrine_test(NAME DIR [DEPS ...]): one GoogleTest program of every .cpp in DIR (its subfolders
# are programs of their own), run headless with Qt's offscreen platform.
function(tavrine_test name dir)
  file(GLOB _srcs CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h" "${dir}/*.qrc")
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE tavrine_test_support ${ARGN} tavrine_warnings)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    # One value per property: gtest_discover_tests splits a list value into separate words.
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "TAVRINE_SHARED_FIXTURES=set:${TAVRINE_SHARED_FIXTURES}"
    DISCOVERY_TIMEOUT 60)
endfunction()
