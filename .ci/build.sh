# Shared by ./play and ./check, which run it from the root of the repository.

cores=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

install_missing_packages() {
    local package missing=() as_root=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done <.ci/packages.txt
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    cmake --preset "$1" -DHOLLIVAR_BAKE_JOBS="$cores" >/dev/null
    cmake --build --preset "$1" --parallel "$cores" --target "${@:2}"
}
