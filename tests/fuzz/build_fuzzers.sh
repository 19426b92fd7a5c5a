#!/usr/bin/env bash
# Builds every tests/fuzz/*_fuzz.cpp as a libFuzzer program with clang++ (address and undefined
# behaviour sanitizers) against the loaders: the simulation sources of src/world, the picture and
# sound readers of src/engine and the layout and preference readers of src/shell.
# Usage: build_fuzzers.sh CLANGXX SOURCE_DIR OUT_DIR
# Objects are rebuilt when their source or any header of src/ is newer; a world source that clang cannot compile
# is skipped with a note, and only matters if a fuzzer needs it (then its link fails).
set -euo pipefail
cxx=$1 src=$2 out=$3
flags=(-std=c++20 -g -O2 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
       -fno-omit-frame-pointer -I "$src/src" -I "$src/tests")
loaders=("$src"/src/world/*.cpp "$src"/src/engine/{picture_png_jpeg,picture_tga_bmp,sound_decode,refusals}.cpp
         "$src"/src/shell/{layout,preferences}.cpp)
libs=($(pkg-config --libs libpng libjpeg vorbisfile zlib))
# The slot loader compares every one of 10 000 player records against small fixed ranges; tracing
# those comparisons costs three quarters of the slot fuzzer's time and finds nothing the edits
# do not reach anyway (their values are random words), so it keeps only the edge coverage.
untraced_compares=(save_slot.cpp)
mkdir -p "$out/obj"

objects=()
newest_header=$(find "$src/src" "$src/tests/fuzz" -name '*.h' -printf '%T@ %p\n' | sort -n | tail -1 | cut -d' ' -f2)
for cpp in "${loaders[@]}"; do
  [[ $cpp == *_screen.cpp ]] && continue
  obj="$out/obj/$(basename "$(dirname "$cpp")")_$(basename "${cpp%.cpp}").o"
  if [[ ! -f $obj || $cpp -nt $obj || $newest_header -nt $obj ]]; then
    extra=()
    [[ " ${untraced_compares[*]} " == *" $(basename "$cpp") "* ]] && extra=(-fno-sanitize-coverage=trace-cmp)
    if ! "$cxx" "${flags[@]}" "${extra[@]}" -c "$cpp" -o "$obj" 2>"$obj.log"; then
      echo "note: $(basename "$cpp") does not build with $cxx (see $obj.log); left out" >&2
      rm -f "$obj"
      continue
    fi
  fi
  objects+=("$obj")
done
rm -f "$out/libloaders_fuzz.a"
ar rcs "$out/libloaders_fuzz.a" "${objects[@]}"

for fuzz in "$src"/tests/fuzz/*_fuzz.cpp; do
  name=$(basename "${fuzz%.cpp}")
  "$cxx" "${flags[@]/fuzzer-no-link/fuzzer}" "$fuzz" "$out/libloaders_fuzz.a" "${libs[@]}" -o "$out/$name.new"
  mv "$out/$name.new" "$out/$name"  # a running campaign keeps the program it started with
  echo "built $out/$name"
done
