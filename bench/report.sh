#!/usr/bin/env bash
# Prints the goals beside the ratios measured in runs of bench/run.sh, one column a run: a run on
# this machine, or a release's run in its own root (bench/run.sh --release).
# Usage: bench/report.sh RESULTS_DIR...
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: bench/report.sh RESULTS_DIR..." >&2; exit 2; }

# The benchmarks' CSV rows as "name milliseconds-real milliseconds-cpu": medians where repeated,
# and the quickest or slowest repetition as "name/min" or "name/max" where a benchmark reports it.
timings() {
    cat "$RESULTS"/*.csv | awk -F, '
        function ms(value, unit) {
            return unit == "ns" ? value / 1e6 : unit == "us" ? value / 1e3 : \
                   unit == "s" ? value * 1e3 : value
        }
        /^"/ {
            name = $1
            gsub(/"/, "", name)
            if (name ~ /_(mean|stddev|cv)$/)
                next
            sub(/_median$/, "", name)
            sub(/_max$/, "/max", name)
            sub(/_min$/, "/min", name)
            sub(/\/iterations:[0-9]+/, "", name)
            sub(/\/real_time/, "", name)
            print name, ms($3, $5), ms($4, $5)
        }'
}

# The Windows build's ReverseText lines as "length reverse-ns copy-ns".
windows_reverse() {
    [ -f "$RESULTS/windows_reverse.txt" ] || return 0
    sed -E 's/.*length=([0-9]+) reverse_ns=([0-9.]+) copy_ns=([0-9.]+).*/\1 \2 \3/' \
        "$RESULTS/windows_reverse.txt"
}

# Start-up lines as "name first-frame-ms max-rss-kb cpu-ms", one a start.
starts() {
    [ -f "$RESULTS/startup.txt" ] || return 0
    sed -E -e 's/ [a-z_]+=/ /g' -e 's/^([a-z_]+) ([0-9.]+) ([0-9]+) ([0-9.]+).*/\1 \2 \3 \4/' \
        "$RESULTS/startup.txt"
}

# measures: what one run measured, as tab-separated lines: "row" what value unit goal (a goal, or
# with no goal for scale only), "heading" text, "line" text.
measures() {
{
    timings | sed 's/^/T /'
    starts | sed 's/^/S /'
    windows_reverse | sed 's/^/W /'
} | awk '
    function median(list, n,    sorted, i, j, t) {
        for (i = 1; i <= n; i++) sorted[i] = list[i]
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    function least(list, n,    i, m) {
        m = list[1]
        for (i = 2; i <= n; i++) if (list[i] < m) m = list[i]
        return m
    }
    # row(what, value, unit, goal): a goal and what was measured; with no goal, for scale only.
    function row(what, value, unit, goal) { printf "row\t%s\t%s\t%s\t%s\n", what, value, unit, goal }
    function ratio(a, b) { return (a == "" || b == "" || b == 0) ? "" : a / b }
    function sum(a, b) { return (a == "" || b == "") ? "" : a + b }
    function units(n) { return n == 1000 ? "1,000 units" : "32,767 units" }
    # The quickest repetition where there were several, else the one run.
    function quickest(name) { return (name "/min") in cpu ? cpu[name "/min"] : cpu[name] }
    function quickestReal(name) { return (name "/min") in real ? real[name "/min"] : real[name] }
    $1 == "T" { real[$2] = $3; cpu[$2] = $4 }
    $1 == "W" { winReverse[$2] = $3; winCopy[$2] = $4 }
    $1 == "S" { n[$2]++; frame[$2, n[$2]] = $3; rss[$2, n[$2]] = $4; cpuMs[$2, n[$2]] = $5 }
    END {
        print "heading\tGoals, each beside what each run measured (x: ratio, both sides from that run):"
        split("1000 32767", lengths, " ")
        for (i = 1; i <= 2; i++)
            row("ReverseText / a plain copy into a new string, " units(lengths[i]),
                ratio(quickest("BM_ReverseText/" lengths[i]),
                      quickest("BM_CopyString/" lengths[i])), "x", 1.2)
        for (i = 1; i <= 2; i++)
            row("The same in the Windows build (under Wine), " units(lengths[i]),
                ratio(winReverse[lengths[i]], winCopy[lengths[i]]), "x", 1.2)
        row("Keystroke at 32,767 units until both boxes painted / stock", \
            ratio(quickestReal("Keystroke/Glimmox/32767"), \
                  quickestReal("Keystroke/Stock/32767")), "x", 0.4)
        g = real["Keystroke/Glimmox/32767"]; s = real["Keystroke/Stock/32767"]
        row("Keystroke at 32,767 units until both boxes painted", g, "ms", 16.7)
        row("Keystroke at 1,000 units until both boxes painted", real["Keystroke/Glimmox/1000"], \
            "ms", 1)
        p = real["LongPaste/Glimmox/max"]; k = real["KeystrokeAfterLongPaste/Glimmox/max"]
        if (p == "") { p = real["LongPaste/Glimmox"]; k = real["KeystrokeAfterLongPaste/Glimmox"] }
        row("1,000,000-unit paste painted, then a keystroke painted", sum(p, k), "ms", 1000)
        for (name in n) {
            for (i = 1; i <= n[name]; i++) {
                f[i] = frame[name, i]; m[i] = rss[name, i]; c[i] = cpuMs[name, i]
            }
            startFrame[name] = median(f, n[name]); startRss[name] = median(m, n[name])
            startCpu[name] = median(c, n[name])
            quickestStart[name] = least(f, n[name])
        }
        row("Start to first painted frame / bare window with the two stock line edits", \
            ratio(startFrame["glimmox"], startFrame["two_text_boxes"]), "x", 1.1)
        row("Peak resident memory / bare window with the two stock line edits", \
            ratio(startRss["glimmox"], startRss["two_text_boxes"]), "x", 1.05)
        print "heading\tFor scale:"
        for (i = 1; i <= 2; i++)
            row("ReverseText / a plain copy into a new string, medians, " units(lengths[i]),
                ratio(cpu["BM_ReverseText/" lengths[i]], cpu["BM_CopyString/" lengths[i]]), "x", "")
        row("Keystroke at 32,767 units until both boxes painted / stock, medians", ratio(g, s), \
            "x", "")
        row("Keystroke at 32,767 units, stock (median)", s, "ms", "")
        row("Keystroke at 1,000 units / stock", \
            ratio(real["Keystroke/Glimmox/1000"], real["Keystroke/Stock/1000"]), "x", "")
        row("Paste and keystroke (slowest) / stock line edits", ratio(sum(p, k), \
            (real["LongPaste/Stock/max"] == "" ? sum(real["LongPaste/Stock"], \
            real["KeystrokeAfterLongPaste/Stock"]) : sum(real["LongPaste/Stock/max"], \
            real["KeystrokeAfterLongPaste/Stock/max"]))), "x", "")
        row("Paste painted (median)", real["LongPaste/Glimmox"], "ms", "")
        row("Keystroke after the paste (median)", real["KeystrokeAfterLongPaste/Glimmox"], "ms", "")
        row("Start to first painted frame / the two stock line edits, quickest starts", \
            ratio(quickestStart["glimmox"], quickestStart["two_text_boxes"]), "x", "")
        row("Processor time of a start (to its end) / the two stock line edits, medians", \
            ratio(startCpu["glimmox"], startCpu["two_text_boxes"]), "x", "")
        row("Start to first frame / bare window without boxes", \
            ratio(startFrame["glimmox"], startFrame["bare_window"]), "x", "")
        if ("glimmox" in n)
            printf "line\tstart-up medians: glimmox %.1f ms %d kB; with the two line edits %.1f ms " \
                   "%d kB; without boxes %.1f ms %d kB\n", \
                startFrame["glimmox"], startRss["glimmox"], startFrame["two_text_boxes"], \
                startRss["two_text_boxes"], startFrame["bare_window"], startRss["bare_window"]
    }'
}

# A run's name: the release it ran on, as bench/run.sh wrote it, else its folder's.
name() {
    if [ -f "$1/release.txt" ]; then cut -d ' ' -f 1 "$1/release.txt"; else basename "$1"; fi
}

for RESULTS in "$@"; do
    printf 'run\t%s\t%s\n' "$(name "$RESULTS")" "$(cut -s -d ' ' -f 2- "$RESULTS/release.txt" 2>/dev/null)"
    measures
done | awk -F '\t' '
    # The column of one run: the value, and whether it meets the goal where there is one.
    function cell(value, unit, goal) {
        if (value == "")
            return sprintf("%-22s", sprintf("%11s", "not run"))
        return sprintf("%-22s", sprintf("%11.3f%-3s", value, unit) \
            (goal == "" ? "" : value <= goal ? " met" : " NOT met"))
    }
    function trimmed(text) { sub(/ +$/, "", text); return text }
    $1 == "run" { runs++; names[runs] = $2; about[runs] = $3; rows = 0; lines[runs] = ""; next }
    $1 == "line" { lines[runs] = lines[runs] "  " names[runs] " " $2 "\n"; next }
    {
        rows++
        if (runs == 1) { kind[rows] = $1; what[rows] = $2; unit[rows] = $4; goal[rows] = $5 }
        value[runs, rows] = $3
    }
    END {
        for (r = 1; r <= runs; r++)
            if (about[r] != "") printf "%s: %s\n", names[r], about[r]
        for (i = 1; i <= rows; i++) {
            if (kind[i] == "heading") {
                if (i > 1) print ""
                line = sprintf("%-76s %10s", what[i], (i == 1 ? "goal" : ""))
                for (r = 1; r <= runs; r++)
                    line = line sprintf(" %-22s", (i == 1 ? sprintf("%14s", names[r]) : ""))
                print trimmed(line)
                continue
            }
            line = sprintf("  %-74s %10s", what[i], goal[i] == "" ? "" : "<= " goal[i] unit[i])
            for (r = 1; r <= runs; r++) line = line " " cell(value[r, i], unit[i], goal[i])
            print trimmed(line)
        }
        for (r = 1; r <= runs; r++) printf "%s", lines[r]
    }'
