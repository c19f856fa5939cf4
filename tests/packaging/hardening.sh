# shellcheck shell=bash
# Sourced: hardening_verdict PROGRAM prints what hardening-check (devscripts) finds lacking in
# PROGRAM, one line each, and nothing when all is as Debian hardens its own programs.
#
# Two lines may stay short of "yes", each only where the checker cannot see more:
# - stack clash protection: "unknown" when it finds no probing loop, which the compiler emits only
#   for a frame sized at run time or far larger than a page; allowed only where every frame of a
#   page or more is probed and none is sized at run time (hardening_frames_need_probes).
# - control-flow protection: the linker marks a program only when every object in it is marked,
#   the C library's start files included; where they are not (Debian 12 and 13), no program can be.
# A third, branch protection, is AArch64's alone and stays "no" on any other machine.
hardening_start_files_marked() {
    local crti
    crti=$(${CXX:-c++} -print-file-name=crti.o)
    readelf -n "$crti" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'
}

# Whether PROGRAM has a frame that needs probing and is not probed: one sized at run time (those
# are probed in a loop, which the checker finds), or one of a page (4 KiB) or more not followed by
# its probe. Sizes of 2^63 and more (16 digits) are negative: the stack given back.
hardening_frames_need_probes() {
    local code large probed
    code=$(objdump -d --no-show-raw-insn "$1")
    grep -qE 'sub +%r[a-z0-9]+,%rsp' <<<"$code" && return 0
    large='sub +\$0x[1-9a-f][0-9a-f]{3,7},%rsp'
    probed=$(grep -A1 -E "$large" <<<"$code" | grep -cE 'orq +\$0x0,\(%rsp\)' || true)
    [ "$(grep -cE "$large" <<<"$code" || true)" -gt "$probed" ]
}

# Where no program can be marked, what -fcf-protection does is still there to see: every object
# the build compiled for the program carries the IBT and SHSTK property, and the program's
# functions begin with an indirect-branch landing pad (endbr64). hardening_cf_unmarked BUILD_DIR
# PROGRAM... prints each object of the program's targets without the property, and each PROGRAM
# whose main has no landing pad, one line each.
hardening_cf_unmarked() {
    local build=$1 object program nested count=0 skip=()
    shift
    # Builds made inside this one (the release check's build of the source tarball) are theirs.
    while IFS= read -r -d '' nested; do
        skip+=(-path "$nested" -prune -o)
    done < <(find "$build" -mindepth 2 -name CMakeCache.txt -printf '%h\0')
    while IFS= read -r -d '' object; do
        count=$((count + 1))
        readelf -n "$object" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' ||
            echo "$object is not marked for control-flow protection"
    done < <(find "$build" "${skip[@]}" -path '*/CMakeFiles/glimmox*.dir/*' -name '*.o' -print0)
    [ "$count" -gt 0 ] || echo "no object files of the program under $build"
    # A program's own functions begin with one; the C library's start-up code brings in a few
    # whatever the flags, so a count would not tell. A stripped program is left to its objects.
    for program in "$@"; do
        nm "$program" 2>/dev/null | grep -q ' T main$' || continue
        objdump -d --no-show-raw-insn --disassemble=main "$program" |
            grep -m1 -E '^ +[0-9a-f]+:' | grep -qw endbr64 ||
            echo "$program: main does not begin with an endbr64 landing pad"
    done
}

hardening_is_aarch64() {
    readelf -h "$1" | grep -qE '^ +Machine: +AArch64$'
}

hardening_verdict() {
    local program=$1 line
    while IFS= read -r line; do
        case $line in
        *": yes"*) ;;
        " Stack clash protection: unknown, no -fstack-clash-protection instructions found")
            if hardening_frames_need_probes "$program"; then echo "$line (yet a frame needs it)"; fi
            ;;
        " Control flow integrity: no, not found!")
            if hardening_start_files_marked; then echo "$line"; fi
            ;;
        " Branch Protection: no, not found!")
            # BTI and PAC are AArch64's; the checker of devscripts 2.25 (Debian 13) asks them
            # of every program, and on x86 the line above stands for them.
            if hardening_is_aarch64 "$program"; then echo "$line"; fi
            ;;
        "$program:") ;;
        *) echo "$line" ;;
        esac
    done < <(hardening-check "$program" 2>&1 || true)
}
