# SPDX-FileCopyrightText: 2026 The Tavrino developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that build Qt from Debian's source (after they set `root`).
#   add_source_entries     adds a deb-src entry for each Debian archive this machine installs from, in a file of
#                          its own, then updates apt's lists
add_source_entries() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    local codename list=/etc/apt/sources.list.d/tavrino-deb-src
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    local stanzas
    stanzas=$(find /etc/apt/sources.list.d -name '*.sources' ! -name "${list##*/}.sources" -exec cat {} + |
        awk -v c="$codename" 'BEGIN { RS = ""; ORS = "\n\n" }
            /(^|\n)Types:([^\n]* )?deb( |\n|$)/ && $0 ~ "(^|\n)Suites:[^\n]*" c {
                sub(/Types:[^\n]*/, "Types: deb-src"); print }')
    if [ -n "$stanzas" ]; then
        printf '%s\n' "$stanzas" | "${sudo[@]}" tee "$list.sources" >/dev/null
    fi
    local lines
    lines=$(sed -n "s/^deb \(.* $codename[- ].*\)$/deb-src \1/p" /etc/apt/sources.list 2>/dev/null || true)
    if [ -n "$lines" ]; then
        printf '%s\n' "$lines" | "${sudo[@]}" tee "$list.list" >/dev/null
    fi
    "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 update -qq
}
