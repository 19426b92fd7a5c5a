#!/usr/bin/env bash
# Builds every tests/fuzz/*_fuzz.cpp as a libFuzzer program with clang++ (address and undefined
# behaviour sanitizers) against the simulation sources of src/world.
# Usage: build_fuzzers.sh CLANGXX SOURCE_DIR OUT_DIR
# Objects are rebuilt when their source or any header of src/ is newer; a world source that clang cannot compile
# is skipped with a note, and only matters if a fuzzer needs it (then its link fails).
set -euo pipefail
cxx=$1 src=$2 out=$3
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer -I "$src/src" -I "$src/tests")
mkdir -p "$out/obj"

objects=()
for cpp in "$src"/src/world/*.cpp; do
  [[ $cpp == *_screen.cpp ]] && continue
  obj="$out/obj/$(basename "${cpp%.cpp}").o"
  if [[ ! -f $obj || $cpp -nt $obj || -n $(find "$src/src" -name '*.h' -newer "$obj" -print -quit) ]]; then
    if ! "$cxx" "${flags[@]}" -c "$cpp" -o "$obj" 2>"$obj.log"; then
      echo "note: $(basename "$cpp") does not build with $cxx (see $obj.log); left out" >&2
      rm -f "$obj"
      continue
    fi
  fi
  objects+=("$obj")
done
rm -f "$out/libworld_fuzz.a"
ar rcs "$out/libworld_fuzz.a" "${objects[@]}"

for fuzz in "$src"/tests/fuzz/*_fuzz.cpp; do
  name=$(basename "${fuzz%.cpp}")
  "$cxx" "${flags[@]/fuzzer-no-link/fuzzer}" "$fuzz" "$out/libworld_fuzz.a" -o "$out/$name"
  echo "built $out/$name"
done
