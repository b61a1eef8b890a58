#!/bin/sh
# scripts/compile-alone with no files named checks the files the branch changed against main:
# in a fresh clone of the branch (no main of its own, origin/main beside it) it finds them
# there, and where git has no main to compare with it says so and fails, instead of saying
# that no file changed.
set -u
script=$1
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
failed=0
git init -q -b main "$d/a"
mkdir -p "$d/a/scripts" "$d/a/source"
cp "$script" "$d/a/scripts/compile-alone"
printf 'int unchanged() { return 0; }\n' > "$d/a/source/old.cpp"
git -C "$d/a" add -A
git -C "$d/a" -c user.name=t -c user.email=t@t commit -qm base
git -C "$d/a" checkout -qb work
printf 'int whole() { return 1; }\n' > "$d/a/source/whole.cpp"
printf 'int leans() { return std::string().size(); }\n' > "$d/a/source/leans.cpp"
git -C "$d/a" add -A
git -C "$d/a" -c user.name=t -c user.email=t@t commit -qm work
git clone -q "$d/a" "$d/clone"
out=$(python3 "$d/clone/scripts/compile-alone" -b "$d/nobuild" 2>&1)
rc=$?
case $out in
*"1 of 2 files do not compile alone"*"source/leans.cpp"*) [ $rc -eq 1 ] || { echo "clone: exit $rc, not 1"; failed=1; } ;;
*) echo "clone: the branch's two files were not checked: $out"; failed=1 ;;
esac
git -C "$d/clone" remote remove origin
out=$(python3 "$d/clone/scripts/compile-alone" -b "$d/nobuild" 2>&1)
rc=$?
case $out in
*"git cannot say which files changed against main"*) [ $rc -eq 2 ] || { echo "no main: exit $rc, not 2"; failed=1; } ;;
*) echo "no main: $out (exit $rc)"; failed=1 ;;
esac
[ $failed -eq 0 ] && echo "the changed files are found or the script says it cannot"
exit $failed
