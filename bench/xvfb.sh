# Sourced by the benchmark scripts that need a real X server: starts Xvfb
# on a free display and exports DISPLAY; the caller kills $xvfb_pid when it
# ends. The argument names the caller in the message of a failed start.
#
#   source bench/xvfb.sh && start_xvfb startup.sh

xvfb_pid=""

start_xvfb() {
  # A display number well above the ones other tools take by default (:0,
  # :99), so that another X server started meanwhile cannot meet ours.
  local display="" n
  for n in $(shuf -i 300-899 -n 20); do
    [ -e "/tmp/.X$n-lock" ] && continue
    # -noreset: a client that disconnects must not reset the server under
    # one that is connecting.
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
      [ -S "/tmp/.X11-unix/X$n" ] && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.05
    done
    if [ -S "/tmp/.X11-unix/X$n" ]; then display=$n; break; fi
    kill "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  done
  [ -n "$display" ] || { echo "$1: Xvfb did not start"; exit 1; }
  export DISPLAY=":$display"
}
