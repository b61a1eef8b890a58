#!/bin/sh
# scripts/fuzz-run's table names what each run checked: planted targets (shell scripts that
# print what libFuzzer would) for each verdict, and the row each must get.
set -u
fuzzrun=$1
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
mkdir -p "$d/build" "$d/src"
plant() { # NAME MAIN-PATH-LINE SCRIPT-BODY
  printf '// A planted target.\n%s\n' "$2" > "$d/src/$1.cpp"
  printf '#!/bin/sh\n%s\n' "$3" > "$d/build/$1"
  chmod +x "$d/build/$1"
}
done='echo "Done 12 runs in 1 second(s)"'
# The main path's edges: its overloads added up, a lambda inside it left out.
plant reads_fuzz '// Main path: reader' "$done
echo 'COVERED_FUNC: hits: 3 edges: 5/9 tlv::reader(int) /x.cpp:1'
echo 'COVERED_FUNC: hits: 1 edges: 3/3 tlv::reader(int)::\$_0::operator()() const /x.cpp:2'
echo 'UNCOVERED_FUNC: hits: 0 edges: 0/4 tlv::(anonymous namespace)::reader[abi:cxx11](long) /x.cpp:9'
echo 'COVERED_FUNC: hits: 3 edges: 4/4 tlv::otherreader(int) /x.cpp:12'
echo 'whole records: 7 of 12 inputs'"
plant member_fuzz '// Main path: http_reader::feed' "$done
echo 'COVERED_FUNC: hits: 3 edges: 6/8 tlv::http_reader::feed(std::string_view) /x.cpp:1'"
plant cold_fuzz '// Main path: reader' "$done
echo 'UNCOVERED_FUNC: hits: 0 edges: 0/9 tlv::reader(int) /x.cpp:1'"
plant gone_fuzz '// Main path: inlinedaway' "$done
echo 'COVERED_FUNC: hits: 3 edges: 5/9 tlv::reader(int) /x.cpp:1'"
plant unnamed_fuzz '' "$done"
plant silent_fuzz '// Main path: reader' 'exit 0'
plant full_fuzz '// Main path: reader' "echo \"mkdir: cannot create directory 'c': No space left on device\"; exit 1"
plant ub_fuzz '// Main path: reader' "echo 'x.cpp:3:5: runtime error: signed integer overflow'; exit 1"
out=$(FUZZ_SOURCES="$d/src" sh "$fuzzrun" "$d/build" 1 2>&1)
rc=$?
failed=0
expect() { # NAME RESULT MAIN-PATH [WHOLE]
  row=$(printf '%s\n' "$out" | grep "^$1 " | tail -1)
  if ! printf '%s\n' "$row" | grep -Eq "^$1 +$2 +[0-9]+ +[0-9-]+ +$3 +${4:--} *$"; then
    echo "wrong row: $row (expected $2, main path $3, whole ${4:--})"
    failed=1
  fi
}
expect reads_fuzz ok 5/13 7/12
expect member_fuzz ok 6/8
expect cold_fuzz "main path not reached" 0/9
expect gone_fuzz "main path unknown" -
expect unnamed_fuzz "main path unknown" -
expect silent_fuzz "no runs" -
expect full_fuzz "disk full" -
expect ub_fuzz undefined-behaviour -
[ $rc -eq 1 ] || { echo "fuzz-run ended with $rc, not 1"; failed=1; }
[ $failed -eq 0 ] || printf '%s\n' "$out"
[ $failed -eq 0 ] && echo "every verdict named"
exit $failed
