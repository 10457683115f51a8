# Image export libraries: libjpeg (libjpeg-turbo) and libpng, cross-built from
# Debian's source packages with our MinGW toolchain, static, with the same C
# runtime as our own code. zlib comes from Debian's MinGW package.
#
# Source it after common.sh; build_image_deps fills $DEPS_PREFIX (default
# $BUILD_DIR/deps/prefix) and leaves each built library cached under
# $BUILD_DIR/deps/<package>-<version>, so a second run only checks versions.

DEPS_DIR=${DEPS_DIR:-$BUILD_DIR/deps}
DEPS_PREFIX=${DEPS_PREFIX:-$DEPS_DIR/prefix}
DEPS_PACKAGES="dpkg-dev nasm libz-mingw-w64-dev"
DEPS_SRC_LIST=/etc/apt/sources.list.d/plexa-deb-src.sources
# Part of each cache folder name: a build with other code-generation flags
# (cmake/mingw-i686.cmake) is a new cache entry.
DEPS_FLAVOUR=sse2

# apt_deb_entries ROOT: the package sources configured under ROOT (/etc/apt),
# one line each, tab-separated, from both the one-line (*.list) and the deb822
# (*.sources) forms; disabled entries are left out:
#   deb     URI SUITE COMPONENTS SIGNED-BY      (SIGNED-BY may be empty)
#   deb-src URI SUITE
apt_deb_entries() {
  local root=${1:-/etc/apt} files=() f
  [ -f "$root/sources.list" ] && files+=("$root/sources.list")
  for f in "$root"/sources.list.d/*.list "$root"/sources.list.d/*.sources; do
    [ -f "$f" ] && files+=("$f")
  done
  [ ${#files[@]} -eq 0 ] && return 0
  awk -v OFS='\t' '
    function flush(   i, j, nt, nu, ns, t, u, s) {
      if (types != "" && enabled != "no") {
        nt = split(types, t, " "); nu = split(uris, u, " "); ns = split(suites, s, " ")
        for (i = 1; i <= nt; i++) for (j = 1; j <= nu; j++) for (k = 1; k <= ns; k++) {
          if (t[i] == "deb") print "deb", u[j], s[k], comps, signed
          else if (t[i] == "deb-src") print "deb-src", u[j], s[k]
        }
      }
      types = uris = suites = comps = signed = enabled = ""
    }
    FNR == 1 { flush(); deb822 = (FILENAME ~ /\.sources$/) }
    deb822 {
      if ($0 ~ /^[ \t]*$/) { flush(); next }
      if ($0 ~ /^#/ || $0 ~ /^[ \t]/) next
      key = tolower($1); sub(/:$/, "", key)
      val = $0; sub(/^[^:]*:[ \t]*/, "", val); sub(/[ \t]+$/, "", val)
      if (key == "types") types = val
      else if (key == "uris") uris = val
      else if (key == "suites") suites = val
      else if (key == "components") comps = val
      else if (key == "signed-by") signed = val
      else if (key == "enabled") enabled = tolower(val)
      next
    }
    {
      line = $0; sub(/#.*/, "", line)
      n = split(line, w, " ")
      if (n < 3 || (w[1] != "deb" && w[1] != "deb-src")) next
      i = 2; signed = ""
      if (w[2] ~ /^\[/) {
        for (; i <= n; i++) {
          if (w[i] ~ /^\[?signed-by=/) { signed = w[i]; sub(/^\[?signed-by=/, "", signed); sub(/\]$/, "", signed) }
          if (w[i] ~ /\]$/) { i++; break }
        }
      }
      if (i + 1 > n) next
      comps = ""
      for (j = i + 2; j <= n; j++) comps = comps (comps == "" ? "" : " ") w[j]
      if (w[1] == "deb") print "deb", w[i], w[i + 1], comps, signed
      else print "deb-src", w[i], w[i + 1]
      signed = ""
    }
    END { flush() }
  ' "${files[@]}"
}

# deb_src_needed ROOT CODENAME [SKIP_FILE]: a deb822 text of deb-src entries for
# the release's main suites (CODENAME and CODENAME-updates) that the machine
# fetches binaries from but has no source entry for; empty
# when every such suite already has one. Entries in SKIP_FILE do not count as
# present (it is the file this text is written to).
deb_src_needed() {
  local root=$1 codename=$2 skip=${3:-}
  local tmp
  tmp=$(mktemp -d)
  if [ -n "$skip" ] && [ -f "$skip" ]; then
    mkdir -p "$tmp/sources.list.d"
    [ -f "$root/sources.list" ] && cp "$root/sources.list" "$tmp/"
    for f in "$root"/sources.list.d/*.list "$root"/sources.list.d/*.sources; do
      [ -f "$f" ] && [ "$(readlink -f "$f")" != "$(readlink -f "$skip")" ] && cp "$f" "$tmp/sources.list.d/"
    done
    root=$tmp
  fi
  apt_deb_entries "$root" | awk -F '\t' -v code="$codename" '
    $1 == "deb-src" { have[$2 "|" $3] = 1; next }
    $1 == "deb" && ($3 == code || $3 == code "-updates") && (" " $4 " ") ~ / main / {
      key = $2 "|" $3
      if (key in seen) next
      seen[key] = 1; order[++n] = key; signed[key] = $5
    }
    END {
      for (i = 1; i <= n; i++) {
        key = order[i]
        if (key in have) continue
        split(key, p, "|")
        if (out++) print ""
        print "Types: deb-src"
        print "URIs: " p[1]
        print "Suites: " p[2]
        print "Components: main"
        if (signed[key] != "") print "Signed-By: " signed[key]
      }
    }'
  rm -rf "$tmp"
}

# enable_deb_src: source entries for Debian's main component, taken from the
# archive (or mirror) the machine already fetches its packages from; nothing is
# added when the machine has matching source entries of its own.
enable_deb_src() {
  local codename text
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  [ -n "$codename" ] || { echo "deps: /etc/os-release names no release" >&2; return 1; }
  text=$(deb_src_needed /etc/apt "$codename" "$DEPS_SRC_LIST")
  if [ -z "$text" ]; then
    if [ -f "$DEPS_SRC_LIST" ]; then
      as_root rm -f "$DEPS_SRC_LIST"
      as_root apt-get update -qq
    fi
    return 0
  fi
  if [ ! -f "$DEPS_SRC_LIST" ] || [ "$(cat "$DEPS_SRC_LIST")" != "$text" ]; then
    echo "Adding deb-src entries for the machine's own Debian archive"
    printf '%s\n' "$text" | as_root tee "$DEPS_SRC_LIST" >/dev/null
    as_root apt-get update -qq
  fi
  if ! apt_deb_entries /etc/apt | grep -q "^deb-src"; then
    echo "deps: the machine has no Debian package source to take source packages from" >&2
    return 1
  fi
}

# source_version PKG: the version apt would fetch for a source package.
source_version() {
  local v
  v=$(apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1)
  if [ -z "$v" ]; then
    as_root apt-get update -qq
    v=$(apt-cache showsrc "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -1)
  fi
  echo "$v"
}

# fetch_source PKG VERSION DIR: unpacks the source package into DIR/src.
fetch_source() {
  local pkg=$1 ver=$2 dir=$3
  rm -rf "$dir/src" "$dir/fetch"
  mkdir -p "$dir/fetch"
  (cd "$dir/fetch" && apt-get source -qq "$pkg=$ver" >/dev/null)
  local top
  top=$(find "$dir/fetch" -mindepth 1 -maxdepth 1 -type d | head -1)
  [ -n "$top" ] || { echo "deps: apt-get source $pkg gave no tree" >&2; return 1; }
  mv "$top" "$dir/src"
  rm -rf "$dir/fetch"
}

# put_in_prefix DEST_DIR FILE...: copies each file into DEST_DIR unless the
# copy there is already the same, so that a run with nothing new leaves the
# prefix's headers and libraries with their old times and the build sees no
# change (following links: libpng.a may be one).
put_in_prefix() {
  local dest=$1 f; shift
  for f in "$@"; do
    cmp -s "$f" "$dest/$(basename "$f")" || cp -fL "$f" "$dest/"
  done
}

# cmake_dep DIR ARGS...: configures, builds and installs DIR/src into DIR/install.
cmake_dep() {
  local dir=$1; shift
  cmake -S "$dir/src" -B "$dir/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$dir/install" \
    -DCMAKE_C_FLAGS="-O2" "$@" >"$dir/configure.log" 2>&1 \
    || { tail -30 "$dir/configure.log" >&2; return 1; }
  cmake --build "$dir/build" -j "$(nproc)" >"$dir/build.log" 2>&1 \
    || { tail -30 "$dir/build.log" >&2; return 1; }
  cmake --install "$dir/build" >"$dir/install.log" 2>&1 \
    || { tail -30 "$dir/install.log" >&2; return 1; }
}

build_libjpeg() {
  local ver dir
  ver=$(source_version libjpeg-turbo)
  [ -n "$ver" ] || { echo "deps: no source version of libjpeg-turbo" >&2; return 1; }
  dir="$DEPS_DIR/libjpeg-turbo-${ver//:/_}-$DEPS_FLAVOUR"
  if [ ! -f "$dir/install/lib/libjpeg.a" ]; then
    echo "Building libjpeg-turbo $ver (static, SIMD with nasm)"
    mkdir -p "$dir"
    fetch_source libjpeg-turbo "$ver" "$dir"
    cmake_dep "$dir" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON \
      -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DCMAKE_ASM_NASM_COMPILER=nasm
  fi
  put_in_prefix "$DEPS_PREFIX/lib" "$dir/install/lib/libjpeg.a"
  put_in_prefix "$DEPS_PREFIX/include" "$dir"/install/include/j*.h
  echo "libjpeg-turbo $ver" >>"$DEPS_PREFIX/versions.new"
}

build_libpng() {
  local ver dir zlib=/usr/i686-w64-mingw32/lib/libz.a
  ver=$(source_version libpng1.6)
  [ -n "$ver" ] || { echo "deps: no source version of libpng1.6" >&2; return 1; }
  dir="$DEPS_DIR/libpng1.6-${ver//:/_}-$DEPS_FLAVOUR"
  if [ ! -f "$dir/install/lib/libpng.a" ]; then
    echo "Building libpng $ver (static, zlib from libz-mingw-w64-dev)"
    mkdir -p "$dir"
    fetch_source libpng1.6 "$ver" "$dir"
    cmake_dep "$dir" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
      -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DSKIP_INSTALL_PROGRAMS=ON \
      -DZLIB_LIBRARY="$zlib" -DZLIB_INCLUDE_DIR=/usr/i686-w64-mingw32/include
  fi
  # libpng installs libpng16.a and a libpng.a copy or link beside it.
  put_in_prefix "$DEPS_PREFIX/lib" "$dir/install/lib/libpng.a"
  put_in_prefix "$DEPS_PREFIX/include" "$dir"/install/include/png*.h
  echo "libpng1.6 $ver" >>"$DEPS_PREFIX/versions.new"
}

# build_image_deps: everything above; quick when the cache holds both versions.
build_image_deps() {
  install_packages $DEPS_PACKAGES
  enable_deb_src
  mkdir -p "$DEPS_PREFIX/lib" "$DEPS_PREFIX/include"
  rm -f "$DEPS_PREFIX/versions.new"
  build_libjpeg
  build_libpng
  put_in_prefix "$DEPS_PREFIX/lib" /usr/i686-w64-mingw32/lib/libz.a
  put_in_prefix "$DEPS_PREFIX/include" /usr/i686-w64-mingw32/include/zlib.h /usr/i686-w64-mingw32/include/zconf.h
  if cmp -s "$DEPS_PREFIX/versions.new" "$DEPS_PREFIX/versions.txt"; then
    rm -f "$DEPS_PREFIX/versions.new"
  else
    mv -f "$DEPS_PREFIX/versions.new" "$DEPS_PREFIX/versions.txt"
  fi
}
