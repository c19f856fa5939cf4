# shellcheck shell=bash
# Sourced: hardening_verdict PROGRAM prints what hardening-check (devscripts) finds lacking in
# PROGRAM, one line each, and nothing when all is as Debian hardens its own programs.
#
# Two lines may stay short of "yes", each only where the checker cannot see more:
# - stack clash protection: "unknown" when it finds no probing loop, which the compiler emits only
#   for a frame or allocation of a page or more; the program is compiled with the protection.
# - control-flow protection: the linker marks a program only when every object in it is marked,
#   the C library's start files included; where they are not (Debian 12), no program can be.
hardening_start_files_marked() {
    local crti
    crti=$(${CXX:-c++} -print-file-name=crti.o)
    readelf -n "$crti" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'
}

hardening_verdict() {
    local program=$1 line
    while IFS= read -r line; do
        case $line in
        *": yes"*) ;;
        " Stack clash protection: unknown, no -fstack-clash-protection instructions found") ;;
        " Control flow integrity: no, not found!")
            if hardening_start_files_marked; then echo "$line"; fi
            ;;
        "$program:") ;;
        *) echo "$line" ;;
        esac
    done < <(hardening-check "$program" 2>&1 || true)
}
