#!/bin/bash
# web/build-libraries with its compilers faked: emcc, emcmake and cmake on PATH stand in for
# Emscripten's, build nothing, and install a library's files (or fail, for the library named
# in FAIL). The sources are already in the cache, so nothing is fetched. Each case checks
# what the script reports and whether the cache is marked complete; a run also waits for
# another holding the cache's lock. Runs in a second or so, without Emscripten.
set -uo pipefail
script=$(cd "$(dirname "$0")/../.." && pwd)/web/build-libraries
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"

cat > "$work/bin/emcc" <<'EOF'
#!/bin/bash
echo 3.1.6
EOF
cat > "$work/bin/emcmake" <<'EOF'
#!/bin/bash
exec "$@"
EOF
# configure: -S SRC -B BUILD ... -DCMAKE_INSTALL_PREFIX=P; --build BUILD; --install BUILD.
cat > "$work/bin/cmake" <<'EOF'
#!/bin/bash
case $1 in
  --build) exit 0 ;;
  --install)
    name=${2##*/build-}
    prefix=$(cat "$2/prefix")
    case $name in
      sdl) files="lib/libSDL2.a lib/libSDL2main.a lib/cmake/SDL2/SDL2Config.cmake include/SDL2/SDL.h" ;;
      bullet) files="lib/libBulletDynamics.a lib/libBulletCollision.a lib/libLinearMath.a lib/pkgconfig/bullet.pc
        include/bullet/btBulletDynamicsCommon.h" ;;
      recast) files="lib/libRecast.a lib/libDetour.a lib/libDetourCrowd.a lib/libDetourTileCache.a
        include/recastnavigation/Recast.h" ;;
    esac
    for f in $files; do mkdir -p "$(dirname "$prefix/$f")"; echo built > "$prefix/$f"; done
    echo "$name" >> "$LOG"
    exit 0 ;;
esac
while [ $# -gt 0 ]; do
  case $1 in
    -B) build=$2; shift ;;
    -DCMAKE_INSTALL_PREFIX=*) prefix=${1#*=} ;;
  esac
  shift
done
name=${build##*/build-}
[ "$name" = "${FAIL:-}" ] && { echo "configure of $name failed"; exit 1; }
mkdir -p "$build" && echo "$prefix" > "$build/prefix"
EOF
chmod +x "$work/bin/"*

failures=0
check() {  # check WHAT CONDITION...
  local what=$1
  shift
  if ! "$@"; then
    echo "FAIL: $what" >&2
    failures=$((failures + 1))
  fi
}

# A fresh cache whose sources are all there.
new_cache() {
  cache=$work/cache-$1
  mkdir -p "$cache/src/SDL2-2.26.5" "$cache/src/bullet-3.24" "$cache/src/recast-1.6.0"
}
run_script() {  # run_script CACHE [FAIL]: sets status, out, err, built
  : > "$work/log"
  PATH=$work/bin:$PATH CURBSIDE_WEB_CACHE=$1 CURBSIDE_WEB_JOBS=1 LOG=$work/log FAIL=${2:-} \
    "$script" > "$work/out" 2> "$work/err"
  status=$?
  out=$(cat "$work/out")
  err=$(cat "$work/err")
  built=$(sort "$work/log" | tr '\n' ' ')
}
marked() { ls "$cache"/em*/.complete > /dev/null 2>&1; }
unmarked() { ! marked; }
not_done() { ! grep -q "web libraries: done" <<< "$err"; }

# A library that fails, first, in the middle or last: the run fails, names it, says not
# "done", and marks nothing complete, so the next run builds again.
for failing in sdl:SDL2 bullet:Bullet recast:Recast/Detour; do
  step=${failing%%:*} name=${failing#*:}
  new_cache "fail-$step"
  run_script "$cache" "$step"
  check "$step failing: exit status $status" [ "$status" -ne 0 ]
  check "$step failing: the error names $name: $err" grep -q "FAILED to build:.*$name" <<< "$err"
  check "$step failing: reported as done" not_done
  check "$step failing: the cache is marked complete" unmarked
  check "$step failing: printed a prefix: $out" [ -z "$out" ]
  run_script "$cache"
  check "$step failing, then mended: exit status $status: $err" [ "$status" -eq 0 ]
  check "$step failing, then mended: not every library built again: $built" [ "$built" = "bullet recast sdl " ]
done

# A complete build prints its prefix; a second run reuses it; a cache marked complete that
# has lost a library is built again.
new_cache whole
run_script "$cache"
check "a whole build: exit status $status: $err" [ "$status" -eq 0 ]
check "a whole build: marked complete" marked
prefix=$out
check "a whole build: prints the prefix: $out" [ -d "$prefix" ]
run_script "$cache"
check "a second run built again: $built" [ -z "$built" ]
check "a second run: a different prefix $out" [ "$out" = "$prefix" ]
rm "$prefix/lib/libRecast.a"
run_script "$cache"
check "a cache that lost a library: exit status $status" [ "$status" -eq 0 ]
check "a cache that lost a library is not built again: $built" [ -n "$built" ]
check "a cache that lost a library: not said: $err" grep -q "lacks lib/libRecast.a" <<< "$err"
check "a cache that lost a library: no library now" [ -s "$prefix/lib/libRecast.a" ]

# While another run holds the cache's lock, a run waits for it, then finds the cache built.
new_cache locked
: > "$work/order"
(
  flock 9
  sleep 1
  echo "holder done" >> "$work/order"
) 9> "$cache/.lock" &
holder=$!
sleep 0.2
run_script "$cache"
echo "run done" >> "$work/order"
wait $holder
check "a run beside a lock holder: exit status $status: $err" [ "$status" -eq 0 ]
check "a run beside a lock holder did not say it waits: $err" grep -q "waiting for another build" <<< "$err"
check "a run beside a lock holder did not wait: $(cat "$work/order")" \
  [ "$(tr '\n' ' ' < "$work/order")" = "holder done run done " ]

if [ $failures -ne 0 ]; then
  echo "build_libraries_test: $failures checks failed" >&2
  exit 1
fi
echo "build_libraries_test: passed"
