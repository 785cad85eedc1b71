#!/usr/bin/env bash
# Each floor of the game builds against its own include root, in which the folders above it are missing: an include
# that runs up fails to compile, and one that runs down compiles.
#   floors.sh COMPILER FLOORS_FOLDER
set -u
compiler=$1
floors=$2
faults=0

# compile FLOOR HEADER: whether a source that includes HEADER compiles on FLOOR's include root.
compile() { (cd / && echo "#include \"$2\"" | "$compiler" -std=c++20 -fsyntax-only -I "$floors/$1" -x c++ - 2>/dev/null); }

expect() {
  local outcome=$1 floor=$2 header=$3
  if compile "$floor" "$header"; then result=builds; else result=fails; fi
  if [ "$result" != "$outcome" ]; then
    echo "on the floor $floor, an include of $header $result"
    faults=$((faults + 1))
  fi
}

expect builds rules rules/Board.h
expect fails rules foundation/config/GEnum.h
expect builds foundation rules/Board.h
expect builds foundation foundation/config/GEnum.h
expect fails foundation game/flow/GameManager.h
expect fails foundation table/piles/Table.h
expect fails foundation startup/EnterManager.h
expect builds services foundation/config/GEnum.h
expect fails services ads/policy/AdLinks.h
expect fails services startup/EnterManager.h
expect builds ads services/analytics/AnalyticsLinks.h
expect fails ads game/flow/GStaticDefine.h
expect builds game ads/policy/AdLinks.h
expect builds game foundation/config/GEnum.h
expect fails game startup/EnterManager.h
expect fails game progression/levels/LevelUpManager.h
expect builds progression game/flow/GameManager.h
expect fails progression table/piles/Table.h
expect builds table progression/levels/LevelUpManager.h
exit $((faults > 0))
