# Shared by the scripts: package installation, the private Wine prefix, the build.
# Source it; it defines functions and variables only.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
export WINEPREFIX=${WINEPREFIX:-$BUILD_DIR/wineprefix}
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}

BASE_PACKAGES="mingw-w64 wine wine32:i386 wine64 xvfb xauth libwine-dev wine64-tools python3 fonts-liberation googletest cmake ninja-build libz-mingw-w64-dev hershey-fonts-data"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages PKG...: installs those that dpkg does not already have.
install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  case " ${missing[*]} " in
    *:i386*) dpkg --print-foreign-architectures | grep -qx i386 || as_root dpkg --add-architecture i386 ;;
  esac
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# make_prefix: creates the private 32-bit Wine prefix once.
make_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    echo "Creating Wine prefix in $WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w
  fi
  prefix_settings
  # Nothing started for the set-up outlives it: a server left running here,
  # with its desktop process made without the tests' display, would be the
  # one the tests' first programs meet.
  timeout 120 wineserver -w || true
}

# prefix_settings: the prefix's settings for the tests' X server, made once.
# Top-level windows are not handed to a window manager: Xvfb runs none, and
# Wine waits up to two seconds for one whenever a managed window is hidden.
prefix_settings() {
  grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null && return 0
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
}

# build_jobs: parallel compile jobs: one per core, but no more than the free
# memory holds (about 700 MB for the largest translation units), at least 2.
build_jobs() {
  local cores avail jobs
  # PLEXA_BUILD_JOBS, when set, is used as it stands (several builds sharing one machine).
  if [ -n "${PLEXA_BUILD_JOBS:-}" ]; then echo "$PLEXA_BUILD_JOBS"; return; fi
  cores=$(nproc)
  avail=$(awk '/^MemAvailable:/ {print int($2 / 716800)}' /proc/meminfo 2>/dev/null)
  jobs=${avail:-$cores}
  [ "$jobs" -gt "$cores" ] && jobs=$cores
  [ "$jobs" -lt 2 ] && jobs=2
  echo "$jobs"
}

# configure_and_build: CMake + Ninja with the MinGW toolchain.
configure_and_build() {
  # --- image export libraries (built once per version, cached in the build folder)
  source "$ROOT/scripts/deps.sh"
  build_image_deps
  # --- end of the image export libraries
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" "$@"
  fi
  cmake --build "$BUILD_DIR" -j "$(build_jobs)"
}
