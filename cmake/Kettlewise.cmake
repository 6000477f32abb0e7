# kw_library(name [LINKS ...]): one static library per folder, made of every .cpp in it.
function(kw_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  # Libraries without window code never see the window classes (wxTheApp is then the console
  # application), so they build and link against wxBase alone.
  if(NOT "kw_wxgui" IN_LIST ARG_LINKS)
    target_compile_definitions(${name} PRIVATE wxUSE_GUI=0)
  endif()
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
endfunction()

# kw_test(name folder [LINKS ...] [GUI]): one GoogleTest program for a tests/ folder.
# GUI programs run under xvfb-run so they need no real display.
function(kw_test name folder)
  cmake_parse_arguments(ARG "GUI" "" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  # Checked-in files the tests read, beside their sources.
  target_compile_definitions(${name} PRIVATE KW_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} kw_testsupport GTest::gtest)
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/PrecompiledTests.h)
  if(NOT ARG_GUI)
    target_compile_definitions(${name} PRIVATE wxUSE_GUI=0)
  endif()
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE kw_guitestsupport)
    # Its static registration must be in the program itself, not left unlinked in a library.
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/gui/ScriptedAnswersListener.cpp)
    add_test(NAME ${name} COMMAND xvfb-run -a $<TARGET_FILE:${name}> --gtest_brief=1)
  else()
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  endif()
  # Every folder the program would take from the user's home points into the build tree.
  set(home ${CMAKE_BINARY_DIR}/test-home)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "KW_RESOURCES_DIR=${PROJECT_SOURCE_DIR}/resources;KW_APPDATA_DIR=${home}/appdata;KW_DOCUMENTS_DIR=${home}/Documents;KW_TEMP_DIR=${home}/tmp;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/corekit/ui/toolkit-leaks.supp")
endfunction()
