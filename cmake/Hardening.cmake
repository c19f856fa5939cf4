# Compiles and links the program hardened: on Linux as Debian hardens its own packages, on Windows
# with a stack protector beside address-space randomisation and no-execute data.
#
# Linux: the flags come from dpkg-buildflags with every hardening feature asked for, so that they
# follow the distribution's own choice; only the optimisation and debug flags are left to the
# build type. Features this dpkg does not give yet (stack clash and control-flow protection, before
# Debian 13) are added where the compiler has them. Without dpkg-buildflags, each feature's
# compiler flag is added where the compiler takes it. Fortified functions need optimisation, so
# the compile flags apply to the optimised build types.
if(WIN32)
    # mingw-w64's stack protector lives in libssp, which the compiler driver links (statically,
    # as the program links everything); the loader flags are binutils' defaults, kept explicit.
    add_compile_options(-fstack-protector-strong)
    add_link_options(-fstack-protector-strong -Wl,--dynamicbase,--nxcompat,--high-entropy-va)
    return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(GLIMMOX_OPTIMISED_CONFIG "$<NOT:$<CONFIG:Debug>>")

# dpkg_flags(VARIABLE NAME): dpkg-buildflags' NAME as a list, without -g, -O<n> and the file
# prefix map (that one names the folder dpkg-buildflags happened to run in).
function(dpkg_flags variable name)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${GLIMMOX_DPKG_BUILDFLAGS} --get ${name}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-buildflags --get ${name} failed")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-g[0-9]?$|^-O[0-9sgz]?$|^-ffile-prefix-map=")
    set(${variable} ${flags} PARENT_SCOPE)
endfunction()

# add_if_supported(LIST FLAG): FLAG appended to LIST when the compiler takes it and it is not there.
function(add_if_supported list flag)
    if(flag IN_LIST ${list})
        return()
    endif()
    string(MAKE_C_IDENTIFIER "GLIMMOX_HAS${flag}" result)
    check_cxx_compiler_flag(${flag} ${result})
    if(${result})
        set(${list} ${${list}} ${flag} PARENT_SCOPE)
    endif()
endfunction()

find_program(GLIMMOX_DPKG_BUILDFLAGS dpkg-buildflags)
if(GLIMMOX_DPKG_BUILDFLAGS)
    dpkg_flags(preprocessor_flags CPPFLAGS)
    dpkg_flags(compile_flags CXXFLAGS)
    dpkg_flags(link_flags LDFLAGS)
    set(source "dpkg-buildflags")
else()
    set(preprocessor_flags -D_FORTIFY_SOURCE=2)
    set(compile_flags)
    add_if_supported(compile_flags -fstack-protector-strong)
    set(link_flags -Wl,-z,relro -Wl,-z,now)
    set(source "the compiler's own flags")
endif()
add_if_supported(compile_flags -fstack-clash-protection)
add_if_supported(compile_flags -fcf-protection)

# Position-independent code and a position-independent program, whatever the compiler's default.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported()

add_compile_options("$<${GLIMMOX_OPTIMISED_CONFIG}:${preprocessor_flags};${compile_flags}>")
add_link_options(${link_flags})
string(JOIN " " summary ${preprocessor_flags} ${compile_flags} ${link_flags})
message(STATUS "Hardening from ${source}: ${summary}")
