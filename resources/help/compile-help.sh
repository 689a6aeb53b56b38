#!/usr/bin/env bash
# Compiles the help project into hearthw.chm (or a translation of it) and checks the result.
#   compile-help.sh SOURCE_DIR OUTPUT_CHM [SEED_DIR]
# With SEED_DIR, the file and its parts are also left there as the help fuzz target's seeds.
# Fails when a topic, picture or mapped context is missing, or when the file's context map
# would point anywhere but a topic inside the file.
set -euo pipefail
src=$1
out=$2
seeds=${3:-}
project=hearthw.hhp

fail() {
  echo "help: error: $*" >&2
  exit 1
}

cd "$src"
[ -f "$project" ] || fail "$src/$project is missing"

# The project's sections, one entry a line, without comments and carriage returns.
section() {
  sed -e 's/\r$//' "$project" | awk -v want="[$1]" '
    /^\[/ { on = (toupper($0) == toupper(want)); next }
    on && NF && $0 !~ /^;/ { print }'
}

mapfile -t files < <(section FILES)
[ ${#files[@]} -gt 0 ] || fail "$project lists no files"
for f in "${files[@]}"; do
  [ -f "$f" ] || fail "$project lists $f, which is missing"
done
listed() {
  local f
  for f in "${files[@]}"; do [ "$f" = "$1" ] && return 0; done
  return 1
}

for key in "Contents file" "Index file" "Default topic"; do
  f=$(section OPTIONS | sed -n "s/^$key=//p")
  [ -n "$f" ] || fail "$project sets no $key"
  [ -f "$f" ] || fail "$key $f is missing"
done
default_topic=$(section OPTIONS | sed -n 's/^Default topic=//p')
listed "$default_topic" || fail "the default topic $default_topic is not under [FILES]"

# Every page the contents and index name, and every picture and link of a topic, must be there.
for sitemap in $(section OPTIONS | sed -n 's/^\(Contents\|Index\) file=//p'); do
  for f in $(grep -o -i 'name="Local" value="[^"#]*' "$sitemap" | sed 's/.*value="//'); do
    listed "$f" || fail "$sitemap names $f, which is not under [FILES]"
  done
done
for f in "${files[@]}"; do
  case "$f" in *.html) ;; *) continue ;; esac
  for ref in $(grep -o -i -E '(src|href)="[^"#:]+' "$f" | sed 's/.*="//'); do
    listed "$ref" || fail "$f refers to $ref, which is not under [FILES]"
  done
done

# [MAP] numbers and [ALIAS] topics must pair up one to one.
declare -A numbers aliases
while read -r define name number; do
  [ "$define" = "#define" ] || fail "[MAP] line '$define $name $number' is not a #define"
  [[ $number =~ ^[0-9]+$ ]] || fail "[MAP] $name has no decimal number"
  numbers[$name]=$number
done < <(section MAP)
while IFS='=' read -r name topic; do
  listed "$topic" || fail "[ALIAS] $name names $topic, which is not under [FILES]"
  aliases[$name]=$topic
done < <(section ALIAS)
for name in "${!numbers[@]}"; do
  [ -n "${aliases[$name]:-}" ] || fail "[MAP] $name has no [ALIAS] topic"
done
for name in "${!aliases[@]}"; do
  [ -n "${numbers[$name]:-}" ] || fail "[ALIAS] $name has no [MAP] number"
done

# The compiler writes each context's topic as the project's folder followed by the file name,
# and a reader looks that path up inside the file. Compiled with the project at the root of a
# private file-system view, the folder is "/" and the paths are the ones inside the file.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp --parents "$project" "${files[@]}" \
  $(section OPTIONS | sed -n 's/^\(Contents\|Index\) file=//p') "$stage/"
mkdir "$stage/usr"
ln -s usr/lib "$stage/lib"
ln -s usr/lib64 "$stage/lib64"
compiler=$(readlink -f "$(command -v chmcmd)")
run_at_root='mount --rbind /usr "$1/usr" && exec chroot "$1" "$2" --no-html-scan hearthw.hhp'
at_root=yes
if ! unshare --mount sh -c "$run_at_root" _ "$stage" "$compiler" >"$stage/log" 2>&1 &&
   ! unshare --user --map-root-user --mount sh -c "$run_at_root" _ "$stage" "$compiler" \
     >"$stage/log" 2>&1; then
  # Where namespaces are not allowed (inside some containers) but chroot is, the compiler and
  # the few libraries it loads are copied into the staging folder instead of mounted.
  rm -f "$stage/lib" "$stage/lib64"
  for lib in $(ldd "$compiler" | grep -o '/[^ ]*'); do cp --parents -L "$lib" "$stage/"; done
  # The compiler's runtime loads the thread library by itself, after start-up.
  libc_dir=$(dirname "$(ldd "$compiler" | grep -o '/[^ ]*/libc\.so[^ ]*')")
  for lib in libpthread.so.0 libdl.so.2; do
    if [ -e "$libc_dir/$lib" ]; then cp --parents -L "$libc_dir/$lib" "$stage/"; fi
  done
  cp "$compiler" "$stage/chmcmd"
  if ! chroot "$stage" /chmcmd --no-html-scan hearthw.hhp >"$stage/log" 2>&1; then
    # Without either the file is still usable: the viewer finds a topic by the tail of a
    # build-machine path.
    echo "help: warning: no private file-system view here; the context map keeps build paths" >&2
    at_root=no
    (cd "$stage" && "$compiler" --no-html-scan hearthw.hhp) >"$stage/log" 2>&1 ||
      { cat "$stage/log" >&2; fail "chmcmd failed"; }
  fi
fi
chm="$stage/$(section OPTIONS | sed -n 's/^Compiled file=//p')"
[ -s "$chm" ] || { cat "$stage/log" >&2; fail "chmcmd wrote no help file"; }

# Read the context map back: #IVB holds a byte count, then pairs of context number and offset
# into #STRINGS, where each topic's path ends with a zero byte.
(cd "$stage" && chmls extract "$chm" /#IVB && chmls extract "$chm" /#STRINGS) >/dev/null 2>&1 ||
  fail "the compiled file has no context map"
declare -A mapped
set -- $(od -An -v -t u4 "$stage/#IVB")
shift
while [ $# -ge 2 ]; do
  path=$(tail -c +$(($2 + 1)) "$stage/#STRINGS" | tr '\0' '\n' | head -n 1)
  mapped[$1]=$path
  shift 2
done
for name in "${!numbers[@]}"; do
  number=${numbers[$name]}
  want="/${aliases[$name]}"
  got=${mapped[$number]:-}
  if [ "$at_root" = no ]; then got=/${got##*/}; fi
  [ "$got" = "$want" ] ||
    fail "context $number ($name) leads to '${mapped[$number]:-nothing}', not $want"
done

mkdir -p "$(dirname "$out")"
cp "$chm" "$out.tmp"
mv "$out.tmp" "$out"
[ -n "$seeds" ] || exit 0
mkdir -p "$seeds"
cp "$chm" "$seeds/hearthw.chm"
# The fuzz target reads a context map as the byte count of #IVB (4 bytes, little-endian), #IVB,
# then #STRINGS; and a table of contents as it is.
ivb_size=$(stat -c %s "$stage/#IVB")
le32=$(printf '\\x%02x' $((ivb_size & 255)) $((ivb_size >> 8 & 255)) $((ivb_size >> 16 & 255)) \
  $((ivb_size >> 24)))
{ printf "$le32"; cat "$stage/#IVB" "$stage/#STRINGS"; } >"$seeds/context-map"
cp "$stage/hearthw.hhc" "$seeds/contents.hhc"
