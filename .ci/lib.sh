# Sourced by .ci/run and .ci/fresh-root.sh: how each measures its steps.

# The processor time of a process's finished children (by default this
# shell's), user and system, in seconds: on two cores, a run's budget.
cpu_seconds() { # cpu_seconds [pid]
  awk -v tick="$(getconf CLK_TCK)" '{ print int(($16 + $17) / tick) }' "/proc/${1:-$$}/stat"
}

# One row of a step-time table: clock time, processor time, the title.
time_row() { # time_row <seconds> <cpu seconds> <title>
  printf '%5d s %6d cpu-s  %s' "$@"
}
