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

# enable_deb_src: a deb-src entry for Debian's main archive (once).
enable_deb_src() {
  if ! grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding a deb-src entry for Debian's main archive"
    local suite
    suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
    as_root tee "$DEPS_SRC_LIST" >/dev/null <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suite $suite-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    as_root apt-get update -qq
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
  dir="$DEPS_DIR/libjpeg-turbo-${ver//:/_}"
  if [ ! -f "$dir/install/lib/libjpeg.a" ]; then
    echo "Building libjpeg-turbo $ver (static, SIMD with nasm)"
    mkdir -p "$dir"
    fetch_source libjpeg-turbo "$ver" "$dir"
    cmake_dep "$dir" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=ON \
      -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DCMAKE_ASM_NASM_COMPILER=nasm
  fi
  cp -f "$dir/install/lib/libjpeg.a" "$DEPS_PREFIX/lib/"
  cp -f "$dir"/install/include/j*.h "$DEPS_PREFIX/include/"
  echo "libjpeg-turbo $ver" >>"$DEPS_PREFIX/versions.new"
}

build_libpng() {
  local ver dir zlib=/usr/i686-w64-mingw32/lib/libz.a
  ver=$(source_version libpng1.6)
  [ -n "$ver" ] || { echo "deps: no source version of libpng1.6" >&2; return 1; }
  dir="$DEPS_DIR/libpng1.6-${ver//:/_}"
  if [ ! -f "$dir/install/lib/libpng.a" ]; then
    echo "Building libpng $ver (static, zlib from libz-mingw-w64-dev)"
    mkdir -p "$dir"
    fetch_source libpng1.6 "$ver" "$dir"
    cmake_dep "$dir" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
      -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DSKIP_INSTALL_PROGRAMS=ON \
      -DZLIB_LIBRARY="$zlib" -DZLIB_INCLUDE_DIR=/usr/i686-w64-mingw32/include
  fi
  # libpng installs libpng16.a and a libpng.a copy or link beside it.
  cp -fL "$dir/install/lib/libpng.a" "$DEPS_PREFIX/lib/libpng.a"
  cp -f "$dir"/install/include/png*.h "$DEPS_PREFIX/include/"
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
  cp -f /usr/i686-w64-mingw32/lib/libz.a "$DEPS_PREFIX/lib/libz.a"
  cp -f /usr/i686-w64-mingw32/include/zlib.h /usr/i686-w64-mingw32/include/zconf.h "$DEPS_PREFIX/include/"
  mv -f "$DEPS_PREFIX/versions.new" "$DEPS_PREFIX/versions.txt"
}
