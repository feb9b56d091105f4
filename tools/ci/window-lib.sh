# Shell helpers for driving the release game in a window of a virtual X server by mouse and keys,
# sourced by tools/ci/window-check and tools/savecheck/savecheck. Places are on the 1280 x 960
# stage; the window may be scaled to fit the screen. The caller keeps the game's window id in
# $window.

# Starts a virtual X server on a free display and exports DISPLAY; its process id goes to
# $xvfb. Returns non-zero when it does not start.
start_xvfb() {
    local display_file
    display_file=$(mktemp)
    # The server picks a free display and writes its number once it takes clients.
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 1 50); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    [ -s "$display_file" ] || { rm -f "$display_file"; return 1; }
    DISPLAY=":$(head -n 1 "$display_file")"
    export DISPLAY
    rm -f "$display_file"
}

# The id of the game's window, waiting up to ten seconds for it; empty when there is none. With
# a process id, only that process's window.
game_window() {
    local found=""
    for _ in $(seq 1 50); do
        if [ -n "${1:-}" ]; then
            found=$(xdotool search --pid "$1" --name "Tarvolin 2" 2>/dev/null | head -n 1) || true
        else
            found=$(xdotool search --name "Tarvolin 2" 2>/dev/null | head -n 1) || true
        fi
        [ -n "$found" ] && break
        sleep 0.2
    done
    echo "$found"
}

# The window pixel of a stage place, which may have decimals.
to_window() {
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$window")
    awk -v sx="$1" -v sy="$2" '
        /^X=/ { x = substr($0, 3) } /^Y=/ { y = substr($0, 3) }
        /^WIDTH=/ { w = substr($0, 7) } /^HEIGHT=/ { h = substr($0, 8) }
        END { printf "%d %d\n", x + sx * w / 1280 + 0.5, y + sy * h / 960 + 0.5 }' <<<"$geometry"
}

# Moves the pointer to a stage place. A move to where the pointer already is makes no motion
# that a synchronous move could wait for, so it is skipped.
point_at() {
    local x y here
    read -r x y < <(to_window "$1" "$2")
    here=$(xdotool getmouselocation --shell | awk -F= '/^X=/ { x = $2 } /^Y=/ { y = $2 } END { print x, y }')
    [ "$here" = "$x $y" ] || xdotool mousemove --sync "$x" "$y"
}

# Clicks a stage place, then waits $3 seconds.
click() {
    point_at "$1" "$2"
    sleep 0.2
    xdotool click 1
    sleep "${3:-1.5}"
}

# Presses the left button on one stage place, moves to another in steps as a finger would, rests
# there and lets go.
drag() {
    local i
    point_at "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    for i in $(seq 1 12); do
        point_at "$(awk -v a="$1" -v b="$3" -v i="$i" 'BEGIN { print a + (b - a) * i / 12 }')" \
            "$(awk -v a="$2" -v b="$4" -v i="$i" 'BEGIN { print a + (b - a) * i / 12 }')"
        sleep 0.03
    done
    sleep 0.3
    xdotool mouseup 1
}

key() {
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    xdotool key --window "$window" "$1"
    sleep "${2:-1.5}"
}

# The centre of the slingshot's band when the first level starts; there the band's units are the
# stage's.
BAND="264.5 636.5"
BAND_MAX_STRETCH=160

# The stage place the band is pulled to for the first shot of a solution file, then its angle in
# degrees and its power.
solution_pull() {
    python3 - "$1" "$BAND" "$BAND_MAX_STRETCH" <<'PY'
import json, math, sys
path, band, stretch = sys.argv[1], sys.argv[2], float(sys.argv[3])
band_x, band_y = map(float, band.split())
weapon, degrees, power = json.load(open(path))["three"][0].split(":")[:3]
# The pull is opposite to the launch, in display axes (y down); its length is the power.
pull = math.pi - math.radians(float(degrees))
length = float(power) * stretch
print(band_x + length * math.cos(pull), band_y + length * math.sin(pull), degrees, power)
PY
}

# Places of the way into the first campaign level.
PLAY_BUTTON="640 330"
LEVEL_1="157 425"
# Anywhere above the slingshot: a touch there closes a tip or turns a how-to-play page.
LESSON_TOUCH="640 300"

# Whether the game's log $1 holds the text $2 at least $3 times.
log_has() {
    [ "$(grep -cF -- "$2" "$1" || true)" -ge "${3:-1}" ]
}

# Waits up to $1 seconds for the rest of the command to succeed.
within() {
    local until=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$until" ] || return 1
        sleep 0.2
    done
}

# From the main menu to a started first level, then $2 touches for its tips and how-to-play
# pages. The game writes its log to $1.
open_level_one() {
    # shellcheck disable=SC2086
    click $PLAY_BUTTON 2.5
    # shellcheck disable=SC2086
    click $LEVEL_1 0
    within 20 log_has "$1" "SHOOTING MODE" || return 1
    sleep 2
    for _ in $(seq 1 "$2"); do
        # shellcheck disable=SC2086
        click $LESSON_TOUCH 1.2
    done
}

# Pulls the band to the first shot of the solution file $2 until the log $1 shows a launch; a
# lesson that was slow to come takes a pull as its touch. Fails after three pulls.
pull_until_shot() {
    local pull_x pull_y band_x band_y
    read -r pull_x pull_y _ _ < <(solution_pull "$2")
    read -r band_x band_y <<<"$BAND"
    for _ in 1 2 3; do
        drag "$band_x" "$band_y" "$pull_x" "$pull_y"
        within 2 grep -qE -- "shot [0-9]+ at " "$1" && return 0
    done
    return 1
}
