# Install rules. Under the prefix:
#   lib/      libpanelworks.so, libpanelworks_host.so and libvorpel.so, which
#             the host library loads by name from its own directory
#   include/panelworks/<folder>/  every header of the library folders and host/
#   lib/cmake/panelworks/         the package: panelworks::panelworks and
#                                 panelworks::panelworks_host
#   lib/pkgconfig/panelworks.pc
#   bin/pwreport  (installed from the top-level list file)
# Everything finds its libraries relative to itself, so the installed tree can
# be moved. Test libraries and the runner's static libraries are not installed.
include(CMakePackageConfigHelpers)

set(PANELWORKS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/panelworks)

file(RELATIVE_PATH PANELWORKS_BIN_TO_LIB ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(panelworks panelworks_host vorpel PROPERTIES INSTALL_RPATH "$ORIGIN")
# Before 1.0 a minor version may change the interface, so it is part of the
# shared object name. vorpel keeps its plain name: it is loaded by that name.
set_target_properties(panelworks panelworks_host PROPERTIES VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set_target_properties(pwreport PROPERTIES INSTALL_RPATH "$ORIGIN/${PANELWORKS_BIN_TO_LIB}")

install(TARGETS panelworks panelworks_host EXPORT panelworksTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vorpel LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

# Headers keep their folder, so "manager/rpt_manager.h" is found from
# include/panelworks. The list is taken again whenever a header is added.
foreach(dir host ${PANELWORKS_LIBRARY_FOLDERS})
    file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.h
        ${PROJECT_SOURCE_DIR}/${dir}/*.def)
    if(headers)
        install(FILES ${headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/panelworks/${dir})
    endif()
endforeach()

install(EXPORT panelworksTargets NAMESPACE panelworks::
    DESTINATION ${PANELWORKS_CMAKE_DIR} FILE panelworksTargets.cmake)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/panelworksConfig.cmake.in
    ${PROJECT_BINARY_DIR}/panelworksConfig.cmake INSTALL_DESTINATION ${PANELWORKS_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/panelworksConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/panelworksConfig.cmake
    ${PROJECT_BINARY_DIR}/panelworksConfigVersion.cmake DESTINATION ${PANELWORKS_CMAKE_DIR})

# pkg-config: paths relative to the file's own folder, as the package is.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
    set(PANELWORKS_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
    file(RELATIVE_PATH pc_to_prefix /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
    string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
    set(PANELWORKS_PC_PREFIX "\${pcfiledir}/${pc_to_prefix}")
endif()
foreach(kind LIBDIR INCLUDEDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
        set(PANELWORKS_PC_${kind} "${CMAKE_INSTALL_${kind}}")
    else()
        set(PANELWORKS_PC_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
    endif()
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/cmake/panelworks.pc.in ${PROJECT_BINARY_DIR}/panelworks.pc
    @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/panelworks.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
