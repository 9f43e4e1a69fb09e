# Run by CTest as a script (see CMakeLists.txt here). Installs BUILD_DIR into a
# prefix under WORK_DIR, moves the prefix to show the tree is relocatable,
# checks its contents, builds and runs the consumer through the CMake package
# and through pkg-config, and runs the installed runner on the example design.
# WORK_DIR is removed at the end, whether the test passes or not.
cmake_minimum_required(VERSION 3.20)

foreach(variable BUILD_DIR CONFIG WORK_DIR CONSUMER_DIR SOURCE_DIR CXX LIBDIR INCLUDEDIR BINDIR)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "install_consumer.cmake: ${variable} is not set")
    endif()
endforeach()

function(fail text)
    file(REMOVE_RECURSE ${WORK_DIR})
    message(FATAL_ERROR "${text}")
endfunction()

# Runs a command; on a non-zero exit fails with the command and its output.
# The standard output is left in step_output.
function(step name)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
        ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        string(REPLACE ";" " " command "${ARGN}")
        fail("${name} failed (${result}): ${command}\n${output}${errors}")
    endif()
    set(step_output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(staged ${WORK_DIR}/staged)
set(prefix ${WORK_DIR}/prefix)

step("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staged} --config ${CONFIG})
file(RENAME ${staged} ${prefix})

# ---- what the tree holds, and what it must not ----
set(lib ${prefix}/${LIBDIR})
set(package ${lib}/cmake/panelworks)
foreach(file
        ${lib}/libpanelworks.so ${lib}/libpanelworks_host.so ${lib}/libvorpel.so
        ${prefix}/${BINDIR}/pwreport
        ${prefix}/${INCLUDEDIR}/panelworks/manager/rpt_manager.h
        ${prefix}/${INCLUDEDIR}/panelworks/manager/rpt_panel_enum.def
        ${prefix}/${INCLUDEDIR}/panelworks/collector/rpt_collector.h
        ${prefix}/${INCLUDEDIR}/panelworks/host/design_builder.h
        ${prefix}/${INCLUDEDIR}/panelworks/host/rdb_text_table.def
        ${package}/panelworksConfig.cmake ${package}/panelworksConfigVersion.cmake
        ${package}/panelworksTargets.cmake ${lib}/pkgconfig/panelworks.pc)
    if(NOT EXISTS ${file})
        fail("not installed: ${file}")
    endif()
endforeach()
file(GLOB_RECURSE extra RELATIVE ${prefix} ${prefix}/*.a ${prefix}/*test* ${prefix}/*loader*
    ${prefix}/${INCLUDEDIR}/panelworks/tools/*)
if(extra)
    fail("installed but not part of the package: ${extra}")
endif()

# The exported targets name no path of this machine and carry none of the
# build's own flags (warnings, sanitizers, the path map).
file(GLOB target_files ${package}/panelworksTargets*.cmake)
foreach(file ${target_files})
    file(READ ${file} text)
    foreach(word "${SOURCE_DIR}" "${BUILD_DIR}" "-W" "-fsanitize" "-fmacro-prefix-map")
        string(FIND "${text}" "${word}" at)
        if(NOT at EQUAL -1)
            fail("${file} holds \"${word}\"")
        endif()
    endforeach()
endforeach()
file(READ ${package}/panelworksTargets.cmake text)
string(FIND "${text}" "INTERFACE_INCLUDE_DIRECTORIES \"\${_IMPORT_PREFIX}/${INCLUDEDIR}/panelworks\""
    at)
if(at EQUAL -1)
    fail("the exported include directory is not ${INCLUDEDIR}/panelworks:\n${text}")
endif()

# The installed binaries find their libraries relative to themselves.
file(RELATIVE_PATH bin_to_lib ${prefix}/${BINDIR} ${lib})
foreach(binary_and_path
        "${prefix}/${BINDIR}/pwreport=$ORIGIN/${bin_to_lib}" "${lib}/libpanelworks.so=$ORIGIN"
        "${lib}/libpanelworks_host.so=$ORIGIN" "${lib}/libvorpel.so=$ORIGIN")
    string(REGEX MATCH "^([^=]*)=(.*)$" ignored "${binary_and_path}")
    file(READ_ELF ${CMAKE_MATCH_1} RUNPATH runpath RPATH rpath CAPTURE_ERROR error)
    if(error OR NOT "${runpath}${rpath}" STREQUAL "${CMAKE_MATCH_2}")
        fail("${CMAKE_MATCH_1}: run path \"${runpath}${rpath}\", not \"${CMAKE_MATCH_2}\" ${error}")
    endif()
endforeach()

# ---- the consumer through the CMake package ----
set(consumer_build ${WORK_DIR}/consumer-build)
step("configure the consumer" ${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${consumer_build} -G Ninja
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix})
step("build the consumer" ${CMAKE_COMMAND} --build ${consumer_build})
file(MAKE_DIRECTORY ${WORK_DIR}/out-package)
step("run the consumer" ${consumer_build}/consumer ${lib} ${WORK_DIR}/out-package)

# ---- the consumer through pkg-config ----
if(NOT PKG_CONFIG)
    fail("pkg-config is not installed (scripts/install_deps.sh installs it)")
endif()
step("pkg-config" ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${lib}/pkgconfig
    ${PKG_CONFIG} --cflags --libs panelworks)
separate_arguments(pkg_flags UNIX_COMMAND "${step_output}")
step("compile the consumer through pkg-config" ${CXX} -std=c++17 ${CONSUMER_DIR}/main.cpp
    ${pkg_flags} -Wl,-rpath,${lib} -o ${WORK_DIR}/consumer-pkg-config)
file(MAKE_DIRECTORY ${WORK_DIR}/out-pkg-config)
step("run the consumer built through pkg-config" ${WORK_DIR}/consumer-pkg-config ${lib}
    ${WORK_DIR}/out-pkg-config)

# ---- the installed runner ----
file(MAKE_DIRECTORY ${WORK_DIR}/out-runner)
step("run the installed runner" ${prefix}/${BINDIR}/pwreport ${SOURCE_DIR}/examples/example.json
    --out ${WORK_DIR}/out-runner)
file(GLOB reports ${WORK_DIR}/out-runner/*.report.txt)
if(NOT reports)
    fail("the installed runner wrote no report")
endif()

file(REMOVE_RECURSE ${WORK_DIR})
