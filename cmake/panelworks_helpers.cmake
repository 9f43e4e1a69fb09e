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

function(panelworks_apply_flags target)
    target_compile_options(${target} PRIVATE ${PANELWORKS_WARNINGS} ${PANELWORKS_SANITIZE_FLAGS})
    if(PANELWORKS_SANITIZE_FLAGS)
        target_link_options(${target} PRIVATE ${PANELWORKS_SANITIZE_FLAGS})
    endif()
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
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
