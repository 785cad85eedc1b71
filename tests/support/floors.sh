#!/usr/bin/env bash
# Each top-level folder builds against its own include root, in which the folders above it are missing: an include
# that runs up fails to compile, and one that runs down compiles. Then every include of the sources is looked up in
# its folder's root, and one that runs up is named with its line.
#   floors.sh COMPILER FLOORS_FOLDER SOURCE_FOLDER
set -u
compiler=$1
floors=$2
source=$3
faults=0
rootless=

# compile FLOOR HEADER: whether a source that includes HEADER compiles on FLOOR's include root.
compile() { (cd / && echo "#include \"$2\"" | "$compiler" -std=c++20 -fsyntax-only -I "$floors/$1" -x c++ - 2>/dev/null); }

expect() {
  local outcome=$1 floor=$2 header=$3
  if [ ! -d "$floors/$floor" ]; then
    case " $rootless " in *" $floor "*) ;; *) echo "the floor $floor has no include root of its own" ;; esac
    rootless+=" $floor"
    faults=$((faults + 1))
    return
  fi
  if compile "$floor" "$header"; then result=builds; else result=fails; fi
  if [ "$result" != "$outcome" ]; then
    echo "on the floor $floor, an include of $header $result"
    faults=$((faults + 1))
  fi
}

expect builds rules rules/Board.h
expect fails rules foundation/config/GEnum.h
expect fails rules engine/core/Log.h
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
expect fails table startup/EnterManager.h
expect builds startup startup/EnterManager.h
expect fails startup platform/ads/AdPlugin.h
expect builds engine engine/core/Log.h
expect fails engine rules/Board.h
expect fails engine foundation/config/GEnum.h
expect fails engine platform/ads/AdPlugin.h
expect builds platform platform/ads/AdPlugin.h
expect fails platform rules/Board.h
expect fails platform foundation/config/GEnum.h
expect fails platform game/flow/GameManager.h
expect builds app startup/EnterManager.h
expect builds app platform/ads/AdPlugin.h

# Every folder with a root of its own: each include of its sources is found beside the source, in the root, or, when
# the build makes it, nowhere in the source tree; one that the source tree holds but the root does not runs up.
for root in "$floors"/*/; do
  floor=$(basename "$root")
  [ -d "$source/$floor" ] || continue
  sees=$(cd "$root" && find . -type l | sed 's|^\./||' | sort | paste -sd ' ')
  while IFS=: read -r file line header; do
    [ -e "$(dirname "$file")/$header" ] || [ -e "$root/$header" ] || [ ! -e "$source/$header" ] && continue
    echo "${file#"$source"/}:$line: $header runs up out of the floor $floor, which sees only $sees"
    faults=$((faults + 1))
  done < <(grep -rnoE --include='*.h' --include='*.cpp' '^#include "[^"]+"' "$source/$floor" | sed -E 's/:#include "(.*)"$/:\1/')
done
exit $((faults > 0))
