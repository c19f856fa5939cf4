#!/usr/bin/env bash
# Prints the goals beside the ratios measured in one run of bench/run.sh.
# Usage: bench/report.sh RESULTS_DIR
set -euo pipefail

RESULTS=$1

# The benchmarks' CSV rows as "name milliseconds-real milliseconds-cpu": medians where repeated,
# and the slowest repetition as "name/max" where a benchmark reports it.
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
            sub(/\/iterations:[0-9]+/, "", name)
            sub(/\/real_time/, "", name)
            print name, ms($3, $5), ms($4, $5)
        }'
}

# Start-up lines as "name first-frame-ms max-rss-kb", one a start.
starts() {
    [ -f "$RESULTS/startup.txt" ] || return 0
    sed -E 's/([a-z_]+) first_frame_ms=([0-9.]+) max_rss_kb=([0-9]+).*/\1 \2 \3/' \
        "$RESULTS/startup.txt"
}

{
    timings | sed 's/^/T /'
    starts | sed 's/^/S /'
} | awk '
    function median(list, n,    sorted, i, j, t) {
        for (i = 1; i <= n; i++) sorted[i] = list[i]
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && sorted[j - 1] > sorted[j]; j--) {
                t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
            }
        return n % 2 ? sorted[(n + 1) / 2] : (sorted[n / 2] + sorted[n / 2 + 1]) / 2
    }
    function verdict(value, goal) { return value <= goal ? "met" : "NOT met" }
    # row(what, value, unit, goal): a goal and what was measured; with no goal, for scale only.
    function row(what, value, unit, goal) {
        if (value == "")
            printf "  %-60s %12s\n", what, "not run"
        else if (goal == "")
            printf "  %-60s %11.3f%-3s\n", what, value, unit
        else
            printf "  %-60s %11.3f%-3s <= %s%s  %s\n", what, value, unit, goal, unit, \
                verdict(value, goal)
    }
    function ratio(a, b) { return (a == "" || b == "" || b == 0) ? "" : a / b }
    function sum(a, b) { return (a == "" || b == "") ? "" : a + b }
    function units(n) { return n == 1 ? "1 unit" : n == 1000 ? "1,000 units" : "32,767 units" }
    $1 == "T" { real[$2] = $3; cpu[$2] = $4 }
    $1 == "S" { n[$2]++; frame[$2, n[$2]] = $3; rss[$2, n[$2]] = $4 }
    END {
        print "Goals, each beside what this run measured (x: ratio, both sides from this run):"
        split("1 1000 32767", lengths, " ")
        for (i = 1; i <= 3; i++)
            row("ReverseText / memcpy of the same bytes, " units(lengths[i]),
                ratio(cpu["BM_ReverseText/" lengths[i]], cpu["BM_Memcpy/" lengths[i]]), "x", 2)
        g = real["Keystroke/Glimmox/32767"]; s = real["Keystroke/Stock/32767"]
        row("Keystroke at 32,767 units until both boxes painted / stock", ratio(g, s), "x", 0.5)
        row("Keystroke at 32,767 units until both boxes painted", g, "ms", 16.7)
        row("Keystroke at 1,000 units until both boxes painted", real["Keystroke/Glimmox/1000"], \
            "ms", 1)
        p = real["LongPaste/Glimmox/max"]; k = real["KeystrokeAfterLongPaste/Glimmox/max"]
        if (p == "") { p = real["LongPaste/Glimmox"]; k = real["KeystrokeAfterLongPaste/Glimmox"] }
        row("1,000,000-unit paste painted, then a keystroke painted", sum(p, k), "ms", 1000)
        for (name in n) {
            for (i = 1; i <= n[name]; i++) { f[i] = frame[name, i]; m[i] = rss[name, i] }
            startFrame[name] = median(f, n[name]); startRss[name] = median(m, n[name])
        }
        row("Start to first painted frame / bare window", \
            ratio(startFrame["glimmox"], startFrame["bare_window"]), "x", 1.2)
        row("Peak resident memory / bare window", \
            ratio(startRss["glimmox"], startRss["bare_window"]), "x", 1.1)
        print ""
        print "For scale:"
        for (i = 1; i <= 3; i++)
            row("ReverseText / a new string copied, " units(lengths[i]),
                ratio(cpu["BM_ReverseText/" lengths[i]], cpu["BM_CopyString/" lengths[i]]), "x", "")
        row("Keystroke at 32,767 units, stock", s, "ms", "")
        row("Keystroke at 1,000 units / stock", \
            ratio(real["Keystroke/Glimmox/1000"], real["Keystroke/Stock/1000"]), "x", "")
        row("Paste and keystroke (slowest) / stock line edits", ratio(sum(p, k), \
            (real["LongPaste/Stock/max"] == "" ? sum(real["LongPaste/Stock"], \
            real["KeystrokeAfterLongPaste/Stock"]) : sum(real["LongPaste/Stock/max"], \
            real["KeystrokeAfterLongPaste/Stock/max"]))), "x", "")
        row("Paste painted (median)", real["LongPaste/Glimmox"], "ms", "")
        row("Keystroke after the paste (median)", real["KeystrokeAfterLongPaste/Glimmox"], "ms", "")
        row("Start to first frame / bare window holding one text box", \
            ratio(startFrame["glimmox"], startFrame["bare_text_box"]), "x", "")
        row("Peak memory / bare window holding one text box", \
            ratio(startRss["glimmox"], startRss["bare_text_box"]), "x", "")
        if ("glimmox" in startFrame)
            printf "  start-up medians: glimmox %.1f ms %d kB; bare window %.1f ms %d kB; " \
                   "with a text box %.1f ms %d kB\n", \
                startFrame["glimmox"], startRss["glimmox"], startFrame["bare_window"], \
                startRss["bare_window"], startFrame["bare_text_box"], startRss["bare_text_box"]
    }'
