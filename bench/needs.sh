# The benchmarks' own tools, which ./test does not need: needs NAME... installs the Debian
# packages of those names whose program of the same name is missing (chromium, curl). Sourced,
# not run.
needs() {
    local missing=() name
    for name in "$@"; do command -v "$name" >/dev/null || missing+=("$name"); done
    [ ${#missing[@]} -eq 0 ] || { apt-get update -qq && apt-get install -y -qq "${missing[@]}"; }
}
