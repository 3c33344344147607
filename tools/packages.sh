# The Debian packages the scripts need, and ensure_packages to install them.
# Source it. tools/check-packages.py checks that every tool a script calls
# comes from one of these lists (or from what they pull in, or from the
# packages every Debian root has).

# tools/setup.sh: the build (valgrind for the press probes' callgrind.h),
# and every test ctest runs (Xvfb, the window manager, AT-SPI, the GTK
# platform theme, packaging and its validators).
SETUP_PACKAGES=(
  build-essential binutils cmake file dpkg-dev libgtest-dev libbenchmark-dev valgrind
  qt6-base-dev qt6-gtk-platformtheme fonts-liberation2
  xvfb xauth x11-utils xdotool wmctrl openbox dbus at-spi2-core python3 python3-pyatspi
  desktop-file-utils appstream
)

# tools/checks.sh: sanitizers, fuzzing, static analysis, memcheck, and the
# screen reader session (Orca speaking through speech-dispatcher).
CHECK_PACKAGES=(
  clang libclang-rt-14-dev clang-tidy cppcheck git
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
)

# The benchmarks, screenshots and the fresh-root test, run by hand or by CI.
EXTRA_PACKAGES=(imagemagick debootstrap)

# ensure_packages PACKAGE...: installs the Debian packages that are missing
# when run as root; otherwise names the one apt-get line to run and fails.
ensure_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' ||
      missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  if ((EUID == 0)); then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  else
    echo "Some Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    return 1
  fi
}
