#!/bin/sh
# Records what a user's whole sessions with the planner leave behind, so that
# a change of the code's shape can be shown to change no screen, printed page
# or file byte.
#
#   tests/compare-walk.sh record BIN OUT [COMPANIONS]
#   tests/compare-walk.sh compare BIN BASELINE [COMPANIONS]
#
# BIN is the bin/ folder of a build (for instance build/bin). `record` runs
# the walks below with the programs of BIN and writes, for each walk, its
# screens (standard output, a form feed per cleared screen), its standard
# error, its exit status, the printer file and every data file of its data
# folder into OUT/<walk>/. `compare` records into a temporary folder and
# compares that with BASELINE byte by byte; it prints the differences and
# exits non-zero when there are any.
#
# COMPANIONS, when given, is a folder whose DESKB and DESKD are used in place
# of those of BIN: the walks answer the screens of the companion programs as
# they stood when the baseline was recorded, so keeping a copy of those two
# programs (record puts one into OUT/companions) lets later builds be compared
# while those programs change.
#
# The walks, each started at KOVEX in a fresh data folder with one disk:
#   regular        a total analysis in regular mode through every program,
#                  with the retirement analysis printed; then, in the same
#                  folder, modules 2, 3, 4 and 6 each chosen on its own and
#                  printed, and module 11 cancelled
#   demonstration  the same in demonstration mode
set -eu

usage() {
  echo "usage: $0 record BIN OUT [COMPANIONS] | compare BIN BASELINE [COMPANIONS]" >&2
  exit 2
}
[ $# -ge 3 ] || usage
action="$1"
bin=$(cd "$2" && pwd)
target="$3"
companions="${4:-}"
[ -z "$companions" ] || companions=$(cd "$companions" && pwd)

# n empty answers (Return n times).
blanks() {
  i=0
  while [ "$i" -lt "$1" ]; do
    echo
    i=$((i + 1))
  done
}

# The answers of the total analysis in regular mode, one a line.
regular_analysis() {
  printf '%s\n' 1 1                                  # regular mode; total analysis
  printf '%s\n' 1 60000 32000 12000 9000 "" 6000     # module 2: incomes, food
  blanks 22
  blanks 1                                           # save, on to module 3
  printf '%s\n' 1 10/15/90 50000                     # module 3: date, checking
  blanks 5
  printf '%s\n' 30000                                # stocks
  blanks 33
  blanks 1                                           # save, on to module 4
  printf '%s\n' 1                                    # module 4: the defaults
  blanks 7
  blanks 1                                           # save, on to DESKB
  blanks 1                                           # DESKB
  printf '%s\n' "" 1 45 65 "" 3000 "" "" 1000 "" "" 500 "" "" "" 2000 "" 8 "" "" "" "" ""
  printf '%s\n' 2 ""                                 # print the analysis
  blanks 1                                           # save, on to DESKD
  blanks 1                                           # DESKD
  printf '%s\n' 4                                    # leave
}

# Each planning module chosen on its own at the subjects menu and printed,
# then the delete utility cancelled; starts at KOVEX with mode option $1
# (1 regular, 2 demonstration). Module 6 without saved figures of its own (in
# demonstration mode) first passes its set-up and missing-assumptions screens.
single_modules() {
  printf '%s\n' "$1" \
    2 2 "" "" \
    3 2 "" "" \
    4 2 "" "" \
    6
  if [ "$1" = 2 ]; then blanks 5; fi
  printf '%s\n' 2 "" "" \
    11 "" \
    "" 4
}

demonstration_analysis() {
  printf '%s\n' 2 1 "" "" "" "" "" "" "" "" "" "" "" 4
}

# run_walk OUT NAME INPUT-FUNCTION [ARG]: one start of KOVEX in the data
# folder OUT/data with the programs of the programs folder.
run_walk() {
  out="$1"
  name="$2"
  shift 2
  status=0
  "$@" >"$out/$name.input"
  # A fixed clock: the printer index dates each printout.
  (cd "$out/data" && KOVEX_PROGRAMS="$programs" SOURCE_DATE_EPOCH=946684800 timeout 60 "$programs/KOVEX" \
    <"$out/$name.input" >"$out/$name.screen" 2>"$out/$name.errors") || status=$?
  echo "$status" >"$out/$name.status"
}

record() {
  dest="$1"
  mkdir -p "$dest"
  programs="$dest/.programs"
  rm -rf "$programs"
  mkdir -p "$programs"
  for p in KOVEX KOVEXM DESKA DESKB DESKC DESKD; do cp "$bin/$p" "$programs/$p"; done
  if [ -n "$companions" ]; then
    cp "$companions/DESKB" "$companions/DESKD" "$programs/"
  fi
  for walk in regular demonstration; do
    out="$dest/$walk"
    rm -rf "$out"
    mkdir -p "$out/data"
    if [ "$walk" = regular ]; then
      run_walk "$out" 1-analysis regular_analysis
      run_walk "$out" 2-modules single_modules 1
    else
      run_walk "$out" 1-analysis demonstration_analysis
      run_walk "$out" 2-modules single_modules 2
    fi
  done
  if [ ! -d "$dest/companions" ]; then
    mkdir -p "$dest/companions"
    cp "$programs/DESKB" "$programs/DESKD" "$dest/companions/"
  fi
  rm -rf "$programs"
}

case "$action" in
  record)
    record "$target"
    echo "recorded the walks in $target"
    ;;
  compare)
    now=$(mktemp -d)
    trap 'rm -rf "$now"' EXIT
    record "$now"
    rm -rf "$now/companions"
    if diff -r --exclude=companions "$target" "$now"; then
      echo "same screens, printer file, data files and exit statuses as $target"
    else
      echo "the walks differ from $target" >&2
      exit 1
    fi
    ;;
  *) usage ;;
esac
