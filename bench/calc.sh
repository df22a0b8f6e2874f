# Decimal arithmetic for the benchmarks' scripts, through awk: bc is not on a fresh Debian.
# Sourced, not run. calc EXPRESSION prints the value to the thousandth: calc "1.5 + 2" is 3.500.
calc() { awk "BEGIN { printf \"%.3f\", $1 }"; }
