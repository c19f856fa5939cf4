# The version is written once, in project(VERSION); everything that shows it is made from it here.
# glimmox_version: an interface library whose users include "GlimmoxVersion.h" (C++ and resource
# scripts alike).
#
# Windows wants four numbers; the project's minor version "01" is the number 1.
math(EXPR GLIMMOX_VERSION_MAJOR_NUMBER "${PROJECT_VERSION_MAJOR}")
math(EXPR GLIMMOX_VERSION_MINOR_NUMBER "${PROJECT_VERSION_MINOR}")
set(GLIMMOX_VERSION_QUAD "${GLIMMOX_VERSION_MAJOR_NUMBER}.${GLIMMOX_VERSION_MINOR_NUMBER}.0.0")

# The copyright line exactly as LICENSE states it.
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE GLIMMOX_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)

set(GLIMMOX_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/GlimmoxVersion.h.in
    ${GLIMMOX_GENERATED_DIR}/GlimmoxVersion.h @ONLY)
add_library(glimmox_version INTERFACE)
target_include_directories(glimmox_version INTERFACE ${GLIMMOX_GENERATED_DIR})
