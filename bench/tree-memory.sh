# The resident memory of a process tree, for the benchmarks that report a task's peak memory.
# Sourced, not run. Only shell builtins are used: the benchmarks ask every 0.1 s, and a command
# started per process each time (awk, cat) took CPU from the task being measured.

# A process and all its descendants, one per line.
descendants() {
    echo "$1"
    local children child list
    for children in /proc/"$1"/task/*/children; do
        [ -r "$children" ] || continue
        read -r -a list 2>/dev/null <"$children" || true
        for child in "${list[@]}"; do descendants "$child"; done
    done
}

# Sum of resident memory (kB) of a process and all its descendants.
tree_rss() {
    local total=0 pid key value rest
    for pid in $(descendants "$1"); do
        while read -r key value rest; do
            if [ "$key" = VmRSS: ]; then
                total=$((total + value))
                break
            fi
        done 2>/dev/null <"/proc/$pid/status" || true
    done
    echo "$total"
}

# Waits for a process to end and prints the peak resident memory (kB) of its tree meanwhile,
# asked every 0.1 s.
tree_rss_peak() {
    local peak=0 rss
    while kill -0 "$1" 2>/dev/null; do
        rss=$(tree_rss "$1")
        [ "$rss" -gt "$peak" ] && peak=$rss
        sleep 0.1
    done
    echo "$peak"
}
