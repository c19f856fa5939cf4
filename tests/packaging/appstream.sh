# shellcheck shell=bash
# Sourced: appstream_homepage_overrides prints, one a line, the appstreamcli validate options that
# fit a component with no homepage, which is what the project is: it has no website. AppStream
# 1.0.2 and later warn of any desktop application without one (url-homepage-missing) and let that
# warning, and only for such a component, be lowered to a pedantic hint; older versions have no
# such check, and no such tag to name.
APPSTREAM_HOMEPAGE_CHECKED=1.0.2

appstream_version() {
    appstreamcli --version | grep -oE '[0-9]+\.[0-9]+(\.[0-9]+)?' | head -n 1
}

# Whether this AppStream warns of a missing homepage, as the package's lintian override says.
appstream_checks_homepage() {
    local lower
    lower=$(printf '%s\n' "$APPSTREAM_HOMEPAGE_CHECKED" "$(appstream_version)" | sort -V | head -n 1)
    [ "$lower" = "$APPSTREAM_HOMEPAGE_CHECKED" ]
}

appstream_homepage_overrides() {
    if appstream_checks_homepage; then echo --override=url-homepage-missing=pedantic; fi
}
