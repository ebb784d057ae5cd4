# Read by cpack for each of its generators: the zip is named by the program, its version and
# Windows, and so is the one folder in it; the installer keeps CPACK_PACKAGE_FILE_NAME.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_PACKAGE_FILE_NAME ${CPACK_TOVRANE_ZIP_NAME})
endif()
