#!/bin/sh
# scripts/bench-table counts only the pairs it measured: a pair of which this run left a side
# out is named and not counted, and a name of the list that the benchmark program does not hold
# (a pair that can never be measured) fails the table. The run's JSON names a planted program
# that lists its benchmarks as the benchmark library does. A pair's own bound (a third column)
# holds in place of 3x: the same 3x ratio is within 3x and above a bound of 2x.
set -u
table=$1
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
failed=0
printf '#!/bin/sh\nprintf "BM_Work\\nBM_Plain\\nBM_Other/100\\nBM_OtherPlain\\n"\n' > "$d/bench"
chmod +x "$d/bench"
cat > "$d/run.json" <<JSON
{"context": {"executable": "$d/bench"},
 "benchmarks": [
  {"name": "BM_Work", "run_name": "BM_Work", "run_type": "iteration", "real_time": 6, "time_unit": "ms"},
  {"name": "BM_Plain", "run_name": "BM_Plain", "run_type": "iteration", "real_time": 2, "time_unit": "ms"},
  {"name": "BM_Other/100", "run_name": "BM_Other/100", "run_type": "iteration", "real_time": 5, "time_unit": "ms"}
 ]}
JSON
printf 'BM_Work BM_Plain\nBM_Other BM_OtherPlain\n' > "$d/filtered.txt"
printf 'BM_Work BM_Plain\nBM_Other BM_OtherPlain\nBM_Renamed BM_Plain\n' > "$d/stale.txt"
printf 'BM_Work BM_Plain 2\nBM_Work BM_Plain floor\n' > "$d/bounded.txt"
check() { # PAIRS EXIT TEXT...
  out=$(python3 "$table" "$d/run.json" "$d/$1" 2>&1)
  rc=$?
  [ $rc -eq "$2" ] || { printf '%s: exit %s, not %s\n%s\n' "$1" $rc "$2" "$out"; failed=1; }
  shift 2
  for want in "$@"; do
    printf '%s\n' "$out" | grep -qF -- "$want" || { printf '%s: no "%s" in\n%s\n' "$1" "$want" "$out"; failed=1; }
  done
}
check filtered.txt 0 "1 of 2 workloads beside their plain forms, 0 above their bounds." "not in this run: BM_OtherPlain"
check bounded.txt 0 "1 workloads beside their plain forms, 1 above their bounds." "3.00  2x OVER" "1 workloads beside their floors."
check stale.txt 1 "1 of 3 workloads beside their plain forms" "listed but no benchmark of bench: BM_Renamed"
[ $failed -eq 0 ] && echo "only the pairs measured are counted"
exit $failed
