# The installed package: find_package(Plexor), then link Plexor::Plexor.
include(CMakePackageConfigHelpers)

set(package_dir "${CMAKE_INSTALL_LIBDIR}/cmake/Plexor")
write_basic_package_version_file(PlexorConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT Plexor NAMESPACE Plexor:: FILE PlexorConfig.cmake DESTINATION "${package_dir}")
install(FILES "${PROJECT_BINARY_DIR}/PlexorConfigVersion.cmake" DESTINATION "${package_dir}")
