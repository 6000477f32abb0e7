# The test programs' own code is compiled without optimisation in every build: it only drives the
# libraries, which keep their build's optimisation, and optimising a test source cost as much as
# parsing it.
set(KW_TEST_CODE_OPTIONS -O0)
# The test programs compile their sources in batches (unity build): a test source's own code is
# small beside the headers every one of them parses again. Each test file keeps its helpers in a
# namespace named after the file, so that files of one batch cannot see or clash with each other's.
set(KW_TEST_UNITY_BATCH 32 CACHE STRING "Test sources compiled together as one")
set(KW_LIBRARY_UNITY_BATCH 32 CACHE STRING "Library sources compiled together as one")

# kw_shared_pch(target header GUI_CODE TESTS): the target reuses the precompiled header of its kind
# (window code or not, test program or not), built once by a holder target of that kind whose
# flags are the same as every such target's. Each target building its own costs more than many of
# its sources.
function(kw_shared_pch target header gui_code tests)
  set(holder kw_pch)
  if(gui_code)
    string(APPEND holder _gui)
  else()
    string(APPEND holder _base)
  endif()
  if(tests)
    string(APPEND holder _tests)
  endif()
  if(NOT TARGET ${holder})
    set(source ${CMAKE_BINARY_DIR}/${holder}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// Builds the shared precompiled header.\n")
    add_library(${holder} OBJECT ${source})
    target_include_directories(${holder} PRIVATE ${PROJECT_SOURCE_DIR})
    if(gui_code)
      target_link_libraries(${holder} PRIVATE kw_wxgui)
    else()
      target_link_libraries(${holder} PRIVATE kw_wxbase)
      target_compile_definitions(${holder} PRIVATE wxUSE_GUI=0)
    endif()
    if(tests)
      target_link_libraries(${holder} PRIVATE GTest::gtest)
      target_compile_options(${holder} PRIVATE ${KW_TEST_CODE_OPTIONS})
    endif()
    target_precompile_headers(${holder} PRIVATE ${header})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# kw_unity(target [apart...]): the library compiles its sources in batches (unity build): with the
# shared precompiled header, a library source's own code costs little beside what every compiler
# run costs. The sources named are compiled on their own: their file-local names (kFile, helpers,
# using-directives of field namespaces) would clash with another file's in one batch.
function(kw_unity target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KW_LIBRARY_UNITY_BATCH})
  list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# kw_library(name [LINKS ...] [APART ...]): one static library per folder, made of every .cpp in it;
# the sources named after APART stay out of its unity batches (kw_unity).
function(kw_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;APART" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  # Libraries without window code never see the window classes (wxTheApp is then the console
  # application), so they build and link against wxBase alone.
  set(gui_code OFF)
  if("kw_wxgui" IN_LIST ARG_LINKS)
    set(gui_code ON)
  else()
    target_compile_definitions(${name} PRIVATE wxUSE_GUI=0)
  endif()
  kw_shared_pch(${name} ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${gui_code} OFF)
  kw_unity(${name} ${ARG_APART})
endfunction()

# kw_xvfb_run(out): the command that runs a test under a display of its own. Each test searches
# for a free display from a number of its own: xvfb-run ends its server without waiting, and a
# test started at once on the same number could lose its socket to that server's exit.
function(kw_xvfb_run out)
  get_property(count GLOBAL PROPERTY KW_XVFB_TESTS)
  if(NOT count)
    set(count 0)
  endif()
  math(EXPR display "100 + 10 * ${count}")
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY KW_XVFB_TESTS ${count})
  set(${out} xvfb-run -n ${display} -a PARENT_SCOPE)
endfunction()

# kw_test(name folder [LINKS ...] [GUI] [SHARDS n]): one GoogleTest program for a tests/ folder.
# GUI programs run under xvfb-run so they need no real display. A long program runs as n tests
# (<name>-shard<i>), each a share of its cases, so that ctest keeps every core busy to the end.
function(kw_test name folder)
  cmake_parse_arguments(ARG "GUI" "SHARDS" "LINKS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  # A folder's application object is linked below, compiled once for every program that uses it.
  list(FILTER sources EXCLUDE REGEX "/GuiApp\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  # Checked-in files the tests read, beside their sources.
  target_compile_definitions(${name} PRIVATE KW_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} kw_testsupport GTest::gtest)
  target_compile_options(${name} PRIVATE ${KW_TEST_CODE_OPTIONS})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${KW_TEST_UNITY_BATCH})
  if(NOT ARG_GUI)
    target_compile_definitions(${name} PRIVATE wxUSE_GUI=0)
  endif()
  kw_shared_pch(${name} ${PROJECT_SOURCE_DIR}/cmake/PrecompiledTests.h ${ARG_GUI} ON)
  if(ARG_GUI)
    target_link_libraries(${name} PRIVATE kw_guitestsupport)
    # Its static registration must be in the program itself, not left unlinked in a library.
    kw_shared_test_source(${name} support/gui/ScriptedAnswersListener.cpp)
    if(EXISTS ${PROJECT_SOURCE_DIR}/tests/${folder}/GuiApp.cpp)
      kw_shared_test_source(${name} ${folder}/GuiApp.cpp)
    endif()
  endif()
  if(NOT ARG_SHARDS)
    kw_test_command(command ${name} ${ARG_GUI})
    add_test(NAME ${name} COMMAND ${command})
    kw_test_home(${name})
    return()
  endif()
  foreach(shard RANGE 1 ${ARG_SHARDS})
    math(EXPR index "${shard} - 1")
    kw_test_command(command ${name} ${ARG_GUI})
    add_test(NAME ${name}-shard${shard} COMMAND ${command})
    kw_test_home(${name}-shard${shard} GTEST_TOTAL_SHARDS=${ARG_SHARDS} GTEST_SHARD_INDEX=${index})
  endforeach()
endfunction()

# kw_test_command(out name gui): the test program's command line, under a display when gui.
function(kw_test_command out name gui)
  if(gui)
    kw_xvfb_run(xvfb)
    set(${out} ${xvfb} $<TARGET_FILE:${name}> --gtest_brief=1 PARENT_SCOPE)
  else()
    set(${out} ${name} --gtest_brief=1 PARENT_SCOPE)
  endif()
endfunction()

# kw_shared_test_source(target source): links a source of tests/ that several window test programs
# share (an application object, the answers listener), compiled once for all of them. It is linked
# as objects, so its static registration is always in the program.
function(kw_shared_test_source target source)
  string(MAKE_C_IDENTIFIER "kw_shared_${source}" holder)
  if(NOT TARGET ${holder})
    add_library(${holder} OBJECT ${PROJECT_SOURCE_DIR}/tests/${source})
    target_include_directories(${holder} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${holder} PRIVATE kw_guitestsupport GTest::gtest)
    target_compile_options(${holder} PRIVATE ${KW_TEST_CODE_OPTIONS})
    kw_shared_pch(${holder} ${PROJECT_SOURCE_DIR}/cmake/PrecompiledTests.h ON ON)
  endif()
  target_link_libraries(${target} PRIVATE ${holder})
endfunction()

# Every folder the program would take from the user's home points into the build tree, a home
# of its own for each test: programs run side by side, and one program's start tidies files
# (left upload bodies, replies) that another's transfers still use.
function(kw_test_home test)
  set(home ${CMAKE_BINARY_DIR}/test-home/${test})
  set(environment ${ARGN} KW_RESOURCES_DIR=${PROJECT_SOURCE_DIR}/resources KW_APPDATA_DIR=${home}/appdata
      KW_DOCUMENTS_DIR=${home}/Documents KW_TEMP_DIR=${home}/tmp
      LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/corekit/ui/toolkit-leaks.supp)
  set_tests_properties(${test} PROPERTIES ENVIRONMENT "${environment}")
endfunction()
