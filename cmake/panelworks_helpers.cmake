# The only place compile flags are set: every target goes through one of
# these helpers.

set(PANELWORKS_WARNINGS -Wall -Wextra -Wshadow -Wformat=2 -Wswitch -Wnon-virtual-dtor
    -Wno-unused-parameter)
if(PANELWORKS_WERROR)
    list(APPEND PANELWORKS_WARNINGS -Werror)
endif()

set(PANELWORKS_SANITIZE_FLAGS "")
if(PANELWORKS_SANITIZE)
    set(PANELWORKS_SANITIZE_FLAGS -fsanitize=${PANELWORKS_SANITIZE} -fno-omit-frame-pointer
        -fno-sanitize-recover=all)
endif()

# __FILE__ names a source file relative to the source tree (as in
# "summary/ram_summary.cpp"), so internal errors do not carry the build
# machine's paths. Debug information keeps the full paths.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag("-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=" PANELWORKS_HAS_MACRO_PREFIX_MAP)
set(PANELWORKS_PATH_FLAGS "")
if(PANELWORKS_HAS_MACRO_PREFIX_MAP)
    set(PANELWORKS_PATH_FLAGS "-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=")
endif()

# Warnings, sanitizers and the path map are private to each target: none of
# them reaches the interface of an installed library. Headers are included by
# their folder ("manager/rpt_manager.h") from the source tree in the build and
# from include/panelworks under an installed prefix.
function(panelworks_apply_flags target)
    target_compile_options(${target} PRIVATE ${PANELWORKS_WARNINGS} ${PANELWORKS_SANITIZE_FLAGS}
        ${PANELWORKS_PATH_FLAGS})
    if(PANELWORKS_SANITIZE_FLAGS)
        target_link_options(${target} PRIVATE ${PANELWORKS_SANITIZE_FLAGS})
    endif()
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
        $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/panelworks>)
endfunction()

# panelworks_add_library(name [SHARED|STATIC] SOURCES ... LIBS ...)
function(panelworks_add_library name)
    cmake_parse_arguments(ARG "SHARED;STATIC" "" "SOURCES;LIBS" ${ARGN})
    set(kind STATIC)
    if(ARG_SHARED)
        set(kind SHARED)
    endif()
    add_library(${name} ${kind} ${ARG_SOURCES})
    panelworks_apply_flags(${name})
    # The headers need C++17, so a consumer compiles with it too.
    target_compile_features(${name} PUBLIC cxx_std_17)
    if(ARG_LIBS)
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    endif()
endfunction()

# panelworks_add_executable(name SOURCES ... LIBS ...)
function(panelworks_add_executable name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    panelworks_apply_flags(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

# panelworks_add_test(name SOURCES ... LIBS ...): one GoogleTest program,
# each of its tests registered with CTest.
function(panelworks_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    panelworks_add_executable(${name} SOURCES ${ARG_SOURCES}
        LIBS ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "PANELWORKS_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
