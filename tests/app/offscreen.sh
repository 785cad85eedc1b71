# Sourced by the launch tests: sets `bin` to the folder of programs named first, makes a `scratch` folder that goes with
# the script, and has the game run off-screen and silent with all its folders in it.
bin=$(readlink -f "$1")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_CACHE_HOME=$scratch/cache XDG_CONFIG_HOME=$scratch XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
# The frame probe is preloaded, so a sanitizer build must not insist on its runtime coming first.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
