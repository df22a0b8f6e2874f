# The benchmarks' own tools, which ./test does not need: needs NAME... installs the Debian
# packages of those names whose program of the same name is missing (chromium, curl). Sourced,
# not run.
needs() {
    local missing=() name
    for name in "$@"; do command -v "$name" >/dev/null || missing+=("$name"); done
    [ ${#missing[@]} -eq 0 ] || { apt-get update -qq && apt-get install -y -qq "${missing[@]}"; }
}

# Chromium and the playwright-core npm package that the expert's scripts drive, the package
# installed into DIR once. A failed npm install is said, not left to a silent set -e exit.
needs_playwright() { # DIR
    needs chromium
    [ -d "$1/node_modules/playwright-core" ] ||
        npm install --silent --no-audit --no-fund --prefix "$1" playwright-core@1 || {
        echo "npm could not install playwright-core into $1" >&2
        return 1
    }
}
