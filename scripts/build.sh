# Shared by ./play and ./check, which source it from the root of the repository.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: make sure that the equivalents of packages.txt are installed"
        return
    fi

    local package missing=()
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local advice="run this as root, then try again: apt-get update && apt-get install ${missing[*]}"
    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "packages are missing; $advice"
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -q &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}" ||
        fail "the packages could not be installed; $advice"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [[ ! -f build/$preset/build.ninja ]]; then
        say "Configuring ($preset)"
        cmake --preset "$preset" --log-level WARNING || fail "configuring failed; remove build/$preset and try again"
    fi
    say "Building ($preset); the first time takes a few minutes"
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the build failed; the first error above says where"
}

# A CTest pattern of the tests that the thread sanitizer runs: every suite of the platform's and the stand-in's tests,
# the window's, and the monkey that plays in one.
thread_sanitized_tests() {
    local suites
    suites=$(grep -rhoE '^TEST(_F|_P)?\(\w+' tests/platform tests/server | sed 's/.*(//' | sort -u | paste -sd '|')
    printf '^([A-Za-z0-9_]+/)?(%s)\\.|^Window|^Journey\\.window-monkey$' "$suites"
}

# The sources that clang-format keeps, and the one version whose output they match.
format_sources() {
    git ls-files -- 'engine/*' 'src/*' 'tests/*' 'tools/*' | grep -E '\.(cpp|h)$'
}

check_format() {
    local off
    off=$(format_sources | xargs -P "$(nproc)" -n 40 clang-format-19 --dry-run 2>&1 | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: warning:.*/\1/p' | sort -u)
    [[ -z $off ]] && return
    printf '%s\n' "$off" >&2
    fail "these sources are off the format; to mend them: git ls-files -- 'engine/*' 'src/*' 'tests/*' 'tools/*' | grep -E '\\.(cpp|h)\$' | xargs clang-format-19 -i"
}
