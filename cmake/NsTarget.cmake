# Shared compile settings: C++20, warnings as errors, optional sanitizers.
function(ns_target_defaults target)
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
  # g++ 12 reports -Wrestrict and -Wstringop-overflow inside libstdc++'s own string code at -O2
  # and above (GCC bug 105651 and relatives); the warnings are noise there, not findings.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow)
  endif()
  if(NS_UNITY_BUILD)
    # The unity build compiles a target's sources NS_UNITY_BATCH at a time, so names at file
    # scope (anonymous namespaces, statics) must be unique within a library or test program.
    get_target_property(no_unity ${target} NS_NO_UNITY)
    if(NOT no_unity)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${NS_UNITY_BATCH})
      # g++ takes every batched .cpp for a header and flags its Impl structs' fields of
      # anonymous-namespace types, which are private to that one file by design.
      if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
      endif()
    endif()
  endif()
  # Debug information is most of a debug build's size on disk (the asan build's objects
  # alone took 4.5 GB); compressed sections cut that to about a third, and gdb and lld read
  # them as they are.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-gz>)
    target_link_options(${target} PRIVATE $<$<CONFIG:Debug>:-gz>)
  endif()
  # -Og keeps a debug build debuggable (asserts on, every variable in gdb) and runs the car
  # physics and the AI at about twice the speed of -O0: the suite's whole races halve. The
  # sanitizer build stays at -O0, where g++'s format and bounds warnings see no false paths.
  if(NS_DEBUG_OG AND NOT NS_SANITIZE)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-Og>)
  endif()
  if(NS_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# Adds every direct sub-folder of DIR that has a CMakeLists.txt, in name order.
function(ns_add_subdirectories dir)
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir})
    return()
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# A library of one layer module: every .cpp in the folder (and below), public headers
# included as <layer/module/Header.h> from the repository root. NO_UNITY compiles each file
# on its own (for a module whose files share helper names at file scope).
function(ns_add_module target)
  cmake_parse_arguments(ARG "NO_UNITY" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # Headers only so far (a module being written): still usable by its dependents.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  if(ARG_NO_UNITY)
    set_target_properties(${target} PROPERTIES NS_NO_UNITY ON)
  endif()
  ns_target_defaults(${target})
endfunction()

# A GoogleTest program: every .cpp in the folder, cases discovered by ctest.
function(ns_add_test target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${target} PRIVATE NS_SOURCE_DIR="${PROJECT_SOURCE_DIR}" NS_BINARY_DIR="${PROJECT_BINARY_DIR}")
  ns_target_defaults(${target})
  # Parameterised cases are named by their table row; NO_PRETTY_VALUES keeps raw parameter
  # dumps ("# GetParam() = 64-byte object <...>") out of the test names.
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES NO_PRETTY_TYPES PROPERTIES ENVIRONMENT "NS_ASSETS_DIR=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# A layer folder: adds each module sub-folder (a library named <layer>_<module>) and one
# INTERFACE library <layer> linking them all.
function(ns_add_layer layer)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  add_library(${layer} INTERFACE)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
      if(TARGET ${layer}_${child})
        target_link_libraries(${layer} INTERFACE ${layer}_${child})
      endif()
    endif()
  endforeach()
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt (not descending further
# into such a folder: it adds its own children if it has any).
function(ns_add_all_below)
  file(GLOB_RECURSE lists RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  set(added "")
  foreach(file IN LISTS lists)
    get_filename_component(dir ${file} DIRECTORY)
    set(skip FALSE)
    foreach(prev IN LISTS added)
      string(FIND "${dir}/" "${prev}/" pos)
      if(pos EQUAL 0)
        set(skip TRUE)
      endif()
    endforeach()
    if(NOT skip)
      add_subdirectory(${dir})
      list(APPEND added ${dir})
    endif()
  endforeach()
endfunction()
