#!/usr/bin/env bash
# The endurance runs at full size: each test of tests/endurance/ many times over, a process for each seed.
#
#   tools/endurance.sh [-b BUILD] [-j JOBS] [-s FIRST_SEED] [-p PERCENT] [RUN...]
#
# RUN is input, deals, kills or mutations; all of them by default. The logs go to BUILD/endurance/.
# A tenth under the sanitizers: tools/endurance.sh -b build-sanitize -p 10
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

build=build jobs=$(nproc) first_seed=1 percent=100
while getopts b:j:s:p: option; do
  case $option in
    b) build=$OPTARG ;;
    j) jobs=$OPTARG ;;
    s) first_seed=$OPTARG ;;
    p) percent=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))

# Run, test, number of seeds, size for each seed.
PLAN="input EnduranceTest.RandomInput 200 5000
input EnduranceTest.RandomInputOnAnyStoredNumbers 50 2000
deals EnduranceTest.WonDeals 50 10
kills KillTest.TheNextLaunchHoldsAWholeFrame 20 10
kills *RewardKillTest.*:*RewardPathTest.* 10 10
mutations MutationTest.SettingsFile 10 3000
mutations MutationTest.PluginMessages 10 3000
mutations MutationTest.SaveRecord 10 2500
mutations MutationTest.ServerReplies 10 1000
mutations MutationTest.StoredPreferences 10 500"

run_one() {
  local log=$build/endurance/$1.$2.log
  if ENDURANCE_SEED=$2 ENDURANCE_SIZE=$3 timeout 1h "$build/bin/endurance_tests" --gtest_filter="$1" >"$log" 2>&1; then
    echo "passed $1 $3"
  else
    echo "failed $1 $3"
    echo "FAILED: ENDURANCE_SEED=$2 ENDURANCE_SIZE=$3 $1; see $log" >&2
  fi
}
export -f run_one
export build LSAN_OPTIONS=suppressions=$PWD/tests/leaks.supp
mkdir -p "$build/endurance"

while read -r run test seeds size; do
  [[ $# = 0 || " $* " = *" $run "* ]] || continue
  for ((seed = 0; seed * 100 < seeds * percent; ++seed)); do echo "$test $((first_seed + seed)) $size"; done
done <<<"$PLAN" |
  xargs -r -L1 -P "$jobs" bash -c 'run_one "$@"' _ |
  awk '{ total[$2 " " $1] += $3; failed += $1 == "failed" }
       END { for (run in total) print run, total[run] | "sort"; exit failed > 0 }'
