#!/usr/bin/env bash
# pe_flags_test.sh PROGRAM.exe OBJDUMP: the Windows program asks for address-space randomisation
# with high entropy and for no-execute data, keeps the relocations randomisation needs, and has
# its stack protector linked in.
set -euo pipefail
PROGRAM=$1
OBJDUMP=$2

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

headers=$("$OBJDUMP" -p "$PROGRAM")
# The flags are listed one a line beneath the DllCharacteristics value.
flags=$(awk '/^DllCharacteristics/ {on = 1; next} on && /^\t\t\t\t\t[A-Z_]+$/ {print $1; next} {on = 0}' <<<"$headers")
for flag in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    grep -qx "$flag" <<<"$flags" || fail "$PROGRAM lacks $flag; its flags: $(echo $flags)"
done
pass "DllCharacteristics: $(echo $flags)"

sections=$("$OBJDUMP" -h "$PROGRAM")
grep -q ' \.reloc ' <<<"$sections" || fail "$PROGRAM has no .reloc section to be moved with"
pass "relocations kept, so the loader can place it anywhere"

# Linked in from libssp only where compiled code calls it.
symbols=$("$OBJDUMP" -t "$PROGRAM")
grep -q ' __stack_chk_fail$' <<<"$symbols" ||
    fail "$PROGRAM has no stack protector (no __stack_chk_fail)"
grep -q ' __stack_chk_guard$' <<<"$symbols" ||
    fail "$PROGRAM has no stack protector's guard"
pass "the stack protector is linked in"
